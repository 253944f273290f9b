// The web host: the stand-in PC in a web page, in real time, built to WebAssembly.
//
// Model: as the window host, but the page's thread is never blocked. The screen is drawn into the
// page's canvas at the emulated mode's size; the page scales it by a whole factor to a 4:3 area
// (`image-rendering: pixelated`). A frame is drawn only when the screen changed, at most 60 a
// second and always before the host yields. Wherever the window host would sleep or block, this
// host yields to the browser (emscripten_sleep under Asyncify), which is when the page's events
// and Web Audio's pulls run. Keys, typed letters and the mouse are queued as they come and
// handed to the program at its idle points: keys become BIOS keystrokes through the table the
// window host uses, the pointer the mouse driver's position in pixels of the emulated mode.
//
// Audio: once the page's audio context runs (browsers start it on the first key or click), its
// pulls drive the timer interrupt (audio_feed.h); until then the timer runs on machine time.
//
// The page: the text of each page shown goes to the page's live region, for screen readers; the
// caption the program asks for becomes the document's title. A book the user opens from the
// page ends the run at the program's next idle point (the reader's files kept first, then
// HostStop with kBookChosenExit) so that the runner starts it again on that book.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "host/click_latch.h"
#include "host/host_keys.h"
#include "host/real_time.h"
#include "host/screen_changes.h"
#include "host/wait_watch.h"
#include "host/web/audio_feed.h"
#include "platform/host_port.h"

namespace lector::host {

// What a page event asks of the program, queued until its next idle point.
struct PageInput {
  enum class Kind { key, text, move, press, release, releaseAll, resize } kind = Kind::key;
  HostKey key = HostKey::escape;
  bool shift = false, ctrl = false;
  std::string text;  // typed text, UTF-8
  int x = 0, y = 0;  // the pointer, in the canvas's CSS pixels
  int button = 0;    // the mouse driver's button bit
};

class WebHost final : public HostPort {
 public:
  WebHost();
  ~WebHost() override;
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // Starts the pace and listens to the page's input; the machine must outlive the host.
  void Open(Machine& m);
  void Idle(Machine& m, IdleKind kind) override;
  HostTime Clock(const Machine& m) const override;

  // Called by the page's events.
  void Queue(PageInput input) { input_.push_back(std::move(input)); }
  // The page draws the screen as it is now (the program ended, or is about to be left).
  void Present(const Machine& m);
  // Web Audio's pull: fills interleaved stereo frames.
  void FillAudio(float* out, int frames);
  std::uint64_t soundingFrames() const { return audio_.soundingFrames(); }
  // Whether the program waits for input with nothing to do, the screen shown as it is.
  bool waiting() const { return waiting_; }
  // The book folder the user opened from the page, which ended the run; empty when none did.
  const std::string& chosenBook() const { return chosenBook_; }

 private:
  // Hands the queued input to the program; true when some arrived.
  bool Deliver(Machine& m);
  void PointerTo(Machine& m, int cssX, int cssY);
  // Yields to the browser for at most ns, less when input comes.
  void Wait(std::int64_t ns);
  // Gives the browser a turn when the program has kept the page's thread long enough.
  void YieldIfDue(const Machine& m);
  void ShowPageText(const Machine& m);

  std::deque<PageInput> input_;
  std::vector<std::uint8_t> pixels_;
  PresentGate gate_;
  WaitWatch watch_;
  ClickLatch clicks_;
  RealTimePace pace_;
  AudioFeed audio_;
  double lastPresentMs_ = -1e9;
  double lastYieldMs_ = 0;
  unsigned pagesSpoken_ = 0;  // the pages whose text the live region has had
  std::string caption_;
  std::string chosenBook_;
  bool waiting_ = false;
};

// The exit code of a run that the user left for another book.
constexpr int kBookChosenExit = 254;

}  // namespace lector::host
