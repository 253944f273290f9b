// LocatePictureRecord and DecodePictureRecord: from the picture's name and number to the
// decoded bytes in the picture buffer, streamed from the file through the LZSS decoder.
#include "pictures/picture_record.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "book/chapter.h"
#include "book/file_names.h"
#include "book/lzss_decode.h"
#include "book/messages.h"
#include "pictures/picture_decoding.h"
#include "reader/halt.h"
#include "reader/message_numbers.h"
#include "reader/reader.h"

namespace lector {
namespace {

// A packed book file keeps its pictures behind the text area; the separate picture file, whose
// name carries message 130 from its fifth character, keeps them from its start.
bool BehindTextArea(Reader& reader, std::string_view name) {
  // Without packed storage there is no text area to step over, whatever the name.
  if (reader.directory.storageMode == 0) return false;
  // Compares characters five to seven. The length test keeps substr from throwing on a shorter
  // name, which then has an empty marker.
  const std::string_view marker = name.size() > 4 ? name.substr(4, 3) : std::string_view{};
  return marker != GetMessage(reader, kTitleModuleMessage);
}

// Does not return, so the callers go straight on to use the values they have just checked.
[[noreturn]] void Refuse(std::string_view name, const std::string& what) {
  RunError(kReadError, "picture file " + std::string(name) + ": " + what);
}

}  // namespace

PictureRecordPlace LocatePictureRecord(Reader& reader, std::string_view name,
                                       std::int16_t pictureNumber, std::int64_t fileSize) {
  const BookDirectory& d = reader.directory;
  PictureRecordPlace place;
  if (pictureNumber <= 0) {
    // The cap keeps a size beyond 32 bits from wrapping to a small length; the offset stays 0.
    place.length = static_cast<std::uint32_t>(std::min<std::int64_t>(fileSize, UINT32_MAX));
    return place;
  }
  const auto p = static_cast<std::size_t>(pictureNumber);
  // Picture p has its size in entry p + 1, so that entry must exist: a count of 11 allows pictures
  // 1 to 10.
  if (p + 1 > d.pictureChunkCount || p + 1 >= d.pictureChunkSizeTable.size())
    Refuse(name, "the book has no picture " + std::to_string(pictureNumber));
  const auto pictures = d.pictureChunkSizeTable.begin();
  // Adds entries 1 to p. With sizes 500, 700 and 300 there, picture 2 starts at 1200 and is 300
  // bytes long. The 64-bit start value keeps the sum from wrapping.
  std::int64_t offset =
      std::accumulate(pictures + 1, pictures + static_cast<std::ptrdiff_t>(p) + 1, std::int64_t{0});
  if (BehindTextArea(reader, name)) {
    const auto chunks = d.chunkSizeTable.begin();
    // The text area is the sum of chunks 1 to chapterCount + 2, so 10 chapters add entries 1 to
    // 12, unless kMaxChunks ends the sum sooner.
    const auto last = std::min<std::size_t>(std::size_t{d.chapterCount} + 2, kMaxChunks);
    offset += std::accumulate(chunks + 1, chunks + static_cast<std::ptrdiff_t>(last) + 1,
                              std::int64_t{0});
  }
  place.length = d.pictureChunkSizeTable[p + 1];
  // Tested on the 64-bit sum, before the offset is narrowed.
  if (offset + place.length > fileSize)
    Refuse(name, "picture " + std::to_string(pictureNumber) + " reaches past the file's end");
  place.offset = static_cast<std::uint32_t>(offset);
  return place;
}

void DecodePictureRecord(Reader& reader, std::string_view name, std::int16_t pictureNumber,
                         std::uint32_t storedLimit, bool reuseKept) {
  // Refused before the buffer is touched or a file opened, so a failing name leaves a kept picture
  // intact.
  if (!IsConfinedName(name)) Refuse(name, "the name is not a bare file name");
  Machine& m = reader.machine;
  PictureState& pictures = reader.pictures;
  if (!reuseKept) {
    // Zeroing removes the bytes of an earlier picture, which a shorter one would otherwise leave
    // behind its own.
    pictures.buffer.assign(kPictureBufferSize, 0);
    pictures.produced = 0;
  }
  OpenBookFile(reader, name);
  const std::int64_t fileSize = dos::FileSize(m, reader.bookFile);
  if (const int error = dos::IOResult(m.dos); error != 0)
    RunError(error, "reading the size of picture file " + std::string(name));
  const PictureRecordPlace place = LocatePictureRecord(reader, name, pictureNumber, fileSize);
  // A measuring call passes 8 and so expands only the record's start; a shorter record keeps its
  // own length.
  const std::uint32_t stored = std::min(place.length, storedLimit);
  const LzssResult result =
      LzssDecode(reader, std::size_t{stored} + 1, pictures.buffer, place.offset);
  // Closed before the result is judged, so the refusals below do not leave the file open.
  dos::Close(m, reader.bookFile);
  if (const int error = dos::IOResult(m.dos); error != 0)
    RunError(error, "closing picture file " + std::string(name));
  // Later steps take this count as the end of valid data, not the buffer's size.
  pictures.produced = result.produced;
  if (result.outputFull)
    Refuse(name, "picture " + std::to_string(pictureNumber) +
                     " does not fit the picture buffer of 65532 bytes");
  // From here on WidthField and HeightField can rely on decoded bytes.
  if (result.produced < kPictureHeaderBytes)
    Refuse(name, "picture " + std::to_string(pictureNumber) + " has no size words");
}

}  // namespace lector
