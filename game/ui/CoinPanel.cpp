/*
 * Copies the money from the progress record into a label, once in Start and then through the
 * record's change event. The first value appears without a pulse.
 */
#include "game/ui/CoinPanel.h"

#include <string>

#include "engine/tween/Tween.h"
#include "game/data/GameData.h"
#include "game/data/LocalStorage.h"

namespace petri {

void CoinPanel::Start() {
    const auto& record = LocalStorage::GameData();
    if (!record) return;
    record->OnCoinChanged.Add(this, &CoinPanel::OnCoinChanged);
    _subscribedRecord = record;
    _coinCount = record->Money();
    ShowCount();
}

void CoinPanel::OnDestroy() {
    if (const auto record = _subscribedRecord.lock()) record->OnCoinChanged.Remove(this, &CoinPanel::OnCoinChanged);
}

void CoinPanel::OnCoinChanged(int coins) {
    _coinCount = coins;
    // The previous pulse is stopped first so that two tweens never scale the panel together. The
    // new one runs from 0.8 to 1 in 0.2 seconds, overshooting slightly before it settles.
    _tweener.Kill();
    ShowCount();
    if (_coinsTransform)
        _tweener = Tween::Scale(*_coinsTransform, 1.0f, 0.2f).From(Vec3::One() * 0.8f).SetEase(Ease::OutBack);
}

void CoinPanel::ShowCount() {
    if (_coinCountText) _coinCountText->SetText(std::string(COIN_ICON) + " " + std::to_string(_coinCount));
}

}  // namespace petri
