// The SDL2 window: presentation, keyboard and pointer input, and the requests to end.
#include "host/sdl/window_host.h"

#include <langinfo.h>

#include <algorithm>
#include <clocale>
#include <iostream>
#include <optional>

#include "host/host_keys.h"
#include "host/screen_image.h"
#include "host/screenshot_file.h"
#include "host/sdl/quiet_libraries.h"
#include "host/sdl/screen_renderer.h"
#include "host/window_scale.h"
#include "platform/machine.h"

namespace lector::host {
namespace {

constexpr auto kFrameInterval = std::chrono::microseconds(16'667);
constexpr auto kNoticeTime = std::chrono::seconds(4);  // a notice in the title bar lasts

// The key of the reader's keyboard that an SDL key is.
std::optional<HostKey> SdlKey(SDL_Keycode sym) {
  if (sym >= SDLK_F1 && sym <= SDLK_F10)
    return static_cast<HostKey>(static_cast<int>(HostKey::f1) + (sym - SDLK_F1));
  switch (sym) {
    case SDLK_ESCAPE:
      return HostKey::escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return HostKey::enter;
    case SDLK_BACKSPACE:
      return HostKey::backspace;
    case SDLK_TAB:
      return HostKey::tab;
    case SDLK_UP:
      return HostKey::up;
    case SDLK_DOWN:
      return HostKey::down;
    case SDLK_LEFT:
      return HostKey::left;
    case SDLK_RIGHT:
      return HostKey::right;
    case SDLK_HOME:
      return HostKey::home;
    case SDLK_END:
      return HostKey::end;
    case SDLK_PAGEUP:
      return HostKey::pageUp;
    case SDLK_PAGEDOWN:
      return HostKey::pageDown;
    case SDLK_INSERT:
      return HostKey::insert;
    case SDLK_DELETE:
      return HostKey::del;
    case SDLK_y:
      return HostKey::letterY;
    default:
      return std::nullopt;
  }
}

// Whether the C library's character set is UTF-8.
bool UsesUtf8() {
  const std::string codeset = nl_langinfo(CODESET);
  return codeset == "UTF-8" || codeset == "utf8";
}

}  // namespace

WindowHost::WindowHost(const HostOptions& options)
    : options_(options), speaker_(speech_, options.speak) {}

WindowHost::~WindowHost() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (window_ || renderer_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowHost::Open(Machine& m, std::string& error) {
  SilenceWaylandLog();
  // SDL gives the window manager the title in the locale's character set as well as in UTF-8,
  // and names the window not at all when the title does not fit that set: the C locale, which a
  // program starts in, fits no accented letter.
  if (!std::setlocale(LC_CTYPE, "") || !UsesUtf8()) std::setlocale(LC_CTYPE, "C.UTF-8");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // SIGINT and SIGTERM are the host's
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  // Without a display SDL falls back to drivers that show nothing; a window there is no window.
  const std::string driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = "cannot open a window: no display";
    return false;
  }
  const graph::ModeInfo mode = graph::DetectedMode(options_.adapter);
  int scale = options_.scale;
  SDL_Rect usable{0, 0, 0, 0};
  if (scale == 0)
    scale = SDL_GetDisplayUsableBounds(0, &usable) == 0
                ? FittingScale(mode.width, usable.w, usable.h)
                : 2;
  const int width = mode.width * scale;
  const int height = mode.width * 3 / 4 * scale;
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow("lector", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, flags);
  renderer_ = window_ ? CreateScreenRenderer(window_) : nullptr;
  if (!renderer_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  SDL_StartTextInput();
  // The reader draws its own pointer; over the window the host's cursor would hide it. Without a
  // mouse driver nothing follows the host's cursor, so it stays as it is.
  if (m.mouse.installed) SDL_ShowCursor(SDL_DISABLE);
  lastPresent_ = RealClock::now() - kFrameInterval;
  pace_.Start(m, [this, &m] {
    if (PresentDue(gate_, m) && RealClock::now() - lastPresent_ >= kFrameInterval) Present(m);
  });
  std::string noAudio;  // without an audio device the reader runs silent
  audio_.MixSpeech(speech_);
  audio_.Open(m, noAudio);
  return true;
}

HostTime WindowHost::Clock(const Machine&) const {
  return RealClockOfDay();
}

SDL_Rect WindowHost::Destination() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  // The emulated screen fills a 4:3 area, as a CRT showed every mode.
  SDL_Rect r{0, 0, w, w * 3 / 4};
  if (r.h > h) r = {0, 0, h * 4 / 3, h};
  r.x = (w - r.w) / 2;
  r.y = (h - r.h) / 2;
  return r;
}

void WindowHost::UpdateTexture(const Machine& m) {
  const ImageSize size = ScreenSize(m);
  if (!texture_ || textureWidth_ != size.width || textureHeight_ != size.height) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                 size.width, size.height);
    textureWidth_ = size.width;
    textureHeight_ = size.height;
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (!texture_ || SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
  WriteScreenPixels(m, static_cast<std::uint8_t*>(pixels), pitch);
  SDL_UnlockTexture(texture_);
}

void WindowHost::Present(const Machine& m) {
  if (!texture_ || ScreenChanged(gate_, m)) UpdateTexture(m);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect dst = Destination();
  SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
  Presented(gate_, m);
  lastPresent_ = RealClock::now();
}

WindowHost::Mapping WindowHost::ScreenMapping(const Machine& m) const {
  Mapping map;
  map.dst = Destination();
  map.width = m.graph.active ? m.graph.info.width : textureWidth_;
  map.height = m.graph.active ? m.graph.info.height : textureHeight_;
  SDL_GetRendererOutputSize(renderer_, &map.outW, &map.outH);
  SDL_GetWindowSize(window_, &map.winW, &map.winH);
  return map;
}

void WindowHost::PointerTo(Machine& m, int windowX, int windowY) {
  const Mapping map = ScreenMapping(m);
  if (map.dst.w <= 0 || map.dst.h <= 0 || map.winW <= 0 || map.winH <= 0) return;
  // Window coordinates → renderer pixels (high-density displays) → emulated screen pixels.
  const int px = windowX * map.outW / map.winW;
  const int py = windowY * map.outH / map.winH;
  m.mouse.x = std::clamp((px - map.dst.x) * map.width / map.dst.w, 0, std::max(map.width - 1, 0));
  m.mouse.y = std::clamp((py - map.dst.y) * map.height / map.dst.h, 0, std::max(map.height - 1, 0));
}

void WindowHost::WarpPointer(const Machine& m) {
  const Mapping map = ScreenMapping(m);
  if (map.width <= 0 || map.height <= 0 || map.outW <= 0 || map.outH <= 0) return;
  // The middle of the emulated pixel, so that PointerTo maps it back to the same pixel.
  const int px = map.dst.x + (2 * m.mouse.x + 1) * map.dst.w / (2 * map.width);
  const int py = map.dst.y + (2 * m.mouse.y + 1) * map.dst.h / (2 * map.height);
  SDL_WarpMouseInWindow(window_, px * map.winW / map.outW, py * map.winH / map.outH);
}

void WindowHost::KeyDown(Machine& m, const SDL_KeyboardEvent& k) {
  if (k.keysym.sym == SDLK_RETURN && (k.keysym.mod & KMOD_ALT)) {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  if (k.keysym.sym == SDLK_F12) {
    TakeScreenshot(m);
    return;
  }
  if (k.keysym.sym == SDLK_F11) {
    Notify(speaker_.SpeakPage(m, 0));
    return;
  }
  const std::optional<HostKey> key = SdlKey(k.keysym.sym);
  if (key && PushHostKey(m, *key, k.keysym.mod & KMOD_SHIFT, k.keysym.mod & KMOD_CTRL))
    speaker_.KeyPressed();
}

bool WindowHost::HandleEvent(Machine& m, const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      RequestEnd(m, ends_);
      return true;
    case SDL_KEYDOWN:
      KeyDown(m, e.key);
      return true;
    case SDL_TEXTINPUT:
      speaker_.KeyPressed();
      PushTypedText(m, e.text.text);
      return true;
    case SDL_MOUSEMOTION:
      PointerTo(m, e.motion.x, e.motion.y);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      PointerTo(m, e.button.x, e.button.y);
      const int bit = e.button.button == SDL_BUTTON_LEFT    ? 1
                      : e.button.button == SDL_BUTTON_RIGHT ? 2
                                                            : 0;
      if (e.type == SDL_MOUSEBUTTONDOWN)
        PressButton(clicks_, m.mouse, bit);
      else
        ReleaseButton(clicks_, m.mouse, bit);
      return true;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // A button let go while another window had the focus never reaches us.
          ReleaseAll(clicks_, m.mouse);
          return true;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          gate_.repaint = true;
          return false;
        default:
          return false;
      }
    case SDL_RENDER_DEVICE_RESET:
      // The renderer lost its textures: the next present makes the screen's texture anew.
      if (texture_) SDL_DestroyTexture(texture_);
      texture_ = nullptr;
      gate_.repaint = true;
      return false;
    case SDL_RENDER_TARGETS_RESET:
      gate_.repaint = true;
      return false;
    default:
      return false;
  }
}

bool WindowHost::PumpEvents(Machine& m) {
  bool arrived = false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) arrived = HandleEvent(m, e) || arrived;
  return arrived;
}

