// The command loop of a shown page: it waits for a key, a click or the idle time and runs the
// commands until one asks for the page to be drawn again (perhaps another page) or to leave.
#pragma once

#include <cstdint>

namespace lector {

struct Reader;

void RunCommands(Reader& reader, std::int16_t& page, bool& leave);
// Runs one command (an ASCII code, or 0 followed by the scan code read from the keyboard);
// returns whether the page must be drawn again.
bool RunCommand(Reader& reader, std::uint8_t command, bool fromToolbar, std::int16_t& page,
                bool& leave);

}  // namespace lector
