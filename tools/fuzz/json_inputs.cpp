// Linked into the fuzzers whose input is JSON, where most changes of bytes only upset the parser.

#include <cstdint>

#include "fuzz/json_mutator.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
  std::mt19937 chance(seed);
  char* const text = reinterpret_cast<char*>(data);
  const auto document = chance() % 3 == 0 ? std::nullopt : vaxo::Json::parse({text, size});
  if (!document) return LLVMFuzzerMutate(data, size, room);
  return vaxo::mutateJson(*document, chance).copy(text, room);
}
