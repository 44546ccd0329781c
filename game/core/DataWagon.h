#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "game/core/WagonType.h"

namespace petri {

// One wagon kind. Templates are named, not held: Prefabs[i] is the template of level i + 1, so the
// list's length is the kind's highest level. Icons are sprite names.
class DataWagon : public Asset {
public:
    petri::WagonType WagonType = petri::WagonType::None;
    std::string Prefab;
    std::vector<std::string> Prefabs;
    std::string Icon;
    std::string RewardIcon;
    petri::Color Color = petri::Color::White();
    int UnlocksAfterLevel = 0;

    template <class V>
    void Fields(V& v) {
        v("WagonType", WagonType);
        v("Prefab", Prefab);
        v("Prefabs", Prefabs);
        v("Icon", Icon);
        v("RewardIcon", RewardIcon);
        v("Color", Color);
        v("UnlocksAfterLevel", UnlocksAfterLevel);
    }
};

}  // namespace petri
