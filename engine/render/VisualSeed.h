#pragma once
#include <cstdint>

namespace petri {

// A number that makes one effect or sprite look a little different from the next: drawn from the
// world's render registry, never from the game's random stream, so visuals cannot change a run.
// A copy draws a new one.
struct VisualSeed {
    std::uint32_t value;
    VisualSeed();
    VisualSeed(const VisualSeed&) : VisualSeed() {}
    VisualSeed& operator=(const VisualSeed&) { return *this; }
};

}  // namespace petri
