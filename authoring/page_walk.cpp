// PageWalkHost: the start-up answered, the route typed, the screen taken at the page.
#include "authoring/page_walk.h"

#include <charconv>
#include <string_view>

#include "book/messages.h"
#include "host/headless/headless_host.h"
#include "host/host_stop.h"
#include "platform/machine.h"
#include "platform/state_fields.h"

namespace lector {
namespace {

// The sound menu, the title screen and the resume question ask once each; a reader that keeps
// asking before its first page is stuck.
constexpr int kMostStartAnswers = 8;

// Where the reader stands, from the fields it gives the state file.
struct Standing {
  // Starting from the message page makes a machine without a reader state count as still in its
  // start-up.
  int page = kMessagePage;
  bool focusMode = false;
  int focusColumn = 0, focusLine = 0;
};

Standing ReadStanding(const Machine& m) {
  Standing s;
  if (!m.readerState) return s;
  StateFields fields;
  m.readerState(fields);
  for (const auto& [name, json] : fields.members) {
    // A text that is not a number leaves this 0, so "true" parses to 0; that is why focusMode
    // compares the text itself.
    int value = 0;
    std::from_chars(json.data(), json.data() + json.size(), value);
    if (name == "currentPage") s.page = value;
    if (name == "focusColumn") s.focusColumn = value;
    if (name == "focusLine") s.focusLine = value;
    if (name == "focusMode") s.focusMode = json == "true";
  }
  return s;
}

[[noreturn]] void Fail(const std::string& why) {
  // The stop travels as an exception out of the idle call, here with 1 and the reason; the
  // successful end throws a HostStop without either.
  throw host::HostStop{1, why};
}

}  // namespace

PageWalkHost::PageWalkHost(PageRoute route, std::int64_t clockStartNs)
    : route_(std::move(route)), clockStartNs_(clockStartNs) {
  if (!route_.focus) return;
  // Z alone stands for the quarter (1, 1). The quarter (2, 11) gives Z, Down, Right, and (1, 11)
  // gives Z, Down.
  viewKeys_.push_back("Z");
  if (route_.focus->second != 1) viewKeys_.push_back("Down");
  if (route_.focus->first != 1) viewKeys_.push_back("Right");
}

HostTime PageWalkHost::Clock(const Machine& m) const {
  return host::VirtualClock(m, clockStartNs_);
}

void PageWalkHost::Type(Machine& m, const std::string& name) {
  const std::optional<console::Keystroke> key = console::KeyByName(name);
  if (!key || !console::PushKey(m.console, *key)) Fail("the key " + name + " cannot be typed");
  // Cleared at each key, so that at the end the log holds only what was drawn after the last one.
  graph::ClearInkLog(m.graph);
  m.graph.inkLog.on = route_.logInk;
}

void PageWalkHost::Idle(Machine& m, IdleKind kind) {
  // At most one key is typed per call, and none while an earlier one is unread, so the standing
  // read below reflects the keys already typed.
  if (kind != IdleKind::input || !m.console.keyboard.empty()) return;
  const Standing s = ReadStanding(m);
  const std::string page = "page " + std::to_string(route_.page);
  switch (stage_) {
    case Stage::startUp:
      if (s.page == kMessagePage) {
        // Counted before the test: eight answers are typed, and a ninth wait on the message page
        // fails.
        if (++startAnswers_ > kMostStartAnswers) Fail("the reader never leaves its start-up");
        Type(m, "p");
        return;
      }
      stage_ = Stage::route;
      [[fallthrough]];
    case Stage::route:
      if (next_ < route_.keys.size()) {
        Type(m, route_.keys[next_++]);
        return;
      }
      // The tour runs only after the route's keys. With tourPresses 0 a wrong page fails at once;
      // with 2, D is typed at two waits and the third fails if the page still does not show.
      if (s.page != route_.page) {
        if (tourPressed_ == route_.tourPresses) Fail("the reader does not show " + page);
        ++tourPressed_;
        Type(m, "D");
        return;
      }
      stage_ = Stage::view;
      // The index is shared by both key lists, so it goes back to 0 before the view's keys are
      // taken.
      next_ = 0;
      [[fallthrough]];
    case Stage::view:
      if (next_ < viewKeys_.size()) {
        Type(m, viewKeys_[next_++]);
        return;
      }
      // The keys alone prove nothing, so the reader's own fields must confirm page, mode and
      // quarter before the screen is taken.
      if (route_.focus &&
          (s.page != route_.page || !s.focusMode || s.focusColumn != route_.focus->first ||
           s.focusLine != route_.focus->second))
        Fail(page + " has no quarter " + std::to_string(route_.focus->first) + "," +
             std::to_string(route_.focus->second) + " in the enlarged view");
      // Stored before the throw, since the run ends there and screen() is read afterwards.
      screen_ = host::ScreenImage(m);
      throw host::HostStop{};
  }
}

}  // namespace lector
