/*
 * Keeps one process-wide list of patterns, which Play extends and ResetForTests empties.
 */
#include "engine/platform/Haptics.h"

#include "engine/core/Log.h"

namespace petri {
namespace {

std::vector<HapticPatterns>& State() {
    static std::vector<HapticPatterns> played;
    return played;
}

}  // namespace

void Haptics::Play(HapticPatterns pattern) {
    State().push_back(pattern);
    Log::Debug("Haptic pattern {}", EnumName(pattern));
}

// The reference is to the live list, so later plays and resets show through it.
const std::vector<HapticPatterns>& Haptics::Played() { return State(); }

void Haptics::ResetForTests() { State().clear(); }

}  // namespace petri
