/*
 * Plays the game through touches, holding the stick with one finger and tapping buttons with
 * another, and ends with a verdict. Each update first checks that the run is not stuck, then
 * steers while a wave is on or looks for a button to press otherwise. Finished levels come back
 * from the reporter through a callback that counts them, and each scene load resets fingers,
 * clocks and reporter. The exit code is 0 after enough levels and 1 after a stall.
 */
#include "app/autoplay/AutoplayBot.h"

#include <algorithm>

#include "app/autoplay/BotSteering.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/StateController.h"
#include "game/data/LocalStorage.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyPoolManager.h"
#include "game/enemies/LevelManager.h"
#include "game/level/SceneController.h"
#include "game/train/Locomotive.h"
#include "game/train/TrainController.h"

namespace petri {
namespace {

// The thumb on the stick and the finger that taps, kept apart so a tap never lets go of the stick.
constexpr int kSteeringFinger = 0;
constexpr int kTapFinger = 1;

constexpr int kLevelScene = 1;
constexpr int kTutorialScene = 2;

// A completed wave still counts, so the bot keeps steering between waves instead of letting go and
// looking for buttons.
bool Fighting(GameState state) { return state == GameState::Game || state == GameState::WaveCompleted; }

}  // namespace

// The reporter's callback holds this object's address, so the bot must not move while the reporter
// can call back. The messages stream must be set, as it is dereferenced here.
AutoplayBot::AutoplayBot(Settings settings)
    : _settings(settings),
      _presser(kTapFinger),
      _finger(kSteeringFinger),
      _answers(settings.seed, settings.behaviour),
      _reporter([this](const std::string& line) { OnResult(line); }),
      _progress(*settings.messages, settings.progressBar, settings.levels) {}

void AutoplayBot::Awake() {
    World& world = World::Instance();
    // A run crosses several scenes, and the level count has to survive each change.
    world.DontDestroyOnLoad(gameObject());
    _sceneKey = world.sceneLoaded.Add([this] { OnSceneLoaded(); });
    _sceneStart = Time::UnscaledSecondsPrecise();
}

void AutoplayBot::OnDestroy() {
    // The callback holds this object's address, so it must not stay registered once the bot is
    // gone.
    if (_sceneKey) World::Instance().sceneLoaded.Remove(*_sceneKey);
    _reporter.Stop();
}

void AutoplayBot::OnSceneLoaded() {
    // Whatever the fingers held went away with the old scene.
    _presser.Cancel();
    _finger.Lift();
    _eyes.Forget();
    // Makes the first steering call in the new scene look around at once instead of repeating the
    // old stick.
    _steeredAt.reset();
    _sceneStart = Time::UnscaledSecondsPrecise();
    _nextTap = _sceneStart + kSettleTime;

    const int scene = World::Instance().ActiveScene().Index();
    SceneController* level = SceneController::Instance();
    const auto& record = LocalStorage::GameData();
    // The saved level number counts from 0, so 0 is reported as level 1. Scenes such as the menu,
    // or a level with no saved record, stop the reporter instead.
    if ((scene == kLevelScene || scene == kTutorialScene) && level && record)
        _reporter.Begin(record->LevelNum + 1, level->TrainController());
    else
        _reporter.Stop();
}

void AutoplayBot::Update() {
    if (Done()) return;
    // Runs before any early return below, so a tap already begun goes on even if a fight starts
    // meanwhile.
    _presser.Step();
    if (!CheckProgress()) return;
    ShowProgress();

    SceneController* level = SceneController::Instance();
    if (level && Fighting(level->CurrentState())) {
        Steer(*level);
        return;
    }
    _finger.Lift();
    // Unscaled time, so that taps continue while the game's time scale is zero.
    const double now = Time::UnscaledSecondsPrecise();
    // A new target is sought only after the pause since the last tap and once that press has
    // ended, so taps never overlap.
    if (now < _nextTap || _presser.Busy()) return;
    if (RectTransform* target = _answers.Next(World::Instance())) {
        _presser.Press(*target);
        _nextTap = now + kTapInterval;
    }
}

void AutoplayBot::Steer(SceneController& level) {
    TrainController* train = level.TrainController();
    if (_settings.behaviour == BotBehaviour::Idle) {
        // It only touches the centred stick to close the hint that holds the train, and never turns.
        if (train && train->joystick && !level.CanMove) _finger.Steer(*train->joystick, {});
        else _finger.Lift();
        return;
    }
    // A player's hand moves some twenty times a second; in between, the stick stays where it was.
    const double now = Time::SecondsPrecise();
    // The held direction is still sent on each call; only the choice of a new one waits. This
    // clock follows the time scale, unlike the one for taps.
    if (train && train->joystick && _steeredAt && now - *_steeredAt < kSteeringInterval) {
        _finger.Steer(*train->joystick, _stick);
        return;
    }
    const auto view = _eyes.Read(World::Instance(), level);
    if (!train || !train->joystick || !view) {
        _finger.Lift();
        // Forgetting the time makes the next call try again at once instead of waiting out the
        // interval.
        _steeredAt.reset();
        return;
    }
    _stick = BotSteering::Direction(*view);
    _steeredAt = now;
    _finger.Steer(*train->joystick, _stick);
}

void AutoplayBot::OnResult(const std::string& line) {
    // The bar is cleared first so that the result does not land in the middle of it.
    _progress.Clear();
    *_settings.results << line << '\n' << std::flush;
    ++_finished;
    // With three levels asked for, the first two results return here and the third sets the
    // verdict.
    if (_finished < _settings.levels) return;
    _finger.Lift();
    _exitCode = 0;
}

// What a stuck wave still waits for, so that the run's output alone points at the fault.
std::string AutoplayBot::StuckWaveReport(const SceneController& level) {
    // Each part is added only if its object exists, so a partly set up level still gives a report.
    std::string report;
    if (const LevelManager* waves = level.LevelManager())
        report += fmt::format("  wave {}: {} wave enemies left, {} active, {} summoned; time scale {}\n", waves->WaveNum() + 1,
                              waves->WaveEnemyCount(), waves->ActiveEnemyCount(), waves->SummonedEnemiesCount(), Time::TimeScale());
    if (const TrainController* train = level.TrainController())
        if (const Locomotive* locomotive = train->GetLocomotive()) {
            const Vec3 at = locomotive->transform().Position();
            report += fmt::format("  train: {} wagons, speed {:.1f}, locomotive at ({:.1f}, {:.1f}) health {:.0f}\n",
                                  train->Wagons().size(), train->CurrentSpeed(), at.x, at.z, locomotive->Health());
        }
    if (const EnemyPoolManager* pool = level.PoolManager())
        for (const Enemy* enemy : pool->LivingEnemies()) {
            const Vec3 at = enemy->transform().Position();
            report += fmt::format("  living: {} \"{}\" at ({:.1f}, {:.1f}) health {:.0f}{}{}{}{}\n", EnumName(enemy->Type()),
                                  enemy->gameObject().Name(), at.x, at.z, enemy->Health(),
                                  enemy->gameObject().ActiveInHierarchy() ? "" : ", inactive",
                                  enemy->IsRecruited() ? ", recruited" : "", enemy->IsStopped() ? ", stopped" : "", enemy->Target() ? "" : ", no target");
        }
    return report;
}

bool AutoplayBot::CheckProgress() {
    // Only the bot's start and a scene load restart this clock; a finished wave does not. The
    // patience therefore has to cover the longest stay in one scene, popups included.
    const double waited = Time::UnscaledSecondsPrecise() - _sceneStart;
    if (waited <= _settings.patience) return true;
    const Scene& scene = World::Instance().ActiveScene();
    const SceneController* level = SceneController::Instance();
    _progress.Clear();
    const std::string state = level ? fmt::format(" (state {})", EnumName(level->CurrentState())) : std::string();
    *_settings.messages << fmt::format(
        "petri-express: autoplay made no progress in {:.0f} s of game time in scene {} \"{}\"{}; "
        "stopping after {} of {} levels.\n",
        _settings.patience, scene.Index(), scene.Name(), state, _finished, _settings.levels);
    if (level) *_settings.messages << StuckWaveReport(*level);
    _finger.Lift();
    // Ends the run as a failure, even if some levels were finished before.
    _exitCode = 1;
    return false;
}

void AutoplayBot::ShowProgress() {
    const SceneController* level = SceneController::Instance();
    const LevelManager* waves = level ? level->LevelManager() : nullptr;
    const int count = waves ? static_cast<int>(waves->DataWaves().size()) : 0;
    // The wave number counts from 0 and may reach the count after the last wave: with 5 waves, 5
    // would show as 6 and is capped to 5. Outside a level both values are 0.
    _progress.Show(_finished, std::min(waves ? waves->WaveNum() + 1 : 0, count), count, Time::UnscaledSecondsPrecise());
}

}  // namespace petri
