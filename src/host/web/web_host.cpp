// The web host: input from the page's events, the canvas, the pace and the yields.
#include "host/web/web_host.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>

#include "host/host_stop.h"
#include "host/screen_image.h"
#include "host/web/web_page.h"
#include "host/window_scale.h"
#include "platform/machine.h"

namespace lector::host {
namespace {

// Turns page events into queued input, which Idle later delivers to the machine, and draws the
// screen through Present when the gate finds it due. Open comes first: it registers the listeners
// and starts the pace, whose callbacks draw and sleep. The browser gets its turns through
// emscripten_sleep, in the pace's sleep, in Wait and in YieldIfDue, and each of them restarts the
// count in lastYieldMs_. Event callbacks touch only the queue, so the machine's keys and pointer
// change when Deliver runs and not in the middle of a sleep.
constexpr double kFrameMs = 16.667;
constexpr double kYieldEveryMs = 30;                  // the longest the page's thread is kept
constexpr std::int64_t kShortestSleepNs = 4'000'000;  // a browser's timers are not finer
constexpr std::int64_t kWaitSliceNs = 10'000'000;     // a wait looks for input this often
constexpr char kCanvas[] = "#pantalla";

double NowMs() {
  return emscripten_get_now();
}

// One code point of UTF-8, as a printable key's name is.
bool OneCharacter(const char* key) {
  const auto first = static_cast<unsigned char>(key[0]);
  // An empty name begins with its terminator, 0, and is turned away here before key[1] is read.
  if (first < 0x20 || first == 0x7f) return false;
  std::size_t length = 1;
  while (key[length] != '\0' && (static_cast<unsigned char>(key[length]) & 0xC0) == 0x80) ++length;
  // "Enter" fails because its second byte is no continuation byte, so the count stops at 1, short
  // of the terminator; "é" is C3 A9, counts 2 and passes.
  return key[length] == '\0';
}

EM_BOOL KeyDown(int, const EmscriptenKeyboardEvent* e, void* self) {
  // EM_FALSE leaves the browser its own action, so Alt and Meta shortcuts go on working.
  if (e->altKey || e->metaKey) return EM_FALSE;
  auto& host = *static_cast<WebHost*>(self);
  // A key the reader takes as a key (a letter only with Ctrl), else a typed character.
  const std::optional<HostKey> key = WebKey(e->key);
  if (key && !KeyName(*key, e->shiftKey, e->ctrlKey).empty()) {
    host.Queue({PageInput::Kind::key, *key, e->shiftKey != 0, e->ctrlKey != 0, {}, 0, 0, 0});
    return EM_TRUE;
  }
  if (e->ctrlKey || !OneCharacter(e->key)) return EM_FALSE;
  host.Queue({PageInput::Kind::text, HostKey::escape, false, false, e->key, 0, 0, 0});
  return EM_TRUE;
}

// The DOM numbers the left button 0 and the right one 2; they become the bits 1 and 2, and another
// button gives 0.
int ButtonBit(unsigned short button) {
  return button == 0 ? 1 : button == 2 ? 2 : 0;
}

EM_BOOL Mouse(int type, const EmscriptenMouseEvent* e, void* self) {
  auto& host = *static_cast<WebHost*>(self);
  PageInput in;
  in.kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? PageInput::Kind::press
            : type == EMSCRIPTEN_EVENT_MOUSEUP ? PageInput::Kind::release
                                               : PageInput::Kind::move;
  in.x = static_cast<int>(e->targetX);
  in.y = static_cast<int>(e->targetY);
  in.button = ButtonBit(e->button);
  host.Queue(in);
  return EM_TRUE;
}

// A button let go while the page lacks the focus may send no mouseup, so losing the focus releases
// the buttons.
EM_BOOL Blur(int, const EmscriptenFocusEvent*, void* self) {
  static_cast<WebHost*>(self)->Queue({PageInput::Kind::releaseAll, {}, false, false, {}, 0, 0, 0});
  return EM_FALSE;
}

// Being queued, a resize also ends a Wait in progress, and Deliver then asks for the repaint at
// the new scale.
EM_BOOL Resize(int, const EmscriptenUiEvent*, void* self) {
  static_cast<WebHost*>(self)->Queue({PageInput::Kind::resize, {}, false, false, {}, 0, 0, 0});
  return EM_FALSE;
}

}  // namespace

WebHost::WebHost() = default;

WebHost::~WebHost() {
  // The listeners hold a raw pointer to this host and must not outlive it. The call removes those
  // of the whole page, not just the ones Open added.
  emscripten_html5_remove_all_event_listeners();
}

void WebHost::Open(Machine& m) {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, KeyDown);
  emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, Mouse);
  emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, Mouse);
  // Listening on the window catches a button let go outside the canvas. The coordinates are then
  // not the canvas's, and Deliver does not use them for a release.
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, Mouse);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, Blur);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, Resize);
  lastYieldMs_ = NowMs();
  pace_.Start(
      m,
      [this, &m] {
        if (PresentDue(gate_, m) && NowMs() - lastPresentMs_ >= kFrameMs) Present(m);
      },
      PaceClock{[] { return static_cast<std::int64_t>(NowMs() * 1e6); },
                [this](std::int64_t ns) {
                  // Shorter sleeps add up in the pace until one is worth a turn of the browser.
                  if (ns < kShortestSleepNs) return;
                  // Whole milliseconds only: 4,900,000 ns sleeps for 4.
                  emscripten_sleep(static_cast<unsigned>(ns / 1'000'000));
                  lastYieldMs_ = NowMs();
                }});
}

