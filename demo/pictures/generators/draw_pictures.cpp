// Draws the demo book's pictures with the stand-in PC's own graphics library and writes them as
// indexed PNGs that cpzbuild turns into records. Picture 1, OUT.png, is a lighthouse at night,
// its beams over the sea; its colours are chosen so that colour bit 2 alone (what two-colour
// screens show of a four-plane picture) still draws the tower, the light, the moon and the
// stars on black. Pictures 2 to 5, the title art of title_pictures.h, and the pictures of the
// page figures, 6 to 24 of figure_pictures.h, go beside it.
//
//   draw_pictures OUT.png
#include <array>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "authoring/picture_codec.h"
#include "figure_pictures.h"
#include "platform/graph/graph.h"
#include "title_pictures.h"

namespace {

namespace graph = lector::graph;

constexpr int kWidth = 200;
constexpr int kHeight = 84;

constexpr int kBlack = 0, kBlue = 1, kCyan = 3, kRed = 4, kGrey = 7, kDarkGrey = 8, kYellow = 14,
              kWhite = 15;

void Poly(graph::Graph& g, std::span<const graph::PointType> points, int colour) {
  graph::SetColor(g, colour);
  graph::SetFillStyle(g, graph::SolidFill, colour);
  graph::FillPoly(g, points);
}

void DrawLighthouse(graph::Graph& g) {
  graph::SetFillStyle(g, graph::SolidFill, kBlue);
  graph::Bar(g, 0, 0, kWidth - 1, kHeight - 1);
  // The moon: a crescent cut from a full disc by one in the colour of the sky.
  graph::SetColor(g, kYellow);
  graph::SetFillStyle(g, graph::SolidFill, kYellow);
  graph::FillEllipse(g, 30, 16, 9, 8);
  graph::SetColor(g, kBlue);
  graph::SetFillStyle(g, graph::SolidFill, kBlue);
  graph::FillEllipse(g, 35, 13, 8, 7);
  constexpr std::array<graph::PointType, 9> kStars = {
      {{60, 6}, {75, 20}, {150, 8}, {170, 22}, {186, 5}, {12, 40}, {52, 30}, {132, 30}, {192, 38}}};
  for (const graph::PointType& s : kStars) graph::PutPixel(g, s.x, s.y, kWhite);
  // The beams, from the lantern to both edges.
  constexpr std::array<graph::PointType, 3> kLeftBeam = {{{100, 24}, {0, 10}, {0, 34}}};
  constexpr std::array<graph::PointType, 3> kRightBeam = {{{100, 24}, {199, 14}, {199, 40}}};
  Poly(g, kLeftBeam, kCyan);
  Poly(g, kRightBeam, kCyan);
  // The sea with its waves, and the rocks under the tower.
  graph::SetFillStyle(g, graph::SolidFill, kBlack);
  graph::Bar(g, 0, 68, kWidth - 1, kHeight - 1);
  graph::SetColor(g, kGrey);
  for (int y = 71; y < kHeight; y += 5)
    for (int x = (y * 7) % 12; x < kWidth; x += 16) graph::Line(g, x, y, x + 6, y);
  constexpr std::array<graph::PointType, 6> kRocks = {
      {{70, 76}, {78, 64}, {92, 60}, {112, 61}, {126, 66}, {134, 76}}};
  Poly(g, kRocks, kDarkGrey);
  // The tower, white with red bands, the lantern and its roof.
  constexpr std::array<graph::PointType, 4> kTower = {{{92, 62}, {95, 30}, {105, 30}, {108, 62}}};
  Poly(g, kTower, kWhite);
  graph::SetColor(g, kRed);
  for (int y = 36; y < 62; y += 9) {
    const int inset = (y - 30) * 3 / 32;
    graph::SetFillStyle(g, graph::SolidFill, kRed);
    graph::Bar(g, 95 - inset, y, 105 + inset, y + 3);
  }
  graph::SetFillStyle(g, graph::SolidFill, kYellow);
  graph::Bar(g, 96, 21, 104, 29);
  constexpr std::array<graph::PointType, 3> kRoof = {{{94, 21}, {100, 14}, {106, 21}}};
  Poly(g, kRoof, kRed);
}

// The w × h picture drawn at the screen's top-left corner by `draw`, on a cleared screen.
lector::PictureImage Drawn(graph::Graph& g, int w, int h, int planes,
                           const std::function<void(graph::Graph&)>& draw) {
  graph::SetViewPort(g, 0, 0, graph::GetMaxX(g), graph::GetMaxY(g), true);
  graph::ClearViewPort(g);
  graph::SetViewPort(g, 0, 0, w - 1, h - 1, true);
  draw(g);
  graph::SetViewPort(g, 0, 0, w - 1, h - 1, true);
  lector::PictureImage image;
  image.width = w;
  image.height = h;
  image.planes = planes;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image.colours.push_back(static_cast<std::uint8_t>(graph::GetPixel(g, x, y)));
  return image;
}

struct PictureFile {
  const char* name;
  title_pictures::Size size;
  int planes;
  void (*draw)(graph::Graph&);
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: draw_pictures OUT.png\n", stderr);
    return 2;
  }
  graph::Graph g;
  g.adapter = graph::Adapter::ega;
  int driver = graph::Detect, mode = 0;
  graph::InitGraph(g, driver, mode, "");
  graph::RegisterBGIfont(g, graph::TriplexFont);
  namespace tp = title_pictures;
  const std::array<PictureFile, 4> kTitleArt = {{
      {"titulo.png", tp::kLetteringSize, 4, tp::DrawLettering},
      {"rosa.png", tp::kRoseSize, 4, tp::DrawRose},
      {"destellos.png", tp::kSheetSize, 4, tp::DrawBeamSheet},
      {"titulo_mono.png", tp::kMonoTitleSize, 1, tp::DrawMonoTitle},
  }};
  try {
    lector::WritePicturePng(argv[1], Drawn(g, kWidth, kHeight, 4, DrawLighthouse));
    const std::filesystem::path folder = std::filesystem::path(argv[1]).parent_path();
    for (const PictureFile& f : kTitleArt)
      lector::WritePicturePng((folder / f.name).string(),
                              Drawn(g, f.size.width, f.size.height, f.planes, f.draw));
    namespace fp = figure_pictures;
    for (const fp::FigurePicture& f : fp::kFigurePictures) {
      const bool oneBit = f.look == fp::Look::darkOnLight || f.look == fp::Look::lightOnDark;
      lector::WritePicturePng(
          (folder / f.file).string(),
          Drawn(g, f.size.width, f.size.height, oneBit ? 1 : 4,
                [&f](graph::Graph& screen) { fp::DrawFigurePicture(screen, f); }));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "draw_pictures: %s\n", e.what());
    return 1;
  }
  return 0;
}
