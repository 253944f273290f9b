// Writing RGB images as PNG files.
#pragma once

#include <filesystem>

#include "host/screen_image.h"

namespace lector::host {

// Writes the image; false when the file cannot be written.
bool WritePng(const std::filesystem::path& file, const RgbImage& image);

}  // namespace lector::host
