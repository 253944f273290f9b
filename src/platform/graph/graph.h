// The graphics library of the stand-in PC: the classic DOS graphics interface on an indexed
// framebuffer.
//
// Model: `Graph` owns one framebuffer of colour numbers (0..15) for the current mode, the palette
// registers and the VGA DAC through which those numbers are shown, and the drawing state
// (colour, fill, line style, write mode, viewport, current position, text settings). Every
// operation works on that state in place; nothing is presented here: the hosts read the
// framebuffer and the palette when they show or snapshot the screen, and `changes` tells them
// whether there is anything new to show: every write to the framebuffer, the palette or the mode
// counts it up. Drawing charges its cost to
// the machine clock when `timing` is set. Coordinates are relative to the viewport; with clipping
// on, nothing is drawn outside it, and nothing is ever written outside the framebuffer.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/graph/ink_log.h"
#include "platform/graph/stroke_plans.h"
#include "platform/timing.h"

namespace lector::graph {

// Graph results.
constexpr int grOk = 0;
constexpr int grNoInitGraph = -1;
constexpr int grNotDetected = -2;
constexpr int grInvalidDriver = -4;
constexpr int grInvalidMode = -10;
constexpr int grError = -11;
constexpr int grInvalidFont = -13;
constexpr int grInvalidFontNum = -14;

// Drivers.
constexpr int Detect = 0;
constexpr int CGA = 1;
constexpr int EGA = 3;
constexpr int IBM8514 = 6;
constexpr int HercMono = 7;
constexpr int VGA = 9;
constexpr int PC3270 = 10;

// Modes of those drivers.
constexpr int CGAHi = 4;
constexpr int EGALo = 0;
constexpr int EGAHi = 1;
constexpr int VGALo = 0;
constexpr int VGAMed = 1;
constexpr int VGAHi = 2;
constexpr int HercMonoHi = 0;
constexpr int PC3270Hi = 0;

// Line styles and widths.
constexpr int SolidLn = 0;
constexpr int DottedLn = 1;
constexpr int CenterLn = 2;
constexpr int DashedLn = 3;
constexpr int UserBitLn = 4;
constexpr int NormWidth = 1;
constexpr int ThickWidth = 3;

// Fill styles.
constexpr int EmptyFill = 0;
constexpr int SolidFill = 1;
constexpr int LineFill = 2;
constexpr int LtSlashFill = 3;
constexpr int SlashFill = 4;
constexpr int BkSlashFill = 5;
constexpr int LtBkSlashFill = 6;
constexpr int HatchFill = 7;
constexpr int XHatchFill = 8;
constexpr int InterleaveFill = 9;
constexpr int WideDotFill = 10;
constexpr int CloseDotFill = 11;
constexpr int UserFill = 12;

// Write modes of lines and PutImage operations.
constexpr int CopyPut = 0;
constexpr int XORPut = 1;
constexpr int OrPut = 2;
constexpr int AndPut = 3;
constexpr int NotPut = 4;

// Text.
constexpr int DefaultFont = 0;
constexpr int TriplexFont = 1;
constexpr int SmallFont = 2;
constexpr int HorizDir = 0;
constexpr int VertDir = 1;
constexpr int UserCharSize = 0;
constexpr int LeftText = 0;
constexpr int CenterText = 1;
constexpr int RightText = 2;
constexpr int BottomText = 0;
constexpr int TopText = 2;

// The display adapters the stand-in PC can have.
enum class Adapter { vga, ega, cga, hercules, pc3270 };

struct ModeInfo {
  int driver;
  int mode;
  int width;
  int height;
  int maxColor;  // 15 or 1
  int xAspect;   // GetAspectRatio
  int yAspect;
};

struct FillSettings {
  int pattern = SolidFill;
  int colour = 15;
};

struct LineSettings {
  int style = SolidLn;
  std::uint16_t pattern = 0xFFFF;
  int thickness = NormWidth;
};

struct ViewPort {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool clip = true;
};

struct TextSettings {
  int font = DefaultFont;
  int direction = HorizDir;
  int charSize = 1;
  int horiz = LeftText;
  int vert = TopText;
};

struct UserSize {
  int multX = 1, divX = 1, multY = 1, divY = 1;
};

struct Rgb18 {
  std::uint8_t r = 0, g = 0, b = 0;  // 0..63 each
};

// An empty palette record makes SetAllPalette send the held palette again.
struct PaletteType {
  std::uint8_t size = 0;
  std::array<std::int8_t, 16> colors{};
};

struct Graph {
  Timing* timing = nullptr;
  Adapter adapter = Adapter::vga;

