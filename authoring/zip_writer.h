// A zip archive written in memory, as an EPUB container needs it: entries in the order given,
// each stored or deflated (zlib), with its CRC-32, and the central directory at the end.
#pragma once

#include <string>
#include <vector>

#include "authoring/book_container.h"

namespace lector {

struct ZipEntry {
  std::string name;  // a path inside the archive, "/" between folders
  Bytes data;
  bool compressed = true;  // deflated; false: stored as it is (an EPUB's mimetype)
};

// The archive's bytes. Throws AuthoringError when it would need the zip64 extensions (an entry
// or the whole archive of 4 GiB or more, 65535 entries or more).
Bytes WriteZip(const std::vector<ZipEntry>& entries);

}  // namespace lector
