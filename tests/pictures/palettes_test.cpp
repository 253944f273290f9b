// The standard palette, its reset after a clear, the prompt colour, the colour sets and the grey
// ramp, checked through the colours the screen shows.
#include <array>

#include "pictures/colour_sets.h"
#include "pictures/palettes.h"
#include "reader_on_screen.h"

namespace lector::test {
namespace {

using Levels = std::vector<int>;

// The standard page palette on VGA, by colour number; colour 8 is the text colour of the set.
const std::array<Levels, 16> kVgaStandard{{{0, 0, 0},
                                           {0, 0, 45},
                                           {0, 42, 0},
                                           {0, 41, 41},
                                           {50, 0, 0},
                                           {42, 0, 42},
                                           {45, 21, 0},
                                           {45, 45, 45},
                                           {},
                                           {21, 21, 63},
                                           {21, 63, 21},
                                           {22, 63, 63},
                                           {63, 11, 21},
                                           {63, 21, 63},
                                           {63, 63, 21},
                                           {63, 63, 63}}};

// Every DAC register and palette register set to something no palette here writes.
void Scramble(graph::Graph& g) {
  // The levels 1, 2, 3 serve as a marker: a colour that still shows them afterwards was not
  // written by the palette call under test.
  for (int i = 0; i < 256; ++i) graph::SetRGBPalette(g, i, 1, 2, 3);
  // Only EGA's palette registers are zeroed. On VGA they choose the DAC register behind each
  // colour, such as 56 for colour 8, so clearing them would show one register for all sixteen.
  if (g.info.driver == graph::EGA)
    for (int c = 0; c < 16; ++c) graph::SetPalette(g, c, 0);
}

TEST(StandardPaletteTest, VgaShowsTheStandardColoursAndKeepsTheSetsTextColour) {
  ReaderOnScreen on(kVga350);
  Scramble(on.g());
  SelectColourSet(on.reader, 3);
  ApplyColourSet(on.reader);
  LoadStandardPalette(on.reader, true);
  // Entry 8 of the table is empty, because that colour comes from the selected set and is checked
  // on its own below.
  for (int c = 0; c < 16; ++c)
    if (c != 8) {
      EXPECT_EQ(on.Shown(c), kVgaStandard[static_cast<std::size_t>(c)]) << c;
    }
  // Set 3's text colour, written before the standard palette was loaded, has to survive the load.
  EXPECT_EQ(on.Shown(8), (Levels{0, 0, 25}));
}

TEST(StandardPaletteTest, VgaWithoutPageEntriesLeavesBrownAndThePageColour) {
  ReaderOnScreen on(kVga480);
  SelectColourSet(on.reader, 1);
  ApplyColourSet(on.reader);
  // Colour 6 is shown through DAC register 20, so the 9s reveal whether the load touches it.
  graph::SetRGBPalette(on.g(), 20, 9, 9, 9);
  LoadStandardPalette(on.reader, false);
  EXPECT_EQ(on.Shown(6), (Levels{9, 9, 9}));
  // Set 1's page colour; a load with page entries would have put 45, 45, 45 here.
  EXPECT_EQ(on.Shown(7), (Levels{60, 49, 44}));
  EXPECT_EQ(on.Shown(8), (Levels{0, 0, 0}));
  EXPECT_EQ(on.Shown(1), (Levels{0, 0, 45}));
  EXPECT_EQ(on.Shown(14), (Levels{63, 63, 21}));
}

TEST(StandardPaletteTest, EgaLoadsTheStandardRegisterOrder) {
  ReaderOnScreen on(kEga);
  Scramble(on.g());
  LoadStandardPalette(on.reader, true);
  // An EGA register value holds two bits per primary. Colour 6 gets 20 = 16 + 4, a third of green
  // and two thirds of red, which gives the levels 42, 21, 0 checked below.
  const std::array<std::uint8_t, 16> expected{0,  1,  2,  3,  4,  5,  20, 7,
                                              56, 57, 58, 59, 60, 61, 62, 63};
  EXPECT_EQ(on.g().paletteRegisters, expected);
  EXPECT_EQ(on.Shown(6), (Levels{42, 21, 0}));
}

TEST(RestorePagePaletteTest, VgaDarkensBlueAndCyan) {
  ReaderOnScreen on(kVga350);
  Scramble(on.g());
  RestorePagePalette(on.reader, true);
  for (int c = 0; c < 16; ++c) {
    Levels expected = kVgaStandard[static_cast<std::size_t>(c)];
    if (c == 1) expected = {0, 0, 42};
    if (c == 11) expected = {20, 60, 60};
    // Colour 8 is not part of the restore, so the scrambled levels remain.
    if (c == 8) expected = {1, 2, 3};
    EXPECT_EQ(on.Shown(c), expected) << c;
  }
  graph::SetRGBPalette(on.g(), 7, 9, 9, 9);
  RestorePagePalette(on.reader, false);
  EXPECT_EQ(on.Shown(7), (Levels{9, 9, 9}));
}

TEST(RestorePagePaletteTest, EgaSendsTheHeldPaletteAgainAndSetsTheBorderWithoutPageEntries) {
  ReaderOnScreen on(kEga);
  // A value that differs from the standard 3 in this register tells resending the held palette
  // apart from loading the standard one.
  graph::SetPalette(on.g(), 3, 12);
  const auto held = on.g().paletteRegisters;
  RestorePagePalette(on.reader, true);
  EXPECT_EQ(on.g().paletteRegisters, held);
  EXPECT_EQ(on.machine.bios.borderColour, 0);
  RestorePagePalette(on.reader, false);
  EXPECT_EQ(on.g().paletteRegisters, held);
  EXPECT_EQ(on.machine.bios.borderColour, 7);
}

// Each palette call must leave a two-colour screen black and white.
TEST(PaletteTest, TwoColourScreensKeepTheirColours) {
  ReaderOnScreen on(kCga);
  LoadStandardPalette(on.reader, true);
  RestorePagePalette(on.reader, true);
  SetPromptColour(on.reader);
  ApplyColourSet(on.reader);
  EXPECT_EQ(on.Shown(0), (Levels{0, 0, 0}));
  EXPECT_EQ(on.Shown(1), (Levels{63, 63, 63}));
}

TEST(PromptColourTest, TheBoxColourBecomesThePromptColour) {
  ReaderOnScreen vga(kVga350);
  SetPromptColour(vga.reader);
  EXPECT_EQ(vga.Shown(6), (Levels{0, 0, 36}));
  EXPECT_EQ(vga.Shown(7), (Levels{42, 42, 42}));

  ReaderOnScreen ega(kEga);
  SetPromptColour(ega.reader);
  // 48 = 32 + 16, the one-third bits of red and green, hence the levels 21, 21, 0.
  EXPECT_EQ(ega.g().paletteRegisters[6], 48);
  EXPECT_EQ(ega.Shown(6), (Levels{21, 21, 0}));
}

TEST(ColourSetTest, ApplyShowsTheTextSlotAsColour8AndThePageSlotAsColour7) {
  ReaderOnScreen on(kVga350);
  VgaColourSets& sets = on.reader.colourSets;
  // The first index is the set; within it slot 0 is the text colour and slot 1 the page colour.
  // The three arrays together give text 1, 2, 3 and page 4, 5, 6.
  sets.red[2] = {1, 4};
  sets.green[2] = {2, 5};
  sets.blue[2] = {3, 6};
  SelectColourSet(on.reader, 2);
  ApplyColourSet(on.reader);
  EXPECT_EQ(on.g().dac[56].r, 1);
  EXPECT_EQ(on.Shown(8), (Levels{1, 2, 3}));
  EXPECT_EQ(on.Shown(7), (Levels{4, 5, 6}));
  // Applying a set leaves colour 6 at its default brown.
  EXPECT_EQ(on.Shown(6), (Levels{42, 21, 0}));
}

TEST(ColourSetTest, ASchemeBeyondTheFourSetsSelectsSetZero) {
  ReaderOnScreen on(kVga350);
  // Starting from set 3 proves that the 0 below comes from the rejected 4 and is not just the
  // initial value.
  SelectColourSet(on.reader, 3);
  SelectColourSet(on.reader, 4);
  EXPECT_EQ(on.reader.pageScreen.colourSet, 0);
  // The largest 16-bit value would be −1 if read as signed, so it must not slip past the range
  // check as a small number.
  SelectColourSet(on.reader, 0xFFFF);
  ApplyColourSet(on.reader);
  EXPECT_EQ(on.Shown(7), (Levels{45, 45, 45}));
}

TEST(GreyPaletteTest, EveryColourShowsItsGrey) {
  ReaderOnScreen on(kVga480);
  LoadGreyPalette(on.reader);
  // The ramp is 11 + 4c, capped at the DAC's top level of 63: colour 13 reaches 11 + 52 = 63
  // exactly, and colours 14 and 15 would pass it with 67 and 71.
  const std::array<int, 16> grey{11, 15, 19, 23, 27, 31, 35, 39, 43, 47, 51, 55, 59, 63, 63, 63};
  for (int c = 0; c < 16; ++c) {
    const int v = grey[static_cast<std::size_t>(c)];
    EXPECT_EQ(on.Shown(c), (Levels{v, v, v})) << c;
  }
}

}  // namespace
}  // namespace lector::test
