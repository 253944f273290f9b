// Printing before it is built: the calls return at once.
#include "tools/reader_tools.h"

namespace lector {

void PrintDialog(Reader&, std::int16_t) {}

}  // namespace lector
