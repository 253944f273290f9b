// The page-content reading on small books: how lines join into paragraphs, what the line codes
// leave of a link, how the screen decides a display condition, and how a menu page cuts its
// entries.
#include <gtest/gtest.h>

#include "../markup.h"
#include "tools/page_content.h"
#include "tools_fixture.h"

namespace lector::test {
namespace {

std::string TextOf(graph::Adapter adapter, const std::string& source) {
  ToolsReader t(adapter);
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
  for (const auto& c : cases) EXPECT_EQ(TextOf(graph::Adapter::vga, c.source), c.text) << c.what;
}

TEST(PageContent, DisplayConditionsFollowTheScreen) {
  const char* source = "{if}0.en color. {if}1.en dos colores. fin";
  EXPECT_EQ(TextOf(graph::Adapter::vga, source), "en color. fin\n");
  EXPECT_EQ(TextOf(graph::Adapter::cga, source), "en dos colores. fin\n");
}

TEST(PageContent, AMenuPageMakesEachLinkLineAnEntry) {
  ToolsReader t(graph::Adapter::vga);
  t.LoadPages({Markup("Elija:\n{link}1 Uno{plain}\n{link}2 Dos{plain}\nfin{figure}i3.")});
  const PageContent c = ReadPageContent(t.reader, 1);
  EXPECT_EQ(c.menuMode, 3);
  ASSERT_EQ(c.blocks.size(), 4u);
  EXPECT_EQ(c.blocks[0].kind, BlockKind::paragraph);
  EXPECT_EQ(c.blocks[1].kind, BlockKind::entry);
  ASSERT_EQ(c.blocks[2].runs.size(), 1u);
  EXPECT_EQ(c.blocks[2].runs[0].text, "Dos");
  EXPECT_EQ(c.blocks[2].runs[0].link, 2);
  EXPECT_EQ(BlockText(c.blocks[3]), "fin");
}

TEST(PageContent, EmphasisRunsKeepTheirSpacesOutside) {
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
