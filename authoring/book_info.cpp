// The JSON object and the summary of cpzinfo, made from the reader's own tables.
#include "authoring/book_info.h"

#include <sstream>

#include "platform/cp437.h"
#include "reader/reader.h"

namespace lector {
namespace {

// A JSON string of code page 437 bytes.
std::string JsonString(const std::string& bytes) {
  std::string out = "\"";
  // The bytes become UTF-8 before they are escaped. In UTF-8 a quote, a backslash or a control
  // code is a single byte and is not part of a longer sequence, so testing byte by byte cannot
  // split a character.
  for (char ch : Cp437ToUtf8(bytes)) {
    // Where char is signed, a byte from 0x80 up would be negative and count as below 0x20 in the
    // test further down.
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

// Entries first..last of a table, as a JSON array.
template <typename Table>
std::string JsonArray(const Table& table, std::size_t first, std::size_t last) {
  std::string out = "[";
  // Both ends are included, and the table's own size cuts the range short. A range of 1..0, as an
  // empty table with a count of 0 gives, makes "[]".
  for (std::size_t i = first; i <= last && i < table.size(); ++i) {
    if (i > first) out += ", ";
    // std::to_string would write a bool as 0 or 1; JSON has its own words for it.
    if constexpr (std::is_same_v<typename Table::value_type, bool>) {
      out += table[i] ? "true" : "false";
    } else {
      out += std::to_string(table[i]);
    }
  }
  return out + "]";
}

std::string SectionJson(const SectionRecord& s) {
  std::ostringstream out;
  out << "{\"firstPage\": " << s.firstPage << ", \"columns\": " << s.columns
      << ", \"titleMessage\": " << s.titleMessage << ", \"scheme\": " << s.scheme
      << ", \"background\": " << s.background << ", \"textStyle\": " << s.textStyle
      << ", \"widthValue\": " << s.widthValue << "}";
  return out.str();
}

}  // namespace

// The tables do not share one range. Those for chapters start at entry 1, the keys at entry 0, and
// the chunk sizes run to k + 2: with 3 chapters that is 1..3, 0..3 and 1..5. The field names are
// the format that users of the JSON read.
std::string BookJson(const Reader& reader) {
  const BookDirectory& d = reader.directory;
  const std::size_t k = d.chapterCount;
  std::ostringstream out;
  out << "{\n  \"code\": " << JsonString(d.bookCode) << ",\n  \"storageMode\": " << d.storageMode
      << ",\n  \"chapterCount\": " << k << ",\n  \"lastPage\": " << d.lastPage
      << ",\n  \"chapterFirstPage\": " << JsonArray(d.chapterFirstPage, 1, k)
      << ",\n  \"cyclePages\": " << JsonArray(d.cyclePageTable, 1, d.cyclePageCount)
      << ",\n  \"chunkSizes\": " << JsonArray(d.chunkSizeTable, 1, k + 2)
      << ",\n  \"pictureChunkSizes\": "
      << JsonArray(d.pictureChunkSizeTable, 1, d.pictureChunkCount)
      << ",\n  \"compressed\": " << JsonArray(d.compressedFlags, 1, k)
      << ",\n  \"keys\": " << JsonArray(d.chapterKeyTable, 0, k) << ",\n  \"sections\": [";
  // The comma goes in front of each section but the first, so none trails after the last, which
  // JSON forbids; no sections still leave a valid empty array.
  for (int s = 0; s < d.sectionCount; ++s)
    out << (s > 0 ? ",\n    " : "\n    ")
        << SectionJson(d.sectionTable[static_cast<std::size_t>(s)]);
  out << "\n  ],\n  \"messageCount\": " << reader.messages.messageCount
      << ",\n  \"indexRangeFirst\": " << reader.messages.indexRangeFirst
      << ",\n  \"indexRangeLast\": " << reader.messages.indexRangeLast << "\n}\n";
  return out.str();
}

std::string BookSummary(const Reader& reader) {
  const BookDirectory& d = reader.directory;
  const std::size_t k = d.chapterCount;
  std::ostringstream out;
  out << "book code " << Cp437ToUtf8(d.bookCode) << ", storage mode " << d.storageMode << " ("
      << (d.storageMode == 0 ? "separate files" : "packed") << "), " << k << " chapters, pages "
      << "-2.." << d.lastPage << '\n';
  // The chunk size of chapter c stands at entry c + 1, and that of chapter 0 behind all the others
  // at k + 2. With 3 chapters, entries 2, 3 and 4 are theirs and entry 5 is the message chunk.
  // These tables are indexed directly, without the size check of JsonArray, so they must hold all
  // these entries.
  for (std::size_t c = 1; c <= k; ++c) {
    out << "  chapter " << c << ": first page " << d.chapterFirstPage[c] << ", chunk "
        << d.chunkSizeTable[c + 1] << " bytes" << (d.compressedFlags[c] ? " compressed" : " plain")
        << ", key " << int{d.chapterKeyTable[c]} << '\n';
  }
  out << "  chapter 0 (messages): chunk " << d.chunkSizeTable[k + 2] << " bytes, key "
      << int{d.chapterKeyTable[0]} << '\n';
  out << "cycle pages " << JsonArray(d.cyclePageTable, 1, d.cyclePageCount) << '\n';
  // One chunk is not counted as a picture, though its size is listed: 5 chunks give "pictures 4"
  // and five sizes. The test keeps a book without picture chunks at 0 instead of one below it.
  out << "pictures " << (d.pictureChunkCount > 0 ? d.pictureChunkCount - 1 : 0) << ": chunk sizes "
      << JsonArray(d.pictureChunkSizeTable, 1, d.pictureChunkCount) << '\n';
  out << d.sectionCount << " sections\n";
  for (int s = 0; s < d.sectionCount; ++s)
    out << "  " << s << ": " << SectionJson(d.sectionTable[static_cast<std::size_t>(s)]) << '\n';
  out << reader.messages.messageCount << " messages, index " << reader.messages.indexRangeFirst
      << ".." << reader.messages.indexRangeLast << '\n';
  return out.str();
}

}  // namespace lector
