// cpzinfo --sheets on the demo book, one screen: a render of every page beside a sheet as big as
// the grid of them all, whose cells are those renders halved, in page order.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "authoring/page_render.h"
#include "authoring/page_sheets.h"
#include "book/book_directory.h"
#include "book/chapter.h"
#include "reader/reader.h"
#include "run_lector.h"
#include "snapshot_image.h"

namespace lector::e2e {
namespace {

namespace fs = std::filesystem;

// Each pixel the rounded mean of a 2×2 block.
Image Halved(const Image& full) {
  Image half{full.width / 2, full.height / 2, {}};
  for (int y = 0; y < half.height; ++y)
    for (int x = 0; x < half.width; ++x)
      for (std::size_t c = 0; c < 3; ++c) {
        const int sum = full.At(2 * x, 2 * y)[c] + full.At(2 * x + 1, 2 * y)[c] +
                        full.At(2 * x, 2 * y + 1)[c] + full.At(2 * x + 1, 2 * y + 1)[c];
        half.rgb.push_back(static_cast<std::uint8_t>((sum + 2) / 4));
      }
  return half;
}

Image Crop(const Image& image, int left, int top, int width, int height) {
  Image part{width, height, {}};
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x)
      for (const std::uint8_t v : image.At(x, y)) part.rgb.push_back(v);
  return part;
}

// Whether any pixel differs from the first.
bool Marked(const Image& image) {
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.At(x, y) != image.At(0, 0)) return true;
  return false;
}

TEST(PageSheetsTest, CgaSheetHoldsEveryPageHalvedBesideItsRender) {
  const fs::path book = WholeDemoBook("sheets_book");
  const fs::path out = FreshDir("sheets_out");
  const SheetScreen cga[] = {{"cga", "cga", false}};
  WritePageSheets(book, out, cga);

  Machine m;
  m.dos.bookDirectory = book;
  Reader r(m);
  r.state.programDirectory = "C:\\";
  LoadBookDirectory(r);
  // -2, -1, 0, the book's pages, and 1000, which only the guided tour reaches.
  std::vector<int> pages = {-2, -1, 0};
  for (int page = 1; page <= r.directory.lastPage; ++page) pages.push_back(page);
  pages.push_back(1000);
  for (const int page : pages)
    EXPECT_TRUE(fs::exists(out / "cga" / ("page_" + std::to_string(page) + ".png"))) << page;

  // Eight columns of 320×100 cells, 8 apart and 8 from the edges, under a title line of 16 and
  // a gap; each cell has an 18-high label above it.
  const int count = static_cast<int>(pages.size());
  const int rows = (count + 7) / 8;
  const Image sheet = ReadPng(out / "cga.png");
  EXPECT_EQ(sheet.width, 8 + 8 * (320 + 8));
  ASSERT_EQ(sheet.height, 8 + 16 + 8 + rows * (18 + 100 + 8));

  std::string error;
  const std::optional<host::HostOptions> options = RenderOptions(book, {"--adapter", "cga"}, error);
  ASSERT_TRUE(options) << error;
  const host::RgbImage render = RenderPage({*options, 1, std::nullopt});
  const Image page1 = ReadPng(out / "cga" / "page_1.png");
  EXPECT_TRUE(page1 == (Image{render.width, render.height, render.rgb}));

  struct Cell {
    int page, index;
  };
  for (const Cell cell : {Cell{1, 3}, Cell{1000, count - 1}}) {
    const int x = 8 + (cell.index % 8) * (320 + 8);
    const int y = 8 + 16 + 8 + (cell.index / 8) * (18 + 100 + 8) + 18;
    const Image full = ReadPng(out / "cga" / ("page_" + std::to_string(cell.page) + ".png"));
    ASSERT_EQ(full.width, 640) << cell.page;
    EXPECT_TRUE(Crop(sheet, x, y, 320, 100) == Halved(full)) << "the cell of page " << cell.page;
    EXPECT_TRUE(Marked(Crop(sheet, x, y - 18, 320, 16))) << "no label over page " << cell.page;
  }
}

}  // namespace
}  // namespace lector::e2e
