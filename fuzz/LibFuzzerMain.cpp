#include <cstddef>
#include <cstdint>

#include "engine/core/Log.h"
#include "fuzz/FuzzTargets.h"

// Built once per target, with PETRI_FUZZ_ENTRY naming the body this binary runs.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Bad inputs log on every run; printing them would cost most of the time.
    petri::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    petri::fuzz::PETRI_FUZZ_ENTRY(data, size);
    return 0;
}
