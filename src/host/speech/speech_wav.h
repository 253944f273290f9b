// A clip of speech as a WAV file: 16-bit signed mono PCM at the clip's rate.
#pragma once

#include <filesystem>

#include "host/speech/speech_voice.h"

namespace lector::host {

// False when the file cannot be written (a full disk included).
bool WriteSpeechWav(const std::filesystem::path& file, const SpeechClip& clip);

}  // namespace lector::host
