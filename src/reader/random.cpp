// Randomize and Random on the Reader's engine. Random scales the engine's 32-bit output by n, so
// a seed gives the same numbers with every standard library.
#include "reader/random.h"

#include <cstdint>

#include "reader/reader.h"

namespace lector {

void Randomize(Reader& reader) {
  reader.random.seed(static_cast<std::uint32_t>(DosClockNs(reader.machine)));
}

int Random(Reader& reader, int n) {
  if (n < 1) return 0;
  const std::uint64_t r = reader.random();
  return static_cast<int>((r * static_cast<std::uint64_t>(n)) >> 32);
}

double RandomReal(Reader& reader) {
  return static_cast<double>(reader.random()) / 4294967296.0;
}

}  // namespace lector
