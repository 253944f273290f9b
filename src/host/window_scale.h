// The window's size when no --scale is given: the largest whole multiple of the emulated screen's
// 4:3 area that fits the desktop's usable area, leaving room for the window's title bar.
#pragma once

namespace lector::host {

constexpr int kTitleBarRoom = 48;  // pixels kept free above the window for its decoration

// The scale (1 at least) at which a width × width·3/4 screen fits usableWidth × usableHeight.
int FittingScale(int width, int usableWidth, int usableHeight);

}  // namespace lector::host
