/*
 * Steps the world's tweens and serves bulk calls by target, all over one list of shared pointers
 * in the order of adding. Killing only sets a flag on the tween; entries leave the list at the end
 * of Step, so the loops here skip killed tweens and those held by a sequence.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace petri {

TweenManager::TweenManager() { World::Instance().tweenStep.Add(this, &TweenManager::Step); }

TweenManager::~TweenManager() { World::Instance().tweenStep.Remove(this, &TweenManager::Step); }

void TweenManager::Add(std::shared_ptr<Tweener> tween) { _tweens.push_back(std::move(tween)); }

void TweenManager::Step() {
    const float scaled = Time::DeltaTime();
    const float real = Time::UnscaledDeltaTime();
    const std::size_t count = _tweens.size();
    // Indexing stays valid when a callback adds a tween and the vector reallocates, which would
    // break an iterator.
    for (std::size_t i = 0; i < count; ++i) {
        Tweener* tween = _tweens[i].get();  // the list may grow meanwhile; the tween stays put
        if (tween->IsKilled() || tween->IsPaused() || tween->Parent()) continue;
        tween->Advance(tween->RealTime() ? real : scaled);
    }
    // Erasing inside the loop would shift the indices and could destroy a tween whose callback is
    // still running. Paused tweens stay.
    std::erase_if(_tweens,
                  [](const std::shared_ptr<Tweener>& t) { return t->IsKilled() || t->Parent() || !t->TargetAlive(); });
}

template <class Action>
int TweenManager::ForTarget(const Object& target, Action action) {
    int found = 0;
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tweener* tween = _tweens[i].get();
        if (tween->TargetKey() != &target || tween->IsKilled() || tween->Parent()) continue;
        action(*tween);
        ++found;
    }
    return found;
}

int TweenManager::Kill(const Object& target, bool complete) {
    return ForTarget(target, [complete](Tweener& tween) {
        // Completing already kills a tween without a parent, so the Kill below then returns early
        // and onKill is raised once.
        if (complete) tween.Complete();
        tween.Kill();
    });
}

int TweenManager::Rewind(const Object& target) {
    return ForTarget(target, [](Tweener& tween) { tween.Rewind(); });
}

std::size_t TweenManager::Count() const {
    return static_cast<std::size_t>(std::count_if(
        _tweens.begin(), _tweens.end(),
        [](const std::shared_ptr<Tweener>& t) { return !t->IsKilled() && !t->Parent() && t->TargetAlive(); }));
}

}  // namespace petri
