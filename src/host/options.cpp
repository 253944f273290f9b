// Parsing of the host options.
#include "host/options.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <functional>

namespace lector::host {
namespace {

// Turns the argument list into a HostOptions value in one pass from left to right.
// ParseHostOptions looks a name up in a table of flags or in a table of options with values, and a
// setter from the second table reports whether it took its value. The small parsers give an empty
// optional for bad text, which the setter turns into false and the loop into an error that ends
// the parse. Options apply as they are met, so repeating one replaces its earlier value, and a
// failed result still holds what was set before the error.
constexpr long kMaxMemoryKb = 1024 * 1024;

// The whole string must be one number: an empty string, trailing characters and a value too large
// for long give nothing. from_chars takes no 0x prefix, so base 16 skips it here, provided
// something follows it: "0x220" and "220" both give 544, while a bare "0x" stops at the x and
// fails.
std::optional<long> ParseNumber(const std::string& s, int base) {
  long v = 0;
  const char* first = s.data();
  const char* last = s.data() + s.size();
  if (base == 16 && s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) first += 2;
  const auto [end, ec] = std::from_chars(first, last, v, base);
  if (ec != std::errc() || end != last || first == last) return std::nullopt;
  return v;
}

std::optional<std::uint16_t> ParsePort(const std::string& s) {
  const auto v = ParseNumber(s, 16);
  // A minus sign gets through ParseNumber, so the lower bound matters too; within these bounds the
  // cast to 16 bits loses nothing.
  if (!v || *v <= 0 || *v > 0xFFFF) return std::nullopt;
  return static_cast<std::uint16_t>(*v);
}

// A printer port of --lpt: a base, optionally followed by what hangs on it instead of a DAC.
std::optional<sound::PrinterPortConfig> ParsePrinterPort(const std::string& s) {
  sound::PrinterPortConfig p;
  std::string base = s;
  // The first plus sign splits base from mark: "0x278+s1" gives port 0x278 with the Stereo-on-1.
  // An unknown or empty mark fails the entry, and without a plus sign the attachment keeps its
  // default.
  if (const auto plus = s.find('+'); plus != std::string::npos) {
    const std::string mark = s.substr(plus + 1);
    if (mark == "s1") {
      p.attachment = sound::PrinterAttachment::stereoOn1;
    } else if (mark == "ss") {
      p.attachment = sound::PrinterAttachment::soundSource;
    } else {
      return std::nullopt;
    }
    base = s.substr(0, plus);
  }
  const auto port = ParsePort(base);
  if (!port) return std::nullopt;
  p.base = *port;
  return p;
}

// An empty list and no list differ: "none" gives a list without ports, while bad text gives
// nothing.
std::optional<std::vector<sound::PrinterPortConfig>> ParsePortList(const std::string& s) {
  std::vector<sound::PrinterPortConfig> ports;
  if (s == "none") return ports;
  std::size_t start = 0;
  // The bound includes the size so that a trailing comma leads to one more, empty entry, which
  // fails as a port: "0x378," is refused.
  while (start <= s.size()) {
    const std::size_t comma = s.find(',', start);
    // For the last entry comma is npos, and the huge count that results is cut by substr to the
    // end of the string.
    const auto port = ParsePrinterPort(s.substr(start, comma - start));
    // Three ports are the most a list may hold; a fourth entry fails the whole list even when it
    // is well formed.
    if (!port || ports.size() == 3) return std::nullopt;
    ports.push_back(*port);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return ports;
}

// --book: the book's folder, or its book file, which stands for the folder that holds it.
std::optional<std::filesystem::path> BookDirectory(const std::string& v, std::string& error) {
  const std::filesystem::path path(v);
  std::error_code ec;
  // With an error_code these queries do not throw, so a path that cannot be examined counts as not
  // being a folder.
  if (std::filesystem::is_directory(path, ec)) return path;
  std::string name = path.filename().string();
  // Makes 15.CPZ match as well. The cast to unsigned char is needed because tolower is undefined
  // for negative values other than EOF.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (name == "15.cpz" && std::filesystem::is_regular_file(path, ec))
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  error = std::filesystem::exists(path, ec)
              ? "--book takes the book's folder or its 15.cpz, not " + v
              : "no book folder " + v;
  return std::nullopt;
}

std::optional<graph::Adapter> ParseAdapter(const std::string& s) {
  if (s == "vga") return graph::Adapter::vga;
  if (s == "ega") return graph::Adapter::ega;
  if (s == "cga") return graph::Adapter::cga;
  if (s == "hercules") return graph::Adapter::hercules;
  if (s == "pc3270") return graph::Adapter::pc3270;
  return std::nullopt;
}

}  // namespace

// The length and the %c guard the shape together: "1:02:003" has eight characters, but its last
// digit lands in tail and makes four fields. %2d also reads "-1", hence the checks below zero.
// "10:30:00" gives 37800 seconds, times 1'000'000'000.
std::optional<std::int64_t> ParseClock(const std::string& text) {
  int h = 0, m = 0, s = 0;
  char tail = 0;
  if (text.size() != 8 || std::sscanf(text.c_str(), "%2d:%2d:%2d%c", &h, &m, &s, &tail) != 3)
    return std::nullopt;
  if (h > 23 || m > 59 || s > 59 || h < 0 || m < 0 || s < 0) return std::nullopt;
  return ((h * 60LL + m) * 60 + s) * 1'000'000'000;
}

const char kHostOptionsHelp[] =
    "host options:\n"
    "  --book DIR              the book directory (default .)\n"
    "  --adapter NAME          vga (default), ega, cga, hercules, pc3270\n"
    "  --headless              no window; machine time is virtual\n"
    "  --script FILE           input events from FILE (implies --headless)\n"
    "  --clock HH:MM:SS        start time of the virtual clock (headless)\n"
    "  --speed period|max      emulated machine speed\n"
    "  --scale N, --fullscreen window size (default: the largest whole scale that fits the\n"
    "                          desktop); Alt+Enter toggles full screen\n"
    "  --lpt LIST              printer ports, e.g. 0x378,0x278+s1 (+s1 Stereo-on-1, +ss Sound\n"
    "                          Source), or none\n"
    "  --sb BASE|none          the Sound Blaster's port (default 0x220)\n"
    "  --memory KB             memory left for what the program loads, 0..1048576 KB\n"
    "                          (default: no limit)\n"
    "  --no-mouse              no mouse driver\n"
    "  --mono-text             the text screen in black and white\n"
    "  --drive X=DIR           DOS drive X is the folder DIR\n"
    "  --data DIR|book         where the settings, notes and printouts go (default\n"
    "                          $XDG_DATA_HOME/lector/CODE-HASH, or ~/.local/share/...; book:\n"
    "                          the book directory itself)\n"
    "  --printer FILE          where the printer device writes (default lpt1.prn in the\n"
    "                          --data folder)\n"
    "  --snap-on-exit FILE.png, --state-on-exit FILE.json  written when the run ends\n"
    "  --wav FILE              headless: the audio output as a WAV file\n"
    "  --speak                 read every page aloud when it is shown (in Spanish, mixed into\n"
    "                          the audio and the --wav file); in the window F11 reads the\n"
    "                          page shown and the next key stops it\n";

OptionsResult ParseHostOptions(const std::vector<std::string>& args) {
  OptionsResult r;
  HostOptions& o = r.options;
  using Setter = std::function<bool(const std::string&)>;
  // A setter returns false to refuse its value. It may put a more exact message into r.error
  // first, as --book does. The setters hold references to this call's locals, so the tables must
  // not outlive it.
  const std::map<std::string, Setter> valued = {
      {"--book",
       [&](const std::string& v) {
         const auto dir = BookDirectory(v, r.error);
         if (dir) o.book = *dir;
         return dir.has_value();
       }},
      {"--adapter",
       [&](const std::string& v) {
         const auto a = ParseAdapter(v);
         if (a) o.adapter = *a;
         return a.has_value();
       }},
      {"--script", [&](const std::string& v) { return o.script = v, o.headless = true; }},
      {"--clock",
       [&](const std::string& v) {
         const auto c = ParseClock(v);
         if (c) o.clockNs = *c;
         return c.has_value();
       }},
      {"--speed",
       [&](const std::string& v) {
         if (v != "period" && v != "max") return false;
         o.speed = v == "max" ? Speed::max : Speed::period;
         return true;
       }},
      {"--scale",
       [&](const std::string& v) {
         const auto n = ParseNumber(v, 10);
         if (!n || *n < 1 || *n > 8) return false;
         o.scale = static_cast<int>(*n);
         return true;
       }},
      {"--lpt",
       [&](const std::string& v) {
         const auto ports = ParsePortList(v);
         if (ports) o.lpt = *ports;
         return ports.has_value();
       }},
      {"--sb",
       [&](const std::string& v) {
         if (v == "none") return o.soundBlaster.reset(), true;
         const auto port = ParsePort(v);
         if (port) o.soundBlaster = *port;
         return port.has_value();
       }},
      {"--memory",
       [&](const std::string& v) {
         const auto kb = ParseNumber(v, 10);
         // The upper bound keeps the product small: 1048576 KB is 1073741824 bytes, which fits
         // even a 32-bit size_t. Zero is a real limit, distinct from the option being absent.
         if (!kb || *kb < 0 || *kb > kMaxMemoryKb) return false;
         o.memoryBytes = static_cast<std::size_t>(*kb) * 1024;
         return true;
       }},
      {"--drive",
       [&](const std::string& v) {
         // The shortest good value has three characters, such as "c=.". The letter is stored in
         // upper case, so c= and C= name the same drive.
         if (v.size() < 3 || v[1] != '=' || !std::isalpha(static_cast<unsigned char>(v[0])))
           return false;
         o.drives[static_cast<char>(std::toupper(static_cast<unsigned char>(v[0])))] = v.substr(2);
         return true;
       }},
      {"--data",
       [&](const std::string& v) {
         // The word book is taken by the option itself; a folder of that name has to be given as
         // "./book".
         o.dataInBook = v == "book";
         o.dataFolder = o.dataInBook ? std::filesystem::path() : std::filesystem::path(v);
         return !v.empty();
       }},
      {"--printer", [&](const std::string& v) { return o.printer = v, true; }},
      {"--snap-on-exit", [&](const std::string& v) { return o.snapOnExit = v, true; }},
      {"--state-on-exit", [&](const std::string& v) { return o.stateOnExit = v, true; }},
      {"--wav", [&](const std::string& v) { return o.wav = v, true; }},
  };
  const std::map<std::string, std::function<void()>> flags = {
      {"--headless", [&] { o.headless = true; }},  {"--fullscreen", [&] { o.fullscreen = true; }},
      {"--no-mouse", [&] { o.mouse = false; }},    {"--speak", [&] { o.speak = true; }},
      {"--mono-text", [&] { o.monoText = true; }},
  };

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Matches at position 0 only, so dashes further in do not count. An argument of just "--" is
    // no separator: it is looked up as a name and refused.
    if (a.rfind("--", 0) != 0) {
      o.programArguments.push_back(a);
      continue;
    }
    std::string name = a, value;
    bool inlineValue = false;
    // Splits at the first equals sign, so "--drive=C=/books" gives the name --drive and the value
    // "C=/books".
    if (const auto eq = a.find('='); eq != std::string::npos) {
      name = a.substr(0, eq);
      value = a.substr(eq + 1);
      inlineValue = true;
    }
    // A flag written with a value, such as "--headless=1", is passed over here and ends as an
    // unknown option below.
    if (const auto f = flags.find(name); f != flags.end() && !inlineValue) {
      f->second();
      continue;
    }
    const auto s = valued.find(name);
    if (s == valued.end()) {
      r.error = "unknown option " + a;
      return r;
    }
    if (!inlineValue) {
      if (i + 1 >= args.size()) {
        r.error = "option " + name + " needs a value";
        return r;
      }
      // The next argument is taken as the value even when it starts with two dashes; advancing i
      // keeps it from being read again.
      value = args[++i];
    }
    if (!s->second(value)) {
      if (r.error.empty()) r.error = "bad value for " + name + ": " + value;
      return r;
    }
  }
  return r;
}

}  // namespace lector::host
