// modplay's command line: its own options, with --lpt and --sb read as the host options read
// them.
#include <charconv>

#include "app/modplay/modplay.h"
#include "host/options.h"

namespace lector::modplay {
namespace {

// Reads modplay's arguments in one pass from left to right, where the first error, --help or
// --version ends the reading. ParseModplayArguments splits each option into name and value, and
// SetValue checks the value and stores it. The values of --lpt and --sb go through the host's own
// parser.
constexpr double kMostSeconds = 86400;

template <typename T>
bool ParseNumber(const std::string& text, T& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text has to be used up: "22000Hz" stops at the H and fails. An empty text fails too,
  // as does 70000 for the 16-bit rate.
  return ec == std::errc{} && ptr == end;
}

// One option's value into the options; the error, or "" when it was good.
std::string SetValue(ModplayOptions& o, const std::string& name, const std::string& v) {
  if (name == "--device") {
    if (v.size() != 1 || v[0] < 'a' || v[0] > 'o') return "--device takes a letter a..o";
    o.device = v[0];
  } else if (name == "--rate") {
    if (!ParseNumber(v, o.rate) || o.rate < 5000 || o.rate > 45000)
      return "--rate takes 5000..45000 Hz";
  } else if (name == "--seconds") {
    // A finite span up to a day: infinities and NaN would make no time at all.
    double seconds = 0;
    // Written as a negated range because NaN makes both comparisons false, and the negation turns
    // that into the error.
    if (!ParseNumber(v, seconds) || !(seconds > 0 && seconds <= kMostSeconds))
      return "--seconds takes a number of seconds above 0, at most 86400";
    o.seconds = seconds;
  } else if (name == "--wav") {
    if (v.empty()) return "--wav needs a file name";
    o.wav = v;
  } else {
    const host::OptionsResult hardware = host::ParseHostOptions({name, v});
    if (!hardware.error.empty()) return hardware.error;
    // The host's result covers all its options, so just the field of the option given is copied;
    // an earlier --lpt survives a later --sb.
    if (name == "--lpt") {
      o.hardware.printerPorts = hardware.options.lpt;
    } else {
      o.hardware.soundBlaster = hardware.options.soundBlaster;
    }
  }
  return "";
}

bool TakesValue(const std::string& name) {
  for (const char* valued : {"--device", "--rate", "--seconds", "--wav", "--lpt", "--sb"})
    if (name == valued) return true;
  return false;
}

}  // namespace

ModplayArguments ParseModplayArguments(const std::vector<std::string>& args) {
  ModplayArguments r;
  ModplayOptions& o = r.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") return r.action = Action::help, r;
    if (a == "--version") return r.action = Action::version, r;
    if (a == "--trace") {
      o.trace = true;
      continue;
    }
    // A single dash does not make an option here: "-x" is taken as the module file.
    if (a.rfind("--", 0) != 0) {
      if (!o.file.empty()) return r.error = "one module file only", r;
      o.file = a;
      continue;
    }
    // Splits at the first "=", so "--wav=a=b.wav" gives the value "a=b.wav"; without one, the name
    // is the whole argument.
    const std::size_t eq = a.find('=');
    const std::string name = a.substr(0, eq);
    if (!TakesValue(name)) return r.error = "unknown option " + a, r;
    if (eq == std::string::npos && i + 1 == args.size()) return r.error = a + " needs a value", r;
    // The separate form takes the next argument whatever it looks like: "--wav --trace" names a
    // file "--trace".
    const std::string value = eq == std::string::npos ? args[++i] : a.substr(eq + 1);
    if (std::string error = SetValue(o, name, value); !error.empty()) return r.error = error, r;
  }
  if (o.file.empty()) r.error = "no module file given";
  return r;
}

}  // namespace lector::modplay
