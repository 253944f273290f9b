// lector: until the reader is built, the stand-in PC runs a small drawing demonstration.
#include <string>
#include <vector>

#include "app/lector/drawing_demo.h"
#include "host/run.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return lector::host::RunHosted(args, lector::DrawingDemo);
}
