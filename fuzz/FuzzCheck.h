#pragma once
#include <cstdio>
#include <cstdlib>

namespace petri::fuzz {

// A broken invariant is a finding like a crash: libFuzzer keeps the input that aborted.
inline void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

}  // namespace petri::fuzz
