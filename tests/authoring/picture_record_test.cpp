// Picture records made by the authoring tools: an image becomes the driver's image layout that
// GetImage gives for the same pixels, with its caption behind it, compressed for the reader;
// PNG pictures survive cpzbuild → cpzdump → cpzbuild, and records that are no picture, or that
// another coder compressed, stay stored as they are.
#include <gtest/gtest.h>

#include <sstream>

#include "authoring/authoring_error.h"
#include "authoring/book_build.h"
#include "authoring/book_dump.h"
#include "authoring/files.h"
#include "authoring/picture_codec.h"
#include "authoring/tool_commands.h"
#include "book/lzss.h"
#include "host/png_file.h"
#include "platform/graph/graph.h"
#include "python_lzss.h"

namespace lector {
namespace {

namespace fs = std::filesystem;

// Checks picture records from both sides: EncodePicture against the bytes the graphics driver
// itself gives for the same pixels, and whole books that carry pictures through build, dump and
// rebuild. Pattern makes the test images, WriteSource and Section the smallest manifest around
// them, and Expanded undoes the compression so that layouts can be compared. The book tests write
// all source files before BuildBook and dump only after WriteBookFiles.
fs::path TempDir(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / ("lector-picture-record-" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Colours are stored row by row, pixel (x, y) at y * width + x. At (3, 2) the sum is 21, giving
// colour 5 with four planes and 1 with one plane. The caption starts out absent.
PictureImage Pattern(int width, int height, int planes) {
  PictureImage image{width, height, planes, {}, std::nullopt};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.colours.push_back(static_cast<std::uint8_t>((x * 5 + y * 3) % (planes == 4 ? 16 : 2)));
  return image;
}

std::string Section(int firstPage) {
  return "section firstPage=" + std::to_string(firstPage) +
         " columns=0 titleMessage=1 scheme=0 background=100 textStyle=100 widthValue=60\n";
}

// A packed book with a one-message area and the manifest lines given.
void WriteSource(const fs::path& src, const std::string& lines) {
  // The lines are appended as they are, so each must end in its own line end, as those of Section
  // do.
  WriteTextFile(src / "book.txt", "code 15\nstorage packed\nmessages m.txt\n" + lines);
  WriteTextFile(src / "m.txt", "Manual\n{eof}\n");
}

Bytes Expanded(const Bytes& record) {
  // 65532 bytes is the largest picture accepted, so any valid record fits. The length is passed as
  // one more than the record's, or the decoder would drop the last item.
  Bytes out(65532);
  const LzssResult r = LzssExpand(record, record.size() + 1, out);
  out.resize(r.produced);
  return out;
}

TEST(PictureRecord, IsTheDriverImageOfThePixelsWithTheCaptionBehind) {
  const struct {
    graph::Adapter adapter;
    int planes;
  } screens[] = {{graph::Adapter::ega, 4}, {graph::Adapter::cga, 1}};
  for (const auto& s : screens) {
    graph::Graph g;
    g.adapter = s.adapter;
    // With Detect, InitGraph takes the driver from the adapter set above, which decides whether
    // GetImage gives four planes or one.
    int driver = graph::Detect, mode = 0;
    graph::InitGraph(g, driver, mode, "");
    // A width of 13 is not a multiple of 8, so each row ends inside a byte and the padding bits
    // are compared too.
    PictureImage image = Pattern(13, 6, s.planes);
    image.caption = "Faro de noche";
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        graph::PutPixel(g, x, y, image.colours[static_cast<std::size_t>(y * image.width + x)]);
    Bytes expected(graph::ImageSize(g, 0, 0, image.width - 1, image.height - 1));
    graph::GetImage(g, 0, 0, image.width - 1, image.height - 1, expected);
    // Caption characters are stored with all bits inverted, 'F' (0x46) as 0xB9, right behind the
    // image. The closing 13 is not inverted.
    for (const char c : *image.caption) expected.push_back(static_cast<std::uint8_t>(c ^ 0xFF));
    expected.push_back(13);
    const Bytes record = EncodePicture(image);
    EXPECT_EQ(Expanded(record), expected) << s.planes;
    const std::optional<PictureImage> back = DecodePicture(record);
    // ASSERT rather than EXPECT: the lines below dereference the optional.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->planes, s.planes);
    EXPECT_EQ(back->colours, image.colours);
    EXPECT_EQ(back->caption, image.caption);
  }
}

TEST(PictureRecord, RefusesWhatTheReaderCannotHold) {
  // A row takes 80 bytes in each of four planes, so 205 rows need 80 * 4 * 205 = 65600 bytes; 204
  // rows would need 65280 and a short header.
  EXPECT_THROW(EncodePicture(Pattern(640, 205, 4)), AuthoringError);  // more than 65532 bytes
  PictureImage captioned = Pattern(8, 8, 1);
  captioned.caption = std::string(81, 'a');
  EXPECT_THROW(EncodePicture(captioned), AuthoringError);
  captioned.caption = "\xF2";  // stored as 13, which ends a caption
  EXPECT_THROW(EncodePicture(captioned), AuthoringError);
  // The flag byte 0xFF announces literals: 7 and 7 are width and height less one, so an 8x8 image
  // is promised but only one byte of pixels follows.
  EXPECT_FALSE(DecodePicture(Bytes{0xFF, 7, 0, 7, 0, 1}));  // rows missing
}

TEST(PictureRecord, PngPicturesSurviveBuildDumpBuild) {
  const fs::path dir = TempDir("round-trip");
  const fs::path src = dir / "src";
  // The three pictures cover the cases: four planes with a caption, one plane without, and a raw
  // record.
  WriteSource(src, "chapter 1 -2 compressed c1.txt\n" + Section(0) + Section(0) + Section(0) +
                       Section(1) +
                       "picture 1 a.png caption a.txt\npicture 2 b.png\npicture 3 c.rec\n");
  WriteTextFile(src / "c1.txt", "A\n{page}\nB\n{page}\nC\n{page}\nD\n{page}\n{hidden}\n{end}\n");
  WritePicturePng((src / "a.png").string(), Pattern(30, 9, 4));
  WritePicturePng((src / "b.png").string(), Pattern(17, 4, 1));
  WriteTextFile(src / "a.txt", "El faro, de noche\n");
  WriteWholeFile(src / "c.rec", Bytes{1, 2, 3});
  const BookFiles first = BuildBook(src);
  WriteBookFiles(first, dir / "book");
  DumpBook(dir / "book", dir / "dump");
  // Equality shows that the dumped PNG and caption encode to the very record they came from.
  EXPECT_EQ(BuildBook(dir / "dump"), first);
  const std::string manifest = ReadTextFile(dir / "dump" / "book.txt");
  EXPECT_NE(manifest.find("picture 1 pictures/1.png caption pictures/1.txt\n"), std::string::npos);
  EXPECT_NE(manifest.find("picture 2 pictures/2.png\n"), std::string::npos);
  // Three bytes cannot hold even the image header, so the record is dumped raw and not as a PNG.
  EXPECT_NE(manifest.find("picture 3 pictures/3.rec\n"), std::string::npos) << manifest;

  PictureImage captioned = Pattern(30, 9, 4);
  // The line end of a.txt is not part of the caption. The caption counts towards the record size
  // expected below.
  captioned.caption = "El faro, de noche";
  const std::vector<std::string> args = {(dir / "book").string(), "--picture", "1",
                                         (dir / "1.png").string()};
  std::ostringstream out, err;
  EXPECT_EQ(RunCpzinfo(args, out, err), 0) << err.str();
  EXPECT_EQ(out.str(), "picture 1: 30x9, four planes, record " +
                           std::to_string(EncodePicture(captioned).size()) +
                           " bytes, caption \"El faro, de noche\"\n");
  EXPECT_EQ(ReadPicturePng((dir / "1.png").string()).colours, Pattern(30, 9, 4).colours);
}

TEST(PictureRecord, PicturesAnotherCoderCompressedStayStoredAsTheyAre) {
  const fs::path dir = TempDir("foreign");
  const fs::path src = dir / "src";
  WriteSource(src, "picture 1 p.rec\n" + Section(0));
  // The reference coder's stream of a picture, as a book built with it holds.
  const Bytes ours = EncodePicture(Pattern(64, 40, 4));
  const Bytes reference = test::RunPythonLzss("compress", Expanded(ours));
  // If both coders gave the same stream, the test would prove nothing about keeping a foreign one.
  ASSERT_NE(reference, ours);
  WriteWholeFile(src / "p.rec", reference);
  const BookFiles first = BuildBook(src);
  WriteBookFiles(first, dir / "book");
  DumpBook(dir / "book", dir / "dump");
  EXPECT_EQ(BuildBook(dir / "dump"), first);
  // A PNG would be compressed anew on the next build and lose these bytes, so the dump keeps the
  // record itself although it is a valid picture.
  EXPECT_EQ(ReadWholeFile(dir / "dump" / "pictures" / "1.rec"), reference);
}

TEST(PictureRecord, OnlyIndexedPngsBecomePictures) {
  const fs::path dir = TempDir("rgb");
  host::RgbImage rgb;
  rgb.width = 2;
  rgb.height = 2;
  // Three bytes for each of 2 * 2 pixels. Such an image has no colour indexes to take over.
  rgb.rgb.assign(12, 0x80);
  ASSERT_TRUE(host::WritePng(dir / "rgb.png", rgb));
  EXPECT_THROW(ReadPicturePng((dir / "rgb.png").string()), AuthoringError);
  EXPECT_THROW(ReadPicturePng((dir / "missing.png").string()), AuthoringError);
}

}  // namespace
}  // namespace lector
