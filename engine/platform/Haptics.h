#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/EnumNames.h"

namespace petri {

// The preset vibration patterns a phone's haptics offer.
enum class HapticPatterns { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact };

template <>
struct EnumTable<HapticPatterns> {
    static constexpr std::pair<HapticPatterns, std::string_view> entries[] = {
        {HapticPatterns::Selection, "Selection"},       {HapticPatterns::Success, "Success"},
        {HapticPatterns::Warning, "Warning"},           {HapticPatterns::Failure, "Failure"},
        {HapticPatterns::LightImpact, "LightImpact"},   {HapticPatterns::MediumImpact, "MediumImpact"},
        {HapticPatterns::HeavyImpact, "HeavyImpact"},   {HapticPatterns::RigidImpact, "RigidImpact"},
        {HapticPatterns::SoftImpact, "SoftImpact"},
    };
};

// The device's vibration. A desktop has none, so every pattern played is recorded and logged at
// debug level instead: tests and runs can tell what a phone would have felt.
class Haptics {
public:
    Haptics() = delete;

    static void Play(HapticPatterns pattern);
    // Every pattern played since the last reset, in order.
    static const std::vector<HapticPatterns>& Played();
    static void ResetForTests();
};

}  // namespace petri
