// NotesIndexName and NoteFileName.
#include "tools/notes_names.h"

#include "reader/reader.h"

namespace lector {

namespace {

std::string Stem(const Reader& reader) {
  std::string stem = "n" + reader.directory.bookCode;
  // The cast keeps bytes from 128 up from counting as control bytes where char is signed.
  for (char& c : stem)
    if (c == '\\' || c == '/' || c == ':' || static_cast<unsigned char>(c) < 32) c = '_';
  // The directory is joined after the replacement, so its own separators stay.
  return reader.state.notesDirectory + stem;
}

}  // namespace

std::string NotesIndexName(const Reader& reader) {
  return Stem(reader) + ".idx";
}

std::string NoteFileName(const Reader& reader, int page) {
  // Code "A:" and page 12 end in "nA_-12.txt".
  return Stem(reader) + "-" + std::to_string(page) + ".txt";
}

}  // namespace lector