  bool initialised = false;  // InitGraph succeeded and CloseGraph was not called
  bool active = false;       // the screen shows graphics (not the text screen)
  int modeSets = 0;          // how many times a graphics mode was entered
  int graphResult = grOk;
  ModeInfo info{};                   // the current mode
  std::vector<std::uint8_t> pixels;  // info.width × info.height colour numbers
  std::uint64_t changes = 0;         // writes to the pixels, the palette and the mode so far

  std::array<std::uint8_t, 16> paletteRegisters{};
  std::array<Rgb18, 256> dac{};

  int colour = 15;
  FillSettings fill;
  std::array<std::uint8_t, 8> userFillPattern{};
  LineSettings line;
  int writeMode = CopyPut;
  ViewPort viewPort;
  int cpX = 0, cpY = 0;  // the current position, relative to the viewport
  TextSettings text;
  UserSize userSize;
  std::array<bool, 3> fontRegistered{true, false, false};
  InkLog inkLog;
  StrokePlans strokePlans;  // glyphs of the stroked fonts as drawn so far
};

// Set-up.
int RegisterBGIfont(Graph& g, int font);  // TriplexFont or SmallFont; returns the font or < 0
void InitGraph(Graph& g, int& driver, int& mode, std::string_view driverPath);
void SetGraphMode(Graph& g, int mode);
int GetGraphMode(const Graph& g);
void RestoreCrtMode(Graph& g);
void CloseGraph(Graph& g);
int GraphResult(Graph& g);  // returns and clears the last result
const ModeInfo* FindMode(int driver, int mode);
ModeInfo DetectedMode(Adapter adapter);

// Screen facts.
int GetMaxX(const Graph& g);
int GetMaxY(const Graph& g);
int GetMaxColor(const Graph& g);
void GetAspectRatio(const Graph& g, int& xAsp, int& yAsp);

// Drawing state.
void SetColor(Graph& g, int colour);
int GetColor(const Graph& g);
void SetFillStyle(Graph& g, int pattern, int colour);
void SetFillPattern(Graph& g, const std::array<std::uint8_t, 8>& pattern, int colour);
FillSettings GetFillSettings(const Graph& g);
void SetLineStyle(Graph& g, int style, std::uint16_t pattern, int thickness);
void SetWriteMode(Graph& g, int mode);
void SetViewPort(Graph& g, int x1, int y1, int x2, int y2, bool clip);
ViewPort GetViewSettings(const Graph& g);
void ClearViewPort(Graph& g);
void MoveTo(Graph& g, int x, int y);
int GetX(const Graph& g);
int GetY(const Graph& g);

// Drawing.
void Line(Graph& g, int x1, int y1, int x2, int y2);
void LineTo(Graph& g, int x, int y);
void Rectangle(Graph& g, int x1, int y1, int x2, int y2);
void Bar(Graph& g, int x1, int y1, int x2, int y2);
void Circle(Graph& g, int x, int y, int radius);
void FillEllipse(Graph& g, int x, int y, int xRadius, int yRadius);
struct PointType {
  int x, y;
};
void DrawPoly(Graph& g, std::span<const PointType> points);
void FillPoly(Graph& g, std::span<const PointType> points);
void PutPixel(Graph& g, int x, int y, int colour);
// PutPixel at (x + i, y) for every set bit i of bits: a row of a glyph at once.
void PutPixels(Graph& g, int x, int y, std::uint32_t bits, int colour);
int GetPixel(Graph& g, int x, int y);

// Images in the driver's layout.
std::uint32_t ImageSize(const Graph& g, int x1, int y1, int x2, int y2);
void GetImage(Graph& g, int x1, int y1, int x2, int y2, std::span<std::uint8_t> image);
void PutImage(Graph& g, int x, int y, std::span<const std::uint8_t> image, int op);

// Text.
void SetTextStyle(Graph& g, int font, int direction, int charSize);
void SetUserCharSize(Graph& g, int multX, int divX, int multY, int divY);
void SetTextJustify(Graph& g, int horiz, int vert);
TextSettings GetTextSettings(const Graph& g);
void OutText(Graph& g, std::string_view text);  // code page 437 bytes
void OutTextXY(Graph& g, int x, int y, std::string_view text);
int TextWidth(const Graph& g, std::string_view text);
int TextHeight(const Graph& g, std::string_view text);

// Palette.
void SetPalette(Graph& g, int colourNum, int value);
void SetAllPalette(Graph& g, const PaletteType& palette);
void SetRGBPalette(Graph& g, int colourNum, int red, int green, int blue);
void GetDefaultPalette(const Graph& g, PaletteType& palette);

// What the screen shows for colour number c, as 8-bit red, green and blue.
struct Rgb8 {
  std::uint8_t r, g, b;
};
Rgb8 ShownColour(const Graph& g, int c);

}  // namespace lector::graph
