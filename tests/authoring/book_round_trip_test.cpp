// Books made in the test: source → cpzbuild → cpzdump → cpzbuild gives the same bytes in both
// storage forms; cpzinfo reports them through the reader's own code; python3-lzss streams expand
// with the reader's decoder; manifest errors name file and line.
#include <gtest/gtest.h>

#include <sstream>

#include "authoring/authoring_error.h"
#include "authoring/book_build.h"
#include "authoring/book_dump.h"
#include "authoring/files.h"
#include "authoring/tool_commands.h"
#include "book/lzss.h"
#include "python_lzss.h"

namespace lector {
namespace {

namespace fs = std::filesystem;

// Exercises the authoring functions end to end in temporary directories. MakeSource writes a small
// book source; the tests then chain BuildBook, WriteBookFiles and DumpBook, each step reading the
// directory that the one before it wrote, and compare the results in memory. Info reads a finished
// book back through cpzinfo. TempDir empties its directory before use, so nothing from an earlier
// run or case is left in it, and two tests that run at once must not share a name.
fs::path TempDir(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / ("lector-authoring-" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

void MakeSource(const fs::path& dir, const std::string& storage) {
  // The four keys belong to the messages and then to chapters 1 to 3, so chapter 3 has key 250.
  // Chapter 1 starts at page -2, which makes its third page number 0.
  WriteTextFile(dir / "book.txt",
                "code 15\nstorage " + storage +
                    "\nkeys 3 17 0 250\nmessages m.txt pad 9\n"
                    "chapter 1 -2 compressed c1.txt\nchapter 2 3 plain c2.txt\n"
                    "chapter 3 5 compressed c3.txt\ncycle-pages 1 3\n"
                    "section firstPage=0 columns=0 titleMessage=1 scheme=0 background=100 "
                    "textStyle=100 widthValue=60\n"
                    "section firstPage=0 columns=0 titleMessage=1 scheme=0 background=100 "
                    "textStyle=100 widthValue=60\n"
                    "section firstPage=0 columns=0 titleMessage=2 scheme=0 background=100 "
                    "textStyle=100 widthValue=60\n"
                    "section firstPage=1 columns=2 titleMessage=3 scheme=1 background=1 "
                    "textStyle=3 widthValue=536\n"
                    "section firstPage=7 columns=0 titleMessage=0 scheme=0 background=100 "
                    "textStyle=100 widthValue=60\n"
                    "picture 1 p1.rec\nreserved 7\n");
  // Each line is one message: {index} is the third, so the entries between the index marks are 4
  // and 5, and {eof} is the seventh. The cpzinfo checks rely on these numbers.
  WriteTextFile(dir / "m.txt",
                "Manual del lector\nCapítulo {msg}1.\n{index}\nUno\nDos\n"
                "{/index}\n{eof}\n");
  std::string page;
  // The lines differ only in their number, so the compressed chapters hold long repeats.
  for (int i = 0; i < 30; ++i)
    page += "Línea de texto {bold}número{plain} " + std::to_string(i) + "\n";
  // Messages of a chapter stand between {hidden} and {end}. Chapters 1 and 2 share these two;
  // chapter 3 has none, which covers the empty case.
  const std::string end = "{hidden}\nPrimer mensaje del capítulo\nSegundo\n{end}\n";
  WriteTextFile(dir / "c1.txt", "Página A\n{page}\n" + page + "{page}\nPágina C\n{page}\n" + page +
                                    "{page}\n" + end);
  // The space before the line end is written as {sp}, the form the dump gives it too.
  WriteTextFile(dir / "c2.txt", "Dos{sp}\n{page}\nTres\n{page}\n" + end);
  WriteTextFile(dir / "c3.txt", page + "{page}\n" + page + "{page}\n{hidden}\n{end}\n");
  // These five bytes are no picture, so they are stored unchanged and the JSON shows a chunk size
  // of 5.
  WriteWholeFile(dir / "p1.rec", Bytes{1, 2, 3, 4, 5});
}

// A failing exit code is recorded without stopping the test, so the caller still gets whatever was
// printed.
std::string Info(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  EXPECT_EQ(RunCpzinfo(args, out, err), 0) << err.str();
  return out.str();
}

TEST(BookRoundTrip, BuildDumpBuildGivesTheSameBytes) {
  for (const std::string storage : {"packed", "separate"}) {
    const fs::path dir = TempDir("rt-" + storage);
    MakeSource(dir / "src", storage);
    const BookFiles first = BuildBook(dir / "src");
    // Packed storage is a single file. Separate storage adds one for the messages and one for each
    // chapter: 1 + 1 + 3 = 5.
    EXPECT_EQ(first.size(), storage == "packed" ? 1u : 5u);
    WriteBookFiles(first, dir / "book");
    DumpBook(dir / "book", dir / "dump");
    // Building from the dump must give the same files as the first build, so the dump has to carry
    // everything that shapes the bytes.
    EXPECT_EQ(BuildBook(dir / "dump"), first) << storage;
    // {msg}1. is replaced by message 1, and the full stop that closes the number goes with it.
    EXPECT_EQ(Info({(dir / "book").string(), "--message", "2"}), "Capítulo Manual del lector\n");
    // A page comes out as the book's own bytes: 0xA0 is á in code page 437, 0xDD is the page mark
    // and line ends are CR LF. Messages come out as UTF-8.
    EXPECT_EQ(Info({(dir / "book").string(), "--page", "0"}), "P\xA0gina C\r\n\xDD\r\n");
    // Chapter messages are numbered on from the book's seven, so number 8 is the first one of
    // chapter 2.
    EXPECT_EQ(Info({(dir / "book").string(), "--message", "8", "--chapter", "2"}),
              "Primer mensaje del capítulo\n");
    const std::string json = Info({(dir / "book").string(), "--json"});
    for (const char* field :
         {"\"code\": \"15\"", "\"chapterCount\": 3", "\"lastPage\": 7",
          "\"chapterFirstPage\": [-2, 3, 5]", "\"cyclePages\": [1, 3]",
          "\"pictureChunkSizes\": [0, 5]", "\"compressed\": [true, false, true]",
          "\"messageCount\": 7", "\"indexRangeFirst\": 4", "\"indexRangeLast\": 5",
          "{\"firstPage\": 1, \"columns\": 2, \"titleMessage\": 3, \"scheme\": 1, "
          "\"background\": 1, \"textStyle\": 3, \"widthValue\": 536}"}) {
      EXPECT_NE(json.find(field), std::string::npos) << storage << ": " << field << "\n" << json;
    }
    // With separate storage the keys are reported as 0, although the manifest has the same keys
    // line.
    EXPECT_NE(
        json.find(storage == "packed" ? "\"keys\": [3, 17, 0, 250]" : "\"keys\": [0, 0, 0, 0]"),
        std::string::npos)
        << json;
  }
}

TEST(BookRoundTrip, ForeignStreamsAreKeptAndEditedTextIsEncodedAnew) {
  const fs::path dir = TempDir("stream");
  MakeSource(dir / "src", "packed");
  WriteBookFiles(BuildBook(dir / "src"), dir / "book");
  DumpBook(dir / "book", dir / "dump");
  // A stream another coder wrote: all literals, where our encoder would find a match.
  Bytes literals;
  const Bytes plain = {'A', 'A', 'A', 'A', 0xC9, 13, 10, 11};
  // One flag byte with all bits set announces eight literals, exactly the length of plain.
  literals.push_back(0xFF);
  literals.insert(literals.end(), plain.begin(), plain.end());
  WriteWholeFile(dir / "dump" / "raw" / "s.lzss", literals);
  std::string manifest = ReadTextFile(dir / "dump" / "book.txt");
  // 14 is the length of "chapters/3.txt". If the dumped manifest did not name that path, replace
  // would throw on the npos position.
  manifest.replace(manifest.find("chapters/3.txt"), 14, "chapters/3.txt stream raw/s.lzss");
  WriteTextFile(dir / "dump" / "book.txt", manifest);
  // The text must be what the stream expands to with chapter 3's key added, modulo 256: 'A' is 65,
  // and 65 + 250 - 256 = 59; 0xC9 is 201 and gives 195.
  WriteTextFile(dir / "dump" / "chapters" / "3.txt", "{59}{59}{59}{59}{195}{7}{4}{5}\n");
  WriteBookFiles(BuildBook(dir / "dump"), dir / "book2");
  DumpBook(dir / "book2", dir / "dump2");
  // The dump saves the stream beside the text because encoding the text afresh would give other
  // bytes.
  EXPECT_EQ(ReadWholeFile(dir / "dump2" / "raw" / "chapter-3.lzss"), literals);
  EXPECT_EQ(BuildBook(dir / "dump2"), BuildBook(dir / "dump"));
  // Edited, the text is compressed by our encoder and no stream is kept.
  WriteTextFile(dir / "dump2" / "chapters" / "3.txt", "otra cosa\n");
  WriteBookFiles(BuildBook(dir / "dump2"), dir / "book3");
  DumpBook(dir / "book3", dir / "dump3");
  EXPECT_FALSE(fs::exists(dir / "dump3" / "raw" / "chapter-3.lzss"));
  EXPECT_EQ(ReadTextFile(dir / "dump3" / "chapters" / "3.txt"), "otra cosa\n");
}

TEST(BookRoundTrip, PythonLzssStreamsExpandWithTheReadersDecoder) {
  std::string sample;
  for (int i = 0; i < 300; ++i) sample += "Capítulo " + std::to_string(i % 17) + " del manual. ";
  const Bytes input(sample.begin(), sample.end());
  const Bytes stream = test::RunPythonLzss("compress", input);
  // The spare 100 bytes keep the buffer's end from being what stops the decoder.
  Bytes out(input.size() + 100);
  // The length passed is one more than the stream holds, so that the last item is still decoded.
  const LzssResult full = LzssExpand(stream, stream.size() + 1, out);
  EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(full.produced)), input);
  // With the stored length alone the last item is lost: the reader's end rule.
  EXPECT_LT(LzssExpand(stream, stream.size(), out).produced, input.size());
}

TEST(BookRoundTrip, NumbersOutsideTheirRangeAreRefusedNamingTheOption) {
  // Page and message numbers are 16-bit in the reader: larger ones used to wrap to another.
  const std::vector<std::vector<std::string>> cases = {
      {"--page", "99999"},         {"--page", "-32769"},
      {"--message", "70000"},      {"--message", "-1"},
      {"--message", "0"},          {"--chapter", "-1"},
      {"--picture", "0", "p.png"}, {"--render", "40000", "p.png"}};
  // No book is made here: the refusal has to come from the arguments alone. The values lie just or
  // far outside the range; 70000, cut to 16 bits, would be message 4464.
  for (const auto& c : cases) {
    std::vector<std::string> args = {"book"};
    args.insert(args.end(), c.begin(), c.end());
    std::ostringstream out, err;
    EXPECT_EQ(RunCpzinfo(args, out, err), 2) << c[0] << " " << c[1];
    // rfind with position 0 matches only at the start, so this is a prefix test.
    EXPECT_EQ(err.str().rfind("cpzinfo: " + c[0] + " takes a number from ", 0), 0u) << err.str();
    EXPECT_EQ(out.str(), "");
  }
}

TEST(BookRoundTrip, ManifestErrorsNameFileAndLine) {
  struct Case {
    std::string line;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"chapter 2 0 plain c.txt", "book.txt:3: chapter 2 out of order: expected 1"},
      {"section firstPage=1 columns=0", "book.txt:3: section field 'titleMessage' is missing"},
      {"keys 70000", "book.txt:3: '70000' is not a word (-32768..65535)"},
      {"colour 3", "book.txt:3: unknown statement 'colour'"},
  };
  for (const Case& c : cases) {
    const fs::path dir = TempDir("manifest");
    WriteTextFile(dir / "book.txt", "code 15\nmessages m.txt\n" + c.line + "\n");
    WriteTextFile(dir / "m.txt", "{eof}\n");
    try {
      BuildBook(dir);
      ADD_FAILURE() << c.line;
    } catch (const AuthoringError& e) {
      const std::string what = e.what();
      // A substring is enough, since a directory may stand before book.txt in the message.
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
  }
}

}  // namespace
}  // namespace lector
