// The names of the notes files in the notes directory: the index "n" + book code + ".idx" and the
// note of page p "n" + book code + "-" + p + ".txt". Only the page number and the book's two-letter
// code go into a name; a code byte that could leave the directory (a separator, a drive colon or
// a control byte) is written as "_".
#pragma once

#include <string>

namespace lector {

struct Reader;

std::string NotesIndexName(const Reader& reader);
std::string NoteFileName(const Reader& reader, int page);

}  // namespace lector
