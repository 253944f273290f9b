// `NotesIndex`: one bit per page that has a note; page p is bit 128 shr (p mod 8) of byte p div 8,
// so pages 0..1023 can be marked. Pages outside that range never have a note.
#pragma once

#include <array>
#include <cstdint>

namespace lector {

constexpr int kNotesIndexPages = 1024;

struct NotesIndex {
  std::array<std::uint8_t, kNotesIndexPages / 8> bits{};
};

}  // namespace lector
