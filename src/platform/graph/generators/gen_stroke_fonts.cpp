// Build-time generator of the stroked fonts: reads the Hershey fonts in James Hurt's format
// (.jhf) and writes a C++ file defining TriplexStrokeFont() and SmallStrokeFont() as constexpr
// stroke tables over code page 437 (see platform/graph/stroke_font.h).
//
// Usage: gen_stroke_fonts OUT.cpp TRIPLEX.jhf SMALL.jhf
//
// Each .jhf record is a 5-character glyph number, a 3-character vertex count and that many
// coordinate pairs as characters minus 'R' (records may wrap over lines); the first pair is the
// left and right bound, " R" lifts the pen. The files hold ASCII 32..126 in order (and may
// hold a degree sign after them). The rest of code page 437 is composed here: accented letters
// from the base letter and accent strokes, ¿ and ¡ as the inverted ? and !, æ Æ ª º « », and
// the box-drawing characters as lines in a cell as wide as the space. Code 219 and every code
// without a glyph is empty and as wide as the space.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Point {
  int x, y;
};
using Stroke = std::vector<Point>;

// A glyph in half Hershey units: x from the left bound, y downwards from the baseline.
struct Shape {
  int advance = 0;
  std::vector<Stroke> strokes;
};

constexpr int kBaseline = 9;    // Hershey y of the baseline
constexpr int kAscent = 50;     // half units from the baseline to the top of the tallest signs
constexpr int kCapHeight = 42;  // half units from the baseline to the top of capitals
constexpr int kXHeight = 28;    // half units from the baseline to the top of small letters
constexpr int kDescent = 14;    // half units from the baseline to the foot of descenders
constexpr int kAccentGap = 3;   // half units between a letter and its accent
constexpr int kDoubleGap = 4;   // half units from the middle of a double box line to each line

struct Ink {
  int minX, maxX, minY, maxY;
};

Ink InkOf(const Shape& s) {
  Ink ink{1000, -1000, 1000, -1000};
  for (const auto& stroke : s.strokes)
    for (auto p : stroke) {
      ink.minX = std::min(ink.minX, p.x);
      ink.maxX = std::max(ink.maxX, p.x);
      ink.minY = std::min(ink.minY, p.y);
      ink.maxY = std::max(ink.maxY, p.y);
    }
  return ink;
}

// The glyph scaled across to `percent` of its width.
Shape Narrowed(Shape s, int percent) {
  auto scaled = [percent](int x) { return static_cast<int>(std::lround(x * percent / 100.0)); };
  s.advance = scaled(s.advance);
  for (auto& stroke : s.strokes)
    for (auto& p : stroke) p.x = scaled(p.x);
  return s;
}

// Parses the glyphs of a .jhf file; an error message when the file is missing or damaged.
std::optional<std::string> Parse(const std::string& path, std::vector<Shape>& shapes) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return "cannot read " + path;
  std::string text;
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, n);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return "cannot read " + path;
  std::size_t at = 0;
  auto skipBreaks = [&] {
    while (at < text.size() && (text[at] == '\n' || text[at] == '\r')) ++at;
  };
  for (skipBreaks(); at < text.size(); skipBreaks()) {
    if (at + 8 > text.size()) return path + ": truncated record";
    int count = 0;
    try {
      count = std::stoi(text.substr(at + 5, 3));
    } catch (const std::exception&) {
      return path + ": bad vertex count in record " + std::to_string(shapes.size() + 1);
    }
    at += 8;
    std::string pairs;
    while (pairs.size() < 2 * static_cast<std::size_t>(count) && at < text.size()) {
      if (text[at] != '\n' && text[at] != '\r') pairs += text[at];
      ++at;
    }
    if (count < 1 || pairs.size() < 2 * static_cast<std::size_t>(count))
      return path + ": truncated record " + std::to_string(shapes.size() + 1);
    const int left = pairs[0] - 'R', right = pairs[1] - 'R';
    Shape shape{2 * (right - left), {}};
    Stroke stroke;
    for (std::size_t i = 2; i + 1 < pairs.size(); i += 2) {
      if (pairs[i] == ' ' && pairs[i + 1] == 'R') {
        if (!stroke.empty()) shape.strokes.push_back(std::move(stroke));
        stroke.clear();
        continue;
      }
      stroke.push_back({2 * (pairs[i] - 'R' - left), 2 * (pairs[i + 1] - 'R' - kBaseline)});
    }
    if (!stroke.empty()) shape.strokes.push_back(std::move(stroke));
    shapes.push_back(std::move(shape));
  }
  if (shapes.size() < 95) return path + ": fewer than the 95 glyphs of ASCII 32..126";
  return std::nullopt;
}

