#pragma once
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "game/core/WagonDatabase.h"
#include "game/train/WagonCatalogue.h"

namespace petri {

// A side list of wagon templates (not instances): those of the saved wagons, and those the shop adds.
class WagonCreator : public FieldComponent<WagonCreator> {
public:
    template <class V>
    void Fields(V& v) {
        v("_wagonDatabase", _wagonDatabase);
        v("_dataWagons", _dataWagons);
    }

    void Awake() override { _catalogue = WagonCatalogue(_wagonDatabase); }
    // Lists the templates of the wagons saved in the progress record.
    void Start() override;

    // The database's kinds.
    const std::vector<const DataWagon*>& DataWagons() const { return WagonCatalogue::KindsOf(_wagonDatabase); }
    // The kinds set on this component.
    const std::vector<const DataWagon*>& GetDataWagons() const { return _dataWagons; }
    const std::vector<WagonTemplate>& GetWagons() const { return _createdWagons; }
    // The last template added; null when there is none.
    const WagonTemplate* GetNewWagon() const { return _createdWagons.empty() ? nullptr : &_createdWagons.back(); }
    void AddWagon(WagonType type, int level);
    void RemoveWagon(WagonType type, int level);

private:
    const WagonDatabase* _wagonDatabase = nullptr;
    std::vector<const DataWagon*> _dataWagons;
    WagonCatalogue _catalogue;
    std::vector<WagonTemplate> _createdWagons;
};

}  // namespace petri
