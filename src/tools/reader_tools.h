// The reader tool not built yet, printing: the command calls it, and the call returns at once
// until it is built.
#pragma once

#include <cstdint>

namespace lector {

struct Reader;

void PrintDialog(Reader& reader, std::int16_t page);

}  // namespace lector
