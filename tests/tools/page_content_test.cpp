// The page-content reading on small books: how lines join into paragraphs, what the line codes
// leave of a link, how the screen decides a display condition, and how a menu page cuts its
// entries.
#include <gtest/gtest.h>

#include "../markup.h"
#include "tools/page_content.h"
#include "tools_fixture.h"

namespace lector::test {
namespace {

// Builds a fresh reader for each call, so nothing set by one case can reach the next, and loads
// the source as the only page, which is then read as page 1.
std::string TextOf(graph::Adapter adapter, const std::string& source) {
  ToolsReader t(adapter);
  // The {msg}3. case takes its inserted text from here; the other sources don't use message 3.
  t.SetMessages({{3, "un mensaje"}});
  t.LoadPages({Markup(source)});
  return PagePlainText(t.reader, 1);
}

TEST(PageContent, LinesJoinIntoParagraphsAsTheReaderReadsThem) {
  const struct {
    const char* what;
    const char* source;
    const char* text;
  } cases[] = {
      {"a soft hyphen at a line's end joins the word", "una pala{shy}\nbra entera.",
       "una palabra entera.\n"},
      {"lines join with a space up to an empty line", "uno\ndos\n\ntres", "uno dos\n\ntres\n"},
      {"an indented line starts a paragraph", "uno\n  dos", "uno\n\ndos\n"},
      {"a link's number is left out, negative too", "ir a {link}-1 la portada{plain} ya",
       "ir a la portada ya\n"},
      {"a message is inserted, fillers read as spaces", "{msg}3.{filler}{indent}fin",
       "un mensaje fin\n"},
      {"a centre code after text is a character", "a{centre}b", "aûb\n"},
      {"a failing condition leaves its text and stop", "{if}9.visible. sigue", "visible. sigue\n"},
      {"a heading band is a block of its own", "antes\n{accent}e{heading}Título\ndespués",
       "antes\n\nTítulo\n\ndespués\n"},
  };
  // The expected texts show the form of the plain text: blocks are parted by an empty line and the
  // last one ends in a single newline, so "uno\n  dos" gives "uno\n\ndos\n".
  for (const auto& c : cases) EXPECT_EQ(TextOf(graph::Adapter::vga, c.source), c.text) << c.what;
}

TEST(PageContent, DisplayConditionsFollowTheScreen) {
  // The two conditions exclude each other on these screens. The phrase that fails goes together
  // with its stop, and the spaces around it close up: VGA reads "en color. fin", with one space,
  // and CGA starts directly at "en dos colores.".
  const char* source = "{if}0.en color. {if}1.en dos colores. fin";
  EXPECT_EQ(TextOf(graph::Adapter::vga, source), "en color. fin\n");
  EXPECT_EQ(TextOf(graph::Adapter::cga, source), "en dos colores. fin\n");
}

TEST(PageContent, AMenuPageMakesEachLinkLineAnEntry) {
  ToolsReader t(graph::Adapter::vga);
  t.LoadPages({Markup("Elija:\n{link}1 Uno{plain}\n{link}2 Dos{plain}\nfin{figure}i3.")});
  const PageContent c = ReadPageContent(t.reader, 1);
  // The 3 comes from {figure}i3. at the end of the page, a code that leaves no text behind: the
  // last block is just "fin".
  EXPECT_EQ(c.menuMode, 3);
  ASSERT_EQ(c.blocks.size(), 4u);
  EXPECT_EQ(c.blocks[0].kind, BlockKind::paragraph);
  EXPECT_EQ(c.blocks[1].kind, BlockKind::entry);
  // The link's number moves out of the text into the run's link field, and the closing {plain}
  // adds no empty run.
  ASSERT_EQ(c.blocks[2].runs.size(), 1u);
  EXPECT_EQ(c.blocks[2].runs[0].text, "Dos");
  EXPECT_EQ(c.blocks[2].runs[0].link, 2);
  EXPECT_EQ(BlockText(c.blocks[3]), "fin");
}

// Gives the picture numbers in block order, so a figure made of two pictures tests their order
// too; an empty result means the page has no picture block.
std::vector<int> PicturesOf(graph::Adapter adapter, const std::string& source) {
  ToolsReader t(adapter);
  t.LoadPages({Markup(source)});
  std::vector<int> pictures;
  for (const PageBlock& b : ReadPageContent(t.reader, 1).blocks)
    if (b.kind == BlockKind::picture) pictures.push_back(b.picture);
  return pictures;
}

// The pictures a page shows through its figures and title cards, as the screen chooses them.
TEST(PageContent, FiguresAndTitleCardsShowTheirPictures) {
  using graph::Adapter;
  EXPECT_EQ(PicturesOf(Adapter::vga, "{figure}10."), std::vector<int>{10});
  EXPECT_EQ(PicturesOf(Adapter::cga, "{figure}10."), std::vector<int>{11});
  EXPECT_EQ(PicturesOf(Adapter::vga, "{figure}20."), (std::vector<int>{6, 7}));
  EXPECT_EQ(PicturesOf(Adapter::vga, "{figure}n1."), std::vector<int>{22});
  EXPECT_EQ(PicturesOf(Adapter::ega, "{figure}n1."), std::vector<int>{23});
  EXPECT_EQ(PicturesOf(Adapter::vga, "{figure}n7."), std::vector<int>{});
  // A title card's picture 10 is the book's first picture.
  EXPECT_EQ(PicturesOf(Adapter::vga, "{titlecard}1,2,10,3,0,0,140,10,0."), std::vector<int>{1});
  // The third operand names the picture. Here 12 is taken as it stands, while 10 above became 1.
  EXPECT_EQ(PicturesOf(Adapter::vga, "{titlecard}1,2,12,3,0,0,140,10,0."), std::vector<int>{12});
}

// The DAC colours the text sets, which colour the page's pictures, count on VGA only.
TEST(PageContent, TheTextsDacColoursAreKeptOnVga) {
  for (const graph::Adapter adapter : {graph::Adapter::vga, graph::Adapter::ega}) {
    ToolsReader t(adapter);
    t.LoadPages({Markup("a{rgb}5,36,0,18.b{palette}5,32.c")});
    const PageContent c = ReadPageContent(t.reader, 1);
    ASSERT_EQ(c.dacColours.size(), adapter == graph::Adapter::vga ? 1u : 0u);
    // On EGA the list is empty, so the reads of its first element below must be skipped.
    if (c.dacColours.empty()) continue;
    // {rgb}5,36,0,18. reads as index, red, green, blue. The {palette} code after it adds no entry,
    // since the size is still 1.
    EXPECT_EQ(c.dacColours[0].index, 5);
    EXPECT_EQ(c.dacColours[0].red, 36);
    EXPECT_EQ(c.dacColours[0].green, 0);
    EXPECT_EQ(c.dacColours[0].blue, 18);
    // Neither colour code leaves text or splits the paragraph.
    EXPECT_EQ(BlockText(c.blocks.at(0)), "abc");
  }
}

TEST(PageContent, EmphasisRunsKeepTheirSpacesOutside) {
  // The space typed after "b" inside the italics leaves the run and merges with the one after
  // {plain}, so the next run is " c" with a single space.
  const std::vector<TextRun> runs = ReadMarkupRuns(Markup("a {italic}b {plain} c{bold}d{plain}"));
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "a ");
  EXPECT_TRUE(runs[1].emphasis);
  EXPECT_EQ(runs[1].text, "b");
  EXPECT_EQ(runs[2].text, " c");
  EXPECT_TRUE(runs[3].strong);
  EXPECT_EQ(runs[3].text, "d");
}

}  // namespace
}  // namespace lector::test
