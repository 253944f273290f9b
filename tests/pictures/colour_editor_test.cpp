// The VGA colour editor: its keys and clicks and what each shows through the DAC, the limits of
// the levels, leaving with Esc and with Space, and saving and loading the current set.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "../markup.h"
#include "../tools/tools_fixture.h"
#include "pictures/colour_editor.h"
#include "pictures/colour_sets.h"
#include "pictures/screen_mode.h"
#include "reader/halt.h"
#include "reader/keyboard.h"
#include "render/text_styles.h"

namespace lector::test {
namespace {

using Levels = std::vector<int>;

// A host that carries out one step (a key, a mouse change) at each idle point where the program
// waits for input; pauses pass without input, as a user waits for a beep to end.
class StepHost : public HostPort {
 public:
  std::deque<std::function<void(Machine&)>> steps;
  int idlePoints = 0;

  void Idle(Machine& m, IdleKind kind) override {
    if (++idlePoints > 100000) throw std::runtime_error("waited too long");
    if (steps.empty() || kind != IdleKind::input) return;
    const auto step = steps.front();
    steps.pop_front();
    step(m);
  }
  HostTime Clock(const Machine& m) const override { return {1996, 1, 1, m.timing.now}; }
};

struct EditorTest : testing::Test {
  ToolsReader on{graph::Adapter::vga};
  Reader& reader = on.reader;
  StepHost host;
  std::string asked;  // what the question bar was given

  EditorTest() {
    // The reader's own mode on a VGA, for which the editor's rows are laid out.
    SetScreenMode(reader, graph::VGAMed);
    SetDefaultTextMetrics(reader);
    on.machine.host = &host;
    on.SetMessages({{13, "al guardar"},
                    {14, "al leer"},
                    {34, Markup("{link}S Guardar{plain}")},
                    {35, Markup("{link}L Leer{plain}")},
                    {36, Markup("{link}Entrar{plain}")},
                    {39, Markup("{link}C{plain}")},
                    {40, Markup("{link}Esc{plain}")},
                    {47, "Texto"},
                    {48, "Papel"},
                    {49, Markup("{link}I{plain}")},
                    {79, "AJUSTES.DAT"}});
    reader.hooks.askKey = [this](Reader&, std::string_view text) {
      asked = text;
      return std::uint8_t{13};
    };
  }

  // Keys by name, one at each idle point, or all at the next one (typed ahead).
  void Type(const std::string& names, bool ahead = false) {
    std::vector<console::Keystroke> keys;
    std::size_t at = 0;
    while (at < names.size()) {
      const std::size_t end = std::min(names.find(' ', at), names.size());
      keys.push_back(*console::KeyByName(names.substr(at, end - at)));
      at = end + 1;
    }
    if (ahead) {
      host.steps.push_back([keys](Machine& m) {
        for (const console::Keystroke& k : keys) console::PushKey(m.console, k);
      });
      return;
    }
    for (const console::Keystroke& k : keys)
      host.steps.push_back([k](Machine& m) { console::PushKey(m.console, k); });
  }
  // A click in the middle of hot spot k, as the editor recorded it.
  void Click(int k) {
    host.steps.push_back([this, k](Machine& m) {
      const LinkTable& t = reader.render.links;
      const auto e = static_cast<std::size_t>(k);
      m.mouse.x = (t.left[e] + t.right[e]) / 2;
      m.mouse.y = t.top[e] + 2;
      m.mouse.buttons = 1;
    });
    host.steps.push_back([](Machine& m) { m.mouse.buttons = 0; });
  }

