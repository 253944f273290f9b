// PictureBoxSourceOf: the source selector of a picture box turned into the file, picture number,
// effect and invert of the picture it shows.
#include "book/file_names.h"
#include "book/messages.h"
#include "pictures/picture_box.h"
#include "reader/message_numbers.h"
#include "reader/reader.h"

namespace lector {
namespace {

constexpr std::size_t kBaseNameLimit = 8;
// The book's number inside the name of the second disk's picture file.
constexpr const char* kSecondDiskBookNumber = "15";

std::string BookPictureFile(const Reader& reader) {
  return reader.directory.bookCode + GetMessage(reader, kMessagePictureSuffix);
}

std::string SecondDiskPictureFile(const Reader& reader) {
  return GetMessage(reader, kMessageSecondDiskPrefix) + kSecondDiskBookNumber +
         GetMessage(reader, kTitleModuleMessage) + "." + GetMessage(reader, kLastModuleMessage);
}

// A base name from the text names a file only when it is a bare name of at most 8 characters.
std::string NamedFile(const Reader& reader, const std::string& baseName) {
  if (baseName.size() > kBaseNameLimit || !IsConfinedName(baseName)) return {};
  return baseName + GetMessage(reader, kMessagePictureSuffix);
}

bool Within(int v, int low, int high) {
  return v >= low && v <= high;
}

}  // namespace

PictureBoxSource PictureBoxSourceOf(const Reader& reader, const PictureBoxCall& call) {
  int selector = call.source;
  PictureBoxSource s;
  s.effect = call.effect;
  s.pictureNumber = call.pictureNumber;
  if (selector > 99 && call.effect > 99) {
    if (Within(selector, 102, 150)) {
      s.effect = static_cast<std::int16_t>(selector - 100);
      selector = 0;
    } else if (Within(selector, 202, 250)) {
      s.effect = static_cast<std::int16_t>(selector - 200);
      selector = 1;
    }
  }
  if (selector == 0 || selector == 1) {
    s.name = BookPictureFile(reader);
    s.invert = selector == 1;
  } else if (selector == 2 || selector == 3) {
    s.name = NamedFile(reader, call.baseName);
    s.pictureNumber = 0;
    s.invert = selector == 3;
  } else if (Within(selector, 102, 150) || Within(selector, 202, 252)) {
    s.name = SecondDiskPictureFile(reader);
    s.invert = selector >= 202;
  } else if (!Within(selector, 302, 452) && reader.pictures.workText == " ") {
    s.name.assign(1, ' ');
  }
  return s;
}

}  // namespace lector
