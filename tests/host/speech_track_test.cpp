// Speech mixed into the output: by time into 8-bit frames, as a stream into 16-bit samples, and
// when the pages are read.
#include "host/speech/speech_track.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/speech/page_speaker.h"

namespace lector::host {
namespace {

// One second at 100 Hz rising by 256 a sample: level i / 1 on the 8-bit scale.
SpeechClip Ramp() {
  SpeechClip c{{}, 100};
  for (int i = 0; i < 100; ++i) c.samples.push_back(static_cast<std::int16_t>(i * 256));
  return c;
}

TEST(SpeechTrackTest, TimedSpeechLandsOnTheFramesOfItsTimeAtTheirRate) {
  SpeechTrack track;
  track.Say(Ramp(), 2.0);
  // Frames at 200 Hz from 1.9 s: silence before 2.0 s, then every other frame halfway between
  // two of the clip's samples.
  std::vector<sound::Frame> frames(60, sound::Frame{100, 100});
  track.MixTimed(frames, 200, 1.9);
  for (std::size_t i = 0; i < 20; ++i) EXPECT_EQ(frames[i].left, 100) << i;
  EXPECT_EQ(frames[20].left, 100);
  EXPECT_EQ(frames[22].left, 101);
  EXPECT_EQ(frames[24].right, 102);
  EXPECT_EQ(frames[58].left, 119);
}

TEST(SpeechTrackTest, MixingClipsAtTheLimitsAndLeavesFramesOutsideTheClip) {
  SpeechTrack track;
  track.Say(SpeechClip{{32767, -32768, 32767}, 10}, 0);
  std::vector<sound::Frame> frames{{250, 250}, {3, 3}, {128, 128}, {7, 9}};
  track.MixTimed(frames, 10, 0);
  EXPECT_EQ(frames[0], (sound::Frame{255, 255}));
  EXPECT_EQ(frames[1], (sound::Frame{0, 0}));
  EXPECT_EQ(frames[2].left, 255);
  EXPECT_EQ(frames[3], (sound::Frame{7, 9}));
  std::vector<sound::Frame> late(4, sound::Frame{});
  track.MixTimed(late, 10, 5);
  EXPECT_EQ(late, std::vector<sound::Frame>(4, sound::Frame{}));
}

TEST(SpeechTrackTest, TheStreamPlaysTheClipOnceFromItsStartAndSayingAgainRestarts) {
  SpeechTrack track;
  track.Say(SpeechClip{{1000, 2000}, 10}, 99);  // the stream ignores the time
  std::vector<std::int16_t> out(8, 5);          // four stereo frames at 20 Hz
  track.MixStream(out, 20);
  EXPECT_EQ(out, (std::vector<std::int16_t>{1005, 1005, 1505, 1505, 2005, 2005, 1005, 1005}));
  EXPECT_FALSE(track.Holding());  // said to its end
  track.Say(SpeechClip{{300}, 10}, 0);
  track.Stop();
  std::vector<std::int16_t> quiet(4, 0);
  track.MixStream(quiet, 10);
  EXPECT_EQ(quiet, std::vector<std::int16_t>(4, 0));
}

class PageSpeakerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string why = SpeechUnavailable(); !why.empty()) GTEST_SKIP() << why;
    m.pageText = [] { return std::string("Hola."); };
  }
  Machine m;
  SpeechTrack track;
};

TEST_F(PageSpeakerTest, EveryPageIsReadOnceWhenShownAndKeysDoNotStopIt) {
  PageSpeaker speaker(track, true);
  EXPECT_EQ(speaker.Idle(m, 0), "");
  EXPECT_FALSE(track.Holding());  // no page shown yet
  ++m.pagesShown;
  speaker.Idle(m, 1);
  EXPECT_TRUE(track.Holding());
  speaker.KeyPressed();
  EXPECT_TRUE(track.Holding());
  track.Stop();
  speaker.Idle(m, 2);
  EXPECT_FALSE(track.Holding());  // the same page is not read again
}

TEST_F(PageSpeakerTest, ARequestReadsThePageShownAndTheNextKeyStopsIt) {
  PageSpeaker speaker(track, false);
  ++m.pagesShown;
  speaker.Idle(m, 0);
  EXPECT_FALSE(track.Holding());  // pages are read only on request
  EXPECT_EQ(speaker.SpeakPage(m, 0), "");
  EXPECT_TRUE(track.Holding());
  speaker.KeyPressed();
  EXPECT_FALSE(track.Holding());
}

}  // namespace
}  // namespace lector::host