Stroke Moved(Stroke s, int dx, int dy) {
  for (auto& p : s) p = {p.x + dx, p.y + dy};
  return s;
}

// Adds strokes drawn once per pen offset: the triplex font draws what is composed here with a
// doubled pen so that it matches the weight of its letters.
void AddWeighted(Shape& s, const std::vector<Stroke>& strokes, const std::vector<int>& pens) {
  for (const auto& stroke : strokes)
    for (int dx : pens) s.strokes.push_back(Moved(stroke, dx, 0));
}

enum class Accent { acute, grave, circumflex, diaeresis, ring, tilde, cedilla };

// The strokes of an accent around (0, 0): above it for the marks over a letter (0 is their
// lowest point), below it for the cedilla (0 is the baseline).
std::vector<Stroke> AccentStrokes(Accent a) {
  auto dot = [](int x, int y) {
    return Stroke{{x - 1, y - 1}, {x + 1, y - 1}, {x + 1, y + 1}, {x - 1, y + 1}, {x - 1, y - 1}};
  };
  switch (a) {
    case Accent::acute:
      return {{{-2, 0}, {3, -6}}};
    case Accent::grave:
      return {{{2, 0}, {-3, -6}}};
    case Accent::circumflex:
      return {{{-5, 0}, {0, -5}, {5, 0}}};
    case Accent::diaeresis:
      return {dot(-4, -2), dot(4, -2)};
    case Accent::ring:
      return {{{-1, -6}, {1, -6}, {3, -4}, {3, -2}, {1, 0}, {-1, 0}, {-3, -2}, {-3, -4}, {-1, -6}}};
    case Accent::tilde:
      return {{{-5, -1}, {-3, -4}, {-1, -4}, {1, -1}, {3, -1}, {5, -4}}};
    case Accent::cedilla:
      return {{{0, 0}, {0, 2}, {2, 3}, {2, 5}, {0, 6}, {-2, 6}}};
  }
  return {};
}

// The base letter without strokes lying wholly above the x-height (the dot of i).
Shape Dotless(Shape s) {
  std::erase_if(s.strokes, [](const Stroke& stroke) {
    return std::all_of(stroke.begin(), stroke.end(), [](Point p) { return p.y < -kXHeight - 2; });
  });
  return s;
}

// The letter lowered towards its baseline so that its top lies at `top` (a negative y).
Shape Squashed(Shape s, int top) {
  const double scale = static_cast<double>(top) / InkOf(s).minY;
  for (auto& stroke : s.strokes)
    for (auto& p : stroke) p.y = static_cast<int>(std::lround(p.y * scale));
  return s;
}

// The letter with its accent; a capital is lowered under an accent above it, as screen fonts
// do, so that accented letters stay within the capital height and clear of the line above.
Shape Accented(Shape base, Accent a, const std::vector<int>& pens) {
  std::vector<Stroke> marks = AccentStrokes(a);
  if (a != Accent::cedilla) {
    const int accentTop = -kCapHeight + kAccentGap - InkOf({0, marks}).minY;
    if (InkOf(base).minY < accentTop) base = Squashed(std::move(base), accentTop);
  }
  const Ink ink = InkOf(base);
  const int cx = (ink.minX + ink.maxX) / 2 - (static_cast<int>(pens.size()) - 1);
  const int dy = a == Accent::cedilla ? 0 : ink.minY - kAccentGap;
  for (auto& m : marks) m = Moved(m, cx, dy);
  AddWeighted(base, marks, pens);
  return base;
}

