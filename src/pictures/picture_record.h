// Where a picture record lies in its file and its expansion into the picture buffer.
#pragma once

#include <cstdint>
#include <string_view>

namespace lector {

struct Reader;

struct PictureRecordPlace {
  std::uint32_t offset = 0;
  std::uint32_t length = 0;  // stored bytes
};

// The record of picture `pictureNumber` in the open book file of size `fileSize`: the whole
// file for numbers ≤ 0, else picture chunk number + 1, behind the text area in a packed book
// file unless the name carries message 130 at character 5. A number beyond the picture table or
// a record reaching past the file's end stops the run with a read error.
PictureRecordPlace LocatePictureRecord(Reader& reader, std::string_view name,
                                       std::int16_t pictureNumber, std::int64_t fileSize);

// Opens `name`, expands at most `storedLimit` stored bytes of the record into the picture
// buffer, which it obtains first unless `reuseKept` (effect 1000 writes into the kept one), and
// closes the file. A name that is not a bare file name, a picture that does not fit the buffer
// and a result without the two size words stop the run with a read error.
void DecodePictureRecord(Reader& reader, std::string_view name, std::int16_t pictureNumber,
                         std::uint32_t storedLimit, bool reuseKept);

}  // namespace lector
