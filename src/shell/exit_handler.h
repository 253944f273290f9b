// The exit procedure that every halt and run-time error passes: the error report on the text
// screen, the text screen put back after the exit codes of a file that could not be opened, and
// the graphics library closed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lector {

struct Reader;

// Four upper-case hexadecimal digits, most significant first.
std::string HexWord(std::uint16_t value);

// After a run-time error (runTimeError set) writes the report with the error code, the address
// and the line naming what was wrong; after another non-zero exit code puts the start text
// screen back; closes graphics always.
void ExitHandler(Reader& reader, int exitCode, bool runTimeError, std::uint32_t errorAddress,
                 std::string_view reason = {});

}  // namespace lector
