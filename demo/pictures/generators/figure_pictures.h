// The pictures of the demo book's page figures, drawn with the stand-in PC's graphics library at
// the top-left corner of the screen. Each shows its own picture number large over a small
// scene of the coast, so that a page shows at a glance which picture a figure took. Included
// by draw_pictures.cpp, the generator's only source.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>

#include "title_pictures.h"

namespace figure_pictures {

namespace graph = lector::graph;
using title_pictures::FilledPoly;
using title_pictures::FittedText;
using title_pictures::Size;

// How a picture is coloured. A colour picture keeps blue behind yellow lettering, so that any
// one colour bit of it (what two-colour screens show) still reads; a grey one uses the colour
// numbers as grey levels, dark to light; the two one-bit looks draw with bit 0 on bit 1 (dark
// on light) or the other way round.
enum class Look { colour, grey, darkOnLight, lightOnDark };

struct FigurePicture {
  const char* file;
  int number;
  Size size;
  Look look;
};

constexpr std::array<FigurePicture, 19> kFigurePictures = {{
    {"figura06.png", 6, {428, 140}, Look::colour},
    {"figura07.png", 7, {428, 140}, Look::colour},
    {"figura08.png", 8, {400, 250}, Look::darkOnLight},
    {"figura09.png", 9, {400, 90}, Look::colour},
    {"figura10.png", 10, {320, 190}, Look::colour},
    {"figura11.png", 11, {320, 190}, Look::lightOnDark},
    {"figura12.png", 12, {320, 190}, Look::darkOnLight},
    {"figura13.png", 13, {400, 220}, Look::colour},
    {"figura14.png", 14, {240, 240}, Look::darkOnLight},
    {"figura15.png", 15, {356, 240}, Look::grey},
    {"figura16.png", 16, {356, 240}, Look::lightOnDark},
    {"figura17.png", 17, {400, 240}, Look::colour},
    {"figura18.png", 18, {200, 80}, Look::colour},
    {"figura19.png", 19, {200, 80}, Look::colour},
    {"figura20.png", 20, {190, 240}, Look::grey},
    {"figura21.png", 21, {190, 240}, Look::lightOnDark},
    {"figura22.png", 22, {320, 240}, Look::grey},
    {"figura23.png", 23, {320, 240}, Look::lightOnDark},
    {"figura24.png", 24, {320, 190}, Look::colour},
}};

// The colours of one look: background, sky, sea, waves, land, sun, lettering and its shadow.
struct Palette {
  int background, sky, sea, waves, land, sun, letters, shadow;
};

constexpr Palette PaletteOf(Look look) {
  switch (look) {
    case Look::colour:
      return {1, 1, 3, 11, 2, 14, 14, 6};
    case Look::grey:
      return {4, 6, 3, 8, 1, 13, 15, 0};
    case Look::darkOnLight:
      return {1, 1, 1, 0, 0, 0, 0, 1};
    case Look::lightOnDark:
      break;
  }
  return {0, 0, 0, 1, 1, 1, 1, 0};
}

// The scene: a sun, hills on the left and the sea under the horizon, scaled to the picture;
// grey pictures get a sky that lightens band by band towards the horizon.
inline void DrawCoast(graph::Graph& g, Size size, Look look) {
  const auto [w, h] = size;
  const Palette p = PaletteOf(look);
  const int horizon = h * 2 / 3;
  graph::SetFillStyle(g, graph::SolidFill, p.sky);
  graph::Bar(g, 0, 0, w - 1, horizon);
  if (look == Look::grey)
    for (int band = 0; band < 8; ++band) {
      graph::SetFillStyle(g, graph::SolidFill, 5 + band);
      graph::Bar(g, 0, horizon * band / 8, w - 1, horizon * (band + 1) / 8);
    }
  graph::SetColor(g, p.sun);
  graph::SetFillStyle(g, graph::SolidFill, p.sun);
  graph::FillEllipse(g, w * 4 / 5, h / 5, std::max(4, h / 12), std::max(4, h / 12));
  graph::SetFillStyle(g, graph::SolidFill, p.sea);
  graph::Bar(g, 0, horizon, w - 1, h - 1);
  graph::SetColor(g, p.waves);
  graph::Line(g, 0, horizon, w - 1, horizon);
  for (int y = horizon + 4; y < h - 2; y += 6)
    for (int x = (y * 5) % 14; x < w; x += 20) graph::Line(g, x, y, x + 6, y);
  const std::array<graph::PointType, 5> hills = {{{0, h - 1},
                                                  {0, horizon - h / 8},
                                                  {w / 6, horizon - h / 5},
                                                  {w / 3, horizon - h / 10},
                                                  {w / 2, h - 1}}};
  FilledPoly(g, hills, p.land);
}

// The number with its shadow, as large as fits `box` centred on `centreX` from `top`, and a
// frame around the picture.
inline void DrawNumber(graph::Graph& g, const FigurePicture& picture, int centreX, int top,
                       Size box) {
  const Palette p = PaletteOf(picture.look);
  const std::string text = std::to_string(picture.number);
  // Stroked letters are thin: drawn nine times, a pixel apart, they read from afar.
  for (const auto& [offset, colour] : {std::pair{4, p.shadow}, std::pair{0, p.letters}})
    for (int d = 0; d < 9; ++d)
      FittedText(g, centreX + offset + d % 3, top + offset + d / 3, box, text, colour);
  graph::SetColor(g, p.letters);
  graph::Rectangle(g, 0, 0, picture.size.width - 1, picture.size.height - 1);
}

// The points that the labelled diagram's lines reach, on a 640 × 350 screen with picture 14
// centred on it: the left labels' points, then the right labels'.
constexpr std::array<graph::PointType, 39> kDiagramPoints = {{
    {286, 97},  {278, 112}, {246, 112}, {266, 119}, {275, 122}, {280, 136}, {290, 144}, {318, 153},
    {305, 154}, {308, 163}, {307, 166}, {302, 171}, {313, 174}, {306, 177}, {303, 179}, {296, 183},
    {301, 188}, {307, 191}, {313, 195}, {311, 216}, {306, 123}, {397, 110}, {419, 112}, {415, 117},
    {413, 120}, {413, 122}, {410, 131}, {345, 163}, {323, 166}, {335, 171}, {325, 175}, {338, 172},
    {317, 175}, {323, 178}, {326, 177}, {319, 182}, {324, 181}, {315, 181}, {308, 291},
}};

// Picture 14, the diagram's: a lighthouse whose lantern, beams, tower and rocks lie under the
// points the labels point at, each point marked by a small ring.
inline void DrawDiagramLighthouse(graph::Graph& g, Size size) {
  const auto [w, h] = size;
  const int left = (640 - w) / 2, top = (350 - h) / 2;
  const auto at = [&](int x, int y) { return graph::PointType{x - left, y - top}; };
  const std::array<graph::PointType, 3> leftBeam = {{at(296, 112), at(240, 100), at(240, 124)}};
  const std::array<graph::PointType, 3> rightBeam = {{at(316, 112), at(424, 100), at(424, 126)}};
  FilledPoly(g, leftBeam, 0);
  FilledPoly(g, rightBeam, 0);
  graph::SetFillStyle(g, graph::SolidFill, 1);
  graph::Bar(g, 290 - left, 104 - top, 322 - left, 120 - top);
  const std::array<graph::PointType, 3> roof = {{at(286, 104), at(306, 86), at(326, 104)}};
  FilledPoly(g, roof, 0);
  const std::array<graph::PointType, 4> tower = {
      {at(294, 126), at(318, 126), at(334, 282), at(278, 282)}};
  graph::SetColor(g, 0);
  graph::DrawPoly(
      g, std::array<graph::PointType, 5>{tower[0], tower[1], tower[2], tower[3], tower[0]});
  graph::Rectangle(g, 290 - left, 104 - top, 322 - left, 120 - top);
  graph::Line(g, 286 - left, 124 - top, 326 - left, 124 - top);
  for (int y = 150; y < 280; y += 32) graph::Line(g, 292 - left, y - top, 320 - left, y - top);
  graph::Rectangle(g, 300 - left, 262 - top, 312 - left, 282 - top);
  const std::array<graph::PointType, 6> rocks = {
      {at(250, 294), at(266, 284), at(290, 280), at(330, 281), at(352, 286), at(366, 294)}};
  FilledPoly(g, rocks, 0);
  graph::SetColor(g, 0);
  for (const graph::PointType& point : kDiagramPoints)
    graph::Circle(g, point.x - left, point.y - top, 2);
}

inline void DrawFigurePicture(graph::Graph& g, const FigurePicture& picture) {
  const Palette p = PaletteOf(picture.look);
  graph::SetFillStyle(g, graph::SolidFill, p.background);
  graph::Bar(g, 0, 0, picture.size.width - 1, picture.size.height - 1);
  const auto [w, h] = picture.size;
  // The diagram's picture keeps its middle for the lighthouse: its number goes to a corner.
  if (picture.number == 14) {
    DrawDiagramLighthouse(g, picture.size);
    DrawNumber(g, picture, w / 8, 4, {w / 5, h / 6});
    return;
  }
  DrawCoast(g, picture.size, picture.look);
  DrawNumber(g, picture, w / 2, h / 8, {w * 2 / 3, h * 2 / 3});
}

}  // namespace figure_pictures
