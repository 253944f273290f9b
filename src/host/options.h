// The host options of every program that runs on the stand-in PC: they start with "--"; every
// other argument goes to the program's own parser untouched.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/graph/graph.h"
#include "platform/sound/printer_port.h"
#include "platform/timing.h"

namespace lector::host {

struct HostOptions {
  std::filesystem::path book = ".";
  graph::Adapter adapter = graph::Adapter::vga;
  bool headless = false;
  std::filesystem::path script;
  std::int64_t clockNs = 10LL * 3600 * 1'000'000'000;  // headless start of day: 10:00:00
  Speed speed = Speed::period;
  int scale = 0;  // 0: the largest that fits the desktop
  bool fullscreen = false;
  // --lpt: printer-port bases, each optionally marked "+s1" (a Stereo-on-1 adapter) or "+ss"
  // (a Sound Source) instead of the plain DAC; "none" for no printer ports.
  std::vector<sound::PrinterPortConfig> lpt{{}};
  std::optional<std::uint16_t> soundBlaster = 0x220;  // nothing: no Sound Blaster
  // --memory KB: memory left for what the program loads while it runs; nothing: no limit.
  std::optional<std::size_t> memoryBytes;
  bool mouse = true;
  bool monoText = false;
  bool speak = false;  // --speak: every page is read aloud when it is shown
  std::map<char, std::filesystem::path> drives;
  // --data: the user folder laid over the book directory, where the files the program writes go
  // (empty: the user's folder of the book, see UserDataFolder); `dataInBook` (--data book): none,
  // so that they go into the book directory itself.
  std::filesystem::path dataFolder;
  bool dataInBook = false;
  std::filesystem::path printer;
  std::filesystem::path snapOnExit, stateOnExit, wav;
  std::vector<std::string> programArguments;  // everything that is not a host option
};

struct OptionsResult {
  HostOptions options;
  std::string error;  // empty when the arguments were good
};

OptionsResult ParseHostOptions(const std::vector<std::string>& args);

// The host options, one per line, for a program's --help.
extern const char kHostOptionsHelp[];

// Parses "HH:MM:SS" into nanoseconds since midnight.
std::optional<std::int64_t> ParseClock(const std::string& text);

}  // namespace lector::host
