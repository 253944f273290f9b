// The page-level codes: each consumes exactly its operands, so the text after it reads on; and
// the boxes they draw.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "../markup.h"
#include "page_fixture.h"
#include "render/page_geometry.h"
#include "render/page_renderer.h"
#include "render/text_styles.h"

namespace lector::test {
namespace {

// Renders small pages in memory on a VGA machine and reads back what they left, either in the link
// table or in the pixels. The first test puts each code between a letter and a link to page 5. The
// link is entered with its target only if the code stopped reading at the right character. The
// other tests look at box edges, inverted areas and column positions. Each page goes through
// LoadPages before RenderPage draws it, and settings a test depends on, such as the text style or
// the enlarged view, are made before the render.
struct CodeCase {
  const char* name;
  std::string code;
};

// The picture file that the title card's picture 3 comes from: a record of one pixel, stored as
// literals, in a book directory of its own.
struct TitleCardPicture {
  // The random suffix keeps two test processes from sharing a directory, which the destructor of
  // one would delete under the other.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("lector-codes-" + std::to_string(std::random_device{}()));

  explicit TitleCardPicture(Reader& reader) {
    const std::string record = {'\xff', 0, 0, 0, 0, 0, 0, 0, 0, '\xff', 0, 0};
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so the file is closed and its bytes written out at the end of
    // this statement, before a page reads it. The length is given because the record holds zero
    // bytes.
    std::ofstream(dir / "pic.dat", std::ios::binary).write(record.data(), 12);
    reader.machine.dos.bookDirectory = dir;
    reader.state.programDirectory = "C:\\";
    BookDirectory& d = reader.directory;
    d.storageMode = 0;
    d.bookCode = "pic.dat";
    d.pictureChunkCount = 4;
    // Entry 4 must equal the 12 bytes written above; change both together.
    d.pictureChunkSizeTable[4] = 12;
  }
  ~TitleCardPicture() {
    // With an error code remove_all reports a failure instead of throwing, and an exception
    // leaving a destructor would end the test program.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

TEST(PageCodes, EachCodeConsumesItsOperandsAndTheTextReadsOnAfterIt) {
  const CodeCase cases[] = {
      {"condition that fails", Markup("{if}0.")},
      {"condition that holds swallows a sentence", Markup("{if}1.oculto.")},
      {"box mark", Markup("{box}a")},
      {"page figure", Markup("{figure}b3.")},
      {"picture box by number, the placeholder", Markup("{picturebox}c0,302,1,7,0,4.")},
      {"picture box by name at no place, which opens nothing",
       Markup("{picturebox}x0,2,1,7,0,DIBUJO.")},
      {"picture for two-colour screens, skipped on VGA",
       Markup("{picture}-100,-50,0,0,0,0,0,0,15,0,2,0,0,2,0,3,0.")},
      {"VGA palette", Markup("{rgb}1,63,0,0.")},
      {"EGA palette", Markup("{palette}1,4.")},
      {"column settings", Markup("{columns}3,0.")},
      {"rectangle", Markup("{frame}0,0,-10,-10,10,10,4.")},
      {"bar", Markup("{frame}0,1,-10,-10,10,10,1,4.")},
      {"framed box", Markup("{frame}0,2,-10,-10,10,10,1,4,2.")},
      {"3D frame", Markup("{frame}0,3,-10,-10,10,10,1,7,15,8,7.")},
      {"ring frame", Markup("{frame}0,6,-10,-10,10,10,160.")},
      {"frame that draws nothing", Markup("{frame}0,7,-10,-10,10,10,3.")},
      {"enlarged-view rectangle", Markup("{frame}0,9,-10,-10,10,10,4,1.")},
      {"title card", Markup("{titlecard}1,2,3,4,5,6,7,8,9.")},
      {"hidden block", Markup("{hidden}oculto{end}")},
      {"positioned text", Markup("{at}0,0,0,10,0,10,0,texto{/at} ")},
      {"vertical scale", Markup("{yscale1}{yscale}")},
  };
  for (const CodeCase& c : cases) {
    // A new reader for each case, so that a palette, column setting or scale left by one code
    // cannot reach the next.
    PageReader p(graph::Adapter::vga, graph::VGAHi);
    const TitleCardPicture picture(p.reader);
    SelectTextStyle(p.reader, 0);
    p.LoadPages({"a" + c.code + Markup("{link}5 X{plain}\n")});
    RenderPage(p.reader, 1, 64, 0, 1);
    // Entries count from 1 and next is the first free one, so 2 means that exactly one link was
    // entered.
    EXPECT_EQ(p.reader.render.links.next, 2) << c.name;
    EXPECT_EQ(p.reader.render.links.target[1], 5) << c.name;
    // Checked after every code, though it matters most for the last case, whose pair of scale
    // codes must leave the scale as it was.
    EXPECT_EQ(p.reader.screen.yScale, 479 / 349.0) << c.name;
  }
}

TEST(PageCodes, BoxesHideInTheEnlargedViewByQuarter) {
  PageReader p(graph::Adapter::vga, graph::VGAHi);
  RenderState& r = p.reader.render;
  // A two-column page in the enlarged view on quarter 3: boxes of quarters 0 and 3 show, those
  // of quarter 1 and 5 do not, and the rectangles of kind 9 show whatever their quarter.
  const struct {
    // The first operand is the quarter, the second the kind of frame.
    std::string frame;
    bool drawn;
  } cases[] = {
      {Markup("{frame}0,0,-10,-10,10,10,4."), true},
      {Markup("{frame}3,0,-10,-10,10,10,4."), true},
      {Markup("{frame}1,0,-10,-10,10,10,4."), false},
      {Markup("{frame}5,0,-10,-10,10,10,4."), false},
      {Markup("{frame}1,9,-10,-10,10,10,4,0."), true},
  };
  for (const auto& c : cases) {
    // All cases share one reader, so a frame left from the case before would pass for this one's.
    p.Clear();
    r.focusMode = true;
    r.focusColumn = 2;
    r.focusLine = 1;
    p.LoadPages({c.frame + "\r\n"});
    RenderPage(p.reader, 1, 32, 0, 2);
    // The frame runs from 10 left of the centre to 10 right of it, so this pixel lies on its left
    // side, halfway down, where colour 4 shows only if the frame was drawn.
    EXPECT_EQ(p.Pixel(p.reader.screen.centreX - 10, p.reader.screen.centreY) == 4, c.drawn)
        << c.frame;
  }
}

TEST(PageCodes, InvertedBoxMarkXorsTheBoxInTheAccentColour) {
  PageReader p(graph::Adapter::vga, graph::VGAHi);
  SelectTextStyle(p.reader, 0);
  p.reader.text.accentColour = 5;
  // The ground must not be 0: there XOR with 5 gives 5, the same as plain drawing. On 7 it gives
  // 2.
  p.Clear(7);
  p.LoadPages({Markup("{box}a\n{lf}{lf}{box}s\n")});
  RenderPage(p.reader, 1, 64, 0, 1);
  const RenderState& r = p.reader.render;
  const int x0 = p.reader.screen.centreX;
  const int y = r.textTop + p.reader.screen.lineHeight;
  EXPECT_EQ(p.Pixel(x0, y), 7 ^ 5);
  // The last inverted column is one past half the line width, and the next keeps the ground
  // colour. With a lineWidth of 512 these are 257 and 258 pixels right of the centre.
  EXPECT_EQ(p.Pixel(x0 + r.lineWidth / 2 + 1, y), 7 ^ 5);
  EXPECT_EQ(p.Pixel(x0 + r.lineWidth / 2 + 2, y), 7);
  // If XOR mode stayed on, whatever is drawn next would be inverted too.
  EXPECT_EQ(p.g().writeMode, graph::CopyPut);
}

TEST(PageCodes, ColumnSettingsChangeTheWidthAndTheColumn) {
  PageReader p(graph::Adapter::vga, graph::VGAHi);
  SelectTextStyle(p.reader, 0);
  const RenderState& r = p.reader.render;
  // The first setting gives a width of 40 characters, the second a left edge 100 pixels left of
  // the centre. The link after each one records the column it produced.
  p.LoadPages({Markup("{columns}2,40.{link}5 X{plain}\n{columns}5,-100.{link}6 Y{plain}\n")});
  RenderPage(p.reader, 1, 64, 0, 1);
  EXPECT_EQ(r.links.left[1], ColumnX(p.reader, 40 * 8, 1, 1));
  EXPECT_EQ(r.links.left[2], p.reader.screen.centreX - 100);
  // Still 40 characters of 8 pixels, so the second setting moved the column without touching the
  // width.
  EXPECT_EQ(r.lineWidth, 40 * 8);
}

}  // namespace
}  // namespace lector::test
