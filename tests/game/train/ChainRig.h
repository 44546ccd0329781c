#pragma once
#include "game/train/TrainController.h"
#include "tests/game/train/RecordsRig.h"
#include "tests/game/train/TrainRig.h"

namespace petri::test {

// A level's train with its wagon records: every wagon the records make joins the train through the
// body creator, as in a level.
class ChainRig : public RecordsRig {
public:
    explicit ChainRig(std::vector<ContentFile> extra = {}) : RecordsRig(std::move(extra)) {
        rig.Build(0);
        SetField(*rig.train, "_wagonManager", manager);
        body->Init(nullptr, *enemies);
        body->OnBodyCreated.Add(rig.train, &TrainController::AddWagon);
    }

    Wagon& Buy(WagonType type, int level) { return *manager->GetWagonWithAdd(type, level, true); }
    TrainController& Train() const { return *rig.train; }
    // Kind and level of every car behind the locomotive.
    std::vector<std::pair<WagonType, int>> Chain() const {
        std::vector<std::pair<WagonType, int>> cars;
        for (std::size_t i = 1; i < Train().Wagons().size(); ++i)
            cars.emplace_back(Train().Wagons()[i]->WagonType(), Train().Wagons()[i]->WagonLevel());
        return cars;
    }

    TrainRig rig;
};

}  // namespace petri::test
