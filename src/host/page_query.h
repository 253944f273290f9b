// The host options a web page's query may set: ?adapter=cga&dos=/V /DELAY=10 turns into
// --adapter cga /V /DELAY=10. Only the options about the emulated PC count (adapter, speed,
// lpt, sb, no-mouse, memory); those about files and a terminal have no meaning in a page, and
// a page's address must not name the files a run writes.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lector::host {

using PageQuery = std::vector<std::pair<std::string, std::string>>;  // names and values, in order

struct PageArgs {
  std::vector<std::string> args;
  std::string error;  // the first name the page does not take, said for the page; empty if none
};

PageArgs ArgsOfPageQuery(const PageQuery& query);

}  // namespace lector::host
