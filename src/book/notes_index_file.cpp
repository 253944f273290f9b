// LoadNotesIndex and SaveNotesIndex.
#include "book/notes_index_file.h"

#include "book/replace_file.h"
#include "reader/reader.h"

namespace lector {

int LoadNotesIndex(Reader& reader, std::string_view name) {
  Machine& m = reader.machine;
  auto& bits = reader.notesIndex.bits;
  // Discards any error left by earlier I/O, so the check after Reset reports only this open.
  dos::IOResult(m.dos);
  dos::File f;
  dos::Assign(f, name);
  dos::Reset(m, f, 1);
  if (dos::IOResult(m.dos) != 0) {
    bits.fill(0);
    return ReplaceFile(m, name, bits);
  }
  // Must precede the read: a short file overwrites only the front of the array.
  bits.fill(0);
  std::size_t read = 0;
  dos::BlockRead(m, f, bits, bits.size(), &read);
  dos::Close(m, f);
  return dos::IOResult(m.dos);
}

int SaveNotesIndex(Reader& reader, std::string_view name) {
  // Goes through a temporary file, so a failed save keeps the old index.
  return ReplaceFile(reader.machine, name, reader.notesIndex.bits);
}

}  // namespace lector
