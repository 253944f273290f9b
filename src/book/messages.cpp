// LoadMessageArea and GetMessage: the message area, its offset table and the chapter messages.
#include "book/messages.h"

#include <charconv>
#include <string>

#include "book/book_directory.h"
#include "book/chapter.h"
#include "book/markup_codes.h"
#include "reader/halt.h"
#include "reader/reader.h"

namespace lector {

namespace {

constexpr std::uint8_t kFullStop = '.';
// References nest at most this deep; deeper ones (cycles through several messages) insert
// nothing.
constexpr int kMaxNesting = 8;

void SetOffset(MessageArea& a, std::size_t entry, std::size_t value, const char* what) {
  if (entry > kMessageOffsetEntries) {
    RunError(kReadError, std::string(what) + " do not fit in the 1023 entries of the offset table");
  }
  a.messageOffsetTable[entry] = static_cast<std::uint16_t>(value);
}

void Append(std::string& result, std::string_view text) {
  result.append(text.substr(0, kMessageLength - std::min(result.size(), kMessageLength)));
}

// The value of a reference's number text; a text that is no decimal number gives nothing.
std::optional<int> ReferenceNumber(std::string_view text) {
  int v = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (error != std::errc{} || end != text.data() + text.size() || v < 0 || v > 0xFFFF) {
    return std::nullopt;
  }
  return v;
}

bool EndsLine(std::uint8_t b) {
  return b == markup::kCarriageReturn || b == 0 || b == markup::kLineFeed ||
         b == markup::kEndOfFile;
}

std::string AreaMessage(const Reader& reader, int n, int depth);

std::string Message(const Reader& reader, int n, int depth) {
  const MessageArea& a = reader.messages;
  // Numbers below 1 name no message; page figures count theirs from a number in the text.
  if (n <= 0) return {};
  if (n <= a.messageCount) return AreaMessage(reader, n, depth);
  const ChapterBuffer& chapter = reader.chapter;
  const auto entry = static_cast<std::size_t>(n) + 1;
  // Numbers past the loaded chapter's messages would read offsets that another chapter left.
  if (chapter.chapterMessageStart == 0 || n - a.messageCount > chapter.chapterMessageCount ||
      entry > kMessageOffsetEntries)
    return {};
  const auto keyChapter = static_cast<std::size_t>(ChapterOfPage(reader, reader.state.currentPage));
  const std::uint8_t key = reader.directory.chapterKeyTable[keyChapter];
  std::string result;
  for (std::size_t pos = a.messageOffsetTable[entry];
       pos < chapter.size && result.size() < kMessageLength; ++pos) {
    const std::uint8_t b = DecodedByte(chapter, pos, key);
    if (b == markup::kCarriageReturn || b == markup::kEndOfFile) break;
    result.push_back(static_cast<char>(b));
  }
  return result;
}

// A message of the area: its line up to CR or byte 0, with the references expanded. The area's
// end (byte 26 or position 5120) also ends the line.
std::string AreaMessage(const Reader& reader, int n, int depth) {
  const auto& area = reader.messages.area;
  std::string result;
  // Positions count from 1.
  std::size_t pos = reader.messages.messageOffsetTable[static_cast<std::size_t>(n)];
  const auto at = [&](std::size_t p) { return area[p - 1]; };
  for (; pos >= 1 && pos <= area.size(); ++pos) {
    const std::uint8_t b = at(pos);
    if (b == markup::kCarriageReturn || b == 0 || b == markup::kEndOfFile) break;
    if (b != markup::kMessage) {
      Append(result, std::string_view(reinterpret_cast<const char*>(&area[pos - 1]), 1));
      continue;
    }
    // The number text: at least one byte, then up to the next full stop.
    std::size_t j = pos + 1;
    std::string text;
    if (j <= area.size() && !EndsLine(at(j))) text.push_back(static_cast<char>(at(j++)));
    while (j <= area.size() && !EndsLine(at(j)) && at(j) != kFullStop) {
      text.push_back(static_cast<char>(at(j++)));
    }
    // A reference without its full stop before the line's end is cut off with the line.
    if (j > area.size() || at(j) != kFullStop) break;
    pos = j;
    const std::optional<int> v = ReferenceNumber(text);
    if (v == n) return {};
    if (v && depth < kMaxNesting) Append(result, Message(reader, *v, depth + 1));
  }
  return result;
}

}  // namespace

void LoadMessageArea(Reader& reader) {
  MessageArea& a = reader.messages;
  reader.state.currentPage = kMessagePage;
  GoToPage(reader, kMessagePage);
  const std::uint8_t key = reader.directory.chapterKeyTable[0];
  for (std::size_t i = 0; i < a.area.size(); ++i) a.area[i] = DecodedByte(reader.chapter, i, key);
  a.messageOffsetTable[1] = 1;
  std::size_t m = 2;
  for (std::size_t pos = 1; pos <= a.area.size() && a.area[pos - 1] != markup::kEndOfFile; ++pos) {
    if (a.area[pos - 1] != markup::kLineFeed) continue;
    SetOffset(a, m, pos + 1, "the messages");
    const std::uint8_t next = pos < a.area.size() ? a.area[pos] : markup::kEndOfFile;
    if (next == markup::kListStart) a.indexRangeFirst = static_cast<std::int16_t>(m + 1);
    if (next == markup::kListEnd) a.indexRangeLast = static_cast<std::int16_t>(m - 1);
    ++m;
  }
  a.messageCount = static_cast<std::uint16_t>(m - 1);
}

std::string GetMessage(const Reader& reader, int n) {
  return Message(reader, n, 0);
}

void SetChapterMessageOffset(Reader& reader, std::size_t line, std::size_t offset) {
  SetOffset(reader.messages, line, offset, "the messages and chapter messages");
}

}  // namespace lector
