// The print dialog of F1 and the toolbar: D (a text file) or I (the printer), the first and the
// last page, and the pages sent out one after another until the last or Esc.
#pragma once

#include <cstdint>

namespace lector {

struct Reader;

// Opens over the page shown (whose number the dialog does not need: the range starts at page 1
// unless the reader types another); the caller draws the page again.
void PrintDialog(Reader& reader, std::int16_t page);

}  // namespace lector
