// Writes contact sheets of the glyph sets for review, every glyph drawn through DrawGlyph:
// set_a.png .. set_g.png hold each set's codes in rows of 16 (the row's first code on the left,
// grey lines marking the cells), styles.png a sample text in every bitmap style with the plain,
// italic and shadow effects. The images are the screen enlarged four times.
//
// Usage: glyph_sheets DIR
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "host/png_file.h"
#include "reader/reader.h"
#include "render/glyph_set.h"
#include "render/text_styles.h"

namespace {

using namespace lector;

constexpr int kScale = 4;
constexpr int kInk = 15, kGuide = 8, kLabel = 7, kShadow = 4, kPaper = 0;

// `set` supplies the cell size and the range of codes, `style` is what DrawGlyph is given; the two
// must belong together, or the guides would not match the glyphs.
struct SheetSpec {
  const char* file;
  GlyphSetId set;
  int style;
};

constexpr SheetSpec kSheets[] = {
    {"set_a.png", GlyphSetId::a, 0},  {"set_b.png", GlyphSetId::b, 3},
    {"set_c.png", GlyphSetId::c, 6},  {"set_d.png", GlyphSetId::d, 7},
    {"set_e.png", GlyphSetId::e, 10}, {"set_f.png", GlyphSetId::f, 11},
    {"set_g.png", GlyphSetId::g, 12},
};

// All sheets are drawn in the same framebuffer, so each starts by wiping what the one before left.
void Clear(graph::Graph& g) {
  graph::SetFillStyle(g, graph::SolidFill, kPaper);
  graph::Bar(g, 0, 0, graph::GetMaxX(g), graph::GetMaxY(g));
}

// Leaves the colour at kLabel, so callers set their own before drawing on.
void Label(graph::Graph& g, int x, int y, const std::string& text) {
  graph::SetTextStyle(g, graph::DefaultFont, graph::HorizDir, 1);
  graph::SetColor(g, kLabel);
  graph::OutTextXY(g, x, y, text);
}

// The framebuffer's top-left width × height pixels, enlarged, in the screen's colours.
bool Save(const graph::Graph& g, int width, int height, const std::filesystem::path& file) {
  // Clamping to the screen keeps the pixel lookup below inside the framebuffer when a caller asks
  // for more than it holds.
  width = std::min(width, g.info.width);
  height = std::min(height, g.info.height);
  host::RgbImage image;
  image.width = width * kScale;
  image.height = height * kScale;
  image.rgb.resize(static_cast<std::size_t>(image.width * image.height * 3));
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      // Integer division repeats each screen pixel over a 4 × 4 block: on a screen 640 wide, image
      // pixel (9, 5) reads screen pixel (2, 1), index 642.
      const int c = g.pixels[static_cast<std::size_t>((y / kScale) * g.info.width + x / kScale)];
      const graph::Rgb8 rgb = graph::ShownColour(g, c);
      const auto at = static_cast<std::size_t>((y * image.width + x) * 3);
      image.rgb[at] = rgb.r;
      image.rgb[at + 1] = rgb.g;
      image.rgb[at + 2] = rgb.b;
    }
  return host::WritePng(file, image);
}

