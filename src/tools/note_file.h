// The `NoteFile` of a page: reading it into a `NoteBuffer`, writing it (replacing the old copy in
// one step) and deleting it. Each returns the DOS error, 0 on success, and shows errors with
// ReportIoError unless the program is leaving.
#pragma once

#include <string_view>

#include "tools/note_buffer.h"

namespace lector {

struct Reader;

// Blanks the note; when the page's bit is set, reads the file. A file that cannot be opened is
// reported, written anew from the blank note and opened again.
int LoadNote(Reader& reader, NoteBuffer& note, int page, std::string_view name);
int SaveNote(Reader& reader, const NoteBuffer& note, std::string_view name);
// A missing file is no error.
int DeleteNote(Reader& reader, std::string_view name);

}  // namespace lector
