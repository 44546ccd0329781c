#pragma once
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/core/Event.h"
#include "engine/inject/DiContainer.h"
#include "engine/scene/Ref.h"
#include "game/core/WagonDatabase.h"
#include "game/train/WagonCatalogue.h"

namespace petri {

class Wagon;

// The player's wagons of the level, in order of creation: it makes them from their level templates,
// removes them, and writes their kinds and levels into the progress record so a level can resume.
class WagonManager : public FieldComponent<WagonManager> {
public:
    struct WagonData {
        Ref<Wagon> wagon;
        WagonType type = WagonType::None;
        int level = 1;
    };

    template <class V>
    void Fields(V& v) {
        v("_wagonDatabase", _wagonDatabase);
        v.Inject(container);
    }

    void Awake() override { _catalogue = WagonCatalogue(_wagonDatabase); }

    // Recreates the wagons of the progress record; a missing level counts as 1 and is added to it.
    void LoadWagons();
    void SaveWagons();
    void AddWagon(WagonType type, int level, bool hasInvoke) { GetWagonWithAdd(type, level, hasInvoke); }
    // None for a kind without templates or an invalid level.
    Wagon* GetWagonWithAdd(WagonType type, int level, bool hasInvoke);
    // Records a wagon made elsewhere, with a substitute for a wrong kind or level.
    void AddExistingWagon(Wagon& wagon);
    void AddWagonData(WagonType type, int level);
    // Destroys a recorded wagon; one without a record is left alone.
    void RemoveWagon(Wagon& wagon);
    // The living recorded instances, in record order.
    std::vector<Wagon*> GetWagons() const;
    const std::vector<const DataWagon*>& GetDataWagons() const { return WagonCatalogue::KindsOf(_wagonDatabase); }
    int GetMaxLevel(WagonType type) const { return _catalogue.GetMaxLevel(type); }
    const std::vector<WagonData>& Records() const { return _wagons; }

    // A wagon was made: hasInvoke asks for it to join the train.
    Event<Wagon&, bool> onWagonCreated;
    DiContainer* container = nullptr;

private:
    const WagonDatabase* _wagonDatabase = nullptr;
    std::vector<WagonData> _wagons;
    WagonCatalogue _catalogue;
};

}  // namespace petri
