#pragma once
#include "game/data/GameData.h"
#include "game/data/ProgressLimits.h"

namespace petri {

// Brings a progress record read from outside into the range the content allows, once, where it is
// read; each member changed gets one log line with its old and new value. The game trusts the
// record afterwards.
class ProgressSanitizer {
public:
    ProgressSanitizer() = delete;

    static void Apply(GameData& record, const ProgressLimits& limits);

private:
    static void ApplyTrain(GameData& record, const ProgressLimits& limits);
    static void ApplyUpgrades(GameData& record, const ProgressLimits& limits);
};

}  // namespace petri
