#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read the log through LogCapture; the console stays quiet unless asked for.
    if (!std::getenv("PETRI_TEST_LOG")) petri::Log::SetConsoleEnabled(false);
    return RUN_ALL_TESTS();
}
