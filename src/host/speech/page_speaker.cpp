// When a host's pages are read aloud, and what stops them.
#include "host/speech/page_speaker.h"

namespace lector::host {

// Puts a page's speech on the track, with the two public entry points sharing Say. Idle and
// SpeakPage both update seen_ first, so a page read on request is not read again at the next idle
// point.
std::string PageSpeaker::Say(const Machine& m, double nowSeconds) {
  std::string why = SpeechUnavailable();
  if (!why.empty()) {
    if (toldMissing_) return {};
    toldMissing_ = true;
    return why;
  }
  if (!m.pageText) return {};
  track_.Say(Synthesise(m.pageText()), nowSeconds);
  return {};
}

std::string PageSpeaker::Idle(const Machine& m, double nowSeconds) {
  if (m.pagesShown == seen_) return {};
  seen_ = m.pagesShown;
  if (!everyPage_) return {};
  // From here a key no longer stops the speech, as KeyPressed acts only on requested speech.
  onRequest_ = false;
  return Say(m, nowSeconds);
}

std::string PageSpeaker::SpeakPage(const Machine& m, double nowSeconds) {
  seen_ = m.pagesShown;
  onRequest_ = true;
  return Say(m, nowSeconds);
}

void PageSpeaker::KeyPressed() {
  if (!onRequest_) return;
  onRequest_ = false;
  track_.Stop();
}

}  // namespace lector::host
