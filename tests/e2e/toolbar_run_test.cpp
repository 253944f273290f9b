// The toolbar and the pointer seen from the user's side: lector headless on the demo book, clicked
// and moved by scripts, checked through its state files and its snapshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "host/png_file.h"
#include "run_lector.h"
#include "snapshot_image.h"

namespace lector::e2e {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxX = 639, kMaxY = 349;  // VGA and EGA at 640 × 350
constexpr int kStripY = kMaxY - 4;       // a y on the toolbar strip

// The 16 toolbar boundaries a state file lists, 1-based.
std::vector<int> Bounds(const std::string& state) {
  std::vector<int> t{0};
  const std::string key = "\"toolbarBounds\": [";
  std::size_t at = state.find(key);
  if (at == std::string::npos) return t;
  at += key.size();
  while (at < state.size() && state[at] != ']') {
    std::size_t used = 0;
    t.push_back(std::stoi(state.substr(at), &used));
    at += used;
    while (at < state.size() && (state[at] == ',' || state[at] == ' ')) ++at;
  }
  return t;
}

struct ToolbarLayout {
  std::vector<int> collapsed, expanded;
  int CollapsedBox(std::size_t b) const { return (collapsed[b + 1] + collapsed[b + 2]) / 2; }
  int ExpandedBox(std::size_t b) const { return (expanded[b + 1] + expanded[b + 2]) / 2; }
};

// The boundaries of both states, from a run that expands the toolbar on page 1.
ToolbarLayout Layout(const std::string& adapter) {
  const auto dir = DemoBookDir("layout_" + adapter);
  RunLector(dir, "--script script.txt --speed max --adapter " + adapter,
            Paced("key Enter\nkey Home\nstate c.json\nkey +\nstate e.json\n"));
  return {Bounds(ReadFile(dir / "c.json")), Bounds(ReadFile(dir / "e.json"))};
}

std::string Click(int x, const char* button = "left") {
  return "click " + std::to_string(x) + " " + std::to_string(kStripY) + " " + button +
         "\nwait 1000\n";
}

// A press held for a while, then let go.
std::string Hold(int x) {
  const std::string at = std::to_string(x) + " " + std::to_string(kStripY);
  return "press " + at + "\nwait 300\nrelease " + at + "\n";
}

struct Step {
  std::string script;  // the events, then the state file n.json
  std::vector<std::string> expect;
};

// Runs the steps after the start (title screen, then the prompts of the script prefix) and
// checks each step's state file.
void RunSteps(const std::string& name, const std::string& args, const std::string& prefix,
              const std::vector<Step>& steps, const std::string& suffix) {
  const auto dir = DemoBookDir(name);
  std::string script = prefix;
  for (std::size_t i = 0; i < steps.size(); ++i)
    script += steps[i].script + "state " + std::to_string(i) + ".json\n";
  const RunResult r = RunLector(dir, "--script script.txt --speed max " + args, script + suffix);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const std::string state = ReadFile(dir / (std::to_string(i) + ".json"));
    for (const std::string& member : steps[i].expect)
      EXPECT_TRUE(Has(state, member)) << "step " << i << ": " << steps[i].script << member;
  }
}

TEST(ToolbarRunTest, TheCollapsedBoxesGiveTheirCommands) {
  const ToolbarLayout t = Layout("ega");
  ASSERT_EQ(t.collapsed.size(), 17u);
  const auto box = [&](std::size_t b, const char* button = "left") {
    return Click(t.CollapsedBox(b), button);
  };
  // From page 5; EGA, so that F switches the colours rather than opening the VGA colour editor.
  RunSteps("collapsed", "--adapter ega", Paced("key Enter\nkey 5\nkey Enter\n"),
           {
               {box(8), {Field("bookmarkPage", 5)}},
               {box(13, "right"), {Field("currentPage", 6)}},
               {box(9), {Field("currentPage", 5)}},
               {box(13), {Field("currentPage", 4)}},
               {box(7), {Field("currentPage", 1)}},
               {box(10) + Paced("key 7\nkey Enter\n"), {Field("currentPage", 7)}},
               {box(4), {Field("paperColour", 8), Field("inkColour", 11)}},
               {box(5), {"\"focusMode\": true"}},
               {box(5), {"\"focusMode\": false"}},
               {box(3), {Field("menuMode", 20)}},
               {Paced("key Esc\n") + box(2), {Field("currentPage", -2)}},
               {Paced("key X\n"), {Field("currentPage", 7)}},
               // The about page waits for the press that opened it to be let go.
               {Hold(t.CollapsedBox(2)), {Field("currentPage", -2)}},
               {"key X\n", {Field("currentPage", 7)}},
               {box(12), {"\"textMode\": true"}},
               {Paced("key Space\n"), {"\"textMode\": false", Field("currentPage", 7)}},
               {box(1), {"\"leaveRequested\": true"}},
           },
           "key Esc\n");
}

