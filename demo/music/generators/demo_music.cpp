// The demo music's composition: sixteen patterns over a minor progression (Am, F, C, G), drums,
// a sliding bass, arpeggiated chords and a lead line, each section with its own effects, and
// the module layout around them.
#include "demo_music.h"

#include <array>
#include <string_view>

#include "music/period_table.h"

namespace lector::demo {

namespace {

constexpr int kRows = 64;
constexpr int kPatterns = 16;
constexpr int kNoNote = -1;

// Notes count semitones from C-1 (period 856), 0..35.
constexpr int C1 = 0, F1 = 5, G1 = 7, A1 = 9, C2 = 12, D2 = 14, E2 = 16, F2 = 17, G2 = 19, A2 = 21,
              B2 = 23, C3 = 24, D3 = 26, E3 = 28, G3 = 31;

// Samples.
constexpr int kKick = 1, kSnare = 2, kHat = 3, kBass = 4, kBell = 5, kLead = 6, kPad = 7;

struct Cell {
  int sample = 0, note = kNoNote, effect = 0, parameter = 0;
};
using Pattern = std::array<std::array<Cell, 4>, kRows>;
enum Channel { kDrums = 0, kBassLine = 1, kChords = 2, kMelody = 3 };

struct Chord {
  int bassRoot;               // in the first octave
  int padRoot;                // in the second
  int arpeggio;               // the two other notes above the root, as the arpeggio parameter
  std::array<int, 8> melody;  // the bar's lead notes, on rows 0, 2, 4, 6, 8, 10, 12, 14
};

constexpr std::array<Chord, 4> kProgression{{
    {A1, A2 - 12, 0x37, {E3, C3, A2, C3, E3, D3, C3, B2}},  // A minor
    {F1, F2 - 12, 0x47, {C3, A2, F2, A2, C3, D3, C3, A2}},  // F major
    {C1 + 12, C2, 0x47, {G2, E2, C2, E2, G2, A2, G2, E2}},  // C major
    {G1, G2 - 12, 0x47, {D3, B2, G2, B2, D3, E3, D3, B2}},  // G major
}};

void Drums(Pattern& p, int section) {
  for (int row = 0; row < kRows; ++row) {
    const int beat = row % 16;
    Cell& c = p[static_cast<std::size_t>(row)][kDrums];
    if (beat == 0 || beat == 8 || (section >= 2 && beat == 10)) {
      c = {kKick, C2};
    } else if (beat == 4 || beat == 12) {
      c = {kSnare, D2};
      if (section == 1 && beat == 12) c.effect = 0xE, c.parameter = 0xD2;  // a late snare
      if (section == 2) c.effect = 0x9, c.parameter = 0x02;                // from its noise tail
    } else if (beat % 2 == 0) {
      c = {kHat, C3, 0xC, 0x20};
      if (section >= 1 && beat == 14) c.effect = 0xE, c.parameter = 0x93;  // hats retriggered
    }
  }
}

void Bass(Pattern& p, int section, int bar, const Chord& chord) {
  const std::size_t first = static_cast<std::size_t>(bar * 16);
  const int rows[] = {0, 3, 6, 8, 11, 14};
  for (int i = 0; i < 6; ++i) {
    Cell& c = p[first + static_cast<std::size_t>(rows[i])][kBassLine];
    c = {kBass, chord.bassRoot + (i % 2 == 1 ? 12 : 0)};
    if (section == 1 && i == 5) c.effect = 0xE, c.parameter = 0xC3;  // short last note
  }
  if (section >= 2) {
    // Slides into the next root.
    Cell& slide = p[first + 15][kBassLine];
    slide = {0, chord.bassRoot + 2, 0x3, 0x18};
  }
  if (section == 3 && bar == 3) {
    p[first + 1][kBassLine] = {0, kNoNote, 0xE, 0x12};  // a fine slide up
    p[first + 2][kBassLine] = {0, kNoNote, 0xE, 0x22};  // and back
  }
}

void Chords(Pattern& p, int section, int bar, const Chord& chord) {
  const std::size_t first = static_cast<std::size_t>(bar * 16);
  p[first][kChords] = {kPad, chord.padRoot, 0x0, chord.arpeggio};
  for (std::size_t row = first + 1; row < first + 16; ++row) {
    p[row][kChords] = {0, kNoNote, 0x0, chord.arpeggio};
  }
  if (section == 2) {
    p[first + 8][kChords] = {0, kNoNote, 0x7, 0x48};  // a tremolo swell
    p[first + 9][kChords] = {0, kNoNote, 0x7, 0x00};
    p[first + 15][kChords] = {0, kNoNote, 0xA, 0x04};  // and down again
  }
  if (section == 3) p[first + 12][kChords] = {0, kNoNote, 0xE, 0xB4};  // fine fade
}

void Melody(Pattern& p, int section, int bar, const Chord& chord, int pattern) {
  if (section == 0) return;
  const std::size_t first = static_cast<std::size_t>(bar * 16);
  const int sample = section == 2 ? kLead : kBell;
  for (std::size_t i = 0; i < chord.melody.size(); ++i) {
    if ((pattern + bar) % 2 == 1 && i % 2 == 1) continue;  // a sparser bar
    p[first + 2 * i][kMelody] = {sample, chord.melody[i]};
  }
  switch (section) {
    case 1:
      p[first + 1][kMelody] = {0, kNoNote, 0x4, 0x44};  // vibrato on the first note
      p[first + 13][kMelody] = {0, kNoNote, 0xA, 0x0C};
      break;
    case 2:
      p[first + 1][kMelody] = {0, kNoNote, 0x1, 0x04};  // bends
      p[first + 5][kMelody] = {0, kNoNote, 0x2, 0x04};
      p[first + 9][kMelody] = {0, kNoNote, 0x6, 0x02};  // vibrato fading
      if (bar == 0) p[first][kMelody].effect = 0xE, p[first][kMelody].parameter = 0x31;
      if (bar == 1) p[first + 3][kMelody] = {0, chord.melody[2], 0x3, 0x20};  // glides
      if (bar == 2) p[first][kMelody].effect = 0xE, p[first][kMelody].parameter = 0x42;
      break;
    case 3:
      p[first + 3][kMelody] = {0, kNoNote, 0x5, 0x02};
      p[first + 7][kMelody] = {0, kNoNote, 0xE, 0xA2};
      if (bar == 1) p[first][kMelody].effect = 0xE, p[first][kMelody].parameter = 0x5F;
      break;
    default:
      break;
  }
}

Pattern ComposePattern(int pattern) {
  const int section = pattern / 4;  // intro, verse, solo, finale
  Pattern p{};
  Drums(p, section);
  for (int bar = 0; bar < 4; ++bar) {
    const Chord& chord = kProgression[static_cast<std::size_t>(bar)];
    Bass(p, section, bar, chord);
    Chords(p, section, bar, chord);
    Melody(p, section, bar, chord, pattern);
  }
  return p;
}

// The marks of the whole song: its speed and tempo, a loop, a delay, a break, the jump home.
void Arrange(std::array<Pattern, kPatterns>& song) {
  song[0][0][kChords] = {kPad, A2 - 12, 0x0, 0x37};
  song[0][0][kMelody] = {0, kNoNote, 0xF, 0x06};
  song[0][1][kMelody] = {0, kNoNote, 0xF, 0x7D};
  song[12][48][kChords].effect = 0xE, song[12][48][kChords].parameter = 0x60;
  song[12][63][kChords].effect = 0xE, song[12][63][kChords].parameter = 0x61;
  song[13][56][kMelody] = {0, kNoNote, 0xD, 0x00};
  song[14][0][kMelody].effect = 0xF, song[14][0][kMelody].parameter = 0x07;
  song[15][32][kMelody].effect = 0xF, song[15][32][kMelody].parameter = 0x76;
  song[15][60][kMelody] = {0, kNoNote, 0xE, 0xE1};
  song[15][63][kMelody] = {0, kNoNote, 0xB, 0x00};
  // The reader's start-up check finds the module by the bytes at offset 13000: the bell on G-3
  // at row 40 of pattern 11, channel 4, and no note on channel 1 of the row after it.
  song[11][40][kMelody] = {kBell, G3};
  song[11][41][kDrums] = {};
}

void PutWord(std::vector<std::uint8_t>& b, std::size_t at, std::uint16_t v) {
  b[at] = static_cast<std::uint8_t>(v >> 8);
  b[at + 1] = static_cast<std::uint8_t>(v & 0xFF);
}

void PutName(std::vector<std::uint8_t>& b, std::size_t at, std::size_t size,
             std::string_view name) {
  for (std::size_t i = 0; i < name.size() && i < size; ++i)
    b[at + i] = static_cast<std::uint8_t>(name[i]);
}

void PutCell(std::vector<std::uint8_t>& b, const Cell& c) {
  const int period =
      c.note == kNoNote ? 0 : music::kPeriodTable[0][static_cast<std::size_t>(c.note)];
  b.push_back(static_cast<std::uint8_t>((c.sample & 0x10) | (period >> 8)));
  b.push_back(static_cast<std::uint8_t>(period & 0xFF));
  b.push_back(static_cast<std::uint8_t>((c.sample & 0x0F) << 4 | c.effect));
  b.push_back(static_cast<std::uint8_t>(c.parameter));
}

}  // namespace

std::vector<std::uint8_t> ComposeDemoMusic() {
  std::array<Pattern, kPatterns> song;
  for (int i = 0; i < kPatterns; ++i) song[static_cast<std::size_t>(i)] = ComposePattern(i);
  Arrange(song);

  std::vector<std::uint8_t> b(1084, 0);
  PutName(b, 0, 20, "lector title");
  const std::vector<SynthSample> samples = SynthesizeSamples();
  for (std::size_t n = 0; n < samples.size(); ++n) {
    const SynthSample& s = samples[n];
    const std::size_t at = 20 + 30 * n;
    PutName(b, at, 22, s.name);
    PutWord(b, at + 22, static_cast<std::uint16_t>(s.data.size() / 2));
    b[at + 25] = s.volume;
    PutWord(b, at + 26, s.repeatStart);
    PutWord(b, at + 28, s.repeatLength);
  }
  for (std::size_t n = samples.size(); n < 31; ++n) PutWord(b, 20 + 30 * n + 28, 1);
  b[950] = kPatterns;
  b[951] = 127;
  for (std::size_t i = 0; i < kPatterns; ++i) b[952 + i] = static_cast<std::uint8_t>(i);
  PutName(b, 1080, 4, "M.K.");
  for (const Pattern& p : song) {
    for (const auto& row : p) {
      for (const Cell& c : row) PutCell(b, c);
    }
  }
  for (const SynthSample& s : samples) {
    for (std::int8_t v : s.data) b.push_back(static_cast<std::uint8_t>(v));
  }
  return b;
}

}  // namespace lector::demo
