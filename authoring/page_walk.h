// The patient reader behind cpzinfo --render: a host that takes the reader from its start-up to
// one page with the keys a user would press, and takes the screen there. It answers every
// question of the start-up with 'p' (no sound in the sound menu, leave the title screen, do not
// resume at the bookmark), types the route's keys on the first page, and at the first input wait
// that shows the page takes the screen and ends the run. Keys go in one at a time, only at input
// waits and only once the keyboard buffer is empty, as the script host delivers them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/screen_image.h"
#include "platform/host_port.h"

namespace lector {

struct PageRoute {
  std::int16_t page = -1;
  // Typed on the first page (−1), one key a wait, by the script language's key names.
  std::vector<std::string> keys;
  // After the keys, D (the guided tour) is pressed up to this many times until the page shows.
  int tourPresses = 0;
  // The quarter of the enlarged view (column 1 or 2, line 1 or 11) reached with Z, Down, Right.
  std::optional<std::pair<int, int>> focus;
  // Keeps the graphics library's ink log of what is drawn after the last key typed.
  bool logInk = false;
};

class PageWalkHost final : public HostPort {
 public:
  PageWalkHost(PageRoute route, std::int64_t clockStartNs);
  void Idle(Machine& m, IdleKind kind) override;
  HostTime Clock(const Machine& m) const override;

  // The screen at the page once it was reached.
  const std::optional<host::RgbImage>& screen() const { return screen_; }

 private:
  enum class Stage { startUp, route, view };
  // Types the key and leaves the idle point; a host stop when the buffer takes no more.
  void Type(Machine& m, const std::string& name);

  PageRoute route_;
  std::vector<std::string> viewKeys_;
  std::int64_t clockStartNs_;
  Stage stage_ = Stage::startUp;
  std::size_t next_ = 0;
  int startAnswers_ = 0;
  int tourPressed_ = 0;
  std::optional<host::RgbImage> screen_;
};

}  // namespace lector
