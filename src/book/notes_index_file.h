// The notes index file: exactly the 128 bytes of `NotesIndex`, in the notes directory.
#pragma once

#include <string_view>

namespace lector {

struct Reader;

// Reads the file into the notes index; a missing file is created with 128 zero bytes and the
// index cleared; the bytes a short file lacks are zero. Returns the DOS error, 0 on success.
int LoadNotesIndex(Reader& reader, std::string_view name);
// Replaces the file with the notes index; returns the DOS error, 0 on success.
int SaveNotesIndex(Reader& reader, std::string_view name);

}  // namespace lector
