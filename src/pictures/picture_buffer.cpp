// The decoded picture's size fields and the work done on it in place: the caption, the halving
// for 200-line screens and the plane extraction. Every copy stays within the decoded bytes.
#include <algorithm>
#include <string>

#include "pictures/picture_decoding.h"
#include "reader/halt.h"
#include "reader/reader.h"

namespace lector {
namespace {

// Works in place on the decoded bytes in p.buffer: width minus 1 and height minus 1 as two words,
// then the rows of strips, two spare bytes and the caption. Row count and strip size come from
// those words at each call, so a step that changes the height also moves the place where the
// caption is looked for. The caption therefore has to be read before the rows are halved.
constexpr std::size_t kSpareBytes = 2;
constexpr std::uint8_t kCaptionEnd = 13;

// The low byte comes first: bytes 0x3F, 0x01 give 319.
std::uint16_t Word(const PictureState& p, std::size_t at) {
  return static_cast<std::uint16_t>(p.buffer[at] | p.buffer[at + 1] << 8);
}

// Needs at least one row, since 0 would wrap to a field of 65535.
void SetHeightField(PictureState& p, std::size_t rows) {
  const auto field = static_cast<std::uint16_t>(rows - 1);
  p.buffer[2] = static_cast<std::uint8_t>(field & 0xFF);
  p.buffer[3] = static_cast<std::uint8_t>(field >> 8);
}

std::size_t Rows(const PictureState& p) {
  return std::size_t{HeightField(p)} + 1;
}

}  // namespace

std::uint16_t WidthField(const PictureState& p) {
  return Word(p, 0);
}

std::uint16_t HeightField(const PictureState& p) {
  return Word(p, 2);
}

std::size_t StripBytes(const PictureState& p) {
  // The field is the width minus 1, and adding 7 rounds up: field 319 gives 40 bytes, field 320
  // gives 41.
  return (std::size_t{WidthField(p)} + 1 + 7) / 8;
}

void RequirePictureRows(const PictureState& p, int planes, const char* what) {
  const std::size_t need =
      kPictureHeaderBytes + static_cast<std::size_t>(planes) * StripBytes(p) * Rows(p);
  if (p.produced < need)
    RunError(kReadError, std::string(what) + ": the record gives " + std::to_string(p.produced) +
                             " bytes where its picture needs " + std::to_string(need));
}

void ReadPictureCaption(PictureState& p, int planes) {
  p.workText.clear();
  const std::size_t start = kPictureHeaderBytes +
                            static_cast<std::size_t>(planes) * StripBytes(p) * Rows(p) +
                            kSpareBytes;
  // When the decoded data ends before the caption's place, as after a measuring call, the loop
  // does not run and the text stays empty.
  for (std::size_t i = start; i < p.produced && p.buffer[i] != kCaptionEnd; ++i) {
    if (p.workText.size() == kWorkTextLimit) break;
    p.workText += static_cast<char>(p.buffer[i] ^ 0xFF);
  }
}

void HalvePictureRows(PictureState& p, int planes) {
  const std::size_t stride = static_cast<std::size_t>(planes) * StripBytes(p);
  // An odd last row is dropped: of 5 rows, rows 1 and 3 stay. A single row is left as it is.
  const std::size_t rows = Rows(p), kept = rows / 2;
  if (kept == 0) return;
  // A measuring call decodes only the header: its height field is halved all the same, so that
  // the size it reports is the size the drawing call shows.
  if (kPictureHeaderBytes + stride * rows + kSpareBytes <= p.produced) {
    auto base = p.buffer.begin() + static_cast<std::ptrdiff_t>(kPictureHeaderBytes);
    for (std::size_t r = 0; r < kept; ++r) {
      // The source row 2r + 1 lies behind the target row r, so no row is overwritten before it has
      // been read.
      const auto from = base + static_cast<std::ptrdiff_t>((2 * r + 1) * stride);
      std::copy(from, from + static_cast<std::ptrdiff_t>(stride),
                base + static_cast<std::ptrdiff_t>(r * stride));
    }
    const auto spare = base + static_cast<std::ptrdiff_t>(rows * stride);
    std::copy(spare, spare + kSpareBytes, base + static_cast<std::ptrdiff_t>(kept * stride));
  }
  SetHeightField(p, kept);
}

void ExtractPicturePlane(Reader& reader, PictureState& p, int k) {
  RequirePictureRows(p, 4, "a plane of a four-plane picture");
  const std::size_t strip = StripBytes(p), rows = Rows(p);
  const bool everyRow = !ShortScreen(reader.screen);
  auto base = p.buffer.begin() + static_cast<std::ptrdiff_t>(kPictureHeaderBytes);
  std::size_t out = 0;
  for (std::size_t r = 0; r < rows; r += everyRow ? 1 : 2, ++out) {
    // With strips of 40 bytes, k = 2 and r = 3, the source starts (12 + 2) * 40 = 560 bytes behind
    // the header.
    const auto from =
        base + static_cast<std::ptrdiff_t>((4 * r + static_cast<std::size_t>(k)) * strip);
    std::copy(from, from + static_cast<std::ptrdiff_t>(strip),
              base + static_cast<std::ptrdiff_t>(out * strip));
  }
  // Counts the rows written: 5 rows on a short screen give 3 (0, 2 and 4), where HalvePictureRows
  // would keep 2.
  SetHeightField(p, out);
}

}  // namespace lector
