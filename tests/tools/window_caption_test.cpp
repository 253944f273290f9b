// The caption the reader gives its window: the book's title and the label of the page's
// title strip, in UTF-8.
#include <gtest/gtest.h>

#include "render/page_title.h"
#include "tools_fixture.h"

namespace lector::test {
namespace {

TEST(WindowCaption, FollowsTheBookAndThePageLabel) {
  ToolsReader t(graph::Adapter::vga);
  t.SetMessages({{1, "Lector 15"}, {24, "Inicio"}, {25, "P\xa0g. "}, {26, "Acerca de"}});
  const struct {
    std::int16_t page;
    std::string caption;
  } cases[] = {{5, "Lector 15 \u2014 P\u00e1g. 5"},
               {0, "Lector 15 \u2014 Inicio"},
               {-1, "Lector 15 \u2014 Inicio"},
               {-2, "Lector 15 \u2014 Acerca de"},
               {1000, "Lector 15"}};
  for (const auto& c : cases) {
    t.reader.state.currentPage = c.page;
    DrawPageTitle(t.reader, "T\xa1tulo");
    EXPECT_EQ(t.machine.caption, c.caption) << c.page;
  }
}

}  // namespace
}  // namespace lector::test
