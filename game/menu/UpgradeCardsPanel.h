#pragma once
#include <map>
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/scene/Ref.h"
#include "game/core/LocomotiveType.h"
#include "game/core/UpgradeType.h"
#include "game/menu/UpgradeCard.h"

namespace petri {

// Holds one card per upgrade type and shows those the selected locomotive offers.
class UpgradeCardsPanel : public FieldComponent<UpgradeCardsPanel> {
public:
    template <class V>
    void Fields(V& v) {
        v("_upgradeCards", _upgradeCards);
    }

    void Awake() override;

    void ChangeCards(LocomotiveType type);
    // Puts card `from` where card `to` stands, showing `from` and hiding `to`.
    void SwapCard(UpgradeType from, UpgradeType to);

    const std::vector<Ref<UpgradeCard>>& UpgradeCards() const { return _upgradeCards; }
    // The upgrade types a locomotive offers, in their display order.
    static const std::vector<UpgradeType>& CardsOf(LocomotiveType type);

private:
    std::vector<Ref<UpgradeCard>> _upgradeCards;
    std::map<UpgradeType, Ref<UpgradeCard>> _upgradeCardsDictionary;
};

}  // namespace petri
