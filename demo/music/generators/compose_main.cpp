// The composer's main(): writes the demo music module to the file named on the command line.
#include <fstream>
#include <iostream>

#include "demo_music.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: demo_music_composer OUT\n";
    return 2;
  }
  const std::vector<std::uint8_t> module = lector::demo::ComposeDemoMusic();
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(module.data()),
            static_cast<std::streamsize>(module.size()));
  if (!out) {
    std::cerr << "demo_music_composer: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
