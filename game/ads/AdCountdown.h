#pragma once

namespace petri {

// The clock of a simulated advertisement, in whole seconds: the skip button appears once a skippable
// advertisement has run its skip time, the close button once the time is used up.
class AdCountdown {
public:
    void Begin(float length, float skipTime, bool skippable);
    // One second has passed.
    void Tick();

    float TimeLeft() const { return _timeLeft; }
    // The whole seconds the timer label shows.
    int SecondsShown() const;
    bool IsSkipVisible() const { return _skipVisible; }
    bool IsCloseVisible() const { return _closeVisible; }
    bool IsRunning() const { return _timeLeft > 0; }

private:
    float _length = 0;
    float _skipTime = 0;
    bool _skippable = false;
    float _timeLeft = 0;
    bool _skipVisible = false;
    bool _closeVisible = false;
};

}  // namespace petri
