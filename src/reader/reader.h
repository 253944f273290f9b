// The reader's whole state for one run, on the machine it runs on. Every operation of the reader
// takes the `Reader` first; tests build one on a headless machine and a small book.
//
// The layers, each including only those below it: the stand-in PC (platform/); the module engine
// (music/); this context with the services every subsystem shares (reader/: the state structs,
// Halt, random, the protected texts, the keyboard and the pointer); the book; the renderer and
// the pictures, beside each other; the tools; the shell. A subsystem below the shell calls it
// only through the `ShellHooks` the shell installs here, never by name.
#pragma once

#include <random>

#include "platform/machine.h"
#include "reader/book_directory_state.h"
#include "reader/chapter_state.h"
#include "reader/colour_set_state.h"
#include "reader/message_state.h"
#include "reader/music_state.h"
#include "reader/notes_index_state.h"
#include "reader/page_screen_state.h"
#include "reader/picture_state.h"
#include "reader/pointer_state.h"
#include "reader/protected_texts.h"
#include "reader/reader_state.h"
#include "reader/render_state.h"
#include "reader/search_state.h"
#include "reader/shell_hooks.h"
#include "reader/shell_state.h"
#include "reader/text_style_state.h"

namespace lector {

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
  std::mt19937 random;  // Pascal's Random: Randomize seeds it from the clock, tests with seed(n)
  ShellHooks hooks;     // the shell installs its own
};

}  // namespace lector
