#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/Random.h"
#include "engine/scene/Ref.h"

namespace petri {

class Button;
class LevelUpPopup;
class RectTransform;
class RevivePopup;
class World;

// Reads the screen as a player would and picks what to tap next: the advertisement's close, the
// unlock's claim, the revive offer (accepted or declined by a seeded draw), the way home from an
// outcome, a shop offer, the tutorial's introduction, the menu's start.
class BotAnswers {
public:
    // Seconds a shop may show no usable offer before the bot skips it.
    static constexpr double kShopPatience = 1.5;

    explicit BotAnswers(std::uint32_t seed) : _random(seed) {}

    // The element to tap now; null when nothing on screen waits for the bot.
    RectTransform* Next(World& world);

private:
    static RectTransform* AdvertisementAnswer(World& world);
    static RectTransform* ClaimAnswer(World& world);
    RectTransform* ReviveAnswer(RevivePopup& popup);
    RectTransform* ShopAnswer(LevelUpPopup& popup);
    static RectTransform* IntroductionAnswer(World& world);
    static RectTransform* MenuAnswer(World& world);

    SystemRandom _random;
    // The revive offer on screen and the bot's answer to it.
    Ref<RevivePopup> _offer;
    bool _acceptOffer = false;
    // Since when the shop on screen has offered nothing usable.
    std::optional<double> _shopIdleSince;
};

}  // namespace petri
