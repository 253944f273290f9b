// Conversion between code page 437 bytes and UTF-8, used only at the edges (terminal output,
// script input, tool output).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lector {

std::string Cp437ToUtf8(std::string_view bytes);
// The code page 437 byte of a Unicode character (0x20..0x7E map to themselves; 0x00A0 and the
// graphic characters of 0x01..0x1F map to their bytes); nothing when the page has none.
std::optional<unsigned char> UnicodeToCp437(char32_t c);
// Decodes UTF-8 and maps each character; characters outside the page become '?'.
std::string Utf8ToCp437(std::string_view utf8);
void AppendUtf8(std::string& out, char32_t c);

}  // namespace lector
