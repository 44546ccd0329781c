#pragma once
#include <memory>
#include <vector>

#include "engine/tween/Tweener.h"

namespace petri {

// Tweens and callbacks laid out on one timeline and played by it. A step's own delay is part of its
// span. A tween joins before it has started and then belongs to the sequence; sequences do not nest.
// Restart (and Incremental) loops rewind every step; Yoyo plays the timeline back. The ease of a
// sequence (linear unless set) bends its clock.
class SequenceTweener : public Tweener {
public:
    SequenceTweener();

    // Each returns false, leaving the sequence as it was, for a tween that cannot join.
    bool Append(const std::shared_ptr<Tweener>& tween);
    // Starts with the step appended or inserted last.
    bool Join(const std::shared_ptr<Tweener>& tween);
    bool Insert(float at, const std::shared_ptr<Tweener>& tween);
    void AppendCallback(Callback callback);
    void AppendInterval(float seconds);
    // Pushes every step later.
    void PrependInterval(float seconds);

private:
    struct Step {
        double at;
        std::shared_ptr<Tweener> tween;  // or else a callback
        Callback callback;
    };

    bool Add(double at, const std::shared_ptr<Tweener>& tween);
    void Place(Step step);
    void Render(double from, double to) override;
    void RenderStart() override;
    void OnKilled() override;
    // Moves inside one loop, in either direction; `entering` also takes in what lies at `from`.
    void Move(double from, double to, bool entering);
    double LocalTime(const LoopPoint& point) const;

    std::vector<Step> _steps;  // by start time, then by order of adding
    double _lastStart = 0.0;
};

}  // namespace petri
