#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Vec3.h"

namespace petri {

class Button;

// Small shared helpers of the game.
class GameExtensions {
public:
    GameExtensions() = delete;

    // A point of the unit disc in the x-z plane, denser toward the centre (the radius is not
    // square-rooted). Draws the angle, then the radius, from the game's Random.
    static Vec3 InsidePlanedCircle();

    // Fisher-Yates from the end with a fresh generator seeded from the game's Random, so a run
    // repeats with its seed.
    template <class T>
    static void Shuffle(std::vector<T>& array) {
        SystemRandom random(Random::NextSeed());
        for (int n = static_cast<int>(array.size()); n >= 2; --n) {
            const int j = random.Next(n);
            std::swap(array[static_cast<std::size_t>(n - 1)], array[static_cast<std::size_t>(j)]);
        }
    }

    // Every click runs action (when given), then bounces the button, or its parent with animParent:
    // scale 0.4 at once, back to 1 over 0.4 s with an out-back ease.
    static void ClickWithAnim(Button& button, std::function<void()> action, bool animParent);
};

}  // namespace petri
