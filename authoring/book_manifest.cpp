// The manifest's text form: one statement per line, '#' comments, words in decimal.
#include <charconv>
#include <map>
#include <sstream>

#include "authoring/authoring_error.h"
#include "authoring/book_source.h"
#include "authoring/source_text.h"

namespace lector {
namespace {

// The order is that of the words in a SectionWords record: ManifestLine::Section and WriteManifest
// both use the position of a name here as the index of its word. Moving a name would put its value
// into another word.
constexpr std::array<const char*, 7> kSectionFields = {
    "firstPage", "columns", "titleMessage", "scheme", "background", "textStyle", "widthValue"};

// One line split into words, with its place for error messages. words[0] is the keyword and the
// values start at words[1], so the line must not be empty when Count or Statement uses it.
// fileName is only a reference and must outlive the object.
struct ManifestLine {
  const std::string& fileName;
  int number;
  std::vector<std::string> words;

  // Nothing in the parser catches this exception, so the first error ends the reading. As the
  // function cannot return, callers need no way out of their own after it.
  [[noreturn]] void Fail(const std::string& what) const {
    throw AuthoringError(fileName + ":" + std::to_string(number) + ": " + what);
  }

  // The limits count the values without the keyword: Count(4, 8) accepts lines of 5 to 9 words.
  void Count(std::size_t least, std::size_t most) const {
    if (words.size() < least + 1 || words.size() > most + 1)
      Fail("wrong number of values for '" + words[0] + "'");
  }

  // A word may be written signed or unsigned: -2 and 65534 both give 65534. WriteManifest relies
  // on this when it writes pages as signed numbers.
  std::uint16_t Word(const std::string& text) const {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached too, or "12x" would pass as 12. A number too large for int fails
    // through ec, before the range is looked at.
    if (ec != std::errc{} || end != text.data() + text.size() || value < -32768 || value > 65535)
      Fail("'" + text + "' is not a word (-32768..65535)");
    return static_cast<std::uint16_t>(value);
  }

  std::uint8_t Byte(const std::string& text) const {
    // A negative number fails here as well, since Word has already turned it into a high word: -1
    // arrives as 65535.
    const std::uint16_t w = Word(text);
    if (w > 255) Fail("'" + text + "' is not a byte (0..255)");
    return static_cast<std::uint8_t>(w);
  }

  std::vector<std::uint16_t> Words(std::size_t from) const {
    std::vector<std::uint16_t> out;
    for (std::size_t i = from; i < words.size(); ++i) out.push_back(Word(words[i]));
    return out;
  }

  // The options "pad N" and "stream FILE" from word `from` on.
  void ChunkOptions(std::size_t from, ChapterSource& chapter) const {
    // Options come in pairs, in either order. When one is given twice, the later value replaces
    // the earlier.
    for (std::size_t i = from; i < words.size(); i += 2) {
      if (i + 1 >= words.size()) Fail("'" + words[i] + "' needs a value");
      if (words[i] == "pad") {
        chapter.pad = Byte(words[i + 1]);
      } else if (words[i] == "stream") {
        chapter.streamFile = words[i + 1];
      } else {
        Fail("unknown option '" + words[i] + "'");
      }
    }
  }

  // Other numbers are kept as they are, so a flag word that is neither 0 nor 1 survives being
  // written by WriteManifest and read again.
  std::uint16_t CompressedFlag(const std::string& text) const {
    if (text == "compressed") return 1;
    if (text == "plain") return 0;
    return Word(text);
  }

