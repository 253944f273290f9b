// Writes a contact sheet of each library font for review: all 256 codes of font 0, 1 and 2 in a
// 16 × 16 grid, each cell labelled with its code, the glyph drawn through OutTextXY on its
// baseline, and a grey bar under it as long as its advance (TextWidth).
//
// Usage: font_sheets DIR   (writes DIR/font0.png, DIR/font1.png, DIR/font2.png)
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/graph/graph.h"
#include "platform/graph/raster.h"

namespace {

using namespace lector::graph;

struct Sheet {
  int font, size;
  int cellWidth, cellHeight;
  int baseline;  // from the top of the cell
};

constexpr int kInk = 15, kGuide = 7;

bool WritePng(const std::string& path, const Graph& g) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<png_byte> row(static_cast<std::size_t>(g.info.width));
  bool ok = info && !setjmp(png_jmpbuf(png));
  if (ok) {
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(g.info.width),
                 static_cast<png_uint_32>(g.info.height), 8, PNG_COLOR_TYPE_GRAY,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < g.info.height; ++y) {
      for (int x = 0; x < g.info.width; ++x) {
        const int c = g.pixels[static_cast<std::size_t>(y * g.info.width + x)];
        row[static_cast<std::size_t>(x)] = c == kInk ? 0 : c == kGuide ? 170 : 255;
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
  }
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0 && ok;
}

bool DrawSheet(const Sheet& s, const std::string& path) {
  Graph g;
  g.initialised = g.active = true;
  g.info = {VGA, VGAHi, 16 * s.cellWidth, 16 * s.cellHeight, 15, 10000, 10000};
  g.pixels.assign(static_cast<std::size_t>(g.info.width * g.info.height), 0);
  g.viewPort = {0, 0, g.info.width - 1, g.info.height - 1, true};
  g.fontRegistered = {true, true, true};
  for (int code = 0; code < 256; ++code) {
    const int x = code % 16 * s.cellWidth, y = code / 16 * s.cellHeight;
    Segment(g, x, y, x + s.cellWidth - 1, y, kGuide, CopyPut);
    Segment(g, x, y, x, y + s.cellHeight - 1, kGuide, CopyPut);
    char label[4];
    std::snprintf(label, sizeof label, "%02X", code);
    g.colour = kGuide;
    SetTextStyle(g, DefaultFont, HorizDir, 1);
    SetTextJustify(g, LeftText, TopText);
    OutTextXY(g, x + 2, y + 2, label);
    const std::string glyph(1, static_cast<char>(code));
    g.colour = kInk;
    SetTextStyle(g, s.font, HorizDir, s.size);
    SetTextJustify(g, LeftText, s.font == DefaultFont ? TopText : BottomText);
    const int gx = x + s.cellWidth / 4;
    const int gy = y + (s.font == DefaultFont ? s.baseline - TextHeight(g, glyph) : s.baseline);
    OutTextXY(g, gx, gy, glyph);
    const int bar = y + s.cellHeight - 4;
    const int width = TextWidth(g, glyph);
    if (width > 0) Segment(g, gx, bar, gx + width - 1, bar, kGuide, CopyPut);
  }
  return WritePng(path, g);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: font_sheets DIR\n");
    return 2;
  }
  const Sheet sheets[] = {
      {DefaultFont, 3, 48, 48, 36}, {TriplexFont, 4, 72, 90, 60}, {SmallFont, 10, 64, 76, 52}};
  for (const auto& s : sheets) {
    const std::string path = std::string(argv[1]) + "/font" + std::to_string(s.font) + ".png";
    if (!DrawSheet(s, path)) {
      std::fprintf(stderr, "font_sheets: cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s\n", path.c_str());
  }
  return 0;
}
