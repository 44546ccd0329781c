#pragma once
#include <vector>

#include "game/ads/Action.h"
#include "game/ads/ObjectsHashCollection.h"

namespace petri {

// A set of callbacks run together: the same operation on the same object registered twice runs once.
template <class... Args>
class ActionsHandler : public ObjectsHashCollection<Action<Args...>> {
public:
    // Runs every callback once. With clearing, callbacks registered while they run are kept for the
    // next invocation rather than dropped unseen.
    void Invoke(Args... args, bool clearActionsAfterInvoke) {
        const std::vector<Action<Args...>> running(this->_collection.begin(), this->_collection.end());
        if (clearActionsAfterInvoke) this->_collection.clear();
        for (const auto& action : running) action(args...);
    }
};

}  // namespace petri
