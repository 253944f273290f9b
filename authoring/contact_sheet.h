// Contact sheets: screens shrunk to half size and laid out in a grid under a title, each cell
// labelled above its picture in the 8×16 text-screen font, all on a dark grey ground.
#pragma once

#include <string>
#include <vector>

#include "host/screen_image.h"

namespace lector {

struct SheetCell {
  std::string label;     // code page 437
  host::RgbImage image;  // at full size; the sheet shows it halved
};

// Where everything sits on a sheet whose cells all have one size.
struct SheetGeometry {
  static constexpr int kColumns = 8;
  static constexpr int kGap = 8;           // around the sheet and between cells
  static constexpr int kTextHeight = 16;   // a line of the title or of a label
  static constexpr int kLabelHeight = 18;  // a label and the space under it, above its picture
  int cellWidth = 0, cellHeight = 0;       // the halved picture
  int columns = 0, rows = 0;
  int width = 0, height = 0;
};

SheetGeometry SheetLayout(int screenWidth, int screenHeight, int cellCount);

// The top left corner of cell i's picture.
struct SheetPoint {
  int x = 0, y = 0;
};
SheetPoint CellOrigin(const SheetGeometry& g, int i);

// The image at half size: each pixel the rounded mean of a 2×2 block (an odd last row or column
// is dropped).
host::RgbImage HalfSize(const host::RgbImage& image);

// The sheet of the cells under the title. Throws AuthoringError when the cells differ in size or
// there are none.
host::RgbImage ContactSheet(const std::string& title, const std::vector<SheetCell>& cells);

}  // namespace lector
