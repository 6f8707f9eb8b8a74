// One fuzz program per target: FUZZ_TARGET names the entry (set by fuzz/CMakeLists.txt).
#include "fuzz/Targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzztarget::FUZZ_TARGET(data, size);
  return 0;
}