// Turned half a turn about the middle of its box and lowered below the baseline, as Spanish
// sets the opening ¿ and ¡.
Shape Inverted(Shape s) {
  const Ink ink = InkOf(s);
  for (auto& stroke : s.strokes)
    for (auto& p : stroke) p = {s.advance - p.x, ink.minY + ink.maxY + 8 - p.y};
  return s;
}

// The letter at half size, raised and underlined: the ordinal indicators ª and º.
Shape Ordinal(const Shape& letter, const std::vector<int>& pens) {
  Shape s{letter.advance / 2 + 4, {}};
  for (const auto& stroke : letter.strokes) {
    Stroke half;
    for (auto p : stroke) half.push_back({p.x / 2 + 2, p.y / 2 - 26});
    s.strokes.push_back(std::move(half));
  }
  const Ink ink = InkOf(s);
  AddWeighted(s, {{{ink.minX, -22}, {ink.maxX, -22}}}, pens);
  return s;
}

// Two chevrons pointing left (direction −1) or right (+1): « and ».
Shape Guillemets(int direction, const std::vector<int>& pens) {
  Shape s{22, {}};
  for (int x : {2, 10}) {
    const int tip = direction < 0 ? x : x + 6, back = direction < 0 ? x + 6 : x;
    AddWeighted(s, {{{back, -22}, {tip, -14}, {back, -6}}}, pens);
  }
  return s;
}

// æ: the e set against the stem of the a.
Shape Ligature(const Shape& a, const Shape& e) {
  Shape s = a;
  const int offset = InkOf(a).maxX - InkOf(e).minX;
  for (const auto& stroke : e.strokes) s.strokes.push_back(Moved(stroke, offset, 0));
  s.advance = offset + e.advance;
  return s;
}

// Æ: the left leg and crossbar of an A sharing its stem with an E.
Shape CapitalLigature(const std::vector<int>& pens) {
  Shape s{44, {}};
  AddWeighted(s,
              {{{2, 0}, {20, -42}},
               {{9, -14}, {20, -14}},
               {{20, -42}, {20, 0}},
               {{20, -42}, {40, -42}},
               {{20, -22}, {36, -22}},
               {{20, 0}, {40, 0}}},
              pens);
  return s;
}

// The box-drawing characters of bytes 0xB3..0xDA: the arms up, down, left and right of each,
// 0 none, 1 single, 2 double.
constexpr const char* kBoxArms[] = {"1100", "1110", "1120", "2210", "0210", "0120", "2220", "2200",
                                    "0220", "2020", "2010", "1020", "0110", "1001", "1011", "0111",
                                    "1101", "0011", "1111", "1102", "2201", "2002", "0202", "2022",
                                    "0222", "2202", "0022", "2222", "1022", "2011", "0122", "0211",
                                    "2001", "1002", "0102", "0201", "2211", "1122", "1010", "0101"};

