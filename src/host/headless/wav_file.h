// The headless host's audio output: what the speaker sounded during the run, as a WAV file of
// machine time.
#pragma once

#include <filesystem>

#include "platform/machine.h"

namespace lector::host {

constexpr int kWavRate = 22050;

// Writes 16-bit mono PCM from machine time 0 to now: the square wave of every tone of the
// speaker, silence between them. False when the file cannot be written.
bool WriteSpeakerWav(const std::filesystem::path& file, const Machine& m);

}  // namespace lector::host
