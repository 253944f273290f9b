// RunColourCommand: the level steps, the presets, random colours, the slot swap and choice, and
// saving and loading the current set.
#include "pictures/colour_editor_commands.h"

#include <cstdint>

#include "book/markup_codes.h"
#include "book/messages.h"
#include "pictures/colour_editor.h"
#include "pictures/colour_editor_hot_spots.h"
#include "pictures/colour_editor_settings.h"
#include "pictures/colour_editor_texts.h"
#include "pictures/colour_presets.h"
#include "pictures/colour_sets.h"
#include "reader/keyboard.h"
#include "reader/message_numbers.h"
#include "reader/random.h"
#include "reader/reader.h"
#include "render/text_box.h"

namespace lector {
namespace {

constexpr int kLoadErrorColour = 15;

using Levels = std::array<std::array<std::uint16_t, 2>, 4>;

std::size_t CurrentSet(const Reader& reader) {
  return reader.pageScreen.colourSet % reader.colourSets.red.size();
}

Levels& Component(Reader& reader, char letter) {
  VgaColourSets& sets = reader.colourSets;
  return letter == 'R' ? sets.red : letter == 'G' ? sets.green : sets.blue;
}

// Shows one slot of the current set through its DAC register.
void ShowSlot(Reader& reader, std::size_t slot) {
  const VgaColourSets& sets = reader.colourSets;
  const std::size_t set = CurrentSet(reader);
  graph::SetRGBPalette(reader.machine.graph, kColourSetRegisters[slot], sets.red[set][slot],
                       sets.green[set][slot], sets.blue[set][slot]);
}

// One level up (R, G, B) or down (r, g, b) in the selected slot; at the end of the range a beep
// instead, and the keys typed ahead are dropped so that a held key stops there.
void StepLevel(Reader& reader, const ColourEditorState& editor, char letter, bool up) {
  const auto slot = static_cast<std::size_t>(editor.selectedSlot & 1);
  std::uint16_t& level = Component(reader, letter)[CurrentSet(reader)][slot];
  if (up ? level >= kMaxLevel : level == 0) {
    console::Write(reader.machine, "\a");
    FlushKeys(reader);
  } else {
    level = static_cast<std::uint16_t>(up ? level + 1 : level - 1);
  }
  ShowSlot(reader, slot);
}

void UsePreset(Reader& reader, std::size_t digit) {
  const ColourPreset& p = kColourPresets[digit];
  VgaColourSets& sets = reader.colourSets;
  const std::size_t set = CurrentSet(reader);
  sets.red[set] = {p.red0, p.red1};
  sets.green[set] = {p.green0, p.green1};
  sets.blue[set] = {p.blue0, p.blue1};
  ApplyColourSet(reader);
}

void RandomColours(Reader& reader) {
  const std::size_t set = CurrentSet(reader);
  for (std::size_t slot = 0; slot < 2; ++slot)
    for (Levels* levels :
         {&reader.colourSets.red, &reader.colourSets.green, &reader.colourSets.blue})
      (*levels)[set][slot] = static_cast<std::uint16_t>(Random(reader, kMaxLevel));
  ApplyColourSet(reader);
}

void SwapSlots(Reader& reader) {
  const std::size_t set = CurrentSet(reader);
  for (Levels* levels : {&reader.colourSets.red, &reader.colourSets.green, &reader.colourSets.blue})
    std::swap((*levels)[set][0], (*levels)[set][1]);
  ApplyColourSet(reader);
}

template <std::size_t N>
std::string Restored(const ComplementedText<N>& text) {
  std::string out;
  for (const std::uint8_t b : text.bytes) out.push_back(static_cast<char>(~b & 0xFF));
  return out;
}

std::string ErrorText(const Reader& reader, int message) {
  return Restored(kColourErrorOpening) + Restored(kColourErrorWhat) + GetMessage(reader, message);
}

void Save(Reader& reader, const ColourEditorState& editor) {
  if (SaveColourSettings(reader, editor.pageTextStyle) != 0 && reader.hooks.askKey)
    reader.hooks.askKey(reader, ErrorText(reader, kMessageSaveFailed));
}

// A failed load is told on the title strip, cleared first so that the title does not run
// through the text; the colours stay as they were.
void Load(Reader& reader) {
  if (LoadColourSettings(reader) != 0) {
    graph::Graph& g = reader.machine.graph;
    const ScreenMetrics& s = reader.screen;
    graph::SetFillStyle(g, graph::SolidFill, reader.colours.fillColour);
    graph::Bar(g, 0, 0, s.maxX, s.barHeight - 1);
    graph::SetColor(g, kLoadErrorColour);
    CentreText(reader, ErrorText(reader, kMessageLoadFailed), 0, (s.barHeight - 8) / 2, s.centreX);
  }
  ApplyColourSet(reader);
}

}  // namespace

std::string HotSpotText(std::string_view text) {
  std::string out(1, static_cast<char>(markup::kLink));
  out += text;
  out.push_back(static_cast<char>(markup::kPlain));
  return out;
}

ColourCommandResult RunColourCommand(Reader& reader, ColourEditorState& editor, int command) {
  switch (command) {
    case kSelectTextSlot:
    case kSelectPageSlot:
      editor.selectedSlot = command == kSelectTextSlot ? 0 : 1;
      break;
    case 13:
      RandomColours(reader);
      break;
    case 'R':
    case 'G':
    case 'B':
      StepLevel(reader, editor, static_cast<char>(command), true);
      break;
    case 'r':
    case 'g':
    case 'b':
      StepLevel(reader, editor, static_cast<char>(command - 'a' + 'A'), false);
      break;
    case 'C':
    case 'c':
      editor.selectedSlot = 1 - (editor.selectedSlot & 1);
      break;
    case 'I':
    case 'i':
      SwapSlots(reader);
      break;
    case 'S':
    case 's':
      Save(reader, editor);
      break;
    case 'L':
    case 'l':
      Load(reader);
      break;
    case 27:
      return ColourCommandResult::leave;
    default:
      if (command < '0' || command > '9') return ColourCommandResult::ignored;
      UsePreset(reader, static_cast<std::size_t>(command - '0'));
      break;
  }
  return ColourCommandResult::done;
}

}  // namespace lector
