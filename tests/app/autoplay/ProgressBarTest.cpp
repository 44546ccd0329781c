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
    for (const auto& c : cases) EXPECT_EQ(ProgressBar::Text(c.done, c.levels, c.wave, c.waves), c.text);
}

TEST(ProgressBarTest, ATerminalGetsTheLineRedrawnInPlaceAPipeGetsNothing) {
    std::ostringstream terminal, pipe;
    ProgressBar shown(terminal, true, 2), silent(pipe, false, 2);
    for (ProgressBar* bar : {&shown, &silent}) {
        bar->Show(0, 1, 3);
        bar->Show(0, 1, 3);
        bar->Show(1, 0, 0);
        bar->Clear();
    }
    EXPECT_EQ(pipe.str(), "");
    const std::string first = "[----------] 0/2 levels  wave 1/3";
    const std::string second = "[#####-----] 1/2 levels";
    EXPECT_EQ(terminal.str(), "\r" + first + "\r" + second + std::string(first.size() - second.size(), ' ') + "\r" +
                                  std::string(second.size(), ' ') + "\r");
}

}  // namespace
}  // namespace petri
