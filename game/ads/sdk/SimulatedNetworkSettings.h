#pragma once

namespace petri {

// How the simulated ad network behaves: the share of loads that get an advertisement, how long a
// load takes (real seconds), and how long a full-screen advertisement runs and when it can be skipped.
struct SimulatedNetworkSettings {
    float FillRate = 1;
    float LoadSeconds = 0.5f;
    float AdSeconds = 5;
    float SkipSeconds = 3;
};

}  // namespace petri
