/*
 * Checks the text of a progress line and when ProgressBar writes it to a stream: on a change, or
 * once the last drawing is old enough, and only if the stream is a terminal.
 */
#include "app/autoplay/ProgressBar.h"

#include <gtest/gtest.h>

#include <sstream>

namespace petri {
namespace {

TEST(ProgressBarTest, TheLineShowsTheLevelsDoneAndTheWave) {
    const struct {
        int done, levels, wave, waves;
        const char* text;
    } cases[] = {
        {0, 3, 0, 0, "[----------] 0/3 levels"},
        {1, 3, 2, 4, "[###-------] 1/3 levels  wave 2/4"},
        {2, 2, 0, 0, "[##########] 2/2 levels"},
        {1, 4, 5, 6, "[##--------] 1/4 levels  wave 5/6"},
    };
    // The ten cells are filled rounding down: 1 of 3 gives three and 1 of 4 gives two. With no
    // waves the wave part is left out.
    for (const auto& c : cases) EXPECT_EQ(ProgressBar::Text(c.done, c.levels, c.wave, c.waves), c.text);
}

TEST(ProgressBarTest, ATerminalGetsTheLineRedrawnInPlaceAPipeGetsNothing) {
    std::ostringstream terminal, pipe;
    ProgressBar shown(terminal, true, 2), silent(pipe, false, 2);
    for (ProgressBar* bar : {&shown, &silent}) {
        bar->Show(0, 1, 3, 0.0);
        bar->Show(0, 1, 3, 0.5);  // unchanged and fresh: not drawn
        bar->Show(0, 1, 3, 1.5);  // unchanged but stale: drawn again
        bar->Show(1, 0, 0, 1.6);
        bar->Clear();
    }
    EXPECT_EQ(pipe.str(), "");
    const std::string first = "[----------] 0/2 levels  wave 1/3";
    const std::string second = "[#####-----] 1/2 levels";
    // The second line is ten characters shorter than the first, so ten spaces must cover the old
    // wave text; the carriage return alone erases nothing.
    const std::string wipe(first.size() - second.size(), ' ');
    EXPECT_EQ(terminal.str(),
              first + "\r" + first + "\r" + second + wipe + "\r" + std::string(second.size(), ' ') + "\r");
}

}  // namespace
}  // namespace petri
