// Book source text: UTF-8 lines with named and numeric escapes, to and from the code page 437
// bytes of a chapter or the message area. Line ends are CR LF in the bytes; the file's last line
// end is not part of them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lector {

// Throws AuthoringError "FILE:LINE: ..." for a character outside code page 437, a control
// character, an unknown escape or an unclosed one.
std::vector<std::uint8_t> ParseSourceText(std::string_view utf8, const std::string& fileName);
std::string WriteSourceText(std::span<const std::uint8_t> bytes);

}  // namespace lector
