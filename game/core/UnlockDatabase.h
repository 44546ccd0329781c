#pragma once
#include <vector>

#include "engine/assets/Asset.h"
#include "game/core/Unlockable.h"

namespace petri {

// Element i is unlocked by completing the level played while the stored LevelNum is i; an entry
// may be null (nothing unlocked there).
class UnlockDatabase : public Asset {
public:
    std::vector<const Unlockable*> unlockables;

    template <class V>
    void Fields(V& v) {
        v("unlockables", unlockables);
    }

    // Null outside the list, or where the entry is empty.
    const Unlockable* GetUnlock(int level) const;

    // What entry i presents becomes available once LevelNum reaches i + 1, so every wagon kind and
    // locomotive it names must have UnlocksAfterLevel i + 1: the popup shows what has just unlocked.
    std::vector<FieldProblem> Validate() const override;
};

}  // namespace petri
