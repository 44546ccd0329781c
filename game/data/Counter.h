#pragma once
#include <algorithm>
#include <cstdint>

namespace petri {

// The record's counts (coins, levels, menu returns) move only through these, so no count ever
// overflows: a result is held within 0 and kMax.
class Counter {
public:
    Counter() = delete;

    // Far beyond any play, and low enough that a count shown or reported "+ 1" cannot overflow.
    static constexpr int kMax = 1'000'000'000;

    static int Add(int value, int amount) { return Held(static_cast<std::int64_t>(value) + amount); }
    static int Multiply(int value, int factor) { return Held(static_cast<std::int64_t>(value) * factor); }

private:
    static int Held(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, 0, kMax)); }
};

}  // namespace petri
