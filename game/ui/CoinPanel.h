/*
 * Declares a label that follows the progress record's coin event and holds its own copy of the
 * count for drawing.
 */
#pragma once
#include <memory>
#include <string_view>

#include "engine/assets/FieldComponent.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace petri {

class GameData;

// The level's coin counter: the player's money, with a short pulse on every change.
class CoinPanel : public FieldComponent<CoinPanel> {
public:
    // Put before the number, so 250 coins give the text "<sprite=0> 250".
    static constexpr std::string_view COIN_ICON = "<sprite=0>";

    template <class V>
    void Fields(V& v) {
        v("_coinCountText", _coinCountText);
        v("_coinsTransform", _coinsTransform);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnCoinChanged(int coins);
    void ShowCount();

    Ref<Text> _coinCountText;
    Ref<RectTransform> _coinsTransform;
    TweenHandle _tweener;
    int _coinCount = 0;
    // Weak, so the panel does not keep the record alive; OnDestroy unsubscribes from this very
    // record if it still exists.
    std::weak_ptr<GameData> _subscribedRecord;
};

}  // namespace petri
