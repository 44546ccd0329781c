#pragma once
#include <string>

namespace petri {

// A trigger that takes an animator from the state listing it to another state.
struct AnimatorTransition {
    std::string trigger{};
    std::string to{};

    template <class V>
    void Fields(V& v) {
        v("trigger", trigger);
        v("to", to);
    }
};

}  // namespace petri
