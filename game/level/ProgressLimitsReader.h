#pragma once
#include "engine/assets/Content.h"
#include "game/data/ProgressLimits.h"

namespace petri {

// Gathers from the loaded content what a progress record may hold: the locomotives and their
// upgrades, the wagon kinds and their levels, and the longest level's wave count.
class ProgressLimitsReader {
public:
    ProgressLimitsReader() = delete;

    static ProgressLimits Read(const Content& content);
};

}  // namespace petri
