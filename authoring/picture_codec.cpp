// EncodePicture and DecodePicture: images to records and back, through the reader's own LZSS
// expansion so that what comes back is what the reader decodes.
#include "authoring/picture_codec.h"

#include "authoring/authoring_error.h"
#include "authoring/lzss_encode.h"
#include "book/lzss.h"

namespace lector {
namespace {

// Turns an image of colour numbers into a stored picture record and back. EncodePicture lays out a
// four-byte size, the bit planes row by row, two zero bytes and an optional caption, then
// compresses the whole. DecodePicture expands a record and walks the same layout, telling the
// plane count and the presence of a caption from the expanded length alone. A change of layout
// therefore has to be made on both sides, and in PixelBytes.
constexpr std::size_t kBufferSize = 65532;  // the reader's picture buffer
constexpr std::size_t kCaptionLimit = 80;
constexpr std::uint8_t kCaptionEnd = 13;

std::size_t StripBytes(int width) {
  // Rounds up to whole bytes: 8 pixels take 1 byte, 9 take (9 + 7) / 8 = 2.
  return (static_cast<std::size_t>(width) + 7) / 8;
}

std::size_t PixelBytes(int width, int height, int planes) {
  // The four size bytes and the planes, without the two zero bytes behind them: 16 × 10 pixels in
  // four planes give 4 + 4 · 2 · 10 = 84.
  return 4 +
         static_cast<std::size_t>(planes) * StripBytes(width) * static_cast<std::size_t>(height);
}

}  // namespace

Bytes EncodePicture(const PictureImage& image) {
  // The limit is 0x10000 and not 0xFFFF because each size is stored less one in 16 bits, which
  // also rules out 0.
  if (image.width < 1 || image.height < 1 || image.width > 0x10000 || image.height > 0x10000)
    throw AuthoringError("a picture of " + std::to_string(image.width) + "×" +
                         std::to_string(image.height) + " pixels cannot be stored");
  const std::size_t strip = StripBytes(image.width);
  // Low byte first: a width of 320 is stored as 319 = 0x013F, so as 3F 01.
  Bytes out = {static_cast<std::uint8_t>((image.width - 1) & 0xFF),
               static_cast<std::uint8_t>((image.width - 1) >> 8),
               static_cast<std::uint8_t>((image.height - 1) & 0xFF),
               static_cast<std::uint8_t>((image.height - 1) >> 8)};
  for (int y = 0; y < image.height; ++y)
    for (int k = 0; k < image.planes; ++k)
      for (std::size_t j = 0; j < strip; ++j) {
        // Strip k collects bit k of each colour, the leftmost pixel in the top bit: colour 5 sets
        // its bit in strips 0 and 2. Bits past the right edge stay 0.
        unsigned byte = 0;
        for (unsigned i = 0; i < 8; ++i) {
          const std::size_t x = 8 * j + i;
          if (x >= static_cast<std::size_t>(image.width)) break;
          const unsigned c =
              image
                  .colours[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + x];
          byte |= ((c >> k) & 1u) << (7 - i);
        }
        out.push_back(static_cast<std::uint8_t>(byte));
      }
  out.insert(out.end(), {0, 0});
  if (image.caption) {
    if (image.caption->size() > kCaptionLimit)
      throw AuthoringError("the caption has more than 80 characters");
    for (const char ch : *image.caption) {
      // Caption bytes are stored inverted: 'A', 0x41, becomes 0xBE. The byte 0xF2, '≥', would
      // become 13 and cut the caption short.
      const auto stored = static_cast<std::uint8_t>(static_cast<std::uint8_t>(ch) ^ 0xFF);
      if (stored == kCaptionEnd) throw AuthoringError("the caption holds '≥', which ends it");
      out.push_back(stored);
    }
    out.push_back(kCaptionEnd);
  }
  // Measured before compression, because the buffer has to hold the expanded picture.
  if (out.size() > kBufferSize)
    throw AuthoringError("the picture needs " + std::to_string(out.size()) +
                         " bytes, more than the 65532 of the reader's picture buffer");
  return LzssEncode(out);
}

std::optional<PictureImage> DecodePicture(std::span<const std::uint8_t> record) {
  Bytes decoded(kBufferSize);
  const LzssResult result = LzssExpand(record, record.size() + 1, decoded);
  if (result.outputFull || result.produced < 4) return std::nullopt;
  decoded.resize(result.produced);
  PictureImage image;
  image.width = (decoded[0] | decoded[1] << 8) + 1;
  image.height = (decoded[2] | decoded[3] << 8) + 1;
  // Four planes are tried first, as the larger size. For 8 × 1 pixels they need 4 + 4 + 2 = 10
  // bytes, so 10 or more mean four planes and fewer mean one.
  image.planes = decoded.size() >= PixelBytes(image.width, image.height, 4) + 2 ? 4 : 1;
  const std::size_t pixels = PixelBytes(image.width, image.height, image.planes);
  if (decoded.size() < pixels + 2) return std::nullopt;
  // Anything behind the two bytes must be a caption with its one end mark in last place. The mark
  // alone gives an empty caption, which differs from having none.
  if (decoded.size() > pixels + 2) {
    if (decoded.back() != kCaptionEnd) return std::nullopt;
    std::string caption;
    for (std::size_t i = pixels + 2; i + 1 < decoded.size(); ++i) {
      if (decoded[i] == kCaptionEnd) return std::nullopt;
      caption.push_back(static_cast<char>(decoded[i] ^ 0xFF));
    }
    image.caption = caption;
  }
  const std::size_t strip = StripBytes(image.width);
  image.colours.resize(static_cast<std::size_t>(image.width) *
                       static_cast<std::size_t>(image.height));
  for (std::size_t y = 0; y < static_cast<std::size_t>(image.height); ++y)
    for (std::size_t x = 0; x < static_cast<std::size_t>(image.width); ++x) {
      unsigned c = 0;
      for (std::size_t k = 0; k < static_cast<std::size_t>(image.planes); ++k) {
        // The reverse of the packing above: strip k of row y, the byte of pixel x, and its bit
        // counted from the top.
        const std::uint8_t byte =
            decoded[4 + (y * static_cast<std::size_t>(image.planes) + k) * strip + x / 8];
        c |= ((byte >> (7 - x % 8)) & 1u) << k;
      }
      image.colours[y * static_cast<std::size_t>(image.width) + x] = static_cast<std::uint8_t>(c);
    }
  return image;
}

}  // namespace lector