  Levels Dac(int reg) const {
    const graph::Rgb18 v = on.machine.graph.dac[static_cast<std::size_t>(reg)];
    return {v.r, v.g, v.b};
  }
  Levels Slot(std::size_t set, std::size_t slot) const {
    const VgaColourSets& s = reader.colourSets;
    return {s.red[set][slot], s.green[set][slot], s.blue[set][slot]};
  }
  void SetSlot(std::size_t set, std::size_t slot, const Levels& v) {
    VgaColourSets& s = reader.colourSets;
    s.red[set][slot] = static_cast<std::uint16_t>(v[0]);
    s.green[set][slot] = static_cast<std::uint16_t>(v[1]);
    s.blue[set][slot] = static_cast<std::uint16_t>(v[2]);
  }
  std::vector<std::uint8_t> SettingsBytes() const {
    std::ifstream in(on.folder / "AJUSTES.DAT", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(EditorTest, KeysChangeTheCurrentSetAndTheDacShowsItAtOnce) {
  struct Case {
    const char* keys;
    Levels text, page;  // slot 0 through DAC 56, slot 1 through DAC 7
  };
  const Case cases[] = {
      {"R", {0, 0, 0}, {46, 45, 45}},  // the editor opens on the page slot
      {"g b", {0, 0, 0}, {45, 44, 44}},
      {"C B G", {0, 1, 1}, {45, 45, 45}},
      {"c c R", {0, 0, 0}, {46, 45, 45}},
      {"3", {0, 17, 0}, {35, 50, 41}},
      {"9 I", {40, 50, 60}, {5, 15, 30}},
      {"I i", {0, 0, 0}, {45, 45, 45}},
      // An extended key is no command: Home's scan code is the letter G.
      {"Home Ins", {0, 0, 0}, {45, 45, 45}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    reader.colourSets = {};
    ApplyColourSet(reader);
    Type(std::string(c.keys) + " Esc");
    ColourEditor(reader);
    EXPECT_EQ(Slot(0, 0), c.text);
    EXPECT_EQ(Slot(0, 1), c.page);
    EXPECT_EQ(Dac(56), c.text);
    EXPECT_EQ(Dac(7), c.page);
  }
}

TEST_F(EditorTest, PresetsAndRandomColoursChangeOnlyTheCurrentSet) {
  reader.pageScreen.colourSet = 2;
  Type("7 Esc");
  ColourEditor(reader);
  EXPECT_EQ(Slot(2, 0), (Levels{14, 58, 58}));
  EXPECT_EQ(Slot(2, 1), (Levels{21, 29, 28}));
  EXPECT_EQ(Slot(3, 0), (Levels{0, 0, 25}));
  EXPECT_EQ(Slot(1, 1), (Levels{60, 49, 44}));

  const VgaColourSets before = reader.colourSets;
  reader.random.seed(5);
  Type("Enter Esc");
  ColourEditor(reader);
  EXPECT_NE(Slot(2, 0), (Levels{14, 58, 58}));
  for (std::size_t slot = 0; slot < 2; ++slot)
    for (const int level : Slot(2, slot)) EXPECT_LT(level, 63);
  EXPECT_EQ(Dac(56), Slot(2, 0));
  EXPECT_EQ(Dac(7), Slot(2, 1));
  for (const std::size_t set : {0u, 1u, 3u}) {
    EXPECT_EQ(reader.colourSets.red[set], before.red[set]) << set;
    EXPECT_EQ(reader.colourSets.green[set], before.green[set]) << set;
    EXPECT_EQ(reader.colourSets.blue[set], before.blue[set]) << set;
  }
}

TEST_F(EditorTest, LevelsStopAtTheirLimitsWithABeepThatDropsTheKeysTypedAhead) {
  SetSlot(0, 0, {1, 0, 0});
  SetSlot(0, 1, {62, 45, 63});
  // Typed ahead: the second r beeps at 0 and drops the third with the keyboard buffer.
  Type("C r r r", true);
  Type("b C R R B Esc");
  ColourEditor(reader);
  EXPECT_EQ(Slot(0, 0), (Levels{0, 0, 0}));
  EXPECT_EQ(Slot(0, 1), (Levels{63, 45, 63}));
  EXPECT_EQ(Dac(56), (Levels{0, 0, 0}));
  EXPECT_EQ(Dac(7), (Levels{63, 45, 63}));
  // r, b, R and B at their limits.
  EXPECT_EQ(on.machine.console.tones.size(), 4u);
}

TEST_F(EditorTest, EscAndSpaceLeaveAndGiveBackTheDrawingState) {
  graph::Graph& g = on.g();
  SelectTextStyle(reader, 3);
  graph::SetColor(g, 5);
  graph::SetFillStyle(g, graph::HatchFill, 2);
  struct Case {
    const char* leave;
    bool spaceWaits;
  };
  for (const Case c : {Case{"Esc", false}, Case{"Space", true}}) {
    SCOPED_TRACE(c.leave);
    // Keys typed after the leaving key: Esc drops them, Space stays waiting before them.
    Type("R");
    Type(std::string(c.leave) + " G G", true);
    ColourEditor(reader);
    EXPECT_EQ(PeekKeyChar(reader), c.spaceWaits ? ' ' : 0);
    FlushKeys(reader);
    EXPECT_EQ(reader.text.currentTextStyle, 3);
    EXPECT_EQ(graph::GetColor(g), 5);
    EXPECT_EQ(graph::GetFillSettings(g).pattern, graph::HatchFill);
    EXPECT_EQ(graph::GetFillSettings(g).colour, 2);
    EXPECT_TRUE(on.PointerGivenBack());
  }
  EXPECT_EQ(Slot(0, 1), (Levels{47, 45, 45}));
}

TEST_F(EditorTest, ClicksOnTheHotSpotsGiveTheirCommands) {
  // On 480 lines a text line is taller than the editor's rows: a click must still find its own.
  for (const int mode : {graph::VGAMed, graph::VGAHi}) {
    SCOPED_TRACE(mode);
    SetScreenMode(reader, mode);
    SetDefaultTextMetrics(reader);
    reader.colourSets = {};
    // 1 and 2: the row labels; 22: R; 19: r; 3: Esc.
    for (const int k : {1, 22, 22, 2, 19, 3}) Click(k);
    ColourEditor(reader);
    EXPECT_EQ(reader.render.entryCount, 24);
    EXPECT_EQ(Slot(0, 0), (Levels{2, 0, 0}));
    EXPECT_EQ(Slot(0, 1), (Levels{44, 45, 45}));
    EXPECT_EQ(Dac(56), (Levels{2, 0, 0}));

    // 10: preset 4; 5: I.
    for (const int k : {10, 5, 3}) Click(k);
    ColourEditor(reader);
    EXPECT_EQ(Slot(0, 0), (Levels{13, 49, 50}));
    EXPECT_EQ(Slot(0, 1), (Levels{0, 0, 34}));
    EXPECT_TRUE(on.PointerGivenBack());
  }
}

// Little-endian words as the settings file holds them.
std::vector<std::uint8_t> Words(const std::vector<int>& words) {
  std::vector<std::uint8_t> bytes;
  for (const int w : words) {
    bytes.push_back(static_cast<std::uint8_t>(w & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((w >> 8) & 0xFF));
  }
  return bytes;
}

TEST_F(EditorTest, SSavesTheCurrentSetAndLLoadsItBack) {
  reader.pageScreen.colourSet = 1;
  reader.state.bookmarkPage = 12;
  reader.colours.pointerStyle = 4;
  reader.text.currentTextStyle = 6;
  Type("S 8 L Esc");
  ColourEditor(reader);
  EXPECT_EQ(SettingsBytes(), Words({12, 0, 0, 0, 60, 49, 44, 4, 6}));
  EXPECT_EQ(Slot(1, 0), (Levels{0, 0, 0}));
  EXPECT_EQ(Slot(1, 1), (Levels{60, 49, 44}));
  EXPECT_EQ(Dac(7), (Levels{60, 49, 44}));
  EXPECT_TRUE(asked.empty());

  // The long form starts with the bookmark and set 0, which L puts into the current set; a level
  // beyond 63 keeps the level it would replace.
  std::vector<int> longForm(147, 0);
  longForm[0] = 20;
  for (int i = 1; i <= 6; ++i) longForm[static_cast<std::size_t>(i)] = 10 + i;
  longForm[5] = 64;
  const std::vector<std::uint8_t> bytes = Words(longForm);
  std::ofstream(on.folder / "AJUSTES.DAT", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  Type("L Esc");
  ColourEditor(reader);
  EXPECT_EQ(reader.state.bookmarkPage, 20);
  EXPECT_EQ(Slot(1, 0), (Levels{11, 12, 13}));
  EXPECT_EQ(Slot(1, 1), (Levels{14, 49, 16}));
  EXPECT_EQ(Dac(56), (Levels{11, 12, 13}));
  EXPECT_EQ(Slot(0, 1), (Levels{45, 45, 45}));
}

TEST_F(EditorTest, SettingsFileErrorsAreToldAndTheColoursStay) {
  // Neither file can be made or found in a folder that does not exist.
  reader.state.programDirectory = "FALTA\\";
  Type("R S L Esc");
  ColourEditor(reader);
  EXPECT_EQ(asked, "Se ha producido un error de archivo al guardar");
  EXPECT_EQ(Slot(0, 1), (Levels{46, 45, 45}));
  EXPECT_EQ(Dac(7), (Levels{46, 45, 45}));
  // The load error stands in white on the cleared title strip.
  EXPECT_GT(on.Bounds(15).x2, 0);
  EXPECT_LT(on.Bounds(15).y1, reader.screen.barHeight);

  // A file too short for the seven words is damaged: the run ends with a read error.
  reader.state.programDirectory.clear();
  std::ofstream(on.folder / "AJUSTES.DAT", std::ios::binary) << "abc";
  Type("L Esc");
  try {
    ColourEditor(reader);
    ADD_FAILURE() << "a short settings file was read";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.code, kReadError);
  }
}

}  // namespace
}  // namespace lector::test
