// The LZSS encoder against Debian's python3-lzss: its streams expand there to the input, it
// writes the same streams as that package (both follow the classic reference coder), and it
// compresses text about as well.
#include "authoring/lzss_encode.h"

#include <gtest/gtest.h>

#include <string>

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

TEST(LzssEncode, StreamsExpandWithPythonLzssAndEqualItsOwn) {
  const std::vector<Bytes> inputs = {Text("A"), Text("   "), Text("ABCDEFGHABCDEFGH   "),
                                     SampleText(), MixedBytes()};
  for (const Bytes& input : inputs) {
    const Bytes stream = LzssEncode(input);
    EXPECT_EQ(test::RunPythonLzss("decompress", stream), input) << input.size() << " bytes";
    EXPECT_EQ(test::RunPythonLzss("compress", input), stream) << input.size() << " bytes";
  }
}

TEST(LzssEncode, EmptyInputGivesEmptyStream) {
  EXPECT_TRUE(LzssEncode({}).empty());
}

TEST(LzssEncode, CompressesTextLikeTheReferenceCoder) {
  const Bytes text = SampleText();
  const std::size_t ours = LzssEncode(text).size();
  const std::size_t reference = test::RunPythonLzss("compress", text).size();
  EXPECT_LE(ours, reference + reference / 20);
  EXPECT_LT(ours, text.size() / 3);
}

}  // namespace
}  // namespace lector
