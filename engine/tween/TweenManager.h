#pragma once
#include <memory>
#include <vector>

#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"

namespace petri {

// Plays every tween of the world once per frame, in the world's tween step and in the order the
// tweens were made: scaled tweens by the frame time, real-time ones by the real frame time.
// Tweens made while it steps first move in the next frame. Callbacks may make and kill tweens.
class TweenManager : public WorldService {
public:
    TweenManager();
    ~TweenManager() override;

    void Add(std::shared_ptr<Tweener> tween);
    void Step();

    // Over the tweens of one target that no sequence holds; returns how many there were.
    int Kill(const Object& target, bool complete);
    int Rewind(const Object& target);
    // Tweens still playing or paused.
    std::size_t Count() const;

private:
    template <class Action>
    int ForTarget(const Object& target, Action action);

    std::vector<std::shared_ptr<Tweener>> _tweens;
};

}  // namespace petri