HostTime WebHost::Clock(const Machine&) const {
  return RealClockOfDay();
}

void WebHost::Present(const Machine& m) {
  const ImageSize size = ScreenSize(m);
  pixels_.resize(static_cast<std::size_t>(size.width * size.height) * 4);
  WriteScreenPixels(m, pixels_.data(), size.width * 4, PixelLayout::rgba);
  // The emulated screen fills a 4:3 area at a whole scale of its width, as in the window.
  const int scale =
      FittingScale(size.width, lector_web_room_width(), lector_web_room_height() + kTitleBarRoom);
  // FittingScale takes the title bar's room off the height, so it was added above to cancel out.
  // At scale 3 a screen 320 wide is shown at 960 × 720, whatever its own height.
  lector_web_present(pixels_.data(), size.width, size.height, size.width * scale,
                     size.width * 3 / 4 * scale);
  Presented(gate_, m);
  lastPresentMs_ = NowMs();
}

void WebHost::FillAudio(float* out, int frames) {
  if (audio_.open()) {
    audio_.Fill(out, frames);
    return;
  }
  // Two samples a frame: until Idle has opened the feed, the pull gets silence.
  std::fill(out, out + 2 * frames, 0.0f);
}

void WebHost::PointerTo(Machine& m, int cssX, int cssY) {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  const ImageSize size = ScreenSize(m);
  // A canvas without a laid-out size would make the divisions below divide by zero; the pointer
  // stays where it was.
  if (cssWidth <= 0 || cssHeight <= 0) return;
  // On a canvas 960 CSS pixels wide showing 320, cssX 480 becomes 480 × 320 / 960 = 160.
  m.mouse.x =
      std::clamp(static_cast<int>(cssX * size.width / cssWidth), 0, std::max(size.width - 1, 0));
  m.mouse.y =
      std::clamp(static_cast<int>(cssY * size.height / cssHeight), 0, std::max(size.height - 1, 0));
}

