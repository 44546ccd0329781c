#include "game/core/UnlockDatabase.h"

namespace petri {

const Unlockable* UnlockDatabase::GetUnlock(int level) const {
    if (level < 0 || static_cast<std::size_t>(level) >= unlockables.size()) return nullptr;
    return unlockables[static_cast<std::size_t>(level)];
}

}  // namespace petri