  // The fields may come in any order, but each of the seven must be there exactly once; `seen`
  // keeps track of that by index.
  SectionWords Section() const {
    SectionWords record{};
    std::array<bool, 7> seen{};
    for (std::size_t i = 1; i < words.size(); ++i) {
      const std::size_t eq = words[i].find('=');
      std::size_t f = 0;
      while (f < kSectionFields.size() && words[i].substr(0, eq) != kSectionFields[f]) ++f;
      // Without a '=' the whole word is compared and can match a name, so "columns" alone gets
      // through the search. The test of eq turns it down.
      if (eq == std::string::npos || f == kSectionFields.size())
        Fail("unknown section field '" + words[i] + "'");
      if (seen[f]) Fail("section field '" + std::string(kSectionFields[f]) + "' given twice");
      seen[f] = true;
      record[f] = Word(words[i].substr(eq + 1));
    }
    // The record starts as zeros, so a field left out would otherwise pass for a written 0.
    for (std::size_t f = 0; f < seen.size(); ++f) {
      if (!seen[f]) Fail("section field '" + std::string(kSectionFields[f]) + "' is missing");
    }
    return record;
  }
};

// A '#' starts a comment even in the middle of a word, and words end at white space, so a file
// name in the manifest can contain neither. A line that is blank or only a comment gives no words.
std::vector<std::string> SplitWords(const std::string& line) {
  std::istringstream in(line.substr(0, line.find('#')));
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Carries out one statement by filling in `book`. The two flags report the statements that
// ParseManifest insists on. A repeated "keys" or "cycle-pages" replaces the earlier list, while
// "chapter", "section", "section-tail" and "picture" add to theirs.
void Statement(const ManifestLine& m, BookSource& book, bool& haveCode, bool& haveMessages) {
  const std::string& key = m.words[0];
  if (key == "code") {
    m.Count(1, 1);
    const Bytes code = ParseSourceText(m.words[1], m.fileName + ":" + std::to_string(m.number));
    // The length is tested after the conversion, so it is the book's bytes that must be two and
    // not those of the manifest's text.
    if (code.size() != 2) m.Fail("the book code must be two characters");
    book.code = {code[0], code[1]};
    haveCode = true;
  } else if (key == "code-high") {
    m.Count(2, 2);
    book.codeHigh = {m.Byte(m.words[1]), m.Byte(m.words[2])};
  } else if (key == "storage") {
    m.Count(1, 1);
    const std::string& v = m.words[1];
    book.storage = v == "packed" ? kStoragePacked : v == "separate" ? kStorageSeparate : m.Word(v);
  } else if (key == "keys") {
    book.keys = m.Words(1);
  } else if (key == "messages") {
    // The file name and at most two option pairs, "pad N" and "stream FILE".
    m.Count(1, 5);
    book.messages.file = m.words[1];
    m.ChunkOptions(2, book.messages);
    haveMessages = true;
  } else if (key == "chapter") {
    m.Count(4, 8);
    // A chapter's number is not stored; its place in the vector stands for it, chapter c at c - 1.
    // So the numbers must run 1, 2, 3 without a gap: after two chapters only 3 is accepted.
    if (m.Word(m.words[1]) != book.chapters.size() + 1)
      m.Fail("chapter " + m.words[1] + " out of order: expected " +
             std::to_string(book.chapters.size() + 1));
    ChapterSource chapter;
    chapter.firstPage = m.Word(m.words[2]);
    chapter.compressedFlag = m.CompressedFlag(m.words[3]);
    chapter.file = m.words[4];
    m.ChunkOptions(5, chapter);
    book.chapters.push_back(chapter);
  } else if (key == "cycle-pages") {
    book.cyclePages = m.Words(1);
  } else if (key == "section") {
    book.sections.push_back(m.Section());
  } else if (key == "section-tail") {
    for (std::size_t i = 1; i < m.words.size(); ++i) book.sectionTail.push_back(m.Byte(m.words[i]));
  } else if (key == "picture") {
    m.Count(2, 4);
    const std::uint16_t p = m.Word(m.words[1]);
    // Picture p must end up at index p, but picture 0 may be left out. If the first picture line
    // says 1, an empty entry 0 is added, the size becomes 1 and the order test below passes. A
    // first line with 0 passes without it.
    if (book.pictures.empty() && p == 1) {
      book.pictures.emplace_back();
      book.pictureCaptions.emplace_back();
    }
    if (p != book.pictures.size()) m.Fail("picture " + m.words[1] + " out of order");
    book.pictures.push_back(m.words[2]);
    // The captions grow with the pictures, so that one index serves both lists; an empty string
    // means no caption.
    book.pictureCaptions.emplace_back();
    // Count has let through 3 to 5 words: 3 is a picture alone, 4 an option without its value, and
    // 5 a full pair.
    if (m.words.size() == 4) m.Fail("'" + m.words[3] + "' needs a value");
    if (m.words.size() == 5) {
      if (m.words[3] != "caption") m.Fail("unknown option '" + m.words[3] + "'");
      if (!m.words[2].ends_with(".png")) m.Fail("only a .png picture takes a caption");
      book.pictureCaptions.back() = m.words[4];
    }
  } else if (key == "unread-chunk") {
    m.Count(1, 1);
    book.unreadChunk = m.words[1];
  } else if (key == "gap") {
    m.Count(1, 1);
    book.gap = m.words[1];
  } else if (key == "reserved") {
    m.Count(1, 1);
    book.reserved = m.Word(m.words[1]);
  } else if (key == "flag") {
    m.Count(1, 1);
    book.flag = m.Word(m.words[1]);
  } else if (key == "unread") {
    m.Count(2, 2);
    book.unread = {m.Word(m.words[1]), m.Word(m.words[2])};
  } else if (key == "text-chunk-sizes") {
    // The line sets the optional even when it has no values, so an empty list stays distinct from
    // a missing statement, and WriteManifest writes it back.
    book.textChunkSizes = m.Words(1);
  } else {
    m.Fail("unknown statement '" + key + "'");
  }
}

// Each number brings its own leading space, so the result goes straight behind the keyword.
// Signed, the word 65534 is written as -2.
std::string Join(const std::vector<std::uint16_t>& words, bool signedWords) {
  std::string out;
  for (std::uint16_t w : words) {
    out += ' ';
    out += signedWords ? std::to_string(static_cast<std::int16_t>(w)) : std::to_string(w);
  }
  return out;
}

// An omitted option reads back as the same value, because 0 and the empty name are the defaults of
// ChapterSource.
std::string ChunkOptionsText(const ChapterSource& c) {
  std::string out;
  if (c.pad != 0) out += " pad " + std::to_string(c.pad);
  if (!c.streamFile.empty()) out += " stream " + c.streamFile;
  return out;
}

}  // namespace

// Reads line by line through Statement. What depends on the whole text is checked after the loop,
// since statements may come in any order and "keys" may stand before the chapters it must match.
BookSource ParseManifest(const std::string& text, const std::string& fileName) {
  BookSource book;
  bool haveCode = false;
  bool haveMessages = false;
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    // Blank and comment lines count too, so the number in an error is the line's number in the
    // file.
    ++number;
    ManifestLine m{fileName, number, SplitWords(line)};
    if (!m.words.empty()) Statement(m, book, haveCode, haveMessages);
  }
  if (!haveCode) throw AuthoringError(fileName + ": the book code ('code XY') is missing");
  if (!haveMessages)
    throw AuthoringError(fileName + ": the message area ('messages FILE') is missing");
  // Without keys, each chapter and chapter 0 get the key 0: 3 chapters give 4 zeros. A "keys" line
  // without values is treated the same way.
  if (book.keys.empty()) book.keys.assign(book.chapters.size() + 1, 0);
  if (book.keys.size() != book.chapters.size() + 1)
    throw AuthoringError(fileName + ": 'keys' needs " + std::to_string(book.chapters.size() + 1) +
                         " words, one for each chapter 0.." + std::to_string(book.chapters.size()));
  return book;
}

// The counterpart of ParseManifest: a new statement needs a branch in Statement and a line here.
// Statements whose value is the default of BookSource are mostly left out, as reading restores it.
std::string WriteManifest(const BookSource& book) {
  std::ostringstream out;
  const Bytes code(book.code.begin(), book.code.end());
  std::string codeText = WriteSourceText(code);
  codeText.pop_back();
  out << "# Book source; the format is described in authoring/README.md.\n";
  out << "code " << codeText << '\n';
  if (book.codeHigh != std::array<std::uint8_t, 2>{})
    out << "code-high " << int{book.codeHigh[0]} << ' ' << int{book.codeHigh[1]} << '\n';
  out << "storage "
      << (book.storage == kStoragePacked     ? std::string("packed")
          : book.storage == kStorageSeparate ? std::string("separate")
                                             : std::to_string(book.storage))
      << '\n';
  out << "keys" << Join(book.keys, false) << '\n';
  out << "messages " << book.messages.file << ChunkOptionsText(book.messages) << '\n';
  for (std::size_t c = 0; c < book.chapters.size(); ++c) {
    const ChapterSource& ch = book.chapters[c];
    const std::string flag = ch.compressedFlag == 1   ? "compressed"
                             : ch.compressedFlag == 0 ? "plain"
                                                      : std::to_string(ch.compressedFlag);
    // The number is made from the position, as ParseManifest expects it. The first page is written
    // signed, so that a page below 0 stays readable.
    out << "chapter " << c + 1 << ' ' << static_cast<std::int16_t>(ch.firstPage) << ' ' << flag
        << ' ' << ch.file << ChunkOptionsText(ch) << '\n';
  }
  if (!book.cyclePages.empty()) out << "cycle-pages" << Join(book.cyclePages, true) << '\n';
  for (const SectionWords& s : book.sections) {
    out << "section";
    for (std::size_t f = 0; f < s.size(); ++f)
      out << ' ' << kSectionFields[f] << '=' << static_cast<std::int16_t>(s[f]);
    out << '\n';
  }
  if (!book.sectionTail.empty()) {
    out << "section-tail";
    // Without int{} the stream would write the byte as a character.
    for (std::uint8_t b : book.sectionTail) out << ' ' << int{b};
    out << '\n';
  }
  for (std::size_t p = 0; p < book.pictures.size(); ++p) {
    // An unnamed entry 0 is skipped and made again on reading. A gap further on could not be read
    // back, because the picture numbers must follow each other.
    if (book.pictures[p].empty()) continue;
    out << "picture " << p << ' ' << book.pictures[p];
    // The size test allows for a book whose caption list is shorter than its picture list.
    if (p < book.pictureCaptions.size() && !book.pictureCaptions[p].empty())
      out << " caption " << book.pictureCaptions[p];
    out << '\n';
  }
  if (!book.unreadChunk.empty()) out << "unread-chunk " << book.unreadChunk << '\n';
  if (!book.gap.empty()) out << "gap " << book.gap << '\n';
  if (book.reserved != 0) out << "reserved " << book.reserved << '\n';
  if (book.flag != 0) out << "flag " << book.flag << '\n';
  if (book.unread != std::array<std::uint16_t, 2>{})
    out << "unread " << book.unread[0] << ' ' << book.unread[1] << '\n';
  if (book.textChunkSizes) out << "text-chunk-sizes" << Join(*book.textChunkSizes, false) << '\n';
  return out.str();
}

}  // namespace lector
