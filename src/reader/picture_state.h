// The picture buffer that LoadPicture expands a record into, kept between calls when the buffer
// mode asks for it (a later call draws it again, the title animation cuts it into pieces), and
// `workText`, where the caption read from behind the pixels is left.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace lector {

constexpr std::size_t kPictureBufferSize = 65532;
constexpr std::size_t kWorkTextLimit = 80;

struct PictureState {
  // The decoded record: two words (width − 1, height − 1), the pixel rows, two spare bytes and
  // an optional caption. Empty when no buffer is held.
  std::vector<std::uint8_t> buffer;
  std::size_t produced = 0;  // bytes of `buffer` that the decoder wrote
  bool kept = false;         // a buffer mode 1 or 2 call left it for later calls
  std::string workText;      // code page 437; the caption of the last picture read with one
};

}  // namespace lector
