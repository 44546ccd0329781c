/*
 * Declares a pickup that adds its own tuning values to those of TriggerItem and is given the
 * level's coin holder by injection. OnEnable, OnDisable and Action replace the base versions, so
 * the base's subscription to state changes applies to a coin just where these overrides call it.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/assets/Template.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "game/pickups/CoinHolder.h"
#include "game/pickups/TriggerItem.h"

namespace petri {


// The pickup that pays: money for the player and the level, a floating "+n", a burst.
class Coin : public FieldComponent<Coin, TriggerItem> {
public:
    enum class CoinAction : std::int32_t { RemoveAfterWave = 0, RemoveArterWaveWithTimer = 1, RemoveWithTimer = 2 };

    template <class V>
    void Fields(V& v) {
        // Passes the visitor to the base so that objectPool is injected as well; without it
        // Deactivate would find a null pool and merely switch the coin off.
        TriggerItem::Fields(v);
        v("_coinCount", _coinCount);
        v("_rotateSpeed", _rotateSpeed);
        v("_effect", _effect);
        v("_model", _model);
        v("_coinAction", _coinAction);
        v("_timeToFade", _timeToFade);
        v.Inject(holder);
    }

    // Coins stay through state changes: they register with the holder instead.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Action(Wagon& wagon) override;

    bool IsTriggered() const { return _isTriggered; }
    int CoinCount() const { return _coinCount; }

    Ref<CoinHolder> holder;

private:
    Routine CoinFade();
    void ShowModel(bool shown);

    int _coinCount = 1;
    float _rotateSpeed = 5.0f;
    Template _effect;
    Ref<GameObject> _model;
    CoinAction _coinAction = CoinAction::RemoveAfterWave;
    float _timeToFade = 10.0f;
    bool _isTriggered = false;
};

template <>
struct EnumTable<Coin::CoinAction> {
    // The strings repeat the enumerators letter for letter, RemoveArterWaveWithTimer included, so
    // a renamed or added enumerator needs its row changed here too.
    static constexpr std::pair<Coin::CoinAction, std::string_view> entries[] = {
        {Coin::CoinAction::RemoveAfterWave, "RemoveAfterWave"},
        {Coin::CoinAction::RemoveArterWaveWithTimer, "RemoveArterWaveWithTimer"},
        {Coin::CoinAction::RemoveWithTimer, "RemoveWithTimer"},
    };
};

}  // namespace petri