TEST(ToolbarRunTest, TheExpandedBoxesGiveTheirCommands) {
  const ToolbarLayout t = Layout("vga");
  ASSERT_EQ(t.expanded.size(), 17u);
  const std::string expand = Click(t.CollapsedBox(0));
  const auto box = [&](std::size_t b) { return expand + Click(t.ExpandedBox(b)); };
  const std::string zoom = Click(t.CollapsedBox(5));
  const std::string expanded = Field("toolbarDrawnState", 104);
  RunSteps(
      "expanded", "", Paced("key Enter\nkey 5\nkey Enter\nkey S\n"),
      {
          {expand, {expanded}},
          {Click(t.ExpandedBox(7)), {Field("pointerStyle", 1), expanded}},
          {Click(t.ExpandedBox(1)), {Field("bookmarkPage", -100), expanded}},
          {Click(t.ExpandedBox(4)), {Field("currentPage", 71), Field("toolbarDrawnState", 91)}},
          {box(3), {Field("currentPage", 1)}},
          {expand + Click(kMaxX - 5, "right"), {Field("currentPage", 2)}},
          {expand + Click(kMaxX - 14), {Field("currentPage", 1)}},
          {zoom + box(5) + Paced("key Esc\n"), {"\"focusMode\": false"}},
          {zoom + box(6), {"\"focusMode\": false"}},
          {box(0), {Field("toolbarDrawnState", 91)}},
          {box(2), {Field("currentPage", 0)}},
          {box(8), {Field("currentPage", 0), expanded}},
      },
      Paced("key Esc\nkey Esc\n"));
}

