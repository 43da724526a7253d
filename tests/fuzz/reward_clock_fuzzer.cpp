// libFuzzer entry: scripts/fuzz.sh builds and runs it.
#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  sc::fuzz::RewardClock(data, size);
  return 0;
}
