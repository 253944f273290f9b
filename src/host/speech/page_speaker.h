// Reading the pages aloud for a host: the page shown on request (F11 in the window), or every
// page as it is shown (--speak).
//
// Model: the speaker asks the program for the text of the page it shows (Machine::pageText),
// has the voice say it and puts the speech on the host's track, starting at the time the host
// gives (machine time headless). With every page, a page drawn since the last idle point is read
// there, cutting off the one before. Speech begun on request stops at the next key; speech of
// every page goes on until the next page. When speech cannot be made, the first request gives
// back the reason, once, for the host to show; the program runs on as before.
#pragma once

#include <string>

#include "host/speech/speech_track.h"
#include "platform/machine.h"

namespace lector::host {

class PageSpeaker {
 public:
  PageSpeaker(SpeechTrack& track, bool everyPage) : track_(track), everyPage_(everyPage) {}

  // At an idle point: reads a page shown since the last one when every page is read. Returns
  // the notice to show, if any.
  std::string Idle(const Machine& m, double nowSeconds);
  // Reads the page shown now (F11). Returns the notice to show, if any.
  std::string SpeakPage(const Machine& m, double nowSeconds);
  // A key went to the program: stops speech begun by SpeakPage.
  void KeyPressed();

 private:
  std::string Say(const Machine& m, double nowSeconds);

  SpeechTrack& track_;
  bool everyPage_;
  unsigned seen_ = 0;         // pagesShown when the speaker last looked
  bool onRequest_ = false;    // the speech held was asked for with SpeakPage
  bool toldMissing_ = false;  // the reason there is no speech was given
};

}  // namespace lector::host
