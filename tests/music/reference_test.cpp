// The engine against libxmp on the modules of Debian's game-data packages: the same rows in the
// same order for the whole song, and every difference in period or volume of a kind that the
// engine's own rules make.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "xmp_reference.h"

namespace lector::music {
namespace {

const char* const kModules[] = {
    "/usr/share/tuxmath/sounds/game.mod",
    "/usr/share/tuxmath/sounds/game2.mod",
    "/usr/share/tuxmath/sounds/game3.mod",
    "/usr/share/tuxtype/sounds/game.mod",
    "/usr/share/games/circuslinux/data/music/finally.mod",
    "/usr/share/games/circuslinux/data/music/hiscore.mod",
    "/usr/share/games/circuslinux/data/music/hiscreen.mod",
    "/usr/share/games/circuslinux/data/music/kaupunki.mod",
    "/usr/share/games/circuslinux/data/music/klovninarki.mod",
    "/usr/share/games/madbomber/music/astraltr.mod",
    "/usr/share/games/madbomber/music/gluppobe.mod",
    "/usr/share/games/madbomber/music/waterfal.mod",
};

bool HasNote(const std::array<std::uint8_t, 4>& cell) {
  return (cell[0] & 0x1F) != 0 || cell[1] != 0 || (cell[2] & 0xF0) != 0;
}
bool DelaysNote(const std::array<std::uint8_t, 4>& cell) {
  return (cell[2] & 0x0F) == 0xE && (cell[3] >> 4) == 0xD && (cell[3] & 0x0F) != 0;
}
bool TonePortamento(const std::array<std::uint8_t, 4>& cell) {
  const int effect = cell[2] & 0x0F;
  return effect == 3 || effect == 5;
}

// Why a channel's period may differ, or "" when nothing explains it.
// `before` is the row before, whose later ticks slid the period that this row starts with.
std::string PeriodRule(const RowRecord& ref, const RowRecord& eng, const RowRecord& before,
                       std::size_t ch) {
  const int a = ref.period[ch], b = eng.period[ch];
  if (std::abs(a - b) <= 1 + b / 200) return "table";
  if (DelaysNote(eng.cell[ch])) return "delay";
  // A tone portamento with no target (reached, or never set by a note) leaves the period.
  if (TonePortamento(before.cell[ch]) && !before.portamentoPending[ch] &&
      !HasNote(before.cell[ch])) {
    return "portamento target";
  }
  if (a == 0 && !eng.hadSample[ch]) return "note without sample";
  return "";
}

// Why a channel's heard volume may differ, or "" when nothing explains it.
std::string VolumeRule(const std::vector<RowRecord>& ref, const std::vector<RowRecord>& eng,
                       std::size_t i, std::size_t ch) {
  if (DelaysNote(eng[i].cell[ch])) return "delay";
  if (ref[i].volume[ch] != 0 && eng[i].volume[ch] != 0) return "";
  // One side's sample ran out a row before the other's: the tick is rate div 51 samples long
  // and the step is truncated, so a sample without a loop ends within a row of libxmp's end.
  const std::vector<RowRecord>& later = ref[i].volume[ch] == 0 ? eng : ref;
  if (i + 1 >= later.size() || later[i + 1].volume[ch] == 0) return "sample end";
  if (i + 1 < eng.size() && HasNote(eng[i + 1].cell[ch])) return "sample end";
  return "";
}

TEST(ReferenceTest, EveryRowOfEveryModuleMatchesLibxmpOrFollowsAnEngineRule) {
  for (const char* file : kModules) {
    SCOPED_TRACE(file);
    ASSERT_TRUE(std::filesystem::exists(file)) << "scripts/setup installs the game data";
    const std::vector<RowRecord> ref = ReferenceRows(file);
    const std::vector<RowRecord> eng = EngineRows(file);
    ASSERT_EQ(ref.size(), eng.size());
    std::array<std::string, 4> carried;  // an explained period difference held since
    for (std::size_t i = 0; i < ref.size(); ++i) {
      SCOPED_TRACE("row record " + std::to_string(i));
      ASSERT_EQ(ref[i].position, eng[i].position);
      ASSERT_EQ(ref[i].row, eng[i].row);
      ASSERT_EQ(ref[i].speed, eng[i].speed);
      for (std::size_t ch = 0; ch < 4; ++ch) {
        std::string rule = PeriodRule(ref[i], eng[i], eng[i > 0 ? i - 1 : 0], ch);
        // A difference lasts while neither side's period moves and no note comes.
        if (rule.empty() && i > 0 && !HasNote(eng[i].cell[ch]) &&
            ref[i].period[ch] == ref[i - 1].period[ch] &&
            eng[i].period[ch] == eng[i - 1].period[ch]) {
          rule = carried[ch];
        }
        carried[ch] = rule;
        EXPECT_NE(rule, "") << "channel " << ch << ": libxmp " << ref[i].period[ch] << ", engine "
                            << eng[i].period[ch];
        if (ref[i].volume[ch] != eng[i].volume[ch]) {
          EXPECT_NE(VolumeRule(ref, eng, i, ch), "")
              << "channel " << ch << ": libxmp volume " << ref[i].volume[ch] << ", engine "
              << eng[i].volume[ch];
        }
      }
    }
  }
}

}  // namespace
}  // namespace lector::music