void WindowHost::WaitForEvent(Machine& m, std::int64_t ns) {
  constexpr std::int64_t kMsNs = 1'000'000;
  SDL_Event e;
  if (!SDL_WaitEventTimeout(&e, static_cast<int>((ns + kMsNs - 1) / kMsNs))) return;
  HandleEvent(m, e);
  PumpEvents(m);
}

void WindowHost::ShowCaption(const Machine& m) {
  const std::string& wanted = RealClock::now() < noticeUntil_ ? notice_ : m.caption;
  if (wanted == caption_) return;
  caption_ = wanted;
  SDL_SetWindowTitle(window_, caption_.empty() ? "lector" : caption_.c_str());
}

void WindowHost::TakeScreenshot(const Machine& m) {
  const std::filesystem::path file = SaveScreenshot(m);
  notice_ = file.empty() ? "lector: the screenshot could not be written"
                         : "lector: screenshot saved as " + file.string();
  noticeUntil_ = RealClock::now() + kNoticeTime;
}

void WindowHost::Notify(const std::string& text) {
  if (text.empty()) return;
  notice_ = "lector: " + text;
  noticeUntil_ = RealClock::now() + kNoticeTime;
  std::cerr << notice_ << "\n";
}

void WindowHost::Idle(Machine& m, IdleKind kind) {
  const int ends = ends_.count;
  signals_.Take(m, ends_);
  BeginPump(clicks_, m.mouse, kind);
  const bool arrived = PumpEvents(m) || ends_.count != ends;
  if (m.mouse.moveRequested) {
    m.mouse.moveRequested = false;
    WarpPointer(m);
  }
  Notify(speaker_.Idle(m, 0));
  ShowCaption(m);
  if (OnlyWaiting(watch_, m, kind, arrived)) {
    if (PresentDue(gate_, m)) Present(m);
    pace_.Block(m, kLongestBlockNs, [&](std::int64_t ns) { WaitForEvent(m, ns); });
  }
  EndPump(clicks_, kind);
  if (PresentDue(gate_, m) && RealClock::now() - lastPresent_ >= kFrameInterval) Present(m);
  LeaveIdlePoint(watch_, m, kind);
}

}  // namespace lector::host
