// ReadPicturePng and WritePicturePng: indexed PNG files through libpng.
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "authoring/authoring_error.h"
#include "authoring/picture_codec.h"
#include "platform/graph/graph.h"

namespace lector {
namespace {

using FilePtr = std::unique_ptr<FILE, int (*)(FILE*)>;

// The 16 colours as the standard palette shows them on an EGA screen.
std::array<png_color, 16> StandardColours() {
  // The colours are asked of the graphics library on an EGA machine set up just for this, so files
  // follow the library's palette and no second table has to be kept in step.
  graph::Graph g;
  g.adapter = graph::Adapter::ega;
  int driver = graph::Detect, mode = 0;
  graph::InitGraph(g, driver, mode, "");
  std::array<png_color, 16> colours{};
  for (std::size_t c = 0; c < colours.size(); ++c) {
    const graph::Rgb8 rgb = graph::ShownColour(g, static_cast<int>(c));
    colours[c] = {rgb.r, rgb.g, rgb.b};
  }
  return colours;
}

// Reads the palette indices; an empty result with `why` set when the file is not usable.
bool ReadIndices(FILE* in, PictureImage& image, int& paletteSize, std::string& why) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Covers both failures: with no read struct, info is null as well, and the destroy call accepts
  // a null struct.
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    why = "libpng could not start";
    return false;
  }
  // A libpng error in any call below jumps back here with a nonzero value, so this one branch
  // frees the structs for all of them.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    why = "not a readable PNG file";
    return false;
  }
  png_init_io(png, in);
  png_read_info(png, info);
  // Checked before any pixel is read, since the colour numbers are the palette indices and a grey
  // or true-colour file has none.
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) {
    png_destroy_read_struct(&png, &info, nullptr);
    why = "not an indexed (palette) PNG";
    return false;
  }
  png_colorp palette = nullptr;
  png_get_PLTE(png, info, &palette, &paletteSize);
  // Spreads 1-, 2- and 4-bit pixels to a byte each, which makes a row exactly width bytes long. It
  // must be set before png_read_update_info to take effect.
  png_set_packing(png);
  // 1 for a plain file, 7 for an interlaced one; each pass goes over the same rows again and fills
  // in more pixels, so the buffer must persist between passes.
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  image.width = static_cast<int>(png_get_image_width(png, info));
  image.height = static_cast<int>(png_get_image_height(png, info));
  image.colours.assign(
      static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height), 0);
  // Row by row into the image, so that nothing of this frame is lost to a libpng error.
  for (int pass = 0; pass < passes; ++pass)
    for (std::size_t y = 0; y < static_cast<std::size_t>(image.height); ++y)
      png_read_row(png, image.colours.data() + y * static_cast<std::size_t>(image.width), nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

PictureImage ReadPicturePng(const std::string& file) {
  FilePtr in(std::fopen(file.c_str(), "rb"), &std::fclose);
  if (!in) throw AuthoringError(file + ": cannot be opened");
  PictureImage image;
  int paletteSize = 0;
  std::string why;
  // The file closes itself when one of these checks throws, as FilePtr owns it.
  if (!ReadIndices(in.get(), image, paletteSize, why)) throw AuthoringError(file + ": " + why);
  if (paletteSize > 16)
    throw AuthoringError(file + ": " + std::to_string(paletteSize) +
                         " palette entries, more than the 16 colours of a picture");
  // The palette's length decides, not the colours in use: a file with 3 entries becomes a
  // four-plane picture even if its pixels only use 0 and 1.
  image.planes = paletteSize <= 2 ? 1 : 4;
  // A file's bit depth can hold indices its palette lacks. With 5 entries, 4 passes and 5 is
  // refused; with a single entry, 1 still passes, as one plane holds colours 0 and 1.
  for (const std::uint8_t c : image.colours)
    if (c >= std::max(paletteSize, 2))
      throw AuthoringError(file + ": a pixel names colour " + std::to_string(c) +
                           " beyond the palette");
  return image;
}

Bytes EncodePicturePng(const PictureImage& image, const std::optional<PictureColours>& colours) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw AuthoringError("libpng could not start");
  }
  const bool twoColours = image.planes == 1;
  std::array<png_color, 16> palette = StandardColours();
  // A two-colour picture is black and white, so its colour 1 takes the last standard colour;
  // colours given by the caller are ignored for it.
  if (twoColours) palette[1] = palette[15];
  if (colours && !twoColours)
    for (std::size_t c = 0; c < palette.size(); ++c)
      palette[c] = {(*colours)[c][0], (*colours)[c][1], (*colours)[c][2]};
  // The rows point straight into the image without copying, so colours must hold width × height
  // bytes. The cast only satisfies libpng's signature.
  std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
  for (std::size_t y = 0; y < rows.size(); ++y)
    rows[y] =
        const_cast<png_bytep>(image.colours.data()) + y * static_cast<std::size_t>(image.width);
  // Declared ahead of setjmp, like the palette and the rows, so that a jump back finds them
  // already built and the throw destroys them.
  Bytes bytes;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw AuthoringError("the picture cannot be written as a PNG");
  }
  // libpng hands over its output in pieces; each is appended to `bytes`, reached through the
  // pointer registered here.
  png_set_write_fn(
      png, &bytes,
      [](png_structp p, png_bytep data, png_size_t size) {
        auto* out = static_cast<Bytes*>(png_get_io_ptr(p));
        out->insert(out->end(), data, data + size);
      },
      nullptr);
  // A depth of 1 or 4 bits matches the palette of 2 or 16 entries set next.
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), twoColours ? 1 : 4, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette.data(), twoColours ? 2 : 16);
  png_write_info(png, info);
  // The rows hold a byte per pixel while the file takes 8 or 2 pixels to a byte; this lets libpng
  // pack them and has to come before the image is written.
  png_set_packing(png);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

void WritePicturePng(const std::string& file, const PictureImage& image) {
  // Encoded before the file is opened, because opening empties it: a picture that cannot be
  // encoded leaves an existing file as it was.
  const Bytes bytes = EncodePicturePng(image);
  FilePtr out(std::fopen(file.c_str(), "wb"), &std::fclose);
  if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out.get()) != bytes.size())
    throw AuthoringError(file + ": cannot be written");
}

}  // namespace lector
