// The go-to-page dialog of P and the digits: a framed box asking for a page number of at most
// three digits.
#pragma once

#include <cstdint>
#include <string_view>

namespace lector {

struct Reader;

// Draws the dialog, reads the number and sets the page when it lies in 1..lastPage; the key is
// "P" or the first digit.
void GoToPageDialog(Reader& reader, std::uint8_t key, std::int16_t& page);
// Reads up to three digits at the current position (the initial digit drawn first unless it is
// "P"), Backspace removing the last; the value on Enter, 0 on Esc or when empty.
std::int16_t ReadPageNumber(Reader& reader, std::string_view initial);

}  // namespace lector
