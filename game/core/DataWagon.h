#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "engine/core/Color.h"
#include "game/core/WagonType.h"

namespace petri {

// One wagon kind. Prefabs[i] is the template of level i + 1, so the list's length is the kind's
// highest level. Icons are sprite names.
class DataWagon : public Asset {
public:
    petri::WagonType WagonType = petri::WagonType::None;
    Template Prefab;
    std::vector<Template> Prefabs;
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

    // Every template given is a wagon the train can carry; the kind has a first level; its icons exist.
    std::vector<FieldProblem> Validate() const override;
};

}  // namespace petri
