// Writes contact sheets of the library fonts for review: all 256 codes of a font at one size in
// a 16 × 16 grid, each cell labelled with its code, the glyph drawn through OutTextXY from the
// top of its text box (font 0 and the stroked fonts at the sizes the reader sets them in) or on
// its baseline (the large review sizes), a grey bar under it as long as its advance
// (TextWidth), and for the small font at the reader's sizes two grey rows: the top of the text
// box and the row just under the band the font must keep within at that size's line pitch.
// Sheets are written scaled up so that single pixels can be seen.
//
// Usage: font_sheets DIR   (writes DIR/<font>_<size>.png for each sheet)
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/graph/graph.h"
#include "platform/graph/raster.h"

namespace {

using namespace lector::graph;

struct Sheet {
  const char* name;
  int font, size;
  int multX, divX, multY, divY;  // the user size, for size 0
  int cellWidth, cellHeight;
  int baseline;  // for BottomText: from the top of the cell; 0: TopText at row 14
  int band;      // rows below the top of the text box that the glyphs keep within; 0: none
  int scale;     // pixels of the sheet per pixel drawn
};

constexpr int kInk = 15, kGuide = 7;

bool WritePng(const std::string& path, const Graph& g, int scale) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<png_byte> row(static_cast<std::size_t>(g.info.width * scale));
  bool ok = info && !setjmp(png_jmpbuf(png));
  if (ok) {
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(g.info.width * scale),
                 static_cast<png_uint_32>(g.info.height * scale), 8, PNG_COLOR_TYPE_GRAY,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < g.info.height * scale; ++y) {
      for (int x = 0; x < g.info.width * scale; ++x) {
        const int c = g.pixels[static_cast<std::size_t>(y / scale * g.info.width + x / scale)];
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
    SetUserCharSize(g, s.multX, s.divX, s.multY, s.divY);
    const bool top = s.baseline == 0;
    SetTextJustify(g, LeftText, top ? TopText : BottomText);
    const int gx = x + s.cellWidth / 4, gy = y + (top ? 14 : s.baseline);
    if (s.band > 0) {
      Segment(g, x + 18, gy, x + s.cellWidth - 2, gy, kGuide, CopyPut);
      Segment(g, x + 18, gy + s.band, x + s.cellWidth - 2, gy + s.band, kGuide, CopyPut);
    }
    OutTextXY(g, gx, gy, glyph);
    const int bar = y + s.cellHeight - 3;
    const int width = TextWidth(g, glyph);
    if (width > 0) Segment(g, gx, bar, gx + width - 1, bar, kGuide, CopyPut);
  }
  return WritePng(path, g, s.scale);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: font_sheets DIR\n");
    return 2;
  }
  // The small font at the user size of the 200-, 350- and 480-line screens and at size 4;
  // each band is the line pitch, counted from the top of the text box to the underline row.
  const Sheet sheets[] = {
      {"font0_1", DefaultFont, 1, 1, 1, 1, 1, 40, 36, 0, 0, 3},
      {"triplex_1", TriplexFont, 1, 1, 1, 1, 1, 40, 40, 0, 0, 3},
      {"triplex_4", TriplexFont, 4, 1, 1, 1, 1, 72, 90, 60, 0, 1},
      {"small_200", SmallFont, UserCharSize, 14, 10, 10, 10, 40, 30, 0, 9, 4},
      {"small_350", SmallFont, UserCharSize, 14, 10, 16, 10, 40, 40, 0, 19, 3},
      {"small_480", SmallFont, UserCharSize, 14, 10, 18, 10, 40, 46, 0, 24, 3},
      {"small_4", SmallFont, 4, 1, 1, 1, 1, 40, 34, 0, 13, 3},
      {"small_10", SmallFont, 10, 1, 1, 1, 1, 64, 76, 52, 0, 1},
  };
  for (const auto& s : sheets) {
    const std::string path = std::string(argv[1]) + "/" + s.name + ".png";
    if (!DrawSheet(s, path)) {
      std::fprintf(stderr, "font_sheets: cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s\n", path.c_str());
  }
  return 0;
}
