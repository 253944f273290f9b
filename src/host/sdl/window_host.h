// The window host: the stand-in PC in an SDL2 window, in real time.
//
// Model: the program draws into the machine's framebuffer; the host shows it scaled by an
// integer factor with the adapter's aspect ratio corrected to 4:3 (Alt+Enter toggles full
// screen). A frame is presented only when the screen changed since the last one (screen_changes.h)
// or the window must be drawn again, at most 60 a second and always before the host sleeps or
// blocks. Whenever machine time runs ahead of real time the host sleeps until real time has caught
// up, so that reveals and wipes are seen; when the program only waits for input (wait_watch.h) the
// host blocks until the next event or for a short while, so that no loop spins a host CPU. Keys,
// the pointer and the window's close button are read at idle points: keys become BIOS keystrokes,
// the pointer becomes the mouse driver's position in screen pixels of the emulated mode. Closing
// the window, SIGINT or SIGTERM asks the program to end; a second such request ends the run at
// once.
//
// Audio: the host opens the audio device when there is one and lets it drive the timer interrupt
// (audio_output.h). Without an audio device the timer interrupt runs on machine time.
//
// Speech: F11 reads the page shown aloud and the next key stops it (the key still goes to the
// program); with --speak every page is read when it is shown. The speech is mixed into the audio
// device's output beside the emulated devices (page_speaker.h).
#pragma once

#include <SDL.h>

#include <chrono>
#include <string>

#include "host/click_latch.h"
#include "host/end_requests.h"
#include "host/options.h"
#include "host/screen_changes.h"
#include "host/sdl/audio_output.h"
#include "host/real_time.h"
#include "host/speech/page_speaker.h"
#include "host/speech/speech_track.h"
#include "host/wait_watch.h"
#include "platform/host_port.h"

namespace lector::host {

class WindowHost final : public HostPort {
 public:
  explicit WindowHost(const HostOptions& options);
  ~WindowHost() override;
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  // Opens the window; false with the reason in `error` when there is no display.
  bool Open(Machine& m, std::string& error);
  void Idle(Machine& m, IdleKind kind) override;
  HostTime Clock(const Machine& m) const override;

 private:
  using RealClock = std::chrono::steady_clock;

  void Present(const Machine& m);
  // Names the window as the program asks, or with the host's notice while it lasts.
  void ShowCaption(const Machine& m);
  // F12: the screen into the user's folder, and where it went in the title bar.
  void TakeScreenshot(const Machine& m);
  // Shows a notice in the title bar for a while, and on standard error.
  void Notify(const std::string& text);
  void UpdateTexture(const Machine& m);
  // Both return whether input for the program (a key, the pointer, a request to end) arrived.
  bool PumpEvents(Machine& m);
  bool HandleEvent(Machine& m, const SDL_Event& e);
  // Blocks until an event comes, at most ns, and takes the events then waiting.
  void WaitForEvent(Machine& m, std::int64_t ns);
  void KeyDown(Machine& m, const SDL_KeyboardEvent& k);
  void PointerTo(Machine& m, int windowX, int windowY);
  void WarpPointer(const Machine& m);
  SDL_Rect Destination() const;
  // How window coordinates, renderer pixels and emulated screen pixels relate.
  struct Mapping {
    SDL_Rect dst{};             // the emulated screen in renderer pixels
    int width = 0, height = 0;  // the emulated screen in its own pixels
    int outW = 0, outH = 0, winW = 0, winH = 0;
  };
  Mapping ScreenMapping(const Machine& m) const;

  HostOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0, textureHeight_ = 0;
  std::string caption_;
  std::string notice_;
  RealClock::time_point noticeUntil_;
  RealClock::time_point lastPresent_;
  PresentGate gate_;
  WaitWatch watch_;
  EndSignals signals_;
  EndRequests ends_;
  ClickLatch clicks_;
  RealTimePace pace_;
  SpeechTrack speech_;
  PageSpeaker speaker_;
  AudioOutput audio_;  // last: closed first
};

}  // namespace lector::host
