#pragma once
#include <ostream>
#include <string>

namespace petri {

// One line on a terminal that is redrawn in place: "[####------] 1/3 levels  wave 2/4".
class ProgressBar {
public:
    static constexpr int kWidth = 10;

    // Draws nothing unless enabled (the stream is a terminal).
    ProgressBar(std::ostream& out, bool enabled, int levels) : _out(out), _enabled(enabled), _levels(levels) {}

    // waves 0: no level is being played.
    void Show(int levelsDone, int wave, int waves);
    // Wipes the line, so other output starts at its beginning; the next Show draws it again.
    void Clear();

    static std::string Text(int levelsDone, int levels, int wave, int waves);

private:
    std::ostream& _out;
    bool _enabled;
    int _levels;
    std::string _shown;
};

}  // namespace petri
