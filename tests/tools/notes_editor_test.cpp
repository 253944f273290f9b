// NotesEditor with typed keys: what F5, Shift-F5 and Esc leave in the note file, the page's bit
// and the index file; the window's frame where the layout puts it; the warnings of a failed save
// and of a drive without space; and the drawing state and the pointer given back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../markup.h"
#include "../shell/shell_fixture.h"
#include "tools/notes_editor.h"
#include "tools/notes_index.h"
#include "tools_fixture.h"

namespace lector::test {
namespace {

namespace fs = std::filesystem;

struct EditorReader : ToolsReader {
  TypingHost host;
  std::vector<std::string> asked;

  explicit EditorReader(graph::Adapter adapter) : ToolsReader(adapter) {
    machine.host = &host;
    reader.directory.bookCode = "15";
    reader.state.notesDirectory = "C:\\";
    SetMessages({{5, "Error de archivo"}, {122, "F5 guarda"}, {123, "Libre en"}, {128, "Poco"}});
    reader.hooks.askKey = [this](Reader&, std::string_view q) {
      asked.emplace_back(q);
      return std::uint8_t{13};
    };
  }
  void Keys(const std::vector<const char*>& names) {
    for (const char* n : names) host.typed.push_back(*console::KeyByName(n));
  }
  void Text(const std::string& text) {
    for (const char ch : text)
      host.typed.push_back(console::KeystrokeForChar(static_cast<std::uint8_t>(ch)));
  }
  void Edit(int page) {
    NotesEditor(reader, page, reader.screen.centreX + 220, reader.screen.maxY > 200 ? 24 : 0);
  }
  fs::path Note(int page) { return folder / ("n15-" + std::to_string(page) + ".txt"); }
  fs::path Index() { return folder / "n15.idx"; }
  std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool Marked(int page) { return HasNote(reader.notesIndex, page); }
};

std::string Blanks(int lines) {
  std::string s;
  for (int i = 0; i < lines; ++i) s += " \r\n";
  return s;
}

TEST(NotesEditorTest, F5SavesTheTypedNoteAndItsBitAndTheNextOpeningShowsIt) {
  EditorReader on(graph::Adapter::vga);
  graph::SetColor(on.g(), 4);
  on.reader.text.currentTextStyle = 3;
  on.Text("Hola");
  on.Keys({"Enter"});
  on.Text("nota");
  on.Keys({"F5"});
  on.Edit(5);
  EXPECT_EQ(on.Read(on.Note(5)), "Hola\r\nnota\r\n" + Blanks(14) + "\x1a");
  EXPECT_TRUE(on.Marked(5));
  const std::string index = on.Read(on.Index());
  ASSERT_EQ(index.size(), 128u);
  EXPECT_EQ(static_cast<std::uint8_t>(index[0]), 0x04);
  EXPECT_TRUE(on.asked.empty());
  EXPECT_TRUE(on.PointerGivenBack());
  EXPECT_EQ(graph::GetColor(on.g()), 4);
  EXPECT_EQ(on.reader.text.currentTextStyle, 3);

  // The note opens again with the cursor after its last line's text.
  on.Text("!");
  on.Keys({"F5"});
  on.Edit(5);
  EXPECT_EQ(on.Read(on.Note(5)), "Hola\r\nnota!\r\n" + Blanks(14) + "\x1a");
}

TEST(NotesEditorTest, EscShiftF5AndAnEmptiedNoteLeaveTheRightFilesAndBits) {
  EditorReader on(graph::Adapter::vga);
  // Esc keeps nothing, not even the bit of a page that had no note.
  on.Text("borrador");
  on.Keys({"Esc"});
  on.Edit(3);
  EXPECT_FALSE(fs::exists(on.Note(3)));
  EXPECT_FALSE(on.Marked(3));

  // F5 on a page left blank writes no note and leaves the page unmarked.
  on.Keys({"F5"});
  on.Edit(3);
  EXPECT_FALSE(fs::exists(on.Note(3)));
  EXPECT_FALSE(on.Marked(3));

  on.Text("uno");
  on.Keys({"F5"});
  on.Edit(3);
  ASSERT_TRUE(on.Marked(3));
  // Emptied and saved: the file stays on disk, unmarked, and the index is written again.
  on.Keys({"CtrlY", "F5"});
  on.Edit(3);
  EXPECT_TRUE(fs::exists(on.Note(3)));
  EXPECT_FALSE(on.Marked(3));
  EXPECT_EQ(on.Read(on.Index()), std::string(128, '\0'));

  on.Text("dos");
  on.Keys({"F5"});
  on.Edit(3);
  on.Keys({"ShiftF5"});
  on.Edit(3);
  EXPECT_FALSE(fs::exists(on.Note(3)));
  EXPECT_FALSE(on.Marked(3));
  EXPECT_EQ(on.Read(on.Index()), std::string(128, '\0'));
  EXPECT_TRUE(on.asked.empty());
  EXPECT_TRUE(on.PointerGivenBack());
}

TEST(NotesEditorTest, AFailedSaveIsShownAndLeavesThePageUnmarked) {
  EditorReader on(graph::Adapter::vga);
  on.reader.state.notesDirectory = "C:\\FALTA\\";
  on.Text("x");
  on.Keys({"F5"});
  on.Edit(2);
  // The index cannot be read or created, nor the note written.
  ASSERT_EQ(on.asked.size(), 2u);
  EXPECT_EQ(on.asked[0].substr(0, 16), "Error de archivo");
  EXPECT_FALSE(on.Marked(2));
  EXPECT_TRUE(on.PointerGivenBack());
}

TEST(NotesEditorTest, ADriveWithoutRoomWarnsAndTheEditorOpensAllTheSame) {
  EditorReader on(graph::Adapter::vga);
  on.reader.state.notesDirectory = "1:\\";
  on.Keys({"Esc"});
  on.Edit(2);
  ASSERT_EQ(on.machine.console.tones.size(), 1u);
  EXPECT_EQ(on.machine.console.tones[0].hz, 40);
  EXPECT_EQ(on.machine.console.tones[0].ms, 500);
  ASSERT_FALSE(on.asked.empty());
  EXPECT_EQ(on.asked[0], Markup("{yellow}Poco{plain}"));
  EXPECT_TRUE(on.host.typed.empty());
}

TEST(NotesEditorTest, TheWindowLiesWhereTheLayoutPutsIt) {
  const struct {
    graph::Adapter adapter;
    int top, bottom;  // the frame's top and bottom rows
  } screens[] = {{graph::Adapter::vga, 25, 292}, {graph::Adapter::cga, 1, 153}};
  for (const auto& s : screens) {
    EditorReader on(s.adapter);
    on.Clear(on.reader.colours.paperColour);
    on.Keys({"Esc"});
    on.Edit(2);
    const ColourScheme& c = on.reader.colours;
    const int left = on.reader.screen.centreX + 220 - 484;
    const int right = on.reader.screen.centreX + 220 + 44;
    const bool twoColour = c.colourClass == 1;
    // Two-colour frames have black bevels closed by a colour-1 rectangle over the top and left.
    EXPECT_EQ(on.Pixel(left, s.top), twoColour ? 1 : c.lightEdgeColour);
    EXPECT_EQ(on.Pixel(right, s.bottom), twoColour ? 0 : c.shadowEdgeColour);
    EXPECT_EQ(on.Pixel(left + 100, s.top + 100), c.fillColour);
    // The outline one pixel outside, on screens of more than 200 lines only.
    EXPECT_EQ(on.Pixel(left - 1, s.top + 10), twoColour ? c.paperColour : 0);
    EXPECT_EQ(on.Pixel(right + 1, s.top - 1), twoColour ? c.paperColour : 0);
  }
}

TEST(NotesEditorTest, PagesBeyondTheIndexAreRefusedWithATone) {
  EditorReader on(graph::Adapter::vga);
  const std::vector<std::uint8_t> before = on.machine.graph.pixels;
  on.Edit(1024);
  EXPECT_TRUE(on.machine.graph.pixels == before);
  ASSERT_EQ(on.machine.console.tones.size(), 1u);
  EXPECT_EQ(on.machine.console.tones[0].hz, 44);
  EXPECT_FALSE(fs::exists(on.Index()));
}

}  // namespace
}  // namespace lector::test
