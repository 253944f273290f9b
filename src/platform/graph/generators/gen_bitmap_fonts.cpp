// Build-time generator of the library's code page 437 bitmap fonts: reads gzip-compressed PSF1
// or PSF2 console fonts with Unicode tables and writes a C++ file defining Font8x8() and
// Font8x16() as constexpr tables.
//
// Usage: gen_bitmap_fonts OUT.cpp --8x8 FONT.psf.gz... --8x16 FONT.psf.gz...
// The fonts of each size are searched in the order given; for each byte 1..254 (except 0x20)
// the glyph is the first whose Unicode entry is the byte's code page 437 character; an 8x8
// glyph the 8-line fonts lack or get wrong is taken from the 8x16 fonts, halved (see
// BuildTable). Bytes 0, 0x20 and 0xFF are blank. A character no font has fails the run.
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437_table.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct ConsoleFont {
  std::string path;
  int height = 0;
  std::map<char32_t, std::vector<std::uint8_t>> glyphs;  // rows of the first glyph of each
};

std::optional<Bytes> ReadGzip(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  Bytes data;
  std::uint8_t chunk[16384];
  int n = 0;
  while ((n = gzread(file, chunk, sizeof chunk)) > 0) data.insert(data.end(), chunk, chunk + n);
  const bool ok = n == 0;
  gzclose(file);
  if (!ok) return std::nullopt;
  return data;
}

std::uint32_t Le32(const Bytes& d, std::size_t at) {
  return static_cast<std::uint32_t>(d[at]) | static_cast<std::uint32_t>(d[at + 1]) << 8 |
         static_cast<std::uint32_t>(d[at + 2]) << 16 | static_cast<std::uint32_t>(d[at + 3]) << 24;
}

void AddGlyph(ConsoleFont& font, char32_t c, const Bytes& d, std::size_t at) {
  const auto rows = static_cast<std::size_t>(font.height);
  font.glyphs.try_emplace(c, d.begin() + static_cast<std::ptrdiff_t>(at),
                          d.begin() + static_cast<std::ptrdiff_t>(at + rows));
}

// Decodes one UTF-8 character of a PSF2 table at `at`, advancing it; nothing when damaged.
std::optional<char32_t> NextUtf8(const Bytes& d, std::size_t& at) {
  const std::uint8_t lead = d[at];
  int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || at + static_cast<std::size_t>(extra) >= d.size()) return std::nullopt;
  char32_t c = extra == 0 ? lead : static_cast<char32_t>(lead & (0x3F >> extra));
  ++at;
  for (; extra > 0; --extra, ++at) {
    if ((d[at] & 0xC0) != 0x80) return std::nullopt;
    c = c << 6 | static_cast<char32_t>(d[at] & 0x3F);
  }
  return c;
}

// Reads the glyphs of a PSF1 or PSF2 font of width 8 with its Unicode table; an error message
// when the file is missing, damaged or of another kind.
std::optional<std::string> LoadFont(ConsoleFont& font) {
  const auto data = ReadGzip(font.path);
  if (!data) return "cannot read " + font.path;
  const Bytes& d = *data;
  if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
    const std::size_t count = (d[2] & 1) ? 512 : 256;
    font.height = d[3];
    const std::size_t tableAt = 4 + count * d[3];
    if (!(d[2] & 6) || d.size() < tableAt) return font.path + ": no Unicode table or truncated";
    std::size_t at = tableAt;
    for (std::size_t glyph = 0; glyph < count; ++glyph) {
      bool sequence = false;
      for (;;) {
        if (at + 2 > d.size()) return font.path + ": truncated Unicode table";
        const auto u = static_cast<char16_t>(d[at] | d[at + 1] << 8);
        at += 2;
        if (u == 0xFFFF) break;
        if (u == 0xFFFE) sequence = true;
        if (!sequence) AddGlyph(font, u, d, 4 + glyph * d[3]);
      }
    }
    return std::nullopt;
  }
  if (d.size() >= 32 && Le32(d, 0) == 0x864AB572) {
    const std::size_t headerSize = Le32(d, 8), flags = Le32(d, 12), count = Le32(d, 16),
                      charSize = Le32(d, 20), height = Le32(d, 24), width = Le32(d, 28);
    if (width != 8 || charSize != height || !(flags & 1) || height > 64 || count > 65536)
      return font.path + ": not an 8-pixel-wide font with a Unicode table";
    font.height = static_cast<int>(height);
    std::size_t at = headerSize + count * charSize;
    if (d.size() < at) return font.path + ": truncated";
    for (std::size_t glyph = 0; glyph < count; ++glyph) {
      bool sequence = false;
      for (;;) {
        if (at >= d.size()) return font.path + ": truncated Unicode table";
        if (d[at] == 0xFF) {
          ++at;
          break;
        }
        if (d[at] == 0xFE) {
          sequence = true;
          ++at;
          continue;
        }
        const auto c = NextUtf8(d, at);
        if (!c) return font.path + ": damaged Unicode table";
        if (!sequence) AddGlyph(font, *c, d, headerSize + glyph * charSize);
      }
    }
    return std::nullopt;
  }
  return font.path + ": not a PSF font";
}

bool Blank(int byte) {
  return byte == 0 || byte == 0x20 || byte == 0xFF;
}

