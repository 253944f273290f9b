// The title pictures of the demo book, drawn with the stand-in PC's graphics library at the
// top-left corner of the screen: the lettering under the lighthouse, a small compass rose, the
// sprite sheet of the lighthouse's turning beam, and the two-colour title. Included by
// draw_pictures.cpp, the generator's only source.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <string_view>

#include "platform/graph/graph.h"

namespace title_pictures {

namespace graph = lector::graph;

constexpr int kBlack = 0, kBlue = 1, kCyan = 3, kRed = 4, kMagenta = 5, kGrey = 7, kDarkGrey = 8,
              kLightCyan = 11, kYellow = 14, kWhite = 15;

struct Size {
  int width, height;
};

constexpr Size kLetteringSize{200, 56};
constexpr Size kRoseSize{32, 32};
constexpr Size kSheetSize{640, 162};
constexpr Size kMonoTitleSize{400, 120};

inline void FilledPoly(graph::Graph& g, std::span<const graph::PointType> points, int colour) {
  graph::SetColor(g, colour);
  graph::SetFillStyle(g, graph::SolidFill, colour);
  graph::FillPoly(g, points);
}

// Triplex text centred on `centreX` with its top at `top`, at the largest size (1 to 10) that
// fits a box of `maxWidth` × `maxHeight`.
inline void FittedText(graph::Graph& g, int centreX, int top, Size box, std::string_view text,
                       int colour) {
  int size = 10;
  graph::SetTextStyle(g, graph::TriplexFont, graph::HorizDir, size);
  while (size > 1 &&
         (graph::TextWidth(g, text) > box.width || graph::TextHeight(g, text) > box.height))
    graph::SetTextStyle(g, graph::TriplexFont, graph::HorizDir, --size);
  graph::SetTextJustify(g, graph::CenterText, graph::TopText);
  graph::SetColor(g, colour);
  graph::OutTextXY(g, centreX, top, text);
}

// Picture 2: "Manual del lector" in yellow with a dark shadow on the title screen's colour 5.
inline void DrawLettering(graph::Graph& g) {
  const auto [w, h] = kLetteringSize;
  graph::SetFillStyle(g, graph::SolidFill, kMagenta);
  graph::Bar(g, 0, 0, w - 1, h - 1);
  for (const auto& [dx, colour] : {std::pair{2, kBlack}, std::pair{0, kYellow}}) {
    FittedText(g, w / 2 + dx, 4 + dx, {w - 20, 20}, "Manual", colour);
    FittedText(g, w / 2 + dx, 34 + dx, {w - 60, 12}, "del lector", colour);
  }
  graph::SetColor(g, kWhite);
  graph::Line(g, 10, h - 2, w - 11, h - 2);
}

// Picture 3: an eight-pointed compass rose, the north point red.
inline void DrawRose(graph::Graph& g) {
  const auto [w, h] = kRoseSize;
  graph::SetFillStyle(g, graph::SolidFill, kBlack);
  graph::Bar(g, 0, 0, w - 1, h - 1);
  constexpr int c = 16;
  for (int i = 0; i < 8; ++i) {
    const double a = i * std::numbers::pi / 4;
    const int r = i % 2 == 0 ? 15 : 9;
    const auto at = [&](double angle, int radius) {
      return graph::PointType{c + static_cast<int>(std::lround(radius * std::sin(angle))),
                              c - static_cast<int>(std::lround(radius * std::cos(angle)))};
    };
    const std::array<graph::PointType, 3> point = {
        {at(a, r), at(a + std::numbers::pi / 2, 3), at(a - std::numbers::pi / 2, 3)}};
    FilledPoly(g, point, i == 0 ? kRed : (i % 2 == 0 ? kWhite : kGrey));
  }
  graph::PutPixel(g, c, c, kYellow);
}

// One frame of the sheet in a viewport of its own: a small lighthouse whose beam turns once in
// `count` frames, seen from the side, so the beam sweeps from one edge to the other, shortening
// as it turns towards or away from the viewer, and the lantern flares when it faces the viewer.
inline void DrawBeamFrame(graph::Graph& g, int left, int top, int n, int count) {
  graph::SetViewPort(g, left, top, left + 63, top + 53, true);
  graph::SetFillStyle(g, graph::SolidFill, kBlue);
  graph::Bar(g, 0, 0, 63, 53);
  graph::SetFillStyle(g, graph::SolidFill, kBlack);
  graph::Bar(g, 0, 44, 63, 53);
  graph::SetColor(g, kGrey);
  for (int x = (n * 3) % 10; x < 64; x += 10) graph::Line(g, x, 48, x + 3, 48);
  const double a = 2 * std::numbers::pi * n / count;
  const int reach = static_cast<int>(std::lround(70 * std::cos(a)));
  const bool behind = std::sin(a) > 0;
  const auto beam = [&] {
    const std::array<graph::PointType, 3> b = {{{32, 14},
                                                {32 + reach, 8 - std::abs(reach) / 10},
                                                {32 + reach, 20 + std::abs(reach) / 10}}};
    if (std::abs(reach) > 4) FilledPoly(g, b, kCyan);
  };
  if (behind) beam();
  constexpr std::array<graph::PointType, 6> kRocks = {
      {{18, 48}, {22, 41}, {28, 39}, {38, 39}, {43, 42}, {46, 48}}};
  FilledPoly(g, kRocks, kDarkGrey);
  constexpr std::array<graph::PointType, 4> kTower = {{{28, 41}, {30, 18}, {34, 18}, {36, 41}}};
  FilledPoly(g, kTower, kWhite);
  graph::SetFillStyle(g, graph::SolidFill, kRed);
  for (int y = 22; y < 41; y += 7) graph::Bar(g, 30, y, 34, y + 2);
  const bool facing = !behind && std::abs(reach) < 25;
  graph::SetFillStyle(g, graph::SolidFill, facing ? kWhite : kYellow);
  graph::Bar(g, 29, 11, 35, 17);
  constexpr std::array<graph::PointType, 3> kRoof = {{{28, 11}, {32, 6}, {36, 11}}};
  FilledPoly(g, kRoof, kRed);
  if (!behind) beam();
  if (facing) {
    graph::SetColor(g, kLightCyan);
    graph::Circle(g, 32, 14, 6);
  }
  graph::SetViewPort(g, 0, 0, graph::GetMaxX(g), graph::GetMaxY(g), true);
}

// Picture 4: the sheet; bands of 54 rows holding 10, 10 and 8 frames of 64 pixels, one turn of
// the beam in the 28 frames taken band by band.
inline void DrawBeamSheet(graph::Graph& g) {
  graph::SetFillStyle(g, graph::SolidFill, kBlack);
  graph::Bar(g, 0, 0, kSheetSize.width - 1, kSheetSize.height - 1);
  constexpr std::array<int, 3> kFrames = {10, 10, 8};
  constexpr int kCount = 28;
  int n = 0;
  for (int band = 0; band < 3; ++band)
    for (int f = 0; f < kFrames[static_cast<std::size_t>(band)]; ++f, ++n)
      DrawBeamFrame(g, 64 * f, 54 * band, n, kCount);
}

// Picture 5: the title for two-colour screens, in colour 0 on colour 1: a lighthouse with its
// beams, and "Manual del lector" beside it.
inline void DrawMonoTitle(graph::Graph& g) {
  const auto [w, h] = kMonoTitleSize;
  graph::SetFillStyle(g, graph::SolidFill, 1);
  graph::Bar(g, 0, 0, w - 1, h - 1);
  constexpr std::array<graph::PointType, 4> kTower = {{{40, 108}, {46, 40}, {58, 40}, {64, 108}}};
  FilledPoly(g, kTower, 0);
  constexpr std::array<graph::PointType, 3> kRoof = {{{42, 28}, {52, 16}, {62, 28}}};
  FilledPoly(g, kRoof, 0);
  graph::SetColor(g, 0);
  graph::Rectangle(g, 45, 29, 59, 39);
  for (int y = 12; y <= 56; y += 4) graph::Line(g, 62, 34, 104, y);
  graph::SetFillStyle(g, graph::SolidFill, 0);
  graph::Bar(g, 0, 108, w - 1, h - 1);
  graph::SetColor(g, 1);
  for (int x = 6; x < w; x += 18) graph::Line(g, x, 113, x + 8, 113);
  FittedText(g, 250, 10, {270, 46}, "Manual", 0);
  FittedText(g, 250, 58, {250, 46}, "del lector", 0);
}

}  // namespace title_pictures
