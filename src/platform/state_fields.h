// The fields of the state file, as ordered JSON members. The machine adds its own fields, the
// reader adds its fields through the callback it installs in the machine.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lector {

struct StateFields {
  std::vector<std::pair<std::string, std::string>> members;  // name, JSON text of the value
};

std::string JsonQuote(std::string_view utf8);
void AddInt(StateFields& s, std::string_view name, std::int64_t value);
void AddBool(StateFields& s, std::string_view name, bool value);
void AddString(StateFields& s, std::string_view name, std::string_view utf8);
void AddRaw(StateFields& s, std::string_view name, std::string json);
std::string ToJson(const StateFields& s);

}  // namespace lector
