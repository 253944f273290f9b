// cpzexport: the command line of authoring/tool_commands.h.
#include <iostream>
#include <string>
#include <vector>

#include "authoring/tool_commands.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return lector::RunCpzexport(args, std::cout, std::cerr);
}
