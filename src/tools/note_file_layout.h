// The bytes of a `NoteFile`: 16 lines, each its text up to its length (at least one character)
// and CR LF, then one byte 26.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tools/note_buffer.h"

namespace lector {

std::vector<std::uint8_t> NoteFileBytes(const NoteBuffer& note);

// Fills the note from the bytes of a note file: CR moves on to the next line, LF back to the
// start of the line, byte 26 ends the text, and so does the 16th CR. What lies beyond column 64
// of a line is dropped, and bytes the editor cannot show (codes below 32, and 176..254 but 219)
// are read as blanks, so that a hand-edited file never reaches the line renderer's codes.
void ReadNoteBytes(NoteBuffer& note, std::span<const std::uint8_t> bytes);

}  // namespace lector
