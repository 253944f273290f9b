// ApplyParameter and ReadCommandLine.
#include "shell/command_line.h"

#include <cstdint>
#include <string>

#include "book/settings_file.h"
#include "platform/up_case.h"
#include "reader/reader.h"

namespace lector {

namespace {

// Turns command-line parameters into reader state. ReadCommandLine passes them in order to
// ApplyParameter, which shortens and upper-cases a parameter and then tries the rules one after
// another, so a later /DELAY= or /NOTAS= replaces an earlier one. ValWord reads the seconds of
// /DELAY=.
constexpr std::size_t kParameterLength = 80;
constexpr std::uint16_t kDefaultIdleSeconds = 300;
constexpr std::uint16_t kShortestIdleSeconds = 10;

// Pascal's Val into a 16-bit unsigned value: digits only, in range, or an error.
bool ValWord(std::string_view text, std::uint16_t& value) {
  if (text.empty()) return false;
  std::uint32_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<std::uint32_t>(c - '0');
    // Tested after each digit: v is at most 65535 when the next digit comes, so v * 10 + 9 still
    // fits in 32 bits.
    if (v > 0xFFFF) return false;
  }
  value = static_cast<std::uint16_t>(v);
  return true;
}

}  // namespace

void ApplyParameter(Reader& reader, std::string_view parameter, bool& wantsVgaHigh) {
  std::string p(parameter.substr(0, kParameterLength));
  for (char& c : p) c = UpCase(c);
  ReaderState& s = reader.state;
  if (p == "/V") wantsVgaHigh = true;
  if (p.starts_with("/DELAY=")) {
    std::uint16_t v = 0;
    // /DELAY=10 gives 10, while /DELAY=9, /DELAY=70000 and /DELAY=X all give 300.
    s.idleSeconds = ValWord(std::string_view(p).substr(7), v) && v >= kShortestIdleSeconds
                        ? v
                        : kDefaultIdleSeconds;
  }
  if (p.starts_with("/NOTAS=")) {
    s.notesDirectory = p.substr(7, kParameterLength);
    // C:\NOTES becomes C:\NOTES\, and an empty value becomes a lone backslash.
    if (s.notesDirectory.empty() || s.notesDirectory.back() != '\\') s.notesDirectory += '\\';
  }
  if (p == "/O") {
    ReadOptions(reader, kOptionsFileName);
    s.optionsLoaded = true;
  }
  if (p.starts_with("/NOSON")) s.soundEnabled = false;
}

bool ReadCommandLine(Reader& reader) {
  bool wantsVgaHigh = false;
  const dos::Dos& d = reader.machine.dos;
  for (int i = 1; i <= dos::ParamCount(d); ++i)
    ApplyParameter(reader, dos::ParamStr(d, i), wantsVgaHigh);
  return wantsVgaHigh;
}

}  // namespace lector
