#pragma once
#include <optional>
#include <vector>

#include "app/Options.h"
#include "engine/assets/Content.h"
#include "engine/scene/Ref.h"

namespace petri {

class AutoplayBot;
class World;

// Sets up the world and runs it until the options say stop, the window closes or a signal arrives.
class Application {
public:
    // content: the files to play instead of those embedded in the binary (for tests).
    explicit Application(Options options, std::optional<std::vector<ContentFile>> content = std::nullopt)
        : _options(std::move(options)), _content(std::move(content)) {}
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
    std::optional<std::vector<ContentFile>> _content;
    Ref<AutoplayBot> _bot;
};

}  // namespace petri
