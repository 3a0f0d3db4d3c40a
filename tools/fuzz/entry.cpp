/*
 * Connects libFuzzer's entry points to the `run` that each fuzzer defines, logging errors only.
 */
#include "fuzz/fuzzer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vaxo::log::setThreshold(vaxo::log::Level::kError);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vaxo::fuzz::run({reinterpret_cast<const char*>(data), size});
  return 0;
}
