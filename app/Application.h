#pragma once
#include "app/Options.h"
#include "engine/scene/Ref.h"

namespace petri {

class AutoplayBot;
class World;

// Sets up the world and runs it until the options say stop, the window closes or a signal arrives.
class Application {
public:
    explicit Application(Options options) : _options(std::move(options)) {}
    int Run();

private:
    int RunHeadless();
    int RunWindowed();
    // Registers the kinds, loads the content, puts the bot in when autoplaying and starts the first
    // scene. 0, or the exit status after a message: 1 for broken content or a --data-dir that
    // cannot be written, 2 for an unknown scene.
    int Prepare(World& world);
    // False, after the message, when the data folder was named and cannot be written.
    bool CheckDataFolder() const;
    bool StartScene(World& world) const;
    void CreateBot();
    bool BotDone() const;
    // The bot's verdict once it is done, else 0.
    int BotExitCode() const;

    Options _options;
    Ref<AutoplayBot> _bot;
};

}  // namespace petri
