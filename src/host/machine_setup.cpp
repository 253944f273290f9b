// SetUpMachine: the stand-in PC as the host options describe it.
#include "host/machine_setup.h"

#include "host/options.h"

namespace lector::host {

// Copies the parsed options into the machine before the program runs. The console takes its mode
// from the BIOS start mode so that the two agree, and a memory option that is absent leaves the
// machine's own limit in place.
void SetUpMachine(Machine& m, const HostOptions& o) {
  m.graph.adapter = o.adapter;
  m.timing.speed = o.speed;
  m.dos.bookDirectory = o.book;
  m.dos.drives = o.drives;
  if (!o.dataInBook) m.dos.userDirectory = o.dataFolder;
  m.dos.printerSink = o.printer;
  m.dos.parameters = o.programArguments;
  m.bios.videoModeAtStart = o.monoText ? 7 : 3;
  m.console.mode = m.bios.videoModeAtStart;
  sound::InstallSoundHardware(m, {o.lpt, o.soundBlaster});
  m.mouse.installed = o.mouse;
  if (o.memoryBytes) m.memoryAvailable = *o.memoryBytes;
}

}  // namespace lector::host
