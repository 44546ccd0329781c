/*
 * Formats the bar and redraws it over itself with a carriage return and no newline. Show skips a
 * redraw while the text is the same and recent, and _shown remembers the last text so that Show
 * and Clear know how many characters to blank out.
 */
#include "app/autoplay/ProgressBar.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace petri {

std::string ProgressBar::Text(int levelsDone, int levels, int wave, int waves) {
    // Whole-number division rounds down, so a cell fills only when fully earned: 3 of 4 levels
    // give 30 / 4 = 7 cells. The clamp keeps both string lengths from going negative.
    const int filled = levels > 0 ? std::clamp(levelsDone * kWidth / levels, 0, kWidth) : 0;
    std::string text = fmt::format("[{}{}] {}/{} levels", std::string(static_cast<std::size_t>(filled), '#'),
                                   std::string(static_cast<std::size_t>(kWidth - filled), '-'), levelsDone, levels);
    if (waves > 0) text += fmt::format("  wave {}/{}", wave, waves);
    return text;
}

void ProgressBar::Show(int levelsDone, int wave, int waves, double now) {
    if (!_enabled) return;
    const std::string text = Text(levelsDone, _levels, wave, waves);
    if (text == _shown && _drawnAt && now - *_drawnAt < kRedrawInterval) return;
    // Padding wipes the tail of a longer line drawn before.
    const std::size_t wipe = _shown.size() > text.size() ? _shown.size() - text.size() : 0;
    _out << text << std::string(wipe, ' ') << '\r' << std::flush;
    // Kept without the padding, which is already blank on screen.
    _shown = text;
    _drawnAt = now;
}

void ProgressBar::Clear() {
    if (!_enabled || _shown.empty()) return;
    _out << std::string(_shown.size(), ' ') << '\r' << std::flush;
    _shown.clear();
    _drawnAt.reset();
}

}  // namespace petri
