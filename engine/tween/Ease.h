/*
 * Names the easing curves, pairs each with its text and declares the function that evaluates them.
 * These three lists are matched by hand: a new curve needs an enumerator, a table entry and a case
 * in Evaluate, or it lacks a name or plays as linear.
 */
#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace petri {

// The easing curves of the tweens (Penner's set, as tweeny implements them).
enum class Ease {
    // Value 0, so a value-initialized Ease is linear.
    Linear,
    // In curves start slowly, Out curves end slowly, and InOut curves do both around the midpoint.
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    // InBack dips below 0 first, OutBack passes 1 before settling.
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

template <>
struct EnumTable<Ease> {
    // Each entry carries its own value, so the order of the rows need not follow the enum.
    static constexpr std::pair<Ease, std::string_view> entries[] = {
        {Ease::Linear, "Linear"},           {Ease::InQuad, "InQuad"},
        {Ease::OutQuad, "OutQuad"},         {Ease::InOutQuad, "InOutQuad"},
        {Ease::InCubic, "InCubic"},         {Ease::OutCubic, "OutCubic"},
        {Ease::InOutCubic, "InOutCubic"},   {Ease::InQuart, "InQuart"},
        {Ease::OutQuart, "OutQuart"},       {Ease::InOutQuart, "InOutQuart"},
        {Ease::InQuint, "InQuint"},         {Ease::OutQuint, "OutQuint"},
        {Ease::InOutQuint, "InOutQuint"},   {Ease::InSine, "InSine"},
        {Ease::OutSine, "OutSine"},         {Ease::InOutSine, "InOutSine"},
        {Ease::InExpo, "InExpo"},           {Ease::OutExpo, "OutExpo"},
        {Ease::InOutExpo, "InOutExpo"},     {Ease::InCirc, "InCirc"},
        {Ease::OutCirc, "OutCirc"},         {Ease::InOutCirc, "InOutCirc"},
        {Ease::InBack, "InBack"},           {Ease::OutBack, "OutBack"},
        {Ease::InOutBack, "InOutBack"},     {Ease::InElastic, "InElastic"},
        {Ease::OutElastic, "OutElastic"},   {Ease::InOutElastic, "InOutElastic"},
        {Ease::InBounce, "InBounce"},       {Ease::OutBounce, "OutBounce"},
        {Ease::InOutBounce, "InOutBounce"},
    };
};

// The eased progress at t in [0, 1]: 0 at 0 and 1 at 1; back and elastic curves overshoot between.
float Evaluate(Ease ease, float t);

}  // namespace petri
