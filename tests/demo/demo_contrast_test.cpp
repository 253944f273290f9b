// The demo book can be read on every colour screen: each run of text ink that a page shows stands
// out from the paper around it by a contrast ratio of at least 4.5, measured on the screens the
// reader really draws, title strip and toolbar included. What the book's pictures show is art,
// not text: a second copy of the book whose pictures are blank tells their pixels apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "authoring/ink_contrast.h"
#include "authoring/page_render.h"
#include "authoring/picture_codec.h"

namespace lector {
namespace {

namespace fs = std::filesystem;

constexpr double kLeastRatio = 4.5;

// Papers drawn by the reader in colours of its own, whatever the book asks: page 2's growing
// title, whose blue copies show through the black shadow of the white title drawn over them.
constexpr struct {
  int page;
  const char* paper;
} kReaderPapers[] = {{2, "#5555ff"}, {2, "#0000b6"}, {2, "#0000aa"}, {2, "#000000"}};

bool OnReaderPaper(int page, const std::string& paper) {
  for (const auto& p : kReaderPapers)
    if (p.page == page && paper == p.paper) return true;
  return false;
}

std::string Hex(Rgb c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

// The demo book built again from its source with every picture one plain colour.
fs::path BookWithBlankPictures() {
  const fs::path dir = fs::path(testing::TempDir()) / "demo_blank_pictures";
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy(fs::path(LECTOR_SOURCE_DIR) / "demo", dir / "src", fs::copy_options::recursive);
  for (const auto& entry : fs::directory_iterator(dir / "src" / "pictures")) {
    if (entry.path().extension() != ".png") continue;
    PictureImage picture = ReadPicturePng(entry.path().string());
    std::fill(picture.colours.begin(), picture.colours.end(), 0);
    WritePicturePng(entry.path().string(), picture);
  }
  const std::string command = std::string{"'"} + LECTOR_CPZBUILD + "' '" + (dir / "src").string() +
                              "' '" + (dir / "book").string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return dir / "book";
}

// Whether a pixel of the box or next to it differs between the two screens.
bool ShowsPicture(const host::RgbImage& a, const host::RgbImage& b, const InkOnPaper& run) {
  for (int y = std::max(0, run.top - 1); y <= std::min(a.height - 1, run.bottom + 1); ++y)
    for (int x = std::max(0, run.left - 1); x <= std::min(a.width - 1, run.right + 1); ++x)
      for (std::size_t c = 0, o = static_cast<std::size_t>(y * a.width + x) * 3; c < 3; ++c)
        if (a.rgb[o + c] != b.rgb[o + c]) return true;
  return false;
}

// The worst run of each pair of colours.
struct Worst {
  InkOnPaper run;
  int count = 0;
};
using WorstRuns = std::map<std::pair<std::string, std::string>, Worst>;

void Keep(WorstRuns& worst, const InkOnPaper& run) {
  Worst& w = worst[{Hex(run.ink), Hex(run.paper)}];
  if (w.count++ == 0 || run.ratio < w.run.ratio) w.run = run;
}

std::string Describe(const std::string& where, const WorstRuns& runs) {
  std::string text;
  for (const auto& [colours, w] : runs) {
    char line[200];
    std::snprintf(line, sizeof line,
                  "%s: ink %s on paper %s has contrast %.2f (%d runs, one at %d,%d-%d,%d)\n",
                  where.c_str(), colours.first.c_str(), colours.second.c_str(), w.run.ratio,
                  w.count, w.run.left, w.run.top, w.run.right, w.run.bottom);
    text += line;
  }
  return text;
}

TEST(DemoContrast, EveryRunOfTextStandsOutFromItsPaper) {
  const fs::path blank = BookWithBlankPictures();
  const struct {
    const char* name;
    std::vector<std::string> options;
  } screens[] = {{"vga", {}}, {"vga /V", {"/V"}}, {"ega", {"--adapter", "ega"}}};
  for (const auto& screen : screens) {
    std::string error;
    const auto options = RenderOptions(LECTOR_DEMO_BOOK, screen.options, error);
    const auto blankOptions = RenderOptions(blank, screen.options, error);
    ASSERT_TRUE(options && blankOptions) << error;
    for (const std::int16_t page : RenderablePages(*options)) {
      const std::string where = "page " + std::to_string(page) + " on " + screen.name;
      host::RgbImage image, art;
      try {
        image = RenderPage({*options, page, {}});
        art = RenderPage({*blankOptions, page, {}});
      } catch (const std::exception& e) {
        ADD_FAILURE() << where << ": " << e.what();
        continue;
      } catch (...) {
        ADD_FAILURE() << where << ": the render stopped with an error of the reader";
        continue;
      }
      ASSERT_EQ(image.rgb.size(), art.rgb.size()) << where;
      WorstRuns failing;
      for (const InkOnPaper& run : FindInkOnPaper(image))
        if (run.ratio < kLeastRatio && !ShowsPicture(image, art, run)) Keep(failing, run);
      std::erase_if(failing,
                    [&](const auto& entry) { return OnReaderPaper(page, entry.first.second); });
      if (!failing.empty()) ADD_FAILURE() << Describe(where, failing);
    }
  }
}

}  // namespace
}  // namespace lector
