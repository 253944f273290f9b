// The host runner shared by every program of the project.
#include "host/run.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "host/headless/headless_host.h"
#include "host/headless/wav_file.h"
#include "host/host_stop.h"
#include "host/options.h"
#include "host/png_file.h"
#include "host/sdl/window_host.h"
#include "host/speech/speaking_host.h"
#include "host/state_file.h"
#include "host/user_data.h"
#include "platform/cp437.h"
#include "platform/graph/graph.h"

namespace lector::host {

namespace {

// The text written since the program last left graphics, for the terminal.
std::string TerminalText(const Machine& m) {
  // Takes a program from its arguments to its exit code: options, user folder, machine, host, the
  // run itself, then the reports and files at the end. A failure before the run returns early with
  // a message. During the run the machine reaches its host through m.host, while RunHosted owns
  // the host objects. TerminalText turns the console's transcript into UTF-8 for the final output.
  std::string bytes;
  for (char c : m.console.transcript)
    if (c != '\r') bytes += c;
  std::string out;
  // Line feeds bypass the conversion so that they stay line ends.
  for (char c : bytes) out += c == '\n' ? std::string("\n") : Cp437ToUtf8(std::string(1, c));
  return out;
}

}  // namespace

int RunHosted(const std::vector<std::string>& args, const Program& program,
              const BookName& bookName) {
  OptionsResult parsed = ParseHostOptions(args);
  if (!parsed.error.empty()) {
    std::cerr << "lector: " << parsed.error << "\n";
    return 2;
  }
  HostOptions& o = parsed.options;
  // The name is passed as a function, so it is worked out only if UserDataFolder asks for it. This
  // comes before SetUpMachine, which needs the folder resolved.
  const DataFolder data = UserDataFolder(o, EnvironmentOfUser(), [&] { return bookName(o.book); });
  if (!data.error.empty()) {
    std::cerr << "lector: " << data.error << "\n";
    return 2;
  }
  o.dataFolder = data.folder;

  Machine m;
  SetUpMachine(m, o);
  // Declared after the machine and in this order because destruction runs backwards: the speaking
  // host goes before the headless one it is built on, and the machine goes last.
  std::unique_ptr<HeadlessHost> headless;
  std::unique_ptr<SpeakingHost> speaking;
  std::unique_ptr<WindowHost> window;
  WavRecorder wav;
  if (o.headless) {
    std::vector<ScriptEvent> events;
    if (!o.script.empty()) {
      std::ifstream in(o.script, std::ios::binary);
      std::stringstream source;
      source << in.rdbuf();
      if (!in) {
        std::cerr << "lector: cannot read script " << o.script.string() << "\n";
        return 2;
      }
      const graph::ModeInfo largest = graph::DetectedMode(o.adapter);
      ScriptResult script = ParseScript(source.str(), {largest.width, largest.height});
      if (!script.error.empty()) {
        std::cerr << "lector: script " << o.script.string() << ":" << script.error << "\n";
        return 2;
      }
      events = std::move(script.events);
    }
    headless = std::make_unique<HeadlessHost>(std::move(events), o.clockNs);
    m.host = headless.get();
    if (o.speak) {
      // The speaking host wraps the headless one and takes its place in the machine; headless
      // stays alive beneath it and still supplies the script warnings.
      speaking = std::make_unique<SpeakingHost>(*headless, std::cerr);
      m.host = speaking.get();
    }
    sound::FrameSink record = [&wav](std::span<const sound::Frame> frames, int rate,
                                     bool timerRate) { wav.Add(frames, rate, timerRate); };
    // Wraps the recorder, so speech is mixed in before the frames reach the WAV data.
    if (speaking) record = speaking->MixingInto(std::move(record));
    if (!o.wav.empty()) sound::SetFrameSink(m, std::move(record));
  } else {
    window = std::make_unique<WindowHost>(o);
    std::string error;
    if (!window->Open(m, error)) {
      std::cerr << "lector: " << error << " (use --headless to run without a display)\n";
      return 1;
    }
    m.host = window.get();
  }

  int code = 0;
  try {
    code = program(m);
  } catch (const HostStop& stop) {
    code = stop.exitCode;
    if (!stop.message.empty()) std::cerr << stop.message << "\n";
  }
  if (!m.endReport.empty()) std::cerr << "lector: " << m.endReport << "\n";
  sound::RunDueInterrupts(m);  // the samples up to the end of the run
  // Removed after the last samples have arrived and before wav, to which the sink holds a
  // reference, goes away.
  sound::SetFrameSink(m, nullptr);
  m.timing.sync = nullptr;
  if (headless)
    for (const auto& w : headless->warnings()) std::cerr << "lector: script " << w << "\n";
  // A file that cannot be written is reported but leaves the exit code as it was.
  if (!o.snapOnExit.empty() && !WritePng(o.snapOnExit, ScreenImage(m)))
    std::cerr << "lector: cannot write " << o.snapOnExit.string() << "\n";
  if (!o.stateOnExit.empty() && !WriteStateFile(o.stateOnExit, m))
    std::cerr << "lector: cannot write " << o.stateOnExit.string() << "\n";
  if (headless && !o.wav.empty() && !wav.Write(o.wav))
    std::cerr << "lector: cannot write " << o.wav.string() << "\n";
  std::cout << TerminalText(m) << std::flush;
  return code;
}

}  // namespace lector::host
