// Fuzz target: cpzbuild's import of a picture from an indexed PNG file, and the encoding of what
// it accepts into a picture record, which the record decoder must read back.
#include "authoring/authoring_error.h"
#include "authoring/picture_codec.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lector;
  fuzz::WriteScratchFile("picture.png", {data, size});
  try {
    const PictureImage image = ReadPicturePng((fuzz::ScratchFolder() / "picture.png").string());
    const Bytes record = EncodePicture(image);
    if (!DecodePicture(record)) __builtin_trap();
  } catch (const AuthoringError&) {
  }
  return 0;
}
