// main() of modplay: its options, then the module plays on the stand-in PC.
#include <iostream>

#include "app/modplay/modplay.h"
#include "platform/version.h"

namespace {

// Parses the arguments and takes one of four ways out: a bad command line prints the error and the
// usage on standard error, help and version print on standard output, and everything else is
// handed to RunModplay. The exit code of the process is the result of whichever way was taken.
constexpr char kUsage[] =
    "usage: modplay FILE.mod [options]\n"
    "plays a 4-channel module through a sound device of the emulated PC\n"
    "  --device LETTER   a PC speaker, b..d DAC on printer port 1..3, e stereo DAC pair on\n"
    "                    ports 1 and 2, f mono DAC pair, h Sound Blaster (default), k "
    "Stereo-on-1,\n"
    "                    l..n Sound Source on printer port 1..3\n"
    "  --rate HZ         sampling rate, 5000..45000 (default 22000)\n"
    "  --wav FILE        renders into a WAV file instead of playing (needs no audio device)\n"
    "  --seconds N       plays N seconds (default: once through the song)\n"
    "  --trace           one line per tick on standard output: order position, pattern, row,\n"
    "                    tick, speed, samples per tick, and per channel period, volume, sample\n"
    "  --lpt LIST        printer ports, e.g. 0x378,0x278+s1 (+s1 Stereo-on-1, +ss Sound\n"
    "                    Source), or none (default 0x378)\n"
    "  --sb BASE|none    the Sound Blaster's port (default 0x220)\n"
    "  --help, --version\n";

}  // namespace

int main(int argc, char** argv) {
  using lector::modplay::Action;
  const lector::modplay::ModplayArguments parsed =
      lector::modplay::ParseModplayArguments({argv + 1, argv + argc});
  // Tested before `action`, which is still `play` after a bad option: "a.mod --rate 100" would
  // otherwise go on to play with a rate that was refused.
  if (!parsed.error.empty()) {
    std::cerr << "modplay: " << parsed.error << "\n" << kUsage;
    // Differs from the 1 and 4 of PlayOnMachine, so a script can tell a bad command line from a
    // file that cannot be played.
    return 2;
  }
  if (parsed.action == Action::help) {
    std::cout << kUsage;
    return 0;
  }
  if (parsed.action == Action::version) {
    std::cout << "modplay " << lector::kVersion << "\n";
    return 0;
  }
  return lector::modplay::RunModplay(parsed.options);
}
