// Pascal's UpCase on a code page 437 byte: only a..z change; accented letters stay as they are.
#pragma once

#include <cstdint>

namespace lector {

constexpr std::uint8_t UpCase(std::uint8_t c) {
  return c >= 'a' && c <= 'z' ? static_cast<std::uint8_t>(c - ('a' - 'A')) : c;
}

constexpr char UpCase(char c) {
  return static_cast<char>(UpCase(static_cast<std::uint8_t>(c)));
}

}  // namespace lector
