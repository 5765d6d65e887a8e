// libFuzzer target: the board's rules driven by bytes (tests/fuzz/BoardTargets.h).

#include "fuzz/BoardTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    boardfuzz::BoardRules(data, size);
    return 0;
}
