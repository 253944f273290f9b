// SaveColourSettings and LoadColourSettings over the settings file that message 79 names.
#include "pictures/colour_editor_settings.h"

#include <array>
#include <cstdint>
#include <string>

#include "book/file_names.h"
#include "book/messages.h"
#include "book/replace_file.h"
#include "book/settings_file.h"
#include "reader/halt.h"
#include "reader/reader.h"

namespace lector {
namespace {

// The DOS error for a file name from the book that would leave the program directory.
constexpr int kPathNotFound = 3;

// The settings file's full name, or empty when the book's name for it is not a bare name.
std::string SettingsFileName(const Reader& reader) {
  const std::string name = GetMessage(reader, kMessageSettingsFile);
  return IsConfinedName(name) ? reader.state.programDirectory + name : std::string();
}

// Calls visit(level) for the six levels of the current set: the text slot, then the page slot.
template <typename Visit>
void VisitCurrentSet(Reader& reader, Visit visit) {
  VgaColourSets& sets = reader.colourSets;
  const std::size_t set = reader.pageScreen.colourSet % sets.red.size();
  for (std::size_t slot = 0; slot < 2; ++slot) {
    visit(sets.red[set][slot]);
    visit(sets.green[set][slot]);
    visit(sets.blue[set][slot]);
  }
}

}  // namespace

int SaveColourSettings(Reader& reader, int textStyle) {
  const std::string name = SettingsFileName(reader);
  if (name.empty()) return kPathNotFound;
  std::array<std::uint8_t, 2 * kColourSettingsWords> bytes{};
  std::size_t i = 0;
  const auto put = [&](auto value) {
    const auto v = static_cast<std::uint16_t>(value);
    bytes[i++] = static_cast<std::uint8_t>(v & 0xFF);
    bytes[i++] = static_cast<std::uint8_t>(v >> 8);
  };
  put(reader.state.bookmarkPage);
  VisitCurrentSet(reader, put);
  put(reader.colours.pointerStyle);
  put(textStyle);
  return ReplaceFile(reader.machine, name, bytes);
}

int LoadColourSettings(Reader& reader) {
  const std::string name = SettingsFileName(reader);
  if (name.empty()) return kPathNotFound;
  Machine& m = reader.machine;
  dos::File f;
  dos::Assign(f, name);
  dos::Reset(m, f, 2);
  if (const int error = dos::IOResult(m.dos); error != 0) return error;
  std::array<std::uint8_t, 2 * kColourSettingsReadWords> bytes{};
  dos::BlockRead(m, f, bytes, kColourSettingsReadWords);
  dos::Close(m, f);
  if (const int error = dos::IOResult(m.dos); error != 0)
    RunError(error, "reading the colours of the settings file " + name);

  std::size_t i = 0;
  const auto word = [&] {
    const auto v = static_cast<std::uint16_t>(bytes[i] | (bytes[i + 1] << 8));
    i += 2;
    return v;
  };
  reader.state.bookmarkPage = static_cast<std::int16_t>(word());
  VisitCurrentSet(reader, [&](std::uint16_t& level) {
    const std::uint16_t v = word();
    if (v <= kMaxLevel) level = v;
  });
  return 0;
}

}  // namespace lector
