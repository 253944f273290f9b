// The text console of the stand-in PC: the 80×25 text screen memory with its mode, attribute
// and cursor; the BIOS keyboard buffer with Crt's and DOS's reads; the speaker tones of Sound and
// NoSound, and Delay.
//
// Model: `memory` is the text screen memory (character, attribute pairs, 4000 bytes) that the
// programs read and write as the adapter's memory; the hosts show it when the graphics library is
// not active. In 40-column modes the screen uses the first 2000 bytes. The window for writing is
// always the whole screen; cursor positions given to and taken from the programs are 1-based, as
// in the classic Crt unit. Keystrokes enter the keyboard buffer only through `PushKey`, which
// hosts call at idle points; reads that wait for a key pass the idle point of kind input, and
// `KeyPressed` alone never does. Every byte written goes into `transcript`, which starts afresh
// after a graphics mode was entered, so that it holds what the program wrote since it last
// returned to the text screen. Every write to the screen memory through the console counts
// `changes` up, so that a host sees when the text screen has something new to show; a program
// that puts a whole screen back at once does so with `PutScreenMemory`.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lector {
struct Machine;
}

namespace lector::console {

constexpr int kRows = 25;
constexpr std::size_t kMemorySize = 4000;
constexpr std::size_t kKeyboardCapacity = 15;  // the BIOS buffer holds 15 keystrokes

// Text modes as TextMode and LastMode name them.
constexpr int BW40 = 0;
constexpr int CO40 = 1;
constexpr int BW80 = 2;
constexpr int CO80 = 3;
constexpr int Mono = 7;

struct Keystroke {
  std::uint8_t ch = 0;    // character; 0 for an extended key
  std::uint8_t scan = 0;  // scan code
  bool operator==(const Keystroke&) const = default;
};

struct Tone {
  int hz = 0;
  std::int64_t ms = 0;       // length in machine milliseconds, rounded
  std::int64_t startNs = 0;  // machine time when it started
  std::int64_t endNs = 0;    // machine time when it stopped
};

// A cleared screen: blanks in light grey on black, as the machine starts.
constexpr std::array<std::uint8_t, kMemorySize> BlankScreen() {
  std::array<std::uint8_t, kMemorySize> m{};
  for (std::size_t i = 0; i < kMemorySize; i += 2) {
    m[i] = ' ';
    m[i + 1] = 7;
  }
  return m;
}

struct Console {
  int mode = 3;      // BIOS text mode: 0, 1 (40 columns), 2, 3 (80 columns), 7 (monochrome)
  int columns = 80;  // 40 or 80
  std::array<std::uint8_t, kMemorySize> memory = BlankScreen();
  std::uint64_t changes = 0;     // writes to the screen memory and mode switches so far
  int cursorX = 0, cursorY = 0;  // 0-based cell of the cursor
  std::uint8_t textAttr = 7;     // Crt's TextAttr: read and set directly
  std::deque<Keystroke> keyboard;
  std::optional<std::uint8_t> pendingScan;  // the second byte of an extended key
  std::string transcript;                   // bytes written since the text screen was last entered
  int transcriptModeSets = 0;               // the graphics mode count the transcript belongs to
  int speakerHz = 0;                        // the tone sounding now, 0 = silent
  std::int64_t speakerSince = 0;
  std::vector<Tone> tones;  // the tones sounded so far, in order
};

// Keyboard buffer.
// Puts a keystroke into the BIOS buffer; false (and nothing stored) when the buffer is full.
bool PushKey(Console& c, Keystroke k);
// Drops every waiting keystroke and a pending second byte.
void FlushKeyboard(Console& c);

// Crt's keyboard: KeyPressed charges a key check and is no idle point; ReadKey waits at idle
// points of kind input and gives 0 for an extended key, then its scan code at once.
bool KeyPressed(Machine& m);
std::uint8_t ReadKey(Machine& m);
// DOS function 08h: read without echo, waiting; the same buffer and second byte as ReadKey.
std::uint8_t DosReadKey(Machine& m);
// DOS function 0Ch with 08h: empty the type-ahead buffer, then read without echo.
std::uint8_t DosFlushReadKey(Machine& m);

// Named keys of the script language and keystrokes of typed characters.
std::optional<Keystroke> KeyByName(std::string_view name);
Keystroke KeystrokeForChar(std::uint8_t ch);

// Text modes, colours and the cursor.
void TextMode(Machine& m, int mode);  // also leaves graphics and clears the screen
int LastMode(const Console& c);
void TextColor(Console& c, int colour);       // 0..15, plus 128 for blinking
void TextBackground(Console& c, int colour);  // 0..7
void GotoXY(Console& c, int x, int y);        // 1-based; ignored outside the screen
int WhereX(const Console& c);
int WhereY(const Console& c);
void ClrScr(Console& c);
void ClrEol(Console& c);
// Puts a whole screen's memory in at once, as a program copying a saved screen back does.
void PutScreenMemory(Console& c, const std::array<std::uint8_t, kMemorySize>& memory);
// Row 0..24 of the screen as code page 437 characters, without trailing blanks.
std::string TextScreenLine(const Console& c, int row);

// Writing code page 437 bytes at the cursor as the DOS console does: CR, LF, BS and BEL act,
// every other byte is shown; the cursor wraps at the line end and the screen scrolls at the
// bottom.
void Write(Machine& m, std::string_view bytes);
void WriteLn(Machine& m, std::string_view bytes = {});

// Speaker and time.
void Sound(Machine& m, int hz);
void NoSound(Machine& m);
// ms milliseconds of machine time pass through idle points of kind pause.
void Delay(Machine& m, int ms);

}  // namespace lector::console
