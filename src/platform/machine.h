// The stand-in PC: its clock, its devices and the host that runs it.
//
// A `Machine` is made once per run and lives until the program ends. The programs reach every
// service through it; the host feeds input into its devices at idle points and reads its screen.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <string>

#include "platform/bios/bios.h"
#include "platform/console/console.h"
#include "platform/costs.h"
#include "platform/dos/dos.h"
#include "platform/graph/graph.h"
#include "platform/host_port.h"
#include "platform/mouse/mouse.h"
#include "platform/sound/sound.h"
#include "platform/state_fields.h"
#include "platform/timing.h"

namespace lector {

struct Machine {
  // Starts with the default sound hardware (one printer port at 0x378, a Sound Blaster at 0x220)
  // and the timer interrupt on machine time; hosts install their own configuration and clock.
  Machine() {
    graph.timing = &timing;
    sound::InstallSoundHardware(*this, {});
    sound::UseMachineClock(*this);
  }
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  Timing timing;
  graph::Graph graph;
  console::Console console;
  dos::Dos dos;
  bios::Bios bios;
  mouse::Mouse mouse;
  sound::SoundHardware sound;

  // Memory left for what the program loads while it runs (the module player's blocks), in bytes:
  // as much as the host has unless a host option or a test lowers it.
  std::size_t memoryAvailable = std::numeric_limits<std::size_t>::max();

  HostPort* host = nullptr;
  bool endRequested = false;  // the host asks the program to end (the window was closed)
  // The program's one line on why it ended with an error (a file it could not open, the fault
  // of a run-time error), in UTF-8, for the host to print on standard error; empty otherwise.
  std::string endReport;
  std::function<void(StateFields&)> readerState;  // adds the reader's fields to the state file
  // What the program would have its window called, in UTF-8 (the book and the page it shows);
  // empty: the program's name.
  std::string caption;
  // The text of the page the program shows, in UTF-8 as it is read aloud (set by the program
  // while it runs); `pagesShown` counts the pages drawn, so that a host reading them aloud sees
  // each new one at its next idle point.
  std::function<std::string()> pageText;
  unsigned pagesShown = 0;
  // Writes the files the program keeps for its user (set by the program while it runs), for a
  // host that may be left without the program ending; returns what could not be saved, in UTF-8,
  // empty when all was.
  std::function<std::string()> keepFiles;
};

// The idle point: charges one idle pass (passNs of machine time) and lets the host deliver
// input, present and snapshot. Delay passes with longer passes so that a long pause stays cheap.
void IdlePoint(Machine& m, IdleKind kind, std::int64_t passNs = cost::idlePass);

// The host's clock of day; without a host, machine time from midnight.
HostTime HostClock(const Machine& m);

// The DOS clock of day in nanoseconds: the host clock plus SetTime's offset plus the drift of the
// BIOS ticks (see sound/interrupts.h), within one day.
std::int64_t DosClockNs(const Machine& m);

}  // namespace lector
