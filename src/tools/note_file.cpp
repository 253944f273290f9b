// LoadNote, SaveNote and DeleteNote.
#include "tools/note_file.h"

#include <algorithm>
#include <vector>

#include "book/replace_file.h"
#include "reader/reader.h"
#include "tools/note_file_layout.h"
#include "tools/notes_index.h"
#include "tools/notes_io_error.h"

namespace lector {

namespace {

// The read stops at the 16th line end, which a note written by the editor reaches within about
// a kilobyte; of a hand-edited file at most this much is read.
constexpr std::int64_t kLargestRead = 64 * 1024;

int Open(Reader& reader, dos::File& f, std::string_view name) {
  Machine& m = reader.machine;
  // Reading IOResult also clears it, so an error left by an earlier operation is not taken for a
  // failure of this open.
  dos::IOResult(m.dos);
  dos::Assign(f, name);
  // Record size 1 makes FileSize and BlockRead count in bytes.
  dos::Reset(m, f, 1);
  return dos::IOResult(m.dos);
}

}  // namespace

int LoadNote(Reader& reader, NoteBuffer& note, int page, std::string_view name) {
  Machine& m = reader.machine;
  note = NoteBuffer{};
  // The index decides, not the disk: an unmarked page gives a blank note even if its file still
  // exists, as it does after a note was emptied.
  if (!HasNote(reader.notesIndex, page)) return 0;
  dos::File f;
  if (const int error = Open(reader, f, name); error != 0) {
    NoteFileResult(reader, error);
    // The first open error is shown but not returned; from here the result is that of the save, or
    // of the second open and the read after it.
    if (const int saved = SaveNote(reader, note, name); saved != 0) return saved;
    if (const int again = Open(reader, f, name); again != 0) return NoteFileResult(reader, again);
  }
  const std::int64_t size = std::min(dos::FileSize(m, f), kLargestRead);
  // A negative size would become a huge count in the cast, hence the floor of 0.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max<std::int64_t>(size, 0)));
  std::size_t read = 0;
  dos::BlockRead(m, f, bytes, bytes.size(), &read);
  // Taken before Close so that the read and the close each keep their own result; a read error
  // takes precedence in the return value.
  const int error = dos::IOResult(m.dos);
  dos::Close(m, f);
  const int closed = dos::IOResult(m.dos);
  // After a short read the tail of the vector is still zeros, which would otherwise be parsed as
  // characters.
  bytes.resize(std::min(read, bytes.size()));
  ReadNoteBytes(note, bytes);
  return NoteFileResult(reader, error != 0 ? error : closed);
}

int SaveNote(Reader& reader, const NoteBuffer& note, std::string_view name) {
  return NoteFileResult(reader, ReplaceFile(reader.machine, name, NoteFileBytes(note)));
}

int DeleteNote(Reader& reader, std::string_view name) {
  Machine& m = reader.machine;
  dos::IOResult(m.dos);
  dos::File f;
  dos::Assign(f, name);
  dos::Erase(m, f);
  const int error = dos::IOResult(m.dos);
  return error == dos::kFileNotFound ? 0 : NoteFileResult(reader, error);
}

}  // namespace lector
