// SheetLayout, CellOrigin, HalfSize and ContactSheet: the grid's arithmetic, the halving, and the
// labels drawn from the bitmap font of the text screen.
#include "authoring/contact_sheet.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "authoring/authoring_error.h"
#include "platform/graph/bitmap_fonts.h"

namespace lector {
namespace {

// Grey levels, each written to all three colour bytes of a pixel.
constexpr std::uint8_t kGround = 48;
constexpr std::uint8_t kInk = 255;
constexpr int kGlyphWidth = 8;

// The index of a pixel's first colour byte; rows follow each other without padding. In an image
// 640 wide, (2, 1) is at (640 + 2) * 3 = 1926. The coordinates must not be negative, as the casts
// would turn them into huge indexes.
std::size_t Offset(const host::RgbImage& image, int x, int y) {
  return (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
          static_cast<std::size_t>(x)) *
         3;
}

// One line of text, its top left corner at (x, y); what falls outside the image is left out.
void DrawLabel(host::RgbImage& sheet, int x, int y, const std::string& text) {
  const auto& font = graph::Font8x16();
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Each byte of the text is taken as a glyph number. The cast keeps bytes from 128 up from
    // becoming negative indexes where char is signed.
    const auto& glyph = font[static_cast<std::uint8_t>(text[i])];
    const int left = x + static_cast<int>(i) * kGlyphWidth;
    for (int row = 0; row < SheetGeometry::kTextHeight; ++row) {
      for (int col = 0; col < kGlyphWidth; ++col) {
        const int px = left + col, py = y + row;
        // This comes before Offset, which cannot take a point outside the image.
        if (px < 0 || py < 0 || px >= sheet.width || py >= sheet.height) continue;
        // The highest bit is the leftmost pixel: column 0 tests bit 7 and column 7 tests bit 0.
        if (((glyph[static_cast<std::size_t>(row)] >> (7 - col)) & 1) == 0) continue;
        std::fill_n(sheet.rgb.begin() + static_cast<std::ptrdiff_t>(Offset(sheet, px, py)), 3,
                    kInk);
      }
    }
  }
}

}  // namespace

SheetGeometry SheetLayout(int screenWidth, int screenHeight, int cellCount) {
  SheetGeometry g;
  g.cellWidth = screenWidth / 2;
  g.cellHeight = screenHeight / 2;
  // Fewer cells than a full row make the sheet narrower instead of leaving empty columns.
  g.columns = std::min(SheetGeometry::kColumns, cellCount);
  // Rounds up, so a last row that is not full still counts: 7 cells in 3 columns give (7 + 2) / 3
  // = 3 rows. Without cells there are no columns, and the test avoids dividing by zero.
  g.rows = g.columns > 0 ? (cellCount + g.columns - 1) / g.columns : 0;
  g.width = SheetGeometry::kGap + g.columns * (g.cellWidth + SheetGeometry::kGap);
  // From top to bottom: a gap, the title, a gap, then for each row its label, its picture and a
  // gap. CellOrigin adds up the same parts, so the two must change together.
  g.height = 2 * SheetGeometry::kGap + SheetGeometry::kTextHeight +
             g.rows * (SheetGeometry::kLabelHeight + g.cellHeight + SheetGeometry::kGap);
  return g;
}

// The corner of cell i's picture, not of its label, which stands kLabelHeight above it. Cells fill
// the rows from left to right: with 3 columns, cell 4 is in column 1 of row 1. The grid must have
// at least one column.
SheetPoint CellOrigin(const SheetGeometry& g, int i) {
  const int column = i % g.columns, row = i / g.columns;
  return {SheetGeometry::kGap + column * (g.cellWidth + SheetGeometry::kGap),
          2 * SheetGeometry::kGap + SheetGeometry::kTextHeight +
              row * (SheetGeometry::kLabelHeight + g.cellHeight + SheetGeometry::kGap) +
              SheetGeometry::kLabelHeight};
}

// Each pixel is the mean of a block of 2 by 2, taken for each colour apart. An odd last column or
// row is dropped: a width of 5 gives 2, and the source's column 4 is not read.
host::RgbImage HalfSize(const host::RgbImage& image) {
  host::RgbImage half{image.width / 2, image.height / 2, {}};
  half.rgb.resize(static_cast<std::size_t>(half.width) * static_cast<std::size_t>(half.height) * 3);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      for (std::size_t c = 0; c < 3; ++c) {
        const int sum = image.rgb[Offset(image, 2 * x, 2 * y) + c] +
                        image.rgb[Offset(image, 2 * x + 1, 2 * y) + c] +
                        image.rgb[Offset(image, 2 * x, 2 * y + 1) + c] +
                        image.rgb[Offset(image, 2 * x + 1, 2 * y + 1) + c];
        // Adding 2 rounds to the nearest value: 10, 10, 11 and 11 add up to 42, which gives 11
        // where plain division gives 10. The sum is at most 1020, so it needs the int.
        half.rgb[Offset(half, x, y) + c] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

host::RgbImage ContactSheet(const std::string& title, const std::vector<SheetCell>& cells) {
  // The first cell sets the size of the grid, so there must be one before front() is called.
  if (cells.empty()) throw AuthoringError("a contact sheet needs at least one screen");
  const int screenWidth = cells.front().image.width, screenHeight = cells.front().image.height;
  const SheetGeometry g = SheetLayout(screenWidth, screenHeight, static_cast<int>(cells.size()));
  host::RgbImage sheet{g.width, g.height, {}};
  sheet.rgb.assign(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height) * 3,
                   kGround);
  DrawLabel(sheet, SheetGeometry::kGap, SheetGeometry::kGap, title);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const SheetCell& cell = cells[i];
    // The grid has one cell size for all. A larger screen would be copied over its neighbours or
    // past the end of the sheet.
    if (cell.image.width != screenWidth || cell.image.height != screenHeight)
      throw AuthoringError("the screen of " + cell.label + " is " +
                           std::to_string(cell.image.width) + "x" +
                           std::to_string(cell.image.height) + ", the sheet's are " +
                           std::to_string(screenWidth) + "x" + std::to_string(screenHeight));
    const SheetPoint at = CellOrigin(g, static_cast<int>(i));
    DrawLabel(sheet, at.x, at.y - SheetGeometry::kLabelHeight, cell.label);
    const host::RgbImage half = HalfSize(cell.image);
    const auto rowBytes = static_cast<std::ptrdiff_t>(half.width) * 3;
    // Copied row by row, because a row of the sheet is longer than one of the half picture.
    for (int y = 0; y < half.height; ++y)
      std::copy_n(half.rgb.begin() + static_cast<std::ptrdiff_t>(Offset(half, 0, y)), rowBytes,
                  sheet.rgb.begin() + static_cast<std::ptrdiff_t>(Offset(sheet, at.x, at.y + y)));
  }
  return sheet;
}

}  // namespace lector
