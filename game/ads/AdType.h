/*
 * Lists the advertisement kinds used by requests and events, with a text name for each.
 */
#pragma once
#include "engine/core/EnumNames.h"

namespace petri {

enum class AdType { All = 0, Interstitial = 1, Rewarded = 2, Banner = 3, CrossPromo = 4 };

template <>
struct EnumTable<AdType> {
    // Written by hand, so a new kind needs its own entry.
    static constexpr std::pair<AdType, std::string_view> entries[] = {
        {AdType::All, "All"},
        {AdType::Interstitial, "Interstitial"},
        {AdType::Rewarded, "Rewarded"},
        {AdType::Banner, "Banner"},
        {AdType::CrossPromo, "CrossPromo"},
    };
};

}  // namespace petri