bool WebHost::Deliver(Machine& m) {
  bool arrived = false;
  while (!input_.empty()) {
    // Moved out before pop_front, which destroys the queue's element.
    const PageInput in = std::move(input_.front());
    input_.pop_front();
    switch (in.kind) {
      case PageInput::Kind::key:
        // The push stands left of the || so that it runs even when something has arrived already.
        arrived = PushHostKey(m, in.key, in.shift, in.ctrl) || arrived;
        break;
      case PageInput::Kind::text:
        PushTypedText(m, in.text);
        arrived = true;
        break;
      case PageInput::Kind::move:
        PointerTo(m, in.x, in.y);
        arrived = true;
        break;
      case PageInput::Kind::press:
        // The pointer moves first, so that the press is recorded at the place clicked.
        PointerTo(m, in.x, in.y);
        PressButton(clicks_, m.mouse, in.button);
        arrived = true;
        break;
      case PageInput::Kind::release:
        ReleaseButton(clicks_, m.mouse, in.button);
        arrived = true;
        break;
      case PageInput::Kind::releaseAll:
        ReleaseAll(clicks_, m.mouse);
        arrived = true;
        break;
      case PageInput::Kind::resize:
        // The program has nothing to read here, so arrived is left alone.
        gate_.repaint = true;
        break;
    }
  }
  return arrived;
}

void WebHost::Wait(std::int64_t ns) {
  const double until = NowMs() + static_cast<double>(ns) / 1e6;
  // Events run only while this loop sleeps, so the queue is looked at again after each slice.
  while (input_.empty()) {
    const double left = until - NowMs();
    if (left <= 0) break;
    // At least 1 ms, since a remainder such as 0.3 would be cut to 0, and at most 10 ms, so that
    // input is noticed soon.
    emscripten_sleep(
        static_cast<unsigned>(std::clamp(left, 1.0, static_cast<double>(kWaitSliceNs) / 1e6)));
  }
  lastYieldMs_ = NowMs();
}

void WebHost::YieldIfDue(const Machine& m) {
  if (NowMs() - lastYieldMs_ < kYieldEveryMs) return;
  // Drawn without the frame limit, because the browser can show the new picture only in the turn
  // that follows.
  if (PresentDue(gate_, m)) Present(m);
  emscripten_sleep(0);
  lastYieldMs_ = NowMs();
}

void WebHost::ShowPageText(const Machine& m) {
  // Without a pageText the count is not taken over, so the page can still be spoken once there is
  // one.
  if (m.pagesShown != pagesSpoken_ && m.pageText) {
    pagesSpoken_ = m.pagesShown;
    const std::string text = m.pageText();
    lector_web_page_text(text.c_str());
  }
  if (m.caption != caption_) {
    caption_ = m.caption;
    lector_web_title(caption_.empty() ? "lector" : caption_.c_str());
  }
}

void WebHost::Idle(Machine& m, IdleKind kind) {
  if (!audio_.open())
    if (const int rate = lector_web_audio_rate(); rate > 0) audio_.Open(m, rate);
  std::array<char, 512> folder{};
  if (lector_web_take_book(folder.data(), static_cast<int>(folder.size()))) {
    chosenBook_ = folder.data();
    if (m.keepFiles) m.keepFiles();
    // Thrown before BeginPump, so no pump is left without its EndPump; RunOnce catches it and
    // reads chosenBook_ from the host.
    throw HostStop{kBookChosenExit, {}};
  }
  BeginPump(clicks_, m.mouse, kind);
  const bool arrived = Deliver(m);
  // A page cannot move the user's pointer; the program's pointer stays where it put it.
  m.mouse.moveRequested = false;
  ShowPageText(m);
  waiting_ = OnlyWaiting(watch_, m, kind, arrived);
  if (waiting_) {
    // The block may last, so a changed screen is drawn now even if the last frame is less than
    // kFrameMs old.
    if (PresentDue(gate_, m)) Present(m);
    pace_.Block(m, kLongestBlockNs, [this](std::int64_t ns) { Wait(ns); });
  }
  EndPump(clicks_, kind);
  if (PresentDue(gate_, m) && NowMs() - lastPresentMs_ >= kFrameMs) Present(m);
  YieldIfDue(m);
  LeaveIdlePoint(watch_, m, kind);
}

}  // namespace lector::host