bool SetSheet(Reader& reader, const SheetSpec& sheet, const std::filesystem::path& dir) {
  graph::Graph& g = reader.machine.graph;
  Clear(g);
  const GlyphSet& set = GlyphSetOf(sheet.set);
  // The guide rectangle adds one pixel on each side of the cell, so a cell 8 wide takes 10 of the
  // 12 and two stay free between neighbours. The left margin holds a two-digit label.
  const int pitchX = 12, pitchY = set.height + 4, left = 24;
  int bottom = 0;
  for (int code = set.firstCode; code <= set.lastCode; ++code) {
    // Rows start at multiples of 16, not at the set's first code: were that 35, it would stand in
    // column 3 of row 0, and code 48 would open row 1.
    const int column = code % 16, row = (code - set.firstCode / 16 * 16) / 16;
    const int x = left + column * pitchX, y = 2 + row * pitchY;
    // A set may begin in the middle of a row, so its first code also triggers a label, which still
    // names the row's start: 20 for code 35.
    if (column == 0 || code == set.firstCode) {
      char label[4];
      std::snprintf(label, sizeof label, "%02X", code / 16 * 16);
      Label(g, 2, y + (set.height - 8) / 2, label);
    }
    graph::SetColor(g, kGuide);
    graph::Rectangle(g, x - 1, y - 1, x + set.width, y + set.height);
    graph::SetColor(g, kInk);
    graph::MoveTo(g, x, y);
    DrawGlyph(reader, x, y, static_cast<std::uint8_t>(code), sheet.style, 0);
    // Ends one blank line below the guide of the latest glyph; after the loop this is the height
    // to save.
    bottom = y + set.height + 2;
  }
  return Save(g, left + 16 * pitchX, bottom, dir / sheet.file);
}

bool StylesSheet(Reader& reader, const std::filesystem::path& dir) {
  graph::Graph& g = reader.machine.graph;
  Clear(g);
  reader.text.accentColour = kShadow;
  // The literal is split after \xA5 because a hex escape takes in every hex digit that follows,
  // and the "a" of "and" is one.
  const std::string_view sample =
      "A\xA4o \xA5"
      "and\xA3 \xA8Qu\x82? \xADS\xA1! \xAE\x81\xAF \x87\x80 \x84\x8E\x94\x99\x86\x8F \x90\x91\x92";
  constexpr int kStyles[] = {0, 3, 5, 6, 7, 8, 10, 11, 12, 13};
  constexpr int kEffects[] = {0, 1, 23};
  int y = 4;
  // Each style takes three lines, one per effect, and a gap of 2: with a height of 14, y moves on
  // by 3 × 16 + 2 = 50.
  for (int style : kStyles) {
    const TextStyleMetrics m = StyleMetrics(reader, style);
    char label[4];
    std::snprintf(label, sizeof label, "%d", style);
    Label(g, 2, y + 2, label);
    for (int effect : kEffects) {
      graph::SetColor(g, kInk);
      int x = 24;
      for (char c : sample) {
        graph::MoveTo(g, x, y);
        // Plain char may be signed; the cast makes \xA4 code 164 instead of -92.
        DrawGlyph(reader, x, y, static_cast<std::uint8_t>(c), style, effect);
        x += m.advance;
      }
      y += m.height + 2;
    }
    y += 2;
  }
  // Allows 16 pixels a character: 24 + 38 × 16 = 632, within the 640 of the VGA mode. A larger
  // advance could run past the saved width.
  return Save(g, 24 + static_cast<int>(sample.size()) * 16, y, dir / "styles.png");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: glyph_sheets DIR\n");
    return 2;
  }
  Machine machine;
  int driver = graph::VGA, mode = graph::VGAHi;
  graph::InitGraph(machine.graph, driver, mode, "");
  // The reader works on this machine's graph, so the machine is declared first and outlives it.
  Reader reader(machine);
  // These limits are read from the graphics mode, so InitGraph has to come first; in 640 × 480
  // with 16 colours they are 639, 479 and 15.
  reader.screen.maxX = static_cast<std::int16_t>(graph::GetMaxX(machine.graph));
  reader.screen.maxY = static_cast<std::int16_t>(graph::GetMaxY(machine.graph));
  reader.colours.colourClass = static_cast<std::int16_t>(graph::GetMaxColor(machine.graph));
  const std::filesystem::path dir = argv[1];
  bool ok = true;
  // The call stands left of `&&`, so one failed sheet does not keep the others from being written,
  // yet the failure still reaches the exit code.
  for (const SheetSpec& sheet : kSheets) ok = SetSheet(reader, sheet, dir) && ok;
  ok = StylesSheet(reader, dir) && ok;
  if (!ok) std::fprintf(stderr, "glyph_sheets: cannot write into %s\n", argv[1]);
  return ok ? 0 : 1;
}
