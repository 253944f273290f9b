// Page and message text for the tests written as book source text: the named escapes of the
// markup ({link}, {plain}, {accent}, {page} …), numeric ones ({5}, {0xdd}), characters in UTF-8
// and line ends, made into the reader's code page 437 bytes by the book source parser.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/source_text.h"

namespace lector {

// The bytes of `source`: each "\n" is a CR LF, also at the very end (a book source file's last
// line end is not part of its bytes, so one is added for the parser to drop); a lone LF or CR is
// {lf} or {cr}, and "{{" is a brace. Throws AuthoringError on an unknown escape or a character
// outside code page 437.
inline std::string Markup(std::string_view source) {
  const std::vector<std::uint8_t> bytes = ParseSourceText(std::string(source) + "\n", "markup");
  return {bytes.begin(), bytes.end()};
}

}  // namespace lector
