// The tests' book writer.
#include "book_writer.h"

#include <fstream>
#include <random>

namespace lector::test {

namespace {

// Builds small book files byte by byte, without the authoring code, and supplies file helpers for
// the tests. BookFile lays down the chunks while noting their sizes, then appends the directory
// from DirectoryBytes, which needs those sizes. Words are 16-bit, low byte first. Chapter 0 of a
// TestBook is the message text; real chapters count from 1.
void Word(Bytes& out, unsigned v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

// An index past the end gives a zero value, so a test fills in only the entries it cares about.
template <typename T>
T Entry(const std::vector<T>& v, std::size_t i) {
  return i < v.size() ? v[i] : T{};
}

std::uint8_t Key(const TestBook& book, std::size_t c) {
  return Entry(book.keys, c);
}

bool IsCompressed(const TestBook& book, std::size_t c) {
  return c < book.compressed.size() && book.compressed[c];
}

}  // namespace

Bytes Text(std::string_view s) {
  return Bytes(s.begin(), s.end());
}

// Each group of up to eight literals is preceded by a flag byte with all bits set; nothing is ever
// matched.
Bytes LiteralStream(const Bytes& plain) {
  Bytes out;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    if (i % 8 == 0) out.push_back(0xFF);
    out.push_back(plain[i]);
  }
  // The decoder drops the last item when given just the stored length, so one extra byte is added
  // to be lost instead.
  out.push_back(0);
  return out;
}

// The key is subtracted modulo 256, and adding it restores the text: 10 with key 250 is stored as
// 16.
Bytes Keyed(const Bytes& text, std::uint8_t key) {
  Bytes out(text);
  for (auto& b : out) b = static_cast<std::uint8_t>(b - key);
  return out;
}

Bytes DirectoryBytes(const TestBook& book, const std::vector<std::uint16_t>& chunkSizes,
                     const std::vector<std::uint16_t>& pictureSizes) {
  const std::size_t k = book.chapters.empty() ? 0 : book.chapters.size() - 1;
  Bytes d;
  for (std::size_t i = 0; i <= k; ++i) Word(d, Key(book, i));
  // First pages start at index 1, as chapter 0 has none; entry 0 of the vector is ignored.
  for (std::size_t i = 1; i <= k; ++i)
    Word(d, static_cast<std::uint16_t>(Entry(book.firstPages, i)));
  for (auto p : book.cyclePages) Word(d, static_cast<std::uint16_t>(p));
  for (auto s : chunkSizes) Word(d, s);
  for (auto s : pictureSizes) Word(d, s);
  for (std::size_t i = 1; i <= k; ++i) Word(d, IsCompressed(book, i) ? 1 : 0);
  Word(d, 0);
  Word(d, 0);
  Word(d, book.storageMode);
  Word(d, static_cast<unsigned>(book.cyclePages.size()));
  Word(d, 0);
  Word(d, static_cast<unsigned>(k));
  Word(d, static_cast<std::uint8_t>(book.code.at(0)));
  Word(d, static_cast<std::uint8_t>(book.code.at(1)));
  Word(d, 0);
  Word(d, static_cast<unsigned>(pictureSizes.size()));
  for (const auto& s : book.sections) {
    for (auto v : s) Word(d, v);
  }
  // The last word is the size of the section table including itself: at 14 bytes a section, three
  // give 44.
  Word(d, static_cast<unsigned>(book.sections.size() * 14 + 2));
  return d;
}

Bytes BookFile(const TestBook& book) {
  // Needs at least chapter 0, or the unsigned subtraction wraps.
  const std::size_t k = book.chapters.size() - 1;
  Bytes file = Text("chunk one");
  std::vector<std::uint16_t> chunkSizes{static_cast<std::uint16_t>(file.size())};
  const auto add = [&](const Bytes& chunk) {
    file.insert(file.end(), chunk.begin(), chunk.end());
    chunkSizes.push_back(static_cast<std::uint16_t>(chunk.size()));
  };
  for (std::size_t c = 1; c <= k; ++c) {
    const Bytes stored = Keyed(book.chapters[c], Key(book, c));
    // With storage mode 0 the chunk is empty but its size of 0 is still listed, keeping the
    // directory's count and order.
    add(book.storageMode == 0 ? Bytes{} : IsCompressed(book, c) ? LiteralStream(stored) : stored);
  }
  // The messages come after the chapters and are always a stream, whatever the compressed flags
  // say.
  add(book.storageMode == 0 ? Bytes{} : LiteralStream(Keyed(book.chapters[0], Key(book, 0))));
  std::vector<std::uint16_t> pictureSizes{4};
  file.insert(file.end(), {'p', 'i', 'c', '1'});
  for (const auto& p : book.pictures) {
    file.insert(file.end(), p.begin(), p.end());
    pictureSizes.push_back(static_cast<std::uint16_t>(p.size()));
  }
  const Bytes d = DirectoryBytes(book, chunkSizes, pictureSizes);
  file.insert(file.end(), d.begin(), d.end());
  return file;
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBook(const std::filesystem::path& dir, const TestBook& book) {
  WriteFile(dir / "15.cpz", BookFile(book));
  if (book.storageMode != 0) return;
  // Separate files hold the text without key or compression.
  WriteFile(dir / ("tx" + book.code), book.chapters[0]);
  for (std::size_t c = 1; c < book.chapters.size(); ++c) {
    WriteFile(dir / (book.code + "-" + std::to_string(c)), book.chapters[c]);
  }
}

TempDir::TempDir() {
  std::random_device rd;
  path = std::filesystem::temp_directory_path() / ("lector-book-" + std::to_string(rd()));
  std::filesystem::create_directories(path);
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code form does not report failure by throwing, which would end the program in a
  // destructor.
  std::filesystem::remove_all(path, ec);
}

// Every page ends in 0xDD on a line of its own; 0xC9 opens the messages and 0x0B closes the
// chapter. Pages(1, 2) gives pages 1 and 2, and a count of 0 leaves only the two marks around the
// messages.
Bytes Pages(int first, int count, std::string_view messages) {
  std::string s;
  for (int p = first; p < first + count; ++p) {
    s += "page " + std::to_string(p) + "\n\xDD\n";
  }
  s += '\xC9';
  s += messages;
  s += '\x0B';
  return Text(s);
}

}  // namespace lector::test
