// The reader's whole state for one run, on the machine it runs on. Every operation of the reader
// takes the `Reader` first; tests build one on a headless machine and a small book.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string_view>

#include "book/book_directory.h"
#include "book/chapter.h"
#include "book/messages.h"
#include "music/music_control.h"
#include "pictures/colour_sets.h"
#include "platform/machine.h"
#include "reader/page_screen_state.h"
#include "reader/picture_state.h"
#include "reader/pointer_state.h"
#include "reader/protected_texts.h"
#include "reader/reader_state.h"
#include "reader/render_state.h"
#include "reader/search_state.h"
#include "reader/shell_state.h"
#include "reader/text_style_state.h"
#include "tools/notes_index.h"

namespace lector {

struct Reader;

// The question bar: shows the text (code page 437) and returns the key answered.
using AskKeyFunction = std::function<std::uint8_t(Reader&, std::string_view)>;

struct Reader {
  explicit Reader(Machine& m) : machine(m) {}
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  Machine& machine;
  ScreenMetrics screen;
  ColourScheme colours;
  ReaderState state;
  ShellState shell;
  PointerState pointer;
  VgaColourSets colourSets;
  PageScreenState pageScreen;
  PictureState pictures;  // the picture buffer and the caption of LoadPicture
  TextStyleState text;
  RenderState render;
  SearchState search;
  NotesIndex notesIndex;
  BookDirectory directory;
  ChapterBuffer chapter;
  MessageArea messages;
  dos::File bookFile;  // opened by OpenBookFile
  music::MusicControl music;
  ProtectedTexts protectedTexts = RestoreProtectedTexts();
  std::mt19937 random;    // Pascal's Random: Randomize seeds it from the clock, tests with seed(n)
  AskKeyFunction askKey;  // the shell installs its AskKey
};

}  // namespace lector
