// The LZSS encoder against Debian's python3-lzss, the classic reference coder: over inputs that
// matter, our streams expand to the input with the reader's decoder and with the package's, and
// are never longer than the package's own stream for the same bytes.
#include "authoring/lzss_encode.h"

#include <gtest/gtest.h>

#include <string>

#include "authoring/files.h"
#include "authoring/picture_codec.h"
#include "authoring/source_text.h"
#include "book/lzss.h"
#include "python_lzss.h"

namespace lector {
namespace {

Bytes Text(const std::string& s) {
  return Bytes(s.begin(), s.end());
}

// Spanish prose with markup-like bytes, long enough to wrap the ring several times.
Bytes SampleText() {
  std::string text;
  for (int i = 0; i < 400; ++i) {
    text += "El lector muestra la p\xA0gina " + std::to_string(i) +
            " del libro; con AvP\xA0g pasa a la siguiente.\r\n";
    if (i % 7 == 0) text += std::string(40, static_cast<char>(0xDB)) + "\x0E" + "12 enlace\x11\r\n";
  }
  return Text(text);
}

// Every byte value and runs that exercise overlapping matches and the ring's wrap-around.
Bytes MixedBytes() {
  Bytes out;
  for (int i = 0; i < 9000; ++i) out.push_back(static_cast<std::uint8_t>((i * 7919) >> (i % 5)));
  out.insert(out.end(), 300, 'a');
  return out;
}

Bytes RandomBytes(std::size_t n) {
  Bytes out(n);
  std::uint32_t s = 12345;
  for (auto& b : out) {
    s = s * 1103515245u + 12345u;
    b = static_cast<std::uint8_t>(s >> 16);
  }
  return out;
}

Bytes DemoChapter(const std::string& name) {
  const std::string file = std::string(LECTOR_SOURCE_DIR) + "/demo/" + name;
  return ParseSourceText(ReadTextFile(file), file);
}

// The bytes of a picture record before compression, as the reader expands them.
Bytes DemoPicture(const std::string& name) {
  const Bytes record =
      EncodePicture(ReadPicturePng(std::string(LECTOR_SOURCE_DIR) + "/demo/pictures/" + name));
  Bytes out(65536);
  out.resize(LzssExpand(record, record.size() + 1, out).produced);
  return out;
}

// The demo book's chapters and pictures, over and over up to 1 MiB.
Bytes Megabyte() {
  Bytes book;
  for (const char* c : {"messages.txt", "chapters/1.txt", "chapters/6.txt"}) {
    const Bytes b = DemoChapter(c);
    book.insert(book.end(), b.begin(), b.end());
  }
  for (const char* p : {"faro.png", "figura13.png", "titulo.png"}) {
    const Bytes b = DemoPicture(p);
    book.insert(book.end(), b.begin(), b.end());
  }
  Bytes out;
  while (out.size() < (1u << 20)) out.insert(out.end(), book.begin(), book.end());
  out.resize(1u << 20);
  return out;
}

TEST(LzssEncode, StreamsExpandToTheInputAndAreNoLongerThanTheReferenceCoders) {
  struct Case {
    std::string name;
    Bytes input;
  };
  Bytes spacesThenText = Text(std::string(30, ' ') + "hola" + std::string(25, ' '));
  const std::vector<Case> cases = {
      {"empty", {}},
      {"one byte", Text("A")},
      {"two bytes", Text("AB")},
      {"spaces that match the ring at the start", spacesThenText},
      {"a run longer than 18", Text("x" + std::string(300, 'a') + "y")},
      {"zeros", Bytes(5000, 0)},
      {"random bytes", RandomBytes(20000)},
      {"text", SampleText()},
      {"mixed bytes", MixedBytes()},
      {"demo messages", DemoChapter("messages.txt")},
      {"demo chapter 3", DemoChapter("chapters/3.txt")},
      {"demo chapter 6", DemoChapter("chapters/6.txt")},
      {"demo picture faro", DemoPicture("faro.png")},
      {"demo picture figura13", DemoPicture("figura13.png")},
      {"demo picture titulo_mono", DemoPicture("titulo_mono.png")},
      {"1 MiB of the demo book", Megabyte()},
  };
  for (const Case& c : cases) {
    const Bytes stream = LzssEncode(c.input);
    Bytes out(c.input.size() + 64);
    out.resize(LzssExpand(stream, stream.size() + 1, out).produced);
    EXPECT_EQ(out, c.input) << c.name;
    EXPECT_EQ(test::RunPythonLzss("decompress", stream), c.input) << c.name;
    EXPECT_LE(stream.size(), test::RunPythonLzss("compress", c.input).size()) << c.name;
  }
}

TEST(LzssEncode, CheapestParseIsShorterThanTheReferenceCodersOnText) {
  for (const Bytes& text : {SampleText(), DemoChapter("chapters/6.txt")}) {
    EXPECT_LT(LzssEncode(text).size(), test::RunPythonLzss("compress", text).size());
  }
}

}  // namespace
}  // namespace lector
