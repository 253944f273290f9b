// Adapters and modes: detection, mode switches, screen facts and the default palette.
#include <utility>

#include "platform/costs.h"
#include "platform/graph/default_palette.h"
#include "platform/graph/graph.h"
#include "platform/graph/raster.h"

namespace lector::graph {
namespace {

constexpr ModeInfo kModes[] = {
    {VGA, VGALo, 640, 200, 15, 4167, 10000},          {VGA, VGAMed, 640, 350, 15, 7750, 10000},
    {VGA, VGAHi, 640, 480, 15, 10000, 10000},         {EGA, EGALo, 640, 200, 15, 4167, 10000},
    {EGA, EGAHi, 640, 350, 15, 7750, 10000},          {CGA, CGAHi, 640, 200, 1, 4167, 10000},
    {HercMono, HercMonoHi, 720, 348, 1, 6444, 10000}, {PC3270, PC3270Hi, 720, 350, 1, 6481, 10000},
};

// The EGA colour of a 6-bit rgbRGB value, as 6-bit DAC components.
Rgb18 EgaColour(int v) {
  // The high bit of a component adds 42 and the low bit 21, so both give the full 63. For v = 20
  // (bits 4 and 2 set) red is 42, green 21 and blue 0.
  auto comp = [v](int hi, int lo) {
    return static_cast<std::uint8_t>(((v >> hi) & 1) * 42 + ((v >> lo) & 1) * 21);
  };
  return {comp(2, 5), comp(1, 4), comp(0, 3)};
}

void ResetPalette(Graph& g) {
  g.paletteRegisters = kDefaultRegisters;
  // The 64 colours repeat four times through the DAC, so after a reset a register value shows the
  // same colour through the DAC as decoded directly by EgaColour.
  for (int i = 0; i < 256; ++i) g.dac[static_cast<std::size_t>(i)] = EgaColour(i & 63);
}

// Resets the drawing state as a mode switch does.
void ResetDrawing(Graph& g) {
  g.colour = g.info.maxColor;
  g.fill = {SolidFill, g.info.maxColor};
  g.line = {};
  g.writeMode = CopyPut;
  // Built from g.info, so the new mode must be stored there before this runs.
  g.viewPort = {0, 0, g.info.width - 1, g.info.height - 1, true};
  g.cpX = g.cpY = 0;
  g.text = {};
  g.userSize = {};
}

}  // namespace

// The result points into the static table and stays valid; it is null when the driver has no such
// mode.
const ModeInfo* FindMode(int driver, int mode) {
  for (const auto& m : kModes)
    if (m.driver == driver && m.mode == mode) return &m;
  return nullptr;
}

// Autodetection picks the adapter's highest resolution.
ModeInfo DetectedMode(Adapter adapter) {
  std::pair<int, int> best{VGA, VGAHi};
  switch (adapter) {
    case Adapter::ega:
      best = {EGA, EGAHi};
      break;
    case Adapter::cga:
      best = {CGA, CGAHi};
      break;
    case Adapter::hercules:
      best = {HercMono, HercMonoHi};
      break;
    case Adapter::pc3270:
      best = {PC3270, PC3270Hi};
      break;
    case Adapter::vga:
      break;
  }
  const ModeInfo* m = FindMode(best.first, best.second);
  return m ? *m : ModeInfo{};
}

int RegisterBGIfont(Graph& g, int font) {
  if (font != TriplexFont && font != SmallFont) return grInvalidFontNum;
  g.fontRegistered[static_cast<std::size_t>(font)] = true;
  return font;
}

void InitGraph(Graph& g, int& driver, int& mode, std::string_view) {
  const ModeInfo detected = DetectedMode(g.adapter);
  if (driver == Detect) {
    driver = detected.driver;
    mode = detected.mode;
  }
  // Only the adapter's own driver is accepted: asking for EGA on a VGA adapter ends in
  // grNotDetected.
  const ModeInfo* chosen = driver == detected.driver ? FindMode(driver, mode) : nullptr;
  if (!chosen) {
    g.graphResult = driver != detected.driver ? grNotDetected : grInvalidMode;
    // The caller's driver variable receives the error code as well as graphResult.
    driver = g.graphResult;
    return;
  }
  g.initialised = true;
  // SetGraphMode refuses to run unless initialised is set, and it looks the mode up under
  // g.info.driver, so both are set first.
  g.info = *chosen;
  SetGraphMode(g, mode);
}

// Also the way back to graphics after RestoreCrtMode, which leaves initialised and the driver in
// place. A refused mode leaves the current screen and drawing state untouched.
void SetGraphMode(Graph& g, int mode) {
  if (!g.initialised) {
    g.graphResult = grNoInitGraph;
    return;
  }
  const ModeInfo* m = FindMode(g.info.driver, mode);
  if (!m) {
    g.graphResult = grInvalidMode;
    return;
  }
  g.info = *m;
  // Refills the whole framebuffer with 0, so re-entering the same mode also clears the screen.
  g.pixels.assign(static_cast<std::size_t>(m->width) * static_cast<std::size_t>(m->height), 0);
  ResetPalette(g);
  ResetDrawing(g);
  g.active = true;
  ++g.modeSets;
  ++g.changes;
  g.graphResult = grOk;
  if (g.timing) Charge(*g.timing, cost::modeSet);
}

int GetGraphMode(const Graph& g) {
  return g.info.mode;
}

void RestoreCrtMode(Graph& g) {
  // Charged and counted only when graphics are showing, so CloseGraph after RestoreCrtMode costs
  // nothing more.
  if (g.active && g.timing) Charge(*g.timing, cost::modeSet);
  if (g.active) ++g.changes;
  g.active = false;
}

void CloseGraph(Graph& g) {
  RestoreCrtMode(g);
  g.initialised = false;
}

int GraphResult(Graph& g) {
  return std::exchange(g.graphResult, grOk);
}

int GetMaxX(const Graph& g) {
  return g.info.width - 1;
}
int GetMaxY(const Graph& g) {
  return g.info.height - 1;
}
int GetMaxColor(const Graph& g) {
  return g.info.maxColor;
}

void GetAspectRatio(const Graph& g, int& xAsp, int& yAsp) {
  xAsp = g.info.xAspect;
  yAsp = g.info.yAspect;
}

Rgb8 ShownColour(const Graph& g, int c) {
  // Two-colour modes bypass the palette: bit 0 alone picks black or white.
  if (g.info.maxColor == 1) {
    const std::uint8_t v = (c & 1) ? 255 : 0;
    return {v, v, v};
  }
  const int reg = g.paletteRegisters[static_cast<std::size_t>(c & 15)] & 63;
  // On VGA the register value is an index into the DAC, so SetRGBPalette changes show for entries
  // 0 to 63; other 16-colour drivers decode the value itself.
  const Rgb18 rgb = g.info.driver == VGA ? g.dac[static_cast<std::size_t>(reg)] : EgaColour(reg);
  // Scales 0..63 to 0..255: 21 becomes 85, 42 becomes 170 and 63 becomes 255.
  auto to8 = [](std::uint8_t v) { return static_cast<std::uint8_t>((v & 63) * 255 / 63); };
  return {to8(rgb.r), to8(rgb.g), to8(rgb.b)};
}

}  // namespace lector::graph
