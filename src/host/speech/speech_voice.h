// The voice that reads pages aloud: Spanish speech synthesised into memory.
//
// Model: espeak-ng, when the build found it, synthesises a UTF-8 text synchronously into 16-bit
// mono samples at the voice's own rate; it never plays anything itself. The library is opened
// once per process, on first use, with the voice "es"; without the library or without its voice
// data nothing is synthesised and `SpeechUnavailable` says why. Calls may come from any thread;
// they are taken one at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lector::host {

struct SpeechClip {
  std::vector<std::int16_t> samples;  // mono, signed
  int rate = 0;                       // samples per second
};

// Why speech cannot be made here, in one line; empty when it can.
std::string SpeechUnavailable();

// The text said by the voice; an empty clip when speech is unavailable or the text is silent.
SpeechClip Synthesise(const std::string& utf8);

}  // namespace lector::host
