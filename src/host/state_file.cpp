// The machine's fields of the state file: the DOS clock, machine time, the tones sounded, the
// graphics mode and the text screen.
#include "host/state_file.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "platform/cp437.h"

namespace lector::host {
namespace {

std::string ClockText(std::int64_t ns) {
  const std::int64_t s = ns / 1'000'000'000 % 86400;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(s / 3600 % 24),
                static_cast<int>(s / 60 % 60), static_cast<int>(s % 60));
  return buf;
}

StateFields MachineFields(const Machine& m) {
  StateFields s;
  AddString(s, "clock", ClockText(DosClockNs(m)));
  AddInt(s, "machineTimeUs", m.timing.now / 1000);
  std::string tones = "[";
  for (const auto& t : m.console.tones) {
    if (tones.size() > 1) tones += ", ";
    tones += "{\"hz\": " + std::to_string(t.hz) + ", \"ms\": " + std::to_string(t.ms) + "}";
  }
  AddRaw(s, "tones", tones + "]");
  AddInt(s, "graphDriver", m.graph.info.driver);
  AddInt(s, "displayMode", m.graph.info.mode);
  AddInt(s, "maxX", m.graph.info.width - 1);
  AddInt(s, "maxY", m.graph.info.height - 1);
  AddBool(s, "textMode", !m.graph.active);
  std::string lines = "[";
  for (int row = 0; row < console::kRows; ++row) {
    if (row) lines += ",\n    ";
    lines += JsonQuote(Cp437ToUtf8(console::TextScreenLine(m.console, row)));
  }
  AddRaw(s, "textScreen", lines + "]");
  return s;
}

// Adds the fields of `more` to s, each in place of a field of s of the same name.
void Merge(StateFields& s, StateFields more) {
  for (auto& [name, value] : more.members) {
    auto same = std::find_if(s.members.begin(), s.members.end(),
                             [&wanted = name](const auto& f) { return f.first == wanted; });
    if (same != s.members.end())
      same->second = std::move(value);
    else
      s.members.emplace_back(std::move(name), std::move(value));
  }
}

}  // namespace

std::string StateJson(const Machine& m, StateFields hostFields) {
  StateFields s = MachineFields(m);
  if (m.readerState) {
    StateFields reader;
    m.readerState(reader);
    Merge(s, std::move(reader));
  }
  Merge(s, std::move(hostFields));
  return ToJson(s);
}

bool WriteStateFile(const std::filesystem::path& file, const Machine& m) {
  std::ofstream out(file, std::ios::binary);
  out << StateJson(m);
  return static_cast<bool>(out.flush());
}

}  // namespace lector::host
