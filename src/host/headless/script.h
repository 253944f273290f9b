// The script language of the headless host: one event a line, `#` at the start of a line makes
// it a comment. See the README for the commands.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/console/console.h"

namespace lector::host {

enum class EventKind { keys, press, release, move, wait, snap, state };

struct ScriptEvent {
  EventKind kind = EventKind::keys;
  int line = 0;                          // line number in the script, from 1
  std::vector<console::Keystroke> keys;  // keys: put into the keyboard buffer at once
  int x = 0, y = 0, button = 1;          // press, release, move: screen pixels; bit of button
  std::int64_t ms = 0;                   // wait
  std::filesystem::path file;            // snap, state
};

struct ScriptResult {
  std::vector<ScriptEvent> events;
  std::string error;  // "LINE: message" when a line cannot be parsed
};

// The largest screen the script's positions may name, in pixels.
struct ScriptScreen {
  int width = 0, height = 0;
};

// Parses a whole script. `text` lines give one event per character, `click` a press and a
// release, so that every event is delivered at an idle point of its own. Positions lie on the
// screen; a wait lasts at most a day.
ScriptResult ParseScript(const std::string& source, ScriptScreen screen);

}  // namespace lector::host
