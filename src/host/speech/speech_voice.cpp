// Synthesis with espeak-ng into a buffer, or the reason there is none.
#include "host/speech/speech_voice.h"

#ifdef LECTOR_HAVE_ESPEAK
#include <espeak-ng/speak_lib.h>

#include <mutex>
#endif

namespace lector::host {
namespace {

#ifdef LECTOR_HAVE_ESPEAK

// Synthesises speech by collecting the blocks that espeak-ng hands to a callback.
// SpeechUnavailable and Synthesise both take voiceMutex before OpenVoice, whose static result,
// failure included, lasts as long as the process. Synthesise passes its clip's sample vector as
// user data, and TakeSamples appends to it.
std::mutex voiceMutex;

constexpr char kVoiceName[] = "es";

struct Voice {
  int rate = 0;
  std::string unavailable;
};

// Opens the library once; the caller holds voiceMutex.
const Voice& OpenVoice() {
  static const Voice voice = [] {
    Voice v;
    // Without DONT_EXIT the library ends the process when its data are missing.
    v.rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (v.rate <= 0) {
      v.unavailable = "speech: the espeak-ng voice data cannot be found (install espeak-ng-data)";
    } else if (espeak_SetVoiceByName(kVoiceName) != EE_OK) {
      v.unavailable = "speech: espeak-ng has no Spanish voice (install espeak-ng-data)";
    }
    return v;
  }();
  return voice;
}

// Returning 0 tells espeak-ng to carry on with the synthesis.
int TakeSamples(short* samples, int count, espeak_EVENT* events) {
  auto* into = static_cast<std::vector<std::int16_t>*>(events->user_data);
  // The library passes null samples when the synthesis has ended.
  if (samples && count > 0) into->insert(into->end(), samples, samples + count);
  return 0;
}

#endif

}  // namespace

std::string SpeechUnavailable() {
#ifdef LECTOR_HAVE_ESPEAK
  const std::scoped_lock lock(voiceMutex);
  return OpenVoice().unavailable;
#else
  return "speech: this lector was built without espeak-ng";
#endif
}

SpeechClip Synthesise(const std::string& utf8) {
  SpeechClip clip;
#ifdef LECTOR_HAVE_ESPEAK
  const std::scoped_lock lock(voiceMutex);
  const Voice& voice = OpenVoice();
  // The clip returned here keeps rate 0 and no samples, which the track mixes as silence.
  if (!voice.unavailable.empty() || utf8.empty()) return clip;
  clip.rate = voice.rate;
  espeak_SetSynthCallback(&TakeSamples);
  // The size counts the terminating zero byte, hence the + 1.
  espeak_Synth(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
               &clip.samples);
  // Waits until the synthesis is complete, so that clip.samples is full before it is returned.
  espeak_Synchronize();
#else
  static_cast<void>(utf8);
#endif
  return clip;
}

}  // namespace lector::host
