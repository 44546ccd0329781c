#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace petri {

// The actions a scene may hang on an authored event.
enum class ReactionCall { PlayParticles, PlayAnimation, StartTimer };

template <>
struct EnumTable<ReactionCall> {
    static constexpr std::pair<ReactionCall, std::string_view> entries[] = {
        {ReactionCall::PlayParticles, "PlayParticles"},
        {ReactionCall::PlayAnimation, "PlayAnimation"},
        {ReactionCall::StartTimer, "StartTimer"},
    };
};

// One authored reaction: a call on a component of the scene (a ParticleSystem, an AnimationPlayer
// or a RandomTimeEventHandler, as the call needs).
struct Reaction {
    Ref<Component> target;
    ReactionCall call = ReactionCall::PlayParticles;

    template <class V>
    void Fields(V& v) {
        v("target", target);
        v("call", call);
    }

    // A target that is gone or of the wrong kind is logged and skipped.
    void Run() const;
};

}  // namespace petri
