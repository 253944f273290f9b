// The window's screenshot key: the emulated screen written as a PNG into the user's folder of
// the book (the book folder itself with --data book), named after the local time.
#pragma once

#include <ctime>
#include <filesystem>

namespace lector {
struct Machine;
}

namespace lector::host {

// lector-YYYYMMDD-HHMMSS.png in folder; -2, -3, ... before the extension when that is taken.
std::filesystem::path ScreenshotPath(const std::filesystem::path& folder, const std::tm& local);

// Writes the screen now; gives the file written, or an empty path when it could not be written.
std::filesystem::path SaveScreenshot(const Machine& m);

}  // namespace lector::host
