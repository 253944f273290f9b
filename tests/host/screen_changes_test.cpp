// A window presents only after the screen it shows was written to: every kind of drawing, the
// palette, a mode switch and the text screen count; reads and settings do not.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "host/screen_changes.h"
#include "platform/machine.h"

namespace lector::host {
namespace {

// Runs a single Machine through a list of drawing, palette, mode and text steps, asking PresentDue
// after each whether the gate saw a change and then calling Presented to settle it. The steps
// share that machine, so each starts with the viewport, palette, mode and visible screen its
// predecessors left, and their order is part of what is expected. A separate test sets the gate's
// repaint flag, which makes a present due while ScreenChanged stays false.
struct Step {
  const char* what;
  std::function<void(Machine&)> act;
  bool changes;
};

void EnterGraphics(Machine& m) {
  int driver = graph::Detect, mode = 0;
  graph::InitGraph(m.graph, driver, mode, "");
}

TEST(ScreenChangesTest, APresentIsDueAfterEveryWriteToTheScreenThatShowsAndOnlyThen) {
  // Corners are inclusive, so this holds 16 by 16 pixels. The buffer outlives the steps because
  // one fills it and the next draws from it.
  std::vector<std::uint8_t> image(graph::ImageSize(Machine().graph, 0, 0, 15, 15));
  const std::vector<Step> steps = {
      {"a pixel", [](Machine& m) { graph::PutPixel(m.graph, 3, 4, 9); }, true},
      {"a pixel outside the viewport",
       [](Machine& m) {
         // The viewport is 11 pixels each way and clips, so the point at 30, 30 writes nothing. It
         // stays set for the steps after this one.
         graph::SetViewPort(m.graph, 10, 10, 20, 20, true);
         graph::PutPixel(m.graph, 30, 30, 9);
       },
       false},
      {"a bar", [](Machine& m) { graph::Bar(m.graph, 0, 0, 5, 5); }, true},
      {"a line", [](Machine& m) { graph::Line(m.graph, 0, 0, 8, 3); }, true},
      {"a circle", [](Machine& m) { graph::Circle(m.graph, 5, 5, 4); }, true},
      {"a polygon",
       [](Machine& m) {
         const graph::PointType p[] = {{0, 0}, {9, 0}, {4, 9}};
         graph::FillPoly(m.graph, p);
       },
       true},
      {"text", [](Machine& m) { graph::OutTextXY(m.graph, 0, 0, "ab"); }, true},
      {"an image taken", [&](Machine& m) { graph::GetImage(m.graph, 0, 0, 15, 15, image); }, false},
      {"an image put", [&](Machine& m) { graph::PutImage(m.graph, 2, 2, image, graph::XORPut); },
       true},
      {"a palette register", [](Machine& m) { graph::SetPalette(m.graph, 1, 9); }, true},
      {"a DAC register", [](Machine& m) { graph::SetRGBPalette(m.graph, 9, 1, 2, 3); }, true},
      {"the held palette sent again", [](Machine& m) { graph::SetAllPalette(m.graph, {}); }, false},
      {"a clear", [](Machine& m) { graph::ClearViewPort(m.graph); }, true},
      {"settings and reads",
       [](Machine& m) {
         graph::SetColor(m.graph, 4);
         graph::SetFillStyle(m.graph, graph::HatchFill, 2);
         graph::GetPixel(m.graph, 1, 1);
       },
       false},
      {"text written while graphics show", [](Machine& m) { console::Write(m, "x"); }, false},
      {"a mode switch", [](Machine& m) { graph::SetGraphMode(m.graph, graph::VGAMed); }, true},
      {"the text screen entered", [](Machine& m) { console::TextMode(m, console::CO80); }, true},
      {"text written", [](Machine& m) { console::Write(m, "x"); }, true},
      {"drawing while the text screen shows", [](Machine& m) { graph::PutPixel(m.graph, 3, 4, 9); },
       false},
      {"a saved screen put back",
       [](Machine& m) { console::PutScreenMemory(m.console, console::BlankScreen()); }, true},
      {"graphics entered again", [](Machine& m) { EnterGraphics(m); }, true},
      {"graphics left", [](Machine& m) { graph::RestoreCrtMode(m.graph); }, true},
  };
  Machine m;
  EnterGraphics(m);
  PresentGate gate;
  EXPECT_TRUE(PresentDue(gate, m));  // nothing was presented yet
  // Settles the gate after EnterGraphics, so the first step is judged by its own write.
  Presented(gate, m);
  // The same call can have either result: PutPixel at 3, 4 counts at first but not once the text
  // screen shows, and console::Write counts only after TextMode.
  for (const Step& step : steps) {
    step.act(m);
    EXPECT_EQ(PresentDue(gate, m), step.changes) << step.what;
    // Needed even when nothing was due: a change left pending would make the next step that
    // expects false fail.
    Presented(gate, m);
    EXPECT_FALSE(PresentDue(gate, m)) << "after presenting " << step.what;
  }
}

TEST(ScreenChangesTest, AWindowToDrawAgainIsDueWithoutAChangeOfTheScreen) {
  Machine m;
  PresentGate gate;
  Presented(gate, m);
  gate.repaint = true;
  EXPECT_TRUE(PresentDue(gate, m));
  EXPECT_FALSE(ScreenChanged(gate, m));  // the texture stays as it is
  // Presenting must also use up the repaint request, or the window would be due forever.
  Presented(gate, m);
  EXPECT_FALSE(PresentDue(gate, m));
}

}  // namespace
}  // namespace lector::host
