// `NotesIndex`: one bit per page that has a note; page p is bit 128 shr (p mod 8) of byte p div 8.
#pragma once

#include <array>
#include <cstdint>

namespace lector {

struct NotesIndex {
  std::array<std::uint8_t, 128> bits{};
};

}  // namespace lector
