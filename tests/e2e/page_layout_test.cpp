// Every page of the demo book on every screen, as a render shows it, with the graphics
// library's ink log of the text drawn on it: no two runs of text that lie over each other
// share a pixel row (so consecutive lines, their underlines and search-hit marks keep to their
// own rows, and no text runs into the title strip or the toolbar, nor across their edges), and
// the ink of every text whose box was measured for it lies inside that box.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "authoring/page_render.h"
#include "platform/graph/ink_log.h"
#include "run_lector.h"

namespace lector::e2e {
namespace {

namespace fs = std::filesystem;

struct Screen {
  std::string name;
  std::vector<std::string> options;  // lector's
};

void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.name;
}

std::string Describe(const graph::InkBox& b) {
  std::ostringstream s;
  s << b.x1 << "," << b.y1 << " - " << b.x2 << "," << b.y2;
  return s.str();
}

bool Across(int a1, int a2, int b1, int b2) {
  return a1 <= b2 && b1 <= a2;
}

// What is wrong with the page's text on a screen `height` rows high, one line per fault.
std::vector<std::string> LayoutFaults(const graph::InkLog& log, int height) {
  std::vector<std::string> faults;
  const std::vector<graph::InkBox>& ink = log.ink;
  // The title strip and the toolbar: no text reaches across their inner edges.
  const int bar = height > 201 ? 16 : 9;
  for (const graph::InkBox& b : ink)
    for (const int edge : {bar, height - 1 - bar})
      if (!b.empty() && b.y1 < edge && b.y2 >= edge)
        faults.push_back("text " + Describe(b) + " reaches across the edge of a strip at row " +
                         std::to_string(edge));
  for (std::size_t i = 0; i < ink.size(); ++i)
    for (std::size_t j = i + 1; j < ink.size(); ++j) {
      const graph::InkBox &a = ink[i], &b = ink[j];
      if (a.empty() || b.empty()) continue;
      if (Across(a.x1, a.x2, b.x1, b.x2) && Across(a.y1, a.y2, b.y1, b.y2))
        faults.push_back("text " + Describe(a) + " and text " + Describe(b) + " share rows");
    }
  for (const graph::MeasuredBox& m : log.boxes) {
    const auto r = static_cast<std::size_t>(m.run);
    if (r == 0 || r > ink.size() || ink[r - 1].empty()) continue;
    const graph::InkBox& t = ink[r - 1];
    if (t.x1 < m.box.x1 || t.x2 > m.box.x2 || t.y1 < m.box.y1 || t.y2 > m.box.y2)
      faults.push_back("text " + Describe(t) + " outside its box " + Describe(m.box));
  }
  return faults;
}

class PageLayoutTest : public testing::TestWithParam<Screen> {};

TEST_P(PageLayoutTest, TextKeepsToItsRowsAndItsBoxes) {
  const Screen& screen = GetParam();
  const fs::path book = WholeDemoBook("page_layout_" + screen.name);
  std::string error;
  const std::optional<host::HostOptions> options = RenderOptions(book, screen.options, error);
  ASSERT_TRUE(options) << error;
  for (const std::int16_t page : RenderablePages(*options)) {
    graph::InkLog log;
    const host::RgbImage shown = RenderPage({*options, page, std::nullopt, &log});
    EXPECT_FALSE(log.ink.empty()) << "page " << page << " draws no text";
    for (const std::string& fault : LayoutFaults(log, shown.height))
      ADD_FAILURE() << screen.name << " page " << page << ": " << fault;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, PageLayoutTest,
                         testing::Values(Screen{"vga", {}}, Screen{"vga_high", {"/V"}},
                                         Screen{"ega", {"--adapter", "ega"}},
                                         Screen{"cga", {"--adapter", "cga"}},
                                         Screen{"hercules", {"--adapter", "hercules"}}),
                         [](const testing::TestParamInfo<Screen>& p) { return p.param.name; });

}  // namespace
}  // namespace lector::e2e
