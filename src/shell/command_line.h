// The reader's own command-line options: /V, /DELAY=, /NOTAS=, /O and /NOSON, upper-cased, each
// parameter tested against every rule; a parameter that matches none has no effect.
#pragma once

#include <string_view>

namespace lector {

struct Reader;

// Applies one parameter (kept to 80 characters, upper-cased) to the state. /V sets the display
// mode only through `wantsVgaHigh`; /O reads the options file of the program directory.
void ApplyParameter(Reader& reader, std::string_view parameter, bool& wantsVgaHigh);
// Applies every parameter of the command line; true when one of them asks for /V.
bool ReadCommandLine(Reader& reader);

}  // namespace lector
