/*
 * Takes the parsed options to a process exit status. Both ways of running create a World, let
 * Prepare set up the data folder, content, bot and first scene in that order, and then step frames
 * until the frame limit, a signal or the bot ends the run. A failure in setup returns its status
 * before the first counted frame. The stop flag is file-wide because a signal handler has no
 * object to work on.
 */
#include "app/Application.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <unistd.h>

#include "app/DeveloperScenes.h"
#include "app/autoplay/AutoplayBot.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/assets/Content.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/AppLoop.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/WriteFailures.h"
#include "engine/platform/Window.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "game/GameContent.h"
#include "game/ads/sdk/MediationSdk.h"
#include "game/data/LocalStorage.h"
#include "game/level/ProgressLimitsReader.h"

namespace petri {
namespace {

// Atomic because the handler may interrupt any thread. It is only ever set, so a stop request
// holds for the rest of the process.
std::atomic<bool> stopRequested{false};

void OnSignal(int) { stopRequested = true; }

// The separator is added only once there is text before it: "a" and "b" give "a, b", and an empty
// list gives an empty string.
std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace

int Application::Run() {
    // Installed before the slow loading, so that an early Ctrl+C is remembered and ends the run at
    // the loop's first check.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    Random::InitState(_options.seed);
    return _options.headless ? RunHeadless() : RunWindowed();
}

// The order matters: the folder is chosen before it is tested, the limits are read from content
// that has just loaded, and the bot exists before the first scene is loaded.
int Application::Prepare(World& world) {
    if (!_options.dataDir.empty()) DataFolder::Set(_options.dataDir);
    if (!CheckDataFolder()) return 1;
    RegisterGameContent();
    Content& loader = Content::Instance();
    // Files handed to the constructor replace the embedded content entirely; the two are not
    // merged.
    const LoadResult content = _content ? loader.LoadFiles(*_content) : loader.LoadEmbedded();
    if (!content.Ok()) {
        std::cerr << "petri-express: the game's content is broken; nothing was started.\n" << content.ToString() << "\n";
        return 1;
    }
    LocalStorage::SetLimits(ProgressLimitsReader::Read(Content::Instance()));
    if (_options.autoplay) CreateBot();
    return StartScene(world) ? 0 : 2;
}

// Progress that cannot be saved is said once, here. A folder named on the command line is refused;
// the platform's own folder only costs the saves, so the game plays on.
bool Application::CheckDataFolder() const {
    // An empty result means the folder can be written.
    const auto problem = DataFolder::WriteProblem();
    if (!problem) return true;
    const std::filesystem::path folder = DataFolder::Path();
    if (!_options.dataDir.empty()) {
        std::cerr << "petri-express: cannot save in the data folder " << folder.string() << ": " << *problem
                  << "; nothing was started.\n";
        return false;
    }
    WriteFailures::Report(folder, fmt::format("Cannot save in the data folder {}: {}; playing on, but progress "
                                              "will not be kept.", folder.string(), *problem));
    return true;
}

void Application::CreateBot() {
    AutoplayBot::Settings settings;
    // Without --levels the bot stops after one finished level.
    settings.levels = _options.levels.value_or(1);
    settings.seed = _options.seed;
    settings.behaviour = _options.bot;
    // The bar is drawn only when stderr is a terminal, so a redirected log is not filled with
    // redraws.
    settings.progressBar = isatty(STDERR_FILENO) != 0;
    _bot = &GameObject::Create("AutoplayBot").AddComponent<AutoplayBot>(settings);
}

bool Application::BotDone() const { return _bot && _bot->Done(); }

// A bot cut short by a signal or the frame limit has no verdict yet, and that counts as 0 too.
int Application::BotExitCode() const { return _bot ? _bot->ExitCode().value_or(0) : 0; }

bool Application::StartScene(World& world) const {
    // A name the game knows wins over a developer scene of the same name; an unknown one falls
    // through to the developer table below.
    if (const std::optional<int> game = _options.scene.empty() ? std::nullopt : world.FindScene(_options.scene)) {
        // Through the menu's first frame, which creates the services every game scene relies on.
        world.LoadScene(0);
        // This frame is outside the run's own count: a headless game scene with --frames 10 steps
        // the world eleven times.
        world.Frame(_options.frameTime);
        world.LoadScene(*game);
        return true;
    }
    if (_options.scene.empty()) {
        if (world.HasScene(0) && world.HasScene(1)) {
            world.LoadScene(0);
            return true;
        }
        // Until the menu and the level scene are in the content, the drivable train is what there
        // is to play.
        Log::Info("The menu and level scenes are not in the content yet; starting the train sandbox.");
    }
    const std::string name = _options.scene.empty() ? "train-sandbox" : _options.scene;
    auto build = DeveloperScenes::Find(name, _options);
    if (!build) {
        std::cerr << "petri-express: no scene \"" << name << "\"; there are the game's menu, level and tutorial and "
                  << Joined(DeveloperScenes::Names()) << "\n";
        return false;
    }
    // The scene must be registered under its index before LoadScene can ask for that index.
    world.RegisterScene(DeveloperScenes::kSceneIndex, name, std::move(build));
    world.LoadScene(DeveloperScenes::kSceneIndex);
    return true;
}

int Application::RunHeadless() {
    World world;
    if (const int status = Prepare(world)) return status;
    Log::Info("Running the world headless at {:.4f} s per frame{}.", _options.frameTime,
              _options.frames ? fmt::format(" for {} frames", *_options.frames) : std::string(" until interrupted"));
    long long frames = 0;
    // The conditions are checked between frames, so a signal lets the current frame finish. With
    // --frames 3 the body runs for counts 0, 1 and 2; without it there is no limit.
    while (!stopRequested && !BotDone() && (!_options.frames || frames < *_options.frames)) {
        world.Frame(_options.frameTime);
        ++frames;
    }
    Log::Info("Stopped after {} frames, {:.2f} s of game time.", frames, Time::SecondsPrecise());
    return BotExitCode();
}

int Application::RunWindowed() {
    const bool picture = !_options.screenshot.empty();
    // A picture needs no display: Mesa draws it offscreen.
    if (picture) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Window::Opened opened = Window::Open({.width = _options.windowWidth, .height = _options.windowHeight, .visible = !picture});
    if (!opened.window) {
        std::cerr << "petri-express: " << opened.message << "\n";
        return 1;
    }
    Window& window = *opened.window;
    // Declared after the opened window, so it is destroyed before it.
    World world;
    // Only a run with a window plays sound; headless runs have no mixer, so the game stays silent.
    // Closed before the world goes, as the device's thread reads the mixer.
    const std::unique_ptr<AudioDevice> audio = AudioDevice::Open(world.Service<AudioMixer>());
    window.UpdateScreen();
    Renderer& renderer = world.Service<Renderer>();
    if (!renderer.Init()) {
        std::cerr << "petri-express: this OpenGL ES context cannot run the renderer (the log says why)\n";
        return 1;
    }
    MediationSdk::Instance().SetInteractive(true);  // advertisements wait for the player
    if (const int status = Prepare(world)) return status;

    AppLoop loop(world, window);
    loop.inputHook = &Input::HandleEvent;
    loop.stopRequested = [this] { return stopRequested.load() || BotDone(); };
    Image2D shot;
    // Reading the frame limit unchecked relies on ParseOptions, which refuses --screenshot without
    // --frames.
    if (picture) loop.afterFrame = [&](long long frame) {
        if (frame == *_options.frames) shot = renderer.ReadScreen();
    };
    // Pictures use the fixed frame time, so what frame N shows does not depend on how fast the
    // machine draws. A normal window passes no fixed time.
    const long long frames = loop.Run({_options.frames, picture ? std::optional(_options.frameTime) : std::nullopt});
    Log::Info("Stopped after {} frames, {:.2f} s of game time.", frames, Time::SecondsPrecise());
    // Past this point only the picture decides the exit status; the bot's verdict is not
    // consulted.
    if (!picture) return BotExitCode();
    // The shot is still empty when a signal or a finished bot ended the run before the chosen
    // frame.
    if (shot.rgba.empty() || !WritePng(_options.screenshot, shot)) {
        std::cerr << "petri-express: could not write the screenshot to " << _options.screenshot << "\n";
        return 1;
    }
    Log::Info("Wrote a {}x{} screenshot to {}.", shot.width, shot.height, _options.screenshot);
    return 0;
}

}  // namespace petri
