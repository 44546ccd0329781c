#pragma once
#include "engine/assets/FieldComponent.h"

namespace petri {

// The save point: loads the progress record when created (unless a record is already live), and
// writes it when a wave starts or completes, when the level is won or lost, when the application is
// paused or resumed, and when it is destroyed.
class SaveManager : public FieldComponent<SaveManager> {
public:
    template <class V>
    void Fields(V&) {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Load();
    void Save();
    void OnApplicationPause(bool paused);
};

}  // namespace petri
