// Fuzz target: the readers of the files a user's runs leave beside the book. The first byte
// chooses the file (the options file, the notes index, a page's note); the rest is its content.
#include <string>

#include "book/notes_index_file.h"
#include "book/settings_file.h"
#include "fuzz/fuzz_target.h"
#include "tools/note_file.h"
#include "tools/notes_index.h"
#include "tools/notes_names.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lector;
  if (size < 1) return -1;
  const std::span<const std::uint8_t> content{data + 1, size - 1};
  fuzz::ScratchReader on;
  Reader& reader = on.reader;
  constexpr int kPage = 7;
  // The notes directory is the folder's root: the files' names follow its "C:\".
  const std::string index = NotesIndexName(reader).substr(3);
  const std::string note = NoteFileName(reader, kPage).substr(3);
  fuzz::RunToEnd([&] {
    switch (data[0] % 3) {
      case 0:
        fuzz::WriteScratchFile(std::string{kOptionsFileName} + ".cfg", content);
        ReadOptions(reader, kOptionsFileName);
        break;
      case 1:
        fuzz::WriteScratchFile(index, content);
        LoadNotesIndex(reader, NotesIndexName(reader));
        break;
      default: {
        fuzz::WriteScratchFile(note, content);
        MarkNote(reader.notesIndex, kPage, true);
        NoteBuffer buffer;
        LoadNote(reader, buffer, kPage, NoteFileName(reader, kPage));
        break;
      }
    }
  });
  return 0;
}
