// Build-time converter of the glyph art (src/render/glyphs/set_*.txt) into the constexpr glyph
// tables of the text styles. A malformed art file stops the build with "file:line: what".
//
// Art file: comment lines start with ";", blank lines are ignored. A header of four lines
//   set X            the set's letter
//   cell W H         the cell in pixels (W at most 8)
//   codes F L        the first and last code held
//   layout rows|columns
// then, for every code from F to L in order, a line "code N" (anything after N is a note for
// the reader) followed by H rows of W characters, "#" set and "." clear. Layout "rows" stores one
// byte per row, top row first, the leftmost pixel in the most significant bit; "columns" one
// byte per column, left column first, the top row in the most significant bit (H at most 8).
//
// Usage: gen_glyph_tables OUT.h ART.txt...
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ArtSet {
  std::string name;
  int width = 0, height = 0, first = 0, last = -1;
  bool columns = false;
  std::vector<std::uint8_t> bytes;
};

struct ArtError {
  std::string where, what;
};

class ArtReader {
 public:
  explicit ArtReader(const std::string& path) : path_(path), in_(path) {}

  bool Opened() const { return in_.is_open(); }

  // The next line that is neither blank nor a comment; false at the end of the file.
  bool Next(std::string& line) {
    while (std::getline(in_, line)) {
      ++lineNumber_;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || line[0] == ';') continue;
      return true;
    }
    return false;
  }

  ArtError Error(const std::string& what) const {
    return {path_ + ":" + std::to_string(lineNumber_), what};
  }

 private:
  std::string path_;
  std::ifstream in_;
  int lineNumber_ = 0;
};

// Reads "keyword a [b]" with integer operands; the keyword must match.
bool ReadNumbers(const std::string& line, const std::string& keyword, int count, int* values) {
  std::istringstream s(line);
  std::string word;
  if (!(s >> word) || word != keyword) return false;
  for (int i = 0; i < count; ++i)
    if (!(s >> values[i])) return false;
  std::string rest;
  return !(s >> rest);
}

bool ReadHeader(ArtReader& r, ArtSet& set, ArtError& error) {
  std::string line;
  if (!r.Next(line)) return error = r.Error("missing \"set X\""), false;
  {
    std::istringstream s(line);
    std::string word, rest;
    if (!(s >> word >> set.name) || word != "set" || set.name.size() != 1 || (s >> rest))
      return error = r.Error("expected \"set X\" with one letter"), false;
  }
  int cell[2] = {}, codes[2] = {};
  if (!r.Next(line) || !ReadNumbers(line, "cell", 2, cell))
    return error = r.Error("expected \"cell W H\""), false;
  set.width = cell[0];
  set.height = cell[1];
  if (set.width < 1 || set.width > 8 || set.height < 1 || set.height > 32)
    return error = r.Error("cell out of range (width 1..8, height 1..32)"), false;
  if (!r.Next(line) || !ReadNumbers(line, "codes", 2, codes))
    return error = r.Error("expected \"codes F L\""), false;
  set.first = codes[0];
  set.last = codes[1];
  if (set.first < 0 || set.last > 255 || set.first > set.last)
    return error = r.Error("codes must satisfy 0 <= F <= L <= 255"), false;
  if (!r.Next(line))
    return error = r.Error("expected \"layout rows\" or \"layout columns\""), false;
  if (line == "layout rows") {
    set.columns = false;
  } else if (line == "layout columns") {
    set.columns = true;
    if (set.height > 8) return error = r.Error("column layout needs a height of at most 8"), false;
  } else {
    return error = r.Error("expected \"layout rows\" or \"layout columns\""), false;
  }
  return true;
}

bool ReadGlyph(ArtReader& r, ArtSet& set, int code, ArtError& error) {
  std::string line;
  if (!r.Next(line)) return error = r.Error("missing glyph " + std::to_string(code)), false;
  {
    std::istringstream s(line);
    std::string word;
    int n = -1;
    if (!(s >> word >> n) || word != "code")
      return error = r.Error("expected \"code " + std::to_string(code) + "\""), false;
    if (n != code)
      return error =
                 r.Error("expected code " + std::to_string(code) + ", found " + std::to_string(n)),
             false;
  }
  std::vector<std::string> rows;
  for (int y = 0; y < set.height; ++y) {
    if (!r.Next(line))
      return error = r.Error("glyph " + std::to_string(code) + " has too few rows"), false;
    if (static_cast<int>(line.size()) != set.width)
      return error = r.Error("row of " + std::to_string(line.size()) + " pixels, expected " +
                             std::to_string(set.width)),
             false;
    if (line.find_first_not_of("#.") != std::string::npos)
      return error = r.Error("a row holds only \"#\" and \".\""), false;
    rows.push_back(line);
  }
  if (set.columns) {
    for (int x = 0; x < set.width; ++x) {
      unsigned byte = 0;
      for (int y = 0; y < set.height; ++y)
        if (rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#')
          byte |= 0x80u >> y;
      set.bytes.push_back(static_cast<std::uint8_t>(byte));
    }
  } else {
    for (const std::string& row : rows) {
      unsigned byte = 0;
      for (int x = 0; x < set.width; ++x)
        if (row[static_cast<std::size_t>(x)] == '#') byte |= 0x80u >> x;
      set.bytes.push_back(static_cast<std::uint8_t>(byte));
    }
  }
  return true;
}

bool ReadArt(const std::string& path, ArtSet& set, ArtError& error) {
  ArtReader r(path);
  if (!r.Opened()) return error = {path, "cannot be opened"}, false;
  if (!ReadHeader(r, set, error)) return false;
  for (int code = set.first; code <= set.last; ++code)
    if (!ReadGlyph(r, set, code, error)) return false;
  std::string line;
  if (r.Next(line)) return error = r.Error("text after the last glyph"), false;
  return true;
}

std::string Table(const ArtSet& s) {
  std::ostringstream out;
  out << "inline constexpr std::array<std::uint8_t, " << s.bytes.size() << "> kGlyphBytes" << s.name
      << " = {";
  for (std::size_t i = 0; i < s.bytes.size(); ++i) {
    if (i % 16 == 0) out << "\n    ";
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X,", s.bytes[i]);
    out << hex << (i % 16 == 15 ? "" : " ");
  }
  out << "\n};\n";
  out << "inline constexpr GlyphSet kGlyphSet" << s.name << "{" << s.width << ", " << s.height
      << ", " << s.first << ", " << s.last << ", " << (s.columns ? "true" : "false")
      << ", kGlyphBytes" << s.name << "};\n\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: gen_glyph_tables OUT.h ART.txt...\n");
    return 2;
  }
  std::string body;
  for (int i = 2; i < argc; ++i) {
    ArtSet set;
    ArtError error;
    if (!ReadArt(argv[i], set, error)) {
      std::fprintf(stderr, "%s: %s\n", error.where.c_str(), error.what.c_str());
      std::remove(argv[1]);
      return 1;
    }
    body += Table(set);
  }
  std::ofstream out(argv[1]);
  out << "// The glyph tables of the text styles, generated by gen_glyph_tables from the glyph "
         "art\n"
         "// in src/render/glyphs; edit the art, not this file.\n"
         "#pragma once\n\n#include <array>\n#include <cstdint>\n\n#include "
         "\"render/glyph_set.h\"\n\n"
         "namespace lector {\n\n"
      << body << "}  // namespace lector\n";
  out.close();
  if (!out) {
    std::fprintf(stderr, "%s: cannot be written\n", argv[1]);
    std::remove(argv[1]);
    return 1;
  }
  return 0;
}
