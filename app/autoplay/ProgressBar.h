#pragma once
#include <optional>
#include <ostream>
#include <string>

namespace petri {

// One line on a terminal that is redrawn in place: "[####------] 1/3 levels  wave 2/4". The cursor
// is left at the line's start, so a log line written meanwhile covers the bar instead of running on
// after it; the bar comes back at its next redraw.
class ProgressBar {
public:
    static constexpr int kWidth = 10;
    // Seconds after which an unchanged bar is drawn again, in case a log line covered it.
    static constexpr double kRedrawInterval = 1.0;

    // Draws nothing unless enabled (the stream is a terminal).
    ProgressBar(std::ostream& out, bool enabled, int levels) : _out(out), _enabled(enabled), _levels(levels) {}

    // waves 0: no level is being played. now: any clock in seconds.
    void Show(int levelsDone, int wave, int waves, double now);
    // Wipes the line, so other output starts on a clean line; the next Show draws it again.
    void Clear();

    static std::string Text(int levelsDone, int levels, int wave, int waves);

private:
    std::ostream& _out;
    bool _enabled;
    int _levels;
    std::string _shown;
    std::optional<double> _drawnAt;
};

}  // namespace petri