std::optional<std::vector<ConsoleFont>> LoadFonts(const std::vector<std::string>& paths, int height,
                                                  std::string& error) {
  std::vector<ConsoleFont> fonts;
  for (const auto& path : paths) {
    ConsoleFont font;
    font.path = path;
    if (auto failed = LoadFont(font)) {
      error = *failed;
      return std::nullopt;
    }
    if (font.height != height) {
      error = path + ": cell height " + std::to_string(font.height) + ", expected " +
              std::to_string(height);
      return std::nullopt;
    }
    fonts.push_back(std::move(font));
  }
  return fonts;
}

// The console fonts show the pointers of bytes 0x10 and 0x11 as the triangles they resemble.
constexpr std::pair<char32_t, char32_t> kSameShape[] = {{0x25BA, 0x25B6}, {0x25C4, 0x25C0}};

const std::vector<std::uint8_t>* Find(const std::vector<ConsoleFont>& fonts, char32_t c) {
  for (const auto& font : fonts)
    if (auto it = font.glyphs.find(c); it != font.glyphs.end()) return &it->second;
  for (const auto& [shown, same] : kSameShape)
    if (shown == c) return Find(fonts, same);
  return nullptr;
}

using Rows = std::vector<std::uint8_t>;

// A 16-line glyph in 8 lines, each pair of rows merged.
std::optional<Rows> Halved(const std::vector<ConsoleFont>& tall, char32_t c) {
  const auto* rows = Find(tall, c);
  if (!rows) return std::nullopt;
  Rows merged(8);
  for (std::size_t r = 0; r < 8; ++r)
    merged[r] = static_cast<std::uint8_t>((*rows)[2 * r] | (*rows)[2 * r + 1]);
  return merged;
}

char32_t CharOf(std::size_t byte) {
  return lector::kCp437[byte];
}

// Greek letters, which the 8-line console fonts file under the bitmaps of other characters
// (Γ under that of ├, α under that of ß, π under that of ≡).
bool Greek(char32_t c) {
  return c >= 0x0391 && c <= 0x03C9;
}

// The 256 glyphs of one cell height. The 8-line glyphs of the Greek letters, and of the few
// characters the 8-line fonts lack (the peseta sign, the reversed not sign, infinity,
// intersection, identity), are taken from the 16-line fonts, halved. An error message when a
// glyph is missing.
std::optional<std::string> BuildTable(std::vector<Rows>& table, int height,
                                      const std::vector<ConsoleFont>& own,
                                      const std::vector<ConsoleFont>& tall) {
  table.assign(256, Rows(static_cast<std::size_t>(height), 0));
  for (std::size_t byte = 0; byte < 256; ++byte) {
    if (Blank(static_cast<int>(byte))) continue;
    const char32_t c = CharOf(byte);
    const auto* rows = height == 8 && Greek(c) ? nullptr : Find(own, c);
    const auto halved = height == 8 && !rows ? Halved(tall, c) : std::nullopt;
    if (rows) {
      table[byte] = *rows;
    } else if (halved) {
      table[byte] = *halved;
    } else {
      char message[80];
      std::snprintf(message, sizeof message, "no 8x%d glyph for byte 0x%02zX (U+%04X)", height,
                    byte, static_cast<unsigned>(c));
      return std::string(message);
    }
  }
  return std::nullopt;
}

void WriteTable(std::string& out, int height, const std::vector<Rows>& table) {
  const std::string size = "8x" + std::to_string(height);
  out += "constexpr std::array<Glyph" + size + ", 256> kFont" + size + " = {{\n";
  for (std::size_t byte = 0; byte < table.size(); ++byte) {
    out += "    {{";
    for (std::size_t r = 0; r < table[byte].size(); ++r) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", table[byte][r]);
      out += (r ? ", " : "") + std::string(hex);
    }
    out += "}},  // " + std::to_string(byte) + "\n";
  }
  out += "}};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: gen_bitmap_fonts OUT.cpp --8x8 FONT... --8x16 FONT...\n");
    return 2;
  }
  std::vector<std::string> small, large, *into = nullptr;
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--8x8")
      into = &small;
    else if (arg == "--8x16")
      into = &large;
    else if (into)
      into->emplace_back(arg);
    else {
      std::fprintf(stderr, "gen_bitmap_fonts: font %s before --8x8 or --8x16\n", argv[i]);
      return 2;
    }
  }
  std::string out =
      "// The code page 437 bitmap fonts, generated at build time from the PSF console fonts by\n"
      "// gen_bitmap_fonts. Do not edit.\n"
      "#include \"platform/graph/bitmap_fonts.h\"\n\n"
      "namespace lector::graph {\nnamespace {\n\n";
  std::string error;
  const auto fonts8 = LoadFonts(small, 8, error);
  const auto fonts16 = fonts8 ? LoadFonts(large, 16, error) : std::nullopt;
  std::vector<Rows> table8, table16;
  if (fonts16) {
    if (auto failed = BuildTable(table8, 8, *fonts8, *fonts16))
      error = *failed;
    else if (auto failed16 = BuildTable(table16, 16, *fonts16, {}))
      error = *failed16;
  }
  if (!error.empty()) {
    std::fprintf(stderr, "gen_bitmap_fonts: %s\n", error.c_str());
    return 1;
  }
  WriteTable(out, 8, table8);
  WriteTable(out, 16, table16);
  out +=
      "}  // namespace\n\n"
      "const std::array<Glyph8x8, 256>& Font8x8() { return kFont8x8; }\n"
      "const std::array<Glyph8x16, 256>& Font8x16() { return kFont8x16; }\n\n"
      "}  // namespace lector::graph\n";
  std::ofstream file(argv[1], std::ios::binary);
  file << out;
  if (!file.flush()) {
    std::fprintf(stderr, "gen_bitmap_fonts: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