TEST(ToolbarRunTest, ThePlusBoxTwiceExpandsAndCollapsesWithoutRedrawingThePage) {
  const ToolbarLayout t = Layout("vga");
  const int plus = t.CollapsedBox(0);
  const auto dir = DemoBookDir("plus_twice");
  // S marks page 5 without drawing it again, so the bookmark's star stays off the title strip
  // until the page is drawn anew.
  const std::string click =
      "click " + std::to_string(plus) + " " + std::to_string(kStripY) + "\nwait 1000\n";
  const RunResult r =
      RunLector(dir, "--script script.txt --speed max",
                Paced("key Enter\nkey 5\nkey Enter\nkey S\n") + "move " + std::to_string(plus) +
                    " " + std::to_string(kStripY) + "\nwait 100\nsnap before.png\n" + click +
                    "snap expanded.png\n" + click + "snap after.png\n" +
                    Paced("key PgDn\nkey PgUp\nsnap redrawn.png\nkey Esc\nkey Esc\n"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const Image before = ReadPng(dir / "before.png"), expanded = ReadPng(dir / "expanded.png"),
              after = ReadPng(dir / "after.png"), redrawn = ReadPng(dir / "redrawn.png");
  ASSERT_EQ(before.width, 640);
  EXPECT_TRUE(after == before);
  const Box changed = Difference(before, expanded);
  ASSERT_FALSE(changed.Empty());
  EXPECT_GT(changed.y1, kMaxY - 16);
  // Drawn anew, the page shows the star on its title strip.
  EXPECT_FALSE(Difference(before, redrawn, 0, 0, kMaxX, 15).Empty());
}

TEST(ToolbarRunTest, ThePointerKeepsEightPixelsFromTheSidesAndTenFromTheTop) {
  const auto dir = DemoBookDir("pointer_edges");
  const RunResult r = RunLector(dir, "--script script.txt --speed max",
                                Paced("key Enter\nkey Home\n") +
                                    "move 320 200\nwait 100\nsnap away.png\n"
                                    "move 0 0\nwait 100\nsnap corner.png\nstate corner.json\n"
                                    "move 639 5\nwait 100\nstate right.json\n" +
                                    Paced("key Esc\nkey Esc\n"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string corner = ReadFile(dir / "corner.json"), right = ReadFile(dir / "right.json");
  EXPECT_TRUE(Has(corner, Field("pointerX", 8)) && Has(corner, Field("pointerY", 10))) << corner;
  EXPECT_TRUE(Has(right, Field("pointerX", 631)) && Has(right, Field("pointerY", 10))) << right;
  const Image away = ReadPng(dir / "away.png"), at = ReadPng(dir / "corner.png");
  const Box drawn = Difference(away, at, 0, 0, 100, 100);
  EXPECT_GE(drawn.x1, 4);
  EXPECT_LE(drawn.x2, 12);
  EXPECT_GE(drawn.y1, 1);
  EXPECT_EQ(drawn.y2, 10);
  EXPECT_EQ(at.At(8, 10), (std::array<std::uint8_t, 3>{0, 0, 0}));  // the arrow's tip
}

TEST(ToolbarRunTest, ThePointerComesBackExactlyOverAPageDrawnAnewUnderIt) {
  const auto dir = DemoBookDir("pointer_redraw");
  // The pointer rests on the text of page 5 while the page is left and drawn again.
  const RunResult r =
      RunLector(dir, "--script script.txt --speed max",
                Paced("key Enter\nkey 5\nkey Enter\n") +
                    "move 150 120\nwait 100\nsnap on_text.png\n" + Paced("key PgDn\nkey PgUp\n") +
                    "snap redrawn.png\nmove 630 60\nwait 100\nsnap moved.png\n" +
                    Paced("key Esc\nkey Esc\n"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const Image onText = ReadPng(dir / "on_text.png"), redrawn = ReadPng(dir / "redrawn.png"),
              moved = ReadPng(dir / "moved.png");
  ASSERT_EQ(onText.width, 640);
  EXPECT_TRUE(redrawn == onText);
  // Moved away, the page under the pointer is the page itself: only the two pointer blocks differ.
  const Box left = Difference(onText, moved, 0, 0, 400, kMaxY);
  EXPECT_FALSE(left.Empty());
  EXPECT_GE(left.x1, 146);
  EXPECT_LE(left.x2, 154);
  EXPECT_GE(left.y1, 111);
  EXPECT_LE(left.y2, 120);
}

TEST(ToolbarRunTest, WithoutAMouseNoPointerIsDrawnAndTheToolbarIs) {
  const std::string script = Paced("key Enter\nkey Home\n") +
                             "move 150 120\nwait 100\nsnap page.png\nstate page.json\n" +
                             Paced("key Esc\nkey Esc\n");
  const auto withMouse = DemoBookDir("with_mouse"), noMouse = DemoBookDir("no_mouse");
  ASSERT_EQ(RunLector(withMouse, "--script script.txt --speed max", script).exitCode, 0);
  const RunResult r = RunLector(noMouse, "--script script.txt --speed max --no-mouse", script);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string state = ReadFile(noMouse / "page.json");
  EXPECT_TRUE(Has(state, "\"pointerShown\": false")) << state;
  EXPECT_TRUE(Has(state, Field("toolbarDrawnState", 91))) << state;
  const Image mouse = ReadPng(withMouse / "page.png"), none = ReadPng(noMouse / "page.png");
  const Box d = Difference(mouse, none);
  ASSERT_FALSE(d.Empty());
  EXPECT_GE(d.x1, 146);
  EXPECT_LE(d.x2, 154);
  EXPECT_GE(d.y1, 111);
  EXPECT_LE(d.y2, 120);
}

// Snapshots of both toolbar states on each adapter, written to the test's folders for a look:
// the strips differ only in the strip, and the boundaries rise to the right edge.
TEST(ToolbarRunTest, BothStatesOnVgaEgaAndCga) {
  for (const std::string adapter : {"vga", "ega", "cga"}) {
    const auto dir = DemoBookDir("strip_" + adapter);
    const RunResult r =
        RunLector(dir, "--script script.txt --speed max --adapter " + adapter,
                  Paced("key Enter\nkey Home\n") +
                      "move 320 100\nwait 100\nsnap collapsed.png\n"
                      "state collapsed.json\n" +
                      Paced("key Z\nsnap pressed.png\nkey Z\nkey +\n") +
                      "snap expanded.png\nstate expanded.json\n" + Paced("key Esc\nkey Esc\n"));
    ASSERT_EQ(r.exitCode, 0) << adapter << ": " << r.err;
    const Image collapsed = ReadPng(dir / "collapsed.png"),
                expanded = ReadPng(dir / "expanded.png");
    const int maxY = collapsed.height - 1, maxX = collapsed.width - 1;
    const int bar = maxY > 200 ? 16 : 9;
    const Box d = Difference(collapsed, expanded, 0, 0, maxX, maxY);
    ASSERT_FALSE(d.Empty()) << adapter;
    EXPECT_GT(d.y1, maxY - bar) << adapter;
    for (const char* file : {"collapsed.json", "expanded.json"}) {
      const std::vector<int> t = Bounds(ReadFile(dir / file));
      ASSERT_EQ(t.size(), 17u) << adapter << file;
      EXPECT_EQ(t[1], 0) << adapter << file;
      EXPECT_EQ(t[16], maxX) << adapter << file;
      const std::size_t boxes = std::string(file) == "collapsed.json" ? 14 : 9;
      for (std::size_t b = 1; b <= boxes; ++b) EXPECT_LT(t[b], t[b + 1]) << adapter << file << b;
      EXPECT_GT(t[boxes + 1], maxX) << adapter << file;
    }
    std::cout << "toolbar snapshots: " << dir.string() << "\n";
  }
}

// A contact sheet of the 23 pointer shapes, each cut from a snapshot after the C key and shown
// four times enlarged; C after shape 22 comes back to shape 0.
TEST(ToolbarRunTest, TheCKeyCyclesThroughTheTwentyThreeShapes) {
  const auto dir = DemoBookDir("shapes");
  constexpr int kX = 320, kY = 320;  // on the plain paper below the text
  std::string script = Paced("key Enter\nkey Home\n") + "move 320 320\nwait 100\nsnap s0.png\n";
  for (int s = 1; s <= 23; ++s)
    script += Paced("key C\n") + "snap s" + std::to_string(s) + ".png\n";
  script += "state end.json\n" + Paced("key Esc\nkey Esc\n");
  const RunResult r = RunLector(dir, "--script script.txt --speed max", script);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(Has(ReadFile(dir / "end.json"), Field("pointerStyle", 0)));

  constexpr int kScale = 4, kCell = 12 * kScale, kColumns = 8;
  host::RgbImage sheet;
  sheet.width = kColumns * kCell;
  sheet.height = 3 * kCell;
  sheet.rgb.assign(static_cast<std::size_t>(sheet.width * sheet.height) * 3, 128);
  std::vector<Image> shapes;
  for (int s = 0; s <= 23; ++s)
    shapes.push_back(ReadPng(dir / std::string("s").append(std::to_string(s)).append(".png")));
  EXPECT_TRUE(shapes[23] == shapes[0]);
  for (int s = 0; s < 23; ++s) {
    EXPECT_FALSE(shapes[static_cast<std::size_t>(s + 1)] == shapes[static_cast<std::size_t>(s)])
        << "shape " << s << " and the next look the same";
    const Image& shot = shapes[static_cast<std::size_t>(s)];
    for (int y = 0; y < 10 * kScale; ++y)
      for (int x = 0; x < 9 * kScale; ++x) {
        const auto pixel = shot.At(kX - 4 + x / kScale, kY - 9 + y / kScale);
        const int sx = (s % kColumns) * kCell + kScale + x,
                  sy = (s / kColumns) * kCell + kScale + y;
        const auto at = (static_cast<std::size_t>(sy) * static_cast<std::size_t>(sheet.width) +
                         static_cast<std::size_t>(sx)) *
                        3;
        std::copy(pixel.begin(), pixel.end(), sheet.rgb.begin() + static_cast<std::ptrdiff_t>(at));
      }
  }
  EXPECT_TRUE(host::WritePng(dir / "shapes.png", sheet));
  std::cout << "pointer shapes: " << (dir / "shapes.png").string() << "\n";
}

}  // namespace
}  // namespace lector::e2e