// One box-drawing character in a cell of the space's width from the top to the bottom of the
// Hershey body. Each arm runs from the cell edge to the middle; the two lines of a double arm
// end where they meet the lines of the arms beside them, so corners and junctions close.
Shape BoxShape(const char* arms, int width) {
  const int mx = width / 2, my = -18, top = -kAscent, bottom = kDescent;
  // Arms in the order up, down, left, right; the side arms of a vertical arm are left and
  // right, those of a horizontal arm up and down.
  const Point dir[4] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  const int edge[4] = {my - top, bottom - my, mx, width - mx};
  auto kind = [&](int arm) { return arms[arm] - '0'; };
  Shape s{width, {}};
  for (int arm = 0; arm < 4; ++arm) {
    if (!kind(arm)) continue;
    const int opposite = arm ^ 1;
    const int sides[2] = {arm < 2 ? 2 : 0, arm < 2 ? 3 : 1};
    const Point d = dir[arm];
    const Point across = {d.y != 0 ? 1 : 0, d.x != 0 ? 1 : 0};
    auto line = [&](int offset, int reach) {
      const Point from = {mx + across.x * offset + d.x * edge[arm],
                          my + across.y * offset + d.y * edge[arm]};
      const Point to = {mx + across.x * offset + d.x * reach, my + across.y * offset + d.y * reach};
      s.strokes.push_back({from, to});
    };
    if (kind(arm) == 1) {
      const bool sideDouble = kind(sides[0]) == 2 || kind(sides[1]) == 2;
      const bool bothSides = kind(sides[0]) && kind(sides[1]);
      const int reach = kind(opposite) || !sideDouble ? 0 : bothSides ? kDoubleGap : -kDoubleGap;
      line(0, reach);
      continue;
    }
    for (int side = 0; side < 2; ++side) {
      const int near = kind(sides[side]), far = kind(sides[1 - side]);
      const int reach = near ? (near == 2 ? kDoubleGap : 0) : (far == 2 ? -kDoubleGap : 0);
      line(side == 0 ? -kDoubleGap : kDoubleGap, reach);
    }
  }
  return s;
}

std::vector<Shape> CodePage(const std::vector<Shape>& ascii, const std::vector<int>& pens) {
  const Shape& space = ascii[0];
  std::vector<Shape> page(256, Shape{space.advance, {}});
  for (int c = 33; c < 127; ++c)
    page[static_cast<std::size_t>(c)] = ascii[static_cast<std::size_t>(c - 32)];
  if (ascii.size() > 95) page[0xF8] = ascii[95];  // the degree sign after the ASCII glyphs
  auto letter = [&](char c) {
    const Shape& s = ascii[static_cast<std::size_t>(c - 32)];
    return c == 'i' ? Dotless(s) : s;
  };
  struct Composed {
    int byte;
    char base;
    Accent accent;
  };
  using enum Accent;
  constexpr Composed kAccented[] = {
      {0x80, 'C', cedilla},    {0x81, 'u', diaeresis}, {0x82, 'e', acute},
      {0x83, 'a', circumflex}, {0x84, 'a', diaeresis}, {0x85, 'a', grave},
      {0x86, 'a', ring},       {0x87, 'c', cedilla},   {0x88, 'e', circumflex},
      {0x89, 'e', diaeresis},  {0x8A, 'e', grave},     {0x8B, 'i', diaeresis},
      {0x8C, 'i', circumflex}, {0x8D, 'i', grave},     {0x8E, 'A', diaeresis},
      {0x8F, 'A', ring},       {0x90, 'E', acute},     {0x93, 'o', circumflex},
      {0x94, 'o', diaeresis},  {0x95, 'o', grave},     {0x96, 'u', circumflex},
      {0x97, 'u', grave},      {0x98, 'y', diaeresis}, {0x99, 'O', diaeresis},
      {0x9A, 'U', diaeresis},  {0xA0, 'a', acute},     {0xA1, 'i', acute},
      {0xA2, 'o', acute},      {0xA3, 'u', acute},     {0xA4, 'n', tilde},
      {0xA5, 'N', tilde},
  };
  for (const auto& c : kAccented)
    page[static_cast<std::size_t>(c.byte)] = Accented(letter(c.base), c.accent, pens);
  page[0x91] = Ligature(letter('a'), letter('e'));
  page[0x92] = CapitalLigature(pens);
  page[0xA6] = Ordinal(letter('a'), pens);
  page[0xA7] = Ordinal(letter('o'), pens);
  page[0xA8] = Inverted(letter('?'));
  page[0xAD] = Inverted(letter('!'));
  page[0xAE] = Guillemets(-1, pens);
  page[0xAF] = Guillemets(1, pens);
  for (std::size_t i = 0; i < std::size(kBoxArms); ++i)
    page[0xB3 + i] = BoxShape(kBoxArms[i], space.advance);
  return page;
}

