// ArgsOfPageQuery: a page's query as host and reader options.
#include "host/page_query.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace lector::host {
namespace {

// Turns a page's names and values into arguments in the form ParseHostOptions reads, letting
// through the names listed here and splitting the reader options at spaces. A refused name adds no
// argument; the first one sets the error, and the remaining pairs are still converted.
constexpr std::array<std::string_view, 6> kPageOptions = {"adapter", "sb",       "lpt",
                                                          "speed",   "no-mouse", "memory"};
constexpr std::string_view kReaderOptions = "dos";

}  // namespace

PageArgs ArgsOfPageQuery(const PageQuery& query) {
  PageArgs out;
  for (const auto& [name, value] : query) {
    if (name == kReaderOptions) {
      for (std::size_t at = 0; at < value.size();) {
        const std::size_t end = std::min(value.find(' ', at), value.size());
        // Skips the empty pieces that leading or repeated spaces leave.
        if (end > at) out.args.push_back(value.substr(at, end - at));
        at = end + 1;
      }
    } else if (std::find(kPageOptions.begin(), kPageOptions.end(), name) != kPageOptions.end()) {
      out.args.push_back("--" + name);
      if (!value.empty()) out.args.push_back(value);
    } else if (out.error.empty()) {
      out.error = "la página no admite la opción «" + name + "»";
    }
  }
  return out;
}

}  // namespace lector::host
