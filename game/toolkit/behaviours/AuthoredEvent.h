#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "game/toolkit/behaviours/Reaction.h"

namespace petri {

// An event whose reactions come from content ("calls"), besides the callbacks code adds; the
// callbacks run first, then the calls in their order.
template <class... Args>
class AuthoredEvent : public Event<Args...> {
public:
    template <class V>
    void Fields(V& v) {
        v("calls", calls);
    }

    void Invoke(Args... args) const {
        Event<Args...>::Invoke(args...);
        for (const Reaction& reaction : calls) reaction.Run();
    }

    std::vector<Reaction> calls;
};

}  // namespace petri
