// What every fuzz target shares: the libFuzzer entry point it defines, a scratch folder of its
// own where a target writes the files that the readers under test open by name, and a reader on
// a headless machine whose book folder is that scratch folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

#include "host/host_stop.h"
#include "platform/host_port.h"
#include "platform/machine.h"
#include "reader/halt.h"
#include "reader/reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace lector::fuzz {

// An empty folder for this process, made on first use and removed at exit.
const std::filesystem::path& ScratchFolder();
// Replaces the file `name` in the scratch folder with the bytes.
void WriteScratchFile(const std::filesystem::path& name, std::span<const std::uint8_t> bytes);

// The host of a fuzz run: a patient reader that answers the first input waits with a space
// each, then ends the run; a run that only pauses is ended after a day of machine time, so that
// no input keeps a target busy for ever.
class FuzzHost final : public HostPort {
 public:
  void Idle(Machine& m, IdleKind kind) override;
  HostTime Clock(const Machine& m) const override;

 private:
  int inputWaits_ = 0;
};

// A reader on a headless machine run by a FuzzHost, with the scratch folder as drive C's root and
// the program and notes directories there, the book code "15", and every question answered "N".
struct ScratchReader {
  ScratchReader();
  ScratchReader(const ScratchReader&) = delete;
  ScratchReader& operator=(const ScratchReader&) = delete;
  Machine machine;
  FuzzHost host;
  Reader reader{machine};
};

// Runs the step; the ends a damaged input may lead to (a halt, a run-time error, the host's
// stop) are expected outcomes, not faults.
template <class Step>
void RunToEnd(Step step) {
  try {
    step();
  } catch (const HaltRequest&) {
  } catch (const RunTimeError&) {
  } catch (const host::HostStop&) {
  }
}

}  // namespace lector::fuzz
