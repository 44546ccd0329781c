#pragma once
#include <cstdint>
#include <optional>

#include "app/autoplay/BotBehaviour.h"
#include "engine/core/Random.h"
#include "engine/scene/Ref.h"

namespace petri {

class Button;
class LevelUpPopup;
class RectTransform;
class RevivePopup;
class SelectLocomotivePopup;
class WinPopup;
class World;

// Reads the screen as a player would and picks what to tap next: the advertisement's close, the
// unlock's claim, the revive offer (accepted or declined by a seeded draw), the way home from an
// outcome, a shop offer or a re-roll, the tutorial's introduction, the menu's locomotive, upgrades and
// start. Only the steady bot re-rolls and spends in the menu; the idle one takes the first offer.
class BotAnswers {
public:
    // Seconds a shop may show no usable offer before the bot skips it.
    static constexpr double kShopPatience = 1.5;

    // Re-rolls one shop appearance may take.
    static constexpr int kReRollsPerShop = 1;

    BotAnswers(std::uint32_t seed, BotBehaviour behaviour) : _random(seed), _behaviour(behaviour) {}

    // The element to tap now; null when nothing on screen waits for the bot.
    RectTransform* Next(World& world);

private:
    static RectTransform* AdvertisementAnswer(World& world);
    static RectTransform* ClaimAnswer(World& world);
    RectTransform* ReviveAnswer(RevivePopup& popup);
    RectTransform* ShopAnswer(LevelUpPopup& popup);
    static RectTransform* IntroductionAnswer(World& world);
    RectTransform* MenuAnswer(World& world);
    static RectTransform* LocomotiveAnswer(SelectLocomotivePopup& popup);
    static RectTransform* UpgradeAnswer(World& world);
    RectTransform* ReRollAnswer(LevelUpPopup& popup);
    RectTransform* MultiplierAnswer(World& world);

    SystemRandom _random;
    BotBehaviour _behaviour;
    // The revive offer on screen and the bot's answer to it.
    Ref<RevivePopup> _offer;
    bool _acceptOffer = false;
    // Since when the shop on screen has offered nothing usable.
    std::optional<double> _shopIdleSince;
    // The win whose multiplier was claimed.
    Ref<WinPopup> _claimed;
    // Re-rolls taken in the shop on screen.
    int _reRolls = 0;
};

}  // namespace petri
