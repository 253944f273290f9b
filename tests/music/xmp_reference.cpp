// The two row sequences: libxmp's, read frame by frame, and this engine's, read tick by tick.
#include "xmp_reference.h"

#include <xmp.h>

#include <stdexcept>

#include "music/mixer.h"
#include "music/module_load.h"
#include "music/music_tick.h"
#include "platform/machine.h"

namespace lector::music {

std::vector<RowRecord> ReferenceRows(const std::string& file) {
  xmp_context ctx = xmp_create_context();
  if (xmp_load_module(ctx, file.c_str()) != 0) throw std::runtime_error("libxmp cannot load");
  xmp_start_player(ctx, 44100, 0);
  xmp_set_player(ctx, XMP_PLAYER_MODE, XMP_MODE_PROTRACKER);
  std::vector<RowRecord> rows;
  for (;;) {
    if (xmp_play_frame(ctx) != 0) break;
    xmp_frame_info fi;
    xmp_get_frame_info(ctx, &fi);
    if (fi.loop_count > 0) break;
    if (fi.frame != 0) continue;
    RowRecord r;
    r.position = fi.pos;
    r.row = fi.row;
    r.speed = fi.speed;
    for (int ch = 0; ch < 4; ++ch) {
      r.period[static_cast<std::size_t>(ch)] =
          static_cast<int>((fi.channel_info[ch].period + 2048) / 4096);
      r.volume[static_cast<std::size_t>(ch)] = fi.channel_info[ch].volume;
    }
    rows.push_back(r);
  }
  xmp_end_player(ctx);
  xmp_release_module(ctx);
  xmp_free_context(ctx);
  return rows;
}

// Low enough to mix whole songs quickly; the sample ends fall within a sample of each other.
constexpr std::uint16_t kRate = 8000;

std::vector<RowRecord> EngineRows(const std::string& file) {
  Machine m;
  m.dos.hostPaths = true;  // the module is named by its host path, as modplay names it
  ModulePlayer p;
  if (LoadModule(m, p, file) != kPlaying) throw std::runtime_error("cannot load");
  p.song.endMode = kEndRepeat;
  StartSong(p, kRate);
  std::vector<RowRecord> rows;
  while (!p.song.stopFlag) {
    const bool held = p.song.patternDelayRunning != 0;
    for (int i = 0; i < p.song.samplesPerMusicTick; ++i) MixMono<false>(p);
    MusicTick(p);
    const bool lapped = p.song.laps > 0;
    if (p.song.tick != 0 || held) {
      if (lapped) break;
      continue;
    }
    RowRecord r;
    r.position = p.song.playedPosition;
    r.row = p.song.row;
    r.speed = p.song.speed;
    for (std::size_t ch = 0; ch < 4; ++ch) {
      r.period[ch] = p.channels[ch].period;
      r.volume[ch] = p.voices[ch].block != 0 ? p.channels[ch].volume : 0;
      r.cell[ch] = p.channels[ch].cell;
      r.hadSample[ch] = p.channels[ch].block != 0;
      r.portamentoPending[ch] = p.channels[ch].portamentoTarget != 0;
    }
    rows.push_back(r);
    if (lapped) break;
  }
  return rows;
}

}  // namespace lector::music
