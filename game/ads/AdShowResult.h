/*
 * Defines the possible outcomes of an ad screen request and the text for each.
 */
#pragma once
#include "engine/core/EnumNames.h"

namespace petri {

enum class AdShowResult { Finished = 0, Skipped = 1, Failed = 2 };

template <>
struct EnumTable<AdShowResult> {
    // Written by hand, so a new outcome needs its own entry.
    static constexpr std::pair<AdShowResult, std::string_view> entries[] = {
        {AdShowResult::Finished, "Finished"},
        {AdShowResult::Skipped, "Skipped"},
        {AdShowResult::Failed, "Failed"},
    };
};

}  // namespace petri
