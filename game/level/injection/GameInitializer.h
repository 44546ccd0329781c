#pragma once
#include "engine/assets/FieldComponent.h"

namespace petri {

// The application-wide object: created once by the main menu, it survives every scene load.
class GameInitializer : public FieldComponent<GameInitializer> {
public:
    template <class V>
    void Fields(V&) {}

    // None until the first one has run its first frame.
    static GameInitializer* Instance() { return _instance; }

    void Start() override;
    void OnDestroy() override;

private:
    static GameInitializer* _instance;
};

}  // namespace petri
