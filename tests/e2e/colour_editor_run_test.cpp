// The VGA colour editor seen from the user's side on the demo book: F opens it over the page,
// its keys change the page's colours at once, and the settings file written at the end of the
// run carries them into the next run.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "run_lector.h"
#include "snapshot_image.h"

namespace lector::e2e {
namespace {

using Levels = std::array<int, 3>;

// The 6-bit DAC levels of a snapshot pixel.
Levels LevelsAt(const Image& image, int x, int y) {
  const std::array<std::uint8_t, 3> rgb = image.At(x, y);
  Levels out{};
  for (std::size_t i = 0; i < 3; ++i) out[i] = (rgb[i] * 63 + 127) / 255;
  return out;
}

// Where page 1 of the demo book shows its paper.
constexpr int kPaperX = 620, kPaperY = 320;

struct Point {
  int x, y;
};

// The pixels of the page area in the given levels.
std::vector<Point> PixelsIn(const Image& page, Levels levels) {
  std::vector<Point> found;
  for (int y = 16; y < page.height - 16; ++y)
    for (int x = 0; x < page.width; ++x)
      if (LevelsAt(page, x, y) == levels) found.push_back({x, y});
  return found;
}

void ExpectPageColours(const Image& page, const std::vector<Point>& ink, Levels paper,
                       Levels text) {
  EXPECT_EQ(LevelsAt(page, kPaperX, kPaperY), paper);
  for (const Point& p : ink) ASSERT_EQ(LevelsAt(page, p.x, p.y), text) << p.x << "," << p.y;
}

std::vector<int> Words(const std::string& bytes) {
  std::vector<int> words;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
    words.push_back(static_cast<std::uint8_t>(bytes[i]) | static_cast<std::uint8_t>(bytes[i + 1])
                                                              << 8);
  return words;
}

TEST(ColourEditorRunTest, TheEditorRecoloursThePageAndTheNextRunKeepsTheColours) {
  const auto dir = DemoBookDir("colour_editor");
  const RunResult first = RunLector(
      dir, "--script script.txt",
      Paced("key Enter\nkey Home\nsnap page.png\nkey F\nsnap editor.png\n"
            "key 8\nkey R\nkey C\nkey b\nkey b\nsnap edited.png\nkey Esc\nstate after.json\n"
            "snap after.png\nkey Esc\nkey Esc\n"));
  ASSERT_EQ(first.exitCode, 0) << first.err;

  // Inside the editor the preview shows each change at once: preset 8, then the page slot's red
  // one up and the text slot's blue two down.
  const Image editor = ReadPng(dir / "editor.png"), edited = ReadPng(dir / "edited.png");
  EXPECT_EQ(LevelsAt(editor, 70, 230), (Levels{45, 45, 45}));
  EXPECT_EQ(LevelsAt(edited, 70, 230), (Levels{57, 53, 48}));
  // The value panel: the page row's red box (column 4, row 2) is framed in yellow, the
  // text row's in white once C has chosen it.
  EXPECT_EQ(LevelsAt(editor, 312, 75), (Levels{63, 63, 21}));
  EXPECT_EQ(LevelsAt(edited, 312, 75), (Levels{63, 63, 63}));
  EXPECT_EQ(LevelsAt(edited, 312, 45), (Levels{63, 63, 21}));

  // Back on the page, drawn again in the edited set; the editor left the page where it was. The
  // text (colour 8) was black before.
  EXPECT_TRUE(Has(ReadFile(dir / "after.json"), Field("currentPage", 1)));
  const Image after = ReadPng(dir / "after.png");
  const std::vector<Point> ink = PixelsIn(after, {31, 16, 10});
  ASSERT_GT(ink.size(), 1000u);
  ExpectPageColours(ReadPng(dir / "page.png"), ink, {45, 45, 45}, {0, 0, 0});
  EXPECT_EQ(LevelsAt(after, kPaperX, kPaperY), (Levels{57, 53, 48}));

  // The settings file of the end of the run holds the edited set 0 after the bookmark.
  const std::vector<int> words = Words(ReadFile(UserFiles(dir) / "AJUSTES.DAT"));
  ASSERT_EQ(words.size(), 147u);
  EXPECT_EQ(std::vector<int>(words.begin() + 1, words.begin() + 7),
            (std::vector<int>{31, 16, 10, 57, 53, 48}));

  // A new run shows them: with the settings file as the options file and /O, or loaded with L
  // in the editor.
  std::filesystem::copy_file(UserFiles(dir) / "AJUSTES.DAT", dir / "15.cfg");
  struct Case {
    const char* args;
    const char* keys;
  };
  for (const Case& c : {Case{"/O", ""}, Case{"", "key F\nkey L\nkey Esc\n"}}) {
    SCOPED_TRACE(c.args);
    const RunResult next = RunLector(
        dir, std::string("--script script.txt ") + c.args,
        Paced(std::string("key Enter\nkey Home\n") + c.keys + "snap next.png\nkey Esc\nkey Esc\n"));
    ASSERT_EQ(next.exitCode, 0) << next.err;
    ExpectPageColours(ReadPng(dir / "next.png"), ink, {57, 53, 48}, {31, 16, 10});
  }
}

}  // namespace
}  // namespace lector::e2e
