// The shell's operations that the subsystems below it call. A lower subsystem never includes the
// shell: it calls up only through these, which the shell installs when the run starts. Tests of
// one subsystem install what they watch; the defaults do what a run without the shell would.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "reader/halt.h"

namespace lector {

struct Reader;

struct ShellHooks {
  // The question bar: shows the text (code page 437) and returns the key answered. Empty: no
  // question can be asked.
  std::function<std::uint8_t(Reader&, std::string_view)> askKey;
  // Draws the toolbar strip (argument 1: collapsed) when the title strip of a page is drawn.
  std::function<void(Reader&, int)> drawToolbar = [](Reader&, int) {};
  // The screen under the toolbar was drawn over or set anew: the next drawing draws it whole.
  std::function<void(Reader&)> markToolbarNotDrawn = [](Reader&) {};
  // Ends the run when the host asks for it, keeping the reader's files.
  std::function<void(Reader&)> endWithoutFarewell = [](Reader&) { Halt(0); };
};

}  // namespace lector
