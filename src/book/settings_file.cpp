// WriteSettings, ReadOptions and ReadBookmark over one description of the files' layout.
#include "book/settings_file.h"

#include <array>
#include <string>
#include <type_traits>
#include <utility>

#include "book/file_names.h"
#include "book/messages.h"
#include "book/replace_file.h"
#include "reader/halt.h"
#include "reader/reader.h"

namespace lector {

namespace {

// Stores the bookmark and the look as little-endian words and reads them back. VisitLook walks the
// look's fields in file order and hands each to a callback, so WriteSettings and ReadOptions share
// one layout. The bookmark stands in front of that walk: WriteSettings puts it first, ReadOptions
// steps over it and ReadBookmark reads it alone. A change to the walk must keep kSettingsWords
// equal to its visits plus one.
constexpr int kMaxColour = 15;
constexpr int kMaxPointerStyle = 22;
constexpr int kMaxTextStyle = 15;
constexpr int kSet3Copies = 20;
constexpr int kPaperInkCopies = 3;

// Calls visit(field, largest value) for each word after the bookmark, in the files' order.
template <typename ReaderRef, typename Visit>
void VisitLook(ReaderRef& reader, Visit visit) {
  auto& sets = reader.colourSets;
  const auto slot = [&](std::size_t set, std::size_t s) {
    visit(sets.red[set][s], kMaxLevel);
    visit(sets.green[set][s], kMaxLevel);
    visit(sets.blue[set][s], kMaxLevel);
  };
  for (std::size_t set = 0; set < 3; ++set) {
    slot(set, 0);
    slot(set, 1);
  }
  // Each pass visits the same six fields, so writing repeats their values and reading lets the
  // last in-range copy win. The words add up as 1 bookmark + 18 for sets 0 to 2 + 120 here + 6 for
  // paper and ink + 2 styles = 147.
  for (int i = 0; i < kSet3Copies; ++i) {
    slot(3, 0);
    slot(3, 1);
  }
  for (int i = 0; i < kPaperInkCopies; ++i) {
    visit(reader.colours.paperColour, kMaxColour);
    visit(reader.colours.inkColour, kMaxColour);
  }
  visit(reader.colours.pointerStyle, kMaxPointerStyle);
  visit(reader.text.currentTextStyle, kMaxTextStyle);
}

std::string SettingsName(const Reader& reader) {
  return GetMessage(reader, kMessageSettingsFile);
}

// Low byte first: 2C 01 gives 300. The span must reach byte 2·i + 1.
std::uint16_t WordAt(std::span<const std::uint8_t> bytes, std::size_t i) {
  return static_cast<std::uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
}

}  // namespace

int WriteSettings(Reader& reader) {
  const std::string name = SettingsName(reader);
  if (!IsConfinedName(name)) return 0;  // the book names no file of the reader's folder
  std::array<std::uint8_t, 2 * kSettingsWords> bytes{};
  std::size_t i = 0;
  // The limit is ignored when writing. A negative value keeps its bits: −100 goes out as 9C FF,
  // which ReadBookmark's cast turns back into −100.
  const auto put = [&](auto value, int) {
    const auto v = static_cast<std::uint16_t>(value);
    bytes[i++] = static_cast<std::uint8_t>(v & 0xFF);
    bytes[i++] = static_cast<std::uint8_t>(v >> 8);
  };
  put(reader.state.bookmarkPage, 0);
  VisitLook(std::as_const(reader), put);
  return ReplaceFile(reader.machine, reader.state.programDirectory + name, bytes);
}

int ReadOptions(Reader& reader, std::string_view name) {
  Machine& m = reader.machine;
  const std::string fileName = reader.state.programDirectory + std::string(name) + ".cfg";
  dos::File f;
  dos::Assign(f, fileName);
  dos::Reset(m, f, 2);
  if (const int error = dos::IOResult(m.dos); error != 0) return error;
  std::array<std::uint8_t, 2 * kSettingsWords> bytes{};
  dos::BlockRead(m, f, bytes, kSettingsWords);
  dos::Close(m, f);
  if (const int error = dos::IOResult(m.dos); error != 0) {
    RunError(error, "reading the options file " + fileName);
  }
  // Starts past word 0, so loading options leaves the bookmark alone.
  std::size_t i = 1;
  VisitLook(reader, [&](auto& field, int largest) {
    const std::uint16_t v = WordAt(bytes, i++);
    // The word is compared unsigned, so a stored FFFF counts as 65535 and is refused, not taken as
    // −1.
    if (v <= largest) field = static_cast<std::remove_reference_t<decltype(field)>>(v);
  });
  return 0;
}

std::int16_t ReadBookmark(Reader& reader) {
  Machine& m = reader.machine;
  const std::string name = SettingsName(reader);
  if (!IsConfinedName(name)) return kNoBookmark;
  dos::File f;
  dos::Assign(f, reader.state.programDirectory + name);
  dos::Reset(m, f, 2);
  std::array<std::uint8_t, 2> word{};
  std::size_t read = 0;
  dos::BlockRead(m, f, word, 1, &read);
  dos::Close(m, f);
  if (dos::IOResult(m.dos) != 0 || read != 1) return kNoBookmark;
  return static_cast<std::int16_t>(WordAt(word, 0));
}

}  // namespace lector
