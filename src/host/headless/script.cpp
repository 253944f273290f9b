// Parsing of the script language.
#include "host/headless/script.h"

#include <charconv>
#include <sstream>

#include "platform/cp437.h"

namespace lector::host {
namespace {

// Turns script text into a flat list of events. ParseScript cuts the source into numbered lines
// and passes each to ParseLine, which splits it into words, checks the arguments and appends zero
// or more events. An error travels back as a message, and an empty message means success. The
// first error ends the parse and discards the events gathered so far, so a script is taken whole
// or not at all.
constexpr long long kMostWaitMs = 24LL * 60 * 60 * 1000;

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

bool ToInt(const std::string& s, long long& v) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The number must fill the whole word: "12" passes, "12px" and "" do not.
  return ec == std::errc() && end == s.data() + s.size();
}

// Parses one line into events; returns an error message or "".
std::string ParseLine(const std::string& line, int number, ScriptScreen screen,
                      std::vector<ScriptEvent>& out) {
  const auto words = Words(line);
  // The test is on the first word, so an indented # also makes a comment.
  if (words.empty() || words[0][0] == '#') return "";
  const std::string& cmd = words[0];
  ScriptEvent e;
  e.line = number;

  if (cmd == "key" || cmd == "keys") {
    if (words.size() < 2 || (cmd == "key" && words.size() != 2))
      return cmd == "key" ? "key takes one key name" : "keys takes key names";
    for (std::size_t i = 1; i < words.size(); ++i) {
      const auto k = console::KeyByName(Utf8ToCp437(words[i]));
      if (!k) return "unknown key '" + words[i] + "'";
      // All keys of the line gather in one event and enter the keyboard buffer together, unlike
      // the characters of a text line.
      e.keys.push_back(*k);
    }
    out.push_back(e);
    return "";
  }
  if (cmd == "text") {
    // Skips the command and one separator, keeping further spaces as typed text. A bare "text"
    // gives start 5 against size 4 and is refused here, before substr could throw; "text " passes
    // and yields no events.
    const auto start = line.find("text") + 5;
    if (start > line.size()) return "text needs a string";
    for (char c : Utf8ToCp437(line.substr(start))) {
      e.keys = {console::KeystrokeForChar(static_cast<std::uint8_t>(c))};
      out.push_back(e);
    }
    return "";
  }
  if (cmd == "click" || cmd == "press" || cmd == "release" || cmd == "move") {
    const bool withButton = cmd != "move";
    if (words.size() < 3 || words.size() > (withButton ? 4u : 3u))
      return cmd + (withButton ? " takes X Y [left|right]" : " takes X Y");
    long long x = 0, y = 0;
    // Checked as long long before narrowing to int. On a screen 640 wide, x runs from 0 to 639.
    if (!ToInt(words[1], x) || !ToInt(words[2], y) || x < 0 || y < 0 || x >= screen.width ||
        y >= screen.height)
      return "the position is not on the screen (" + std::to_string(screen.width) + "x" +
             std::to_string(screen.height) + ")";
    e.x = static_cast<int>(x);
    e.y = static_cast<int>(y);
    if (words.size() == 4) {
      if (words[3] != "left" && words[3] != "right") return "button must be left or right";
      e.button = words[3] == "left" ? 1 : 2;
    }
    if (cmd == "move") {
      e.kind = EventKind::move;
      out.push_back(e);
      return "";
    }
    e.kind = cmd == "release" ? EventKind::release : EventKind::press;
    out.push_back(e);
    if (cmd == "click") {
      // The same event, position and button included, goes in again as the release, after the
      // press.
      e.kind = EventKind::release;
      out.push_back(e);
    }
    return "";
  }
  if (cmd == "wait") {
    long long ms = 0;
    if (words.size() != 2 || !ToInt(words[1], ms) || ms < 0 || ms > kMostWaitMs)
      return "wait takes milliseconds, at most a day (86400000)";
    e.kind = EventKind::wait;
    e.ms = ms;
    out.push_back(e);
    return "";
  }
  if (cmd == "snap" || cmd == "state") {
    if (words.size() != 2) return cmd + " takes one file name";
    e.kind = cmd == "snap" ? EventKind::snap : EventKind::state;
    e.file = words[1];
    out.push_back(e);
    return "";
  }
  return "unknown command '" + cmd + "'";
}

}  // namespace

ScriptResult ParseScript(const std::string& source, ScriptScreen screen) {
  ScriptResult r;
  std::istringstream in(source);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    // Lines ending in CR LF keep the CR after getline, and a text line would type it.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string error = ParseLine(line, number, screen, r.events);
    if (!error.empty()) {
      r.error = std::to_string(number) + ": " + error;
      r.events.clear();
      return r;
    }
  }
  return r;
}

}  // namespace lector::host
