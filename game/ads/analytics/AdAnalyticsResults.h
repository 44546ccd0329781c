/*
 * Defines the result values attached to ad analytics events, each enum paired with an EnumTable
 * that gives its values their text. AnalyticsManager lowers that text before reporting, so
 * Not_available goes out as "not_available", and changing a table string changes the reported
 * data.
 */
#pragma once
#include "engine/core/EnumNames.h"

namespace petri {

// Outcomes of the ad events, reported as their names in lower case.
enum class AdAvailabilityResult { Success = 0, Not_available = 1, Waited = 2 };
enum class AdStartResult { Start = 0, Fail = 1, Cancel = 2 };
// For a closed rewarded ad, AnalyticsAdEventSender reports Clicked when the reward was received
// and Canceled when it was not; a closed interstitial is reported as Watched.
enum class AdWatchResult { Watched = 0, Clicked = 1, Canceled = 2 };

template <>
struct EnumTable<AdAvailabilityResult> {
    static constexpr std::pair<AdAvailabilityResult, std::string_view> entries[] = {
        {AdAvailabilityResult::Success, "Success"},
        {AdAvailabilityResult::Not_available, "Not_available"},
        {AdAvailabilityResult::Waited, "Waited"},
    };
};

template <>
struct EnumTable<AdStartResult> {
    static constexpr std::pair<AdStartResult, std::string_view> entries[] = {
        {AdStartResult::Start, "Start"},
        {AdStartResult::Fail, "Fail"},
        {AdStartResult::Cancel, "Cancel"},
    };
};

template <>
struct EnumTable<AdWatchResult> {
    static constexpr std::pair<AdWatchResult, std::string_view> entries[] = {
        {AdWatchResult::Watched, "Watched"},
        {AdWatchResult::Clicked, "Clicked"},
        {AdWatchResult::Canceled, "Canceled"},
    };
};

}  // namespace petri
