// Serialises state fields as one JSON object.
#include "platform/state_fields.h"

#include <cstdio>

namespace lector {

// Builds JSON text by hand: the Add functions store each value already encoded, and ToJson only
// joins the members in the order they were added. Names are quoted at that last step, and a name
// added twice appears twice.
std::string JsonQuote(std::string_view utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    // Unsigned, so that UTF-8 bytes from 0x80 up are not taken for control characters where char
    // is signed.
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", u);
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

void AddInt(StateFields& s, std::string_view name, std::int64_t value) {
  s.members.emplace_back(std::string(name), std::to_string(value));
}

void AddBool(StateFields& s, std::string_view name, bool value) {
  s.members.emplace_back(std::string(name), value ? "true" : "false");
}

void AddString(StateFields& s, std::string_view name, std::string_view utf8) {
  s.members.emplace_back(std::string(name), JsonQuote(utf8));
}

// The text goes into the output unquoted and unchecked, so it must already be valid JSON.
void AddRaw(StateFields& s, std::string_view name, std::string json) {
  s.members.emplace_back(std::string(name), std::move(json));
}

std::string ToJson(const StateFields& s) {
  std::string out = "{";
  for (std::size_t i = 0; i < s.members.size(); ++i) {
    out += i ? ",\n  " : "\n  ";
    out += JsonQuote(s.members[i].first) + ": " + s.members[i].second;
  }
  return out + "\n}\n";
}

}  // namespace lector
