// Picture records of the book: an image of colour numbers turned into the driver's image layout
// (four strips per row for up to 16 colours, one strip for two), the caption behind it, and the
// LZSS stream the reader expands; and the way back from a record to the image.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "authoring/book_container.h"

namespace lector {

struct PictureImage {
  int width = 0, height = 0;
  int planes = 4;                      // 4: colours 0..15; 1: colours 0 and 1
  std::vector<std::uint8_t> colours;   // width × height colour numbers, row by row
  std::optional<std::string> caption;  // code page 437, at most 80 characters
};

// The record's stored bytes; throws AuthoringError when the picture does not fit the reader's
// picture buffer or the caption cannot be stored.
Bytes EncodePicture(const PictureImage& image);
// The image of a record, when the record expands to a whole picture with nothing but an ended
// caption behind it; the plane count is the one the record's size gives.
std::optional<PictureImage> DecodePicture(std::span<const std::uint8_t> record);

// Indexed PNG files: two palette entries or fewer give a 1-bit picture, up to 16 a four-plane
// one; the palette index is the colour number. Throws AuthoringError naming the file.
PictureImage ReadPicturePng(const std::string& file);
// Written with the 16 standard colours (four planes) or black and white (1 bit).
void WritePicturePng(const std::string& file, const PictureImage& image);
// The 16 colours a screen shows, as 8-bit red, green and blue.
using PictureColours = std::array<std::array<std::uint8_t, 3>, 16>;
// The same PNG file's bytes; a four-plane picture in the given colours when there are any.
Bytes EncodePicturePng(const PictureImage& image,
                       const std::optional<PictureColours>& colours = std::nullopt);

}  // namespace lector
