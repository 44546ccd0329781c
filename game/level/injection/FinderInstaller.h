#pragma once
#include <string>
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/inject/Installer.h"

namespace petri {

// Binds one component of each named class found in the loaded scenes, inactive ones included.
// A name of no registered class, or of a class with no object, is skipped.
class FinderInstaller : public FieldComponent<FinderInstaller, Installer> {
public:
    template <class V>
    void Fields(V& v) {
        v("classNames", _classNames);
    }

    void InstallBindings(DiContainer& container) override;

private:
    std::vector<std::string> _classNames;
};

}  // namespace petri
