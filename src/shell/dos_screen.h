// The DOS screen of the Space command: the text screen as it was before the program started,
// with the prompt of the start directory, until a key.
#pragma once

#include <cstdint>

namespace lector {

struct Reader;

// Leaves graphics for the saved text screen and returns the key pressed.
std::uint8_t ShowDosScreen(Reader& reader);

}  // namespace lector
