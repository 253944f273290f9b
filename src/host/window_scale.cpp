// FittingScale.
#include "host/window_scale.h"

#include <algorithm>

namespace lector::host {

// Takes the smaller whole quotient: width 320 in 1920 × 1080 gives min(6, 1032 / 240) = 4.
int FittingScale(int width, int usableWidth, int usableHeight) {
  const int height = width * 3 / 4;
  if (width <= 0 || height <= 0) return 1;
  return std::max(1, std::min(usableWidth / width, (usableHeight - kTitleBarRoom) / height));
}

}  // namespace lector::host
