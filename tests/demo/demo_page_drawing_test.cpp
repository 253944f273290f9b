// Every page of the demo book drawn on each screen the reader runs on, at the period speed with
// the ink log on and a key typed whenever a page waits for one, pinned by three figures per screen:
// a digest of the pixels of every page, a digest of every page's ink log, and the machine time all
// the drawing charged. Drawing code may be rewritten freely as long as these stay; when the demo
// book or the look of a page changes on purpose, run `test_demo --gtest_filter='DemoPageDrawing.*'`
// and copy the figures it reports.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <span>
#include <string>

#include "book/chapter.h"
#include "book/messages.h"
#include "platform/console/console.h"
#include "reader/reader.h"
#include "shell/draw_page.h"
#include "shell/reader_screen.h"

namespace lector {
namespace {

// FNV-1a, 64 bits, fed one value at a time.
struct Digest {
  std::uint64_t value = 0xcbf29ce484222325u;
  void Add(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      value ^= (v >> (8 * i)) & 0xFF;
      value *= 0x100000001b3u;
    }
  }
  void Add(std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t b : bytes) {
      value ^= b;
      value *= 0x100000001b3u;
    }
  }
};

void AddBox(Digest& d, const graph::InkBox& b) {
  for (const int v : {b.x1, b.y1, b.x2, b.y2}) d.Add(static_cast<std::uint64_t>(v));
}

// Types a space at every input wait, so that figures that start on a key go on; the clock of
// day is machine time.
class TypingHost : public HostPort {
 public:
  void Idle(Machine& m, IdleKind kind) override {
    if (kind == IdleKind::input) console::PushKey(m.console, *console::KeyByName("Space"));
  }
  HostTime Clock(const Machine& m) const override { return {.nsOfDay = m.timing.now}; }
};

struct ScreenFigures {
  std::uint64_t pixels;
  std::uint64_t ink;
  std::int64_t chargedNs;
  bool operator==(const ScreenFigures&) const = default;
};

struct Screen {
  const char* name;
  graph::Adapter adapter;
  int mode;
  ScreenFigures expected;
};

ScreenFigures DrawEveryPage(graph::Adapter adapter, int mode) {
  Machine machine;
  TypingHost host;
  machine.host = &host;
  Reader reader(machine);
  machine.dos.bookDirectory = LECTOR_DEMO_BOOK;
  reader.state.programDirectory = "C:\\";
  EnterReaderScreen(reader, adapter, mode);
  LoadBookDirectory(reader);
  LoadMessageArea(reader);
  graph::Graph& g = machine.graph;
  g.inkLog.on = true;
  Digest pixels, ink;
  std::int64_t charged = 0;
  for (int page = -2; page <= reader.directory.lastPage; ++page) {
    graph::ClearInkLog(g);
    const std::int64_t start = machine.timing.now;
    reader.state.currentPage = static_cast<std::int16_t>(page);
    ShowPage(reader, static_cast<std::int16_t>(page));
    charged += machine.timing.now - start;
    pixels.Add(g.pixels);
    for (const graph::InkBox& b : g.inkLog.ink) AddBox(ink, b);
    for (const graph::MeasuredBox& m : g.inkLog.boxes) {
      ink.Add(static_cast<std::uint64_t>(m.run));
      AddBox(ink, m.box);
    }
  }
  return {pixels.value, ink.value, charged};
}

std::string Shown(const ScreenFigures& f) {
  char text[80];
  std::snprintf(text, sizeof text, "{0x%016llxu, 0x%016llxu, %lld}",
                static_cast<unsigned long long>(f.pixels), static_cast<unsigned long long>(f.ink),
                static_cast<long long>(f.chargedNs));
  return text;
}

void PrintTo(const Screen& s, std::ostream* os) {
  *os << s.name;
}

// The pages drawn on each screen: its name, adapter and mode (−1: the one detected), and the
// figures.
constexpr Screen kScreens[] = {
    {"vga",
     graph::Adapter::vga,
     graph::VGAMed,
     {0xe9d0cb404d57d954u, 0xd61e4fc9da7b889au, 1422754740}},
    {"vga_high",
     graph::Adapter::vga,
     graph::VGAHi,
     {0x3e39a7cccefdaaaau, 0xf93d2ec19b28a4c4u, 1611421860}},
    {"ega",
     graph::Adapter::ega,
     graph::EGAHi,
     {0xeb17adea4bde0aeau, 0x7c819f8b456419ceu, 1490129740}},
    {"ega_low",
     graph::Adapter::ega,
     graph::EGALo,
     {0xe9d7b008b96455f9u, 0x58097b768cad74fau, 1149611980}},
    {"cga", graph::Adapter::cga, -1, {0xebfe4497b38b183eu, 0x486afdffdca40183u, 1014669540}},
    {"hercules",
     graph::Adapter::hercules,
     -1,
     {0xd6728ccc847fe4b4u, 0xcaf21fdb3fa0f1bdu, 1319142600}},
    {"pc3270", graph::Adapter::pc3270, -1, {0x71de301d8f50976au, 0xb81123615caa3b69u, 1423861780}},
};

class DemoPageDrawing : public testing::TestWithParam<Screen> {};

TEST_P(DemoPageDrawing, DrawsEveryPageWithTheSamePixelsInkAndCost) {
  const Screen& s = GetParam();
  const ScreenFigures got = DrawEveryPage(s.adapter, s.mode);
  EXPECT_EQ(got, s.expected) << s.name << " now gives " << Shown(got);
}

INSTANTIATE_TEST_SUITE_P(Screens, DemoPageDrawing, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& p) {
                           return std::string(p.param.name);
                         });

}  // namespace
}  // namespace lector
