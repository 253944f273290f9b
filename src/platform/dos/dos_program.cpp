// The DOS version and the program's parameters.
#include "platform/dos/dos.h"

namespace lector::dos {

// The major version sits in the low byte: 3 and 30 give 0x1E03.
std::uint16_t DosVersion(const Dos& d) {
  return static_cast<std::uint16_t>((d.versionMinor & 0xFF) << 8 | (d.versionMajor & 0xFF));
}

int ParamCount(const Dos& d) {
  return static_cast<int>(d.parameters.size());
}

// Parameters count from 1, so index 1 reads parameters[0]; an index out of range gives an empty
// string.
std::string ParamStr(const Dos& d, int index) {
  if (index == 0) return d.programPath;
  if (index < 0 || index > ParamCount(d)) return {};
  return d.parameters[static_cast<std::size_t>(index - 1)];
}

}  // namespace lector::dos