// Appends one font's tables and its accessor; an error message when a value does not fit.
std::optional<std::string> WriteFont(std::string& out, const std::string& name,
                                     const std::vector<Shape>& page, int designHeight) {
  std::ostringstream points, glyphs;
  int first = 0;
  for (std::size_t c = 0; c < page.size(); ++c) {
    const Shape& s = page[c];
    int count = 0;
    points << "    ";
    for (const auto& stroke : s.strokes) {
      for (auto p : stroke) {
        if (p.x < -127 || p.x > 127 || p.y < -127 || p.y > 127)
          return name + ": a point of code " + std::to_string(c) + " is out of range";
        points << "{" << p.x << ", " << p.y << "}, ";
        ++count;
      }
      points << "{kPenUp, 0}, ";
      ++count;
    }
    points << "// " << c << "\n";
    if (s.advance < 0 || s.advance > 255) return name + ": advance of code out of range";
    glyphs << "    {" << first << ", " << count << ", " << s.advance << "},\n";
    first += count;
  }
  if (first > 65535) return name + ": too many points";
  out += "constexpr StrokePoint k" + name + "Points[] = {\n" + points.str() + "};\n\n";
  out += "constexpr StrokeGlyph k" + name + "Glyphs[256] = {\n" + glyphs.str() + "};\n\n";
  out += "constexpr StrokeFont k" + name + "{k" + name + "Points, std::span(k" + name +
         "Glyphs), " + std::to_string(kAscent) + ", " + std::to_string(kCapHeight) + ", " +
         std::to_string(kXHeight) + ", " + std::to_string(kDescent) + ", " +
         std::to_string(designHeight) + "};\n\n";
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: gen_stroke_fonts OUT.cpp TRIPLEX.jhf SMALL.jhf\n");
    return 2;
  }
  // A line of text moves its pen over a space by a fixed step: the width of "a" in the triplex
  // font, eight pixels in the small one at the sizes it is set in (scales 7/30 and 2/9 of a
  // pixel per half unit). Each font's space is made that wide, so that what a line measures
  // for its spaces is what it draws. The small font is set narrower than its design, so that
  // its character unit (the width of "imao" over four) is that same eight pixels: a page's
  // column, laid out in units, is as wide as its lines justified in steps.
  struct Font {
    std::string name, path;
    int designHeight;
    std::vector<int> pens;
    int space;  // the space's advance in half units; 0: the advance of "a"
    int widthPercent;
  };
  const Font fonts[] = {{"Triplex", argv[2], 18, {0, 2}, 0, 100},
                        {"Small", argv[3], 7, {0}, 34, 95}};
  std::string out =
      "// The stroked fonts, generated at build time from the Hershey fonts by gen_stroke_fonts.\n"
      "// Do not edit.\n"
      "#include \"platform/graph/stroke_font.h\"\n\n"
      "namespace lector::graph {\nnamespace {\n\n";
  for (const auto& font : fonts) {
    std::vector<Shape> ascii;
    auto error = Parse(font.path, ascii);
    if (!error) {
      for (Shape& shape : ascii) shape = Narrowed(std::move(shape), font.widthPercent);
      ascii[0].advance = font.space ? font.space : ascii['a' - 32].advance;
    }
    if (!error) error = WriteFont(out, font.name, CodePage(ascii, font.pens), font.designHeight);
    if (error) {
      std::fprintf(stderr, "gen_stroke_fonts: %s\n", error->c_str());
      return 1;
    }
  }
  out +=
      "}  // namespace\n\n"
      "const StrokeFont& TriplexStrokeFont() { return kTriplex; }\n"
      "const StrokeFont& SmallStrokeFont() { return kSmall; }\n\n"
      "}  // namespace lector::graph\n";
  std::ofstream file(argv[1], std::ios::binary);
  file << out;
  if (!file.flush()) {
    std::fprintf(stderr, "gen_stroke_fonts: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
