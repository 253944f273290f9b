// The picture box: one picture at a fixed place of the page (centre, raised centre, left or
// right half), framed, with its caption as a label, or a placeholder box when the picture is
// not at hand. The page text calls it with code 0x92.
#pragma once

#include <cstdint>
#include <string>

namespace lector {

struct Reader;

// The operands of a picture box as the text gives them.
struct PictureBoxCall {
  std::uint8_t letter = 0;  // the position: c, d, e, f, i
  std::int16_t flag = 0;    // 1 = invert, for sources without an invert of their own
  std::int16_t source = 0;  // where the picture comes from
  std::int16_t effect = 0;
  std::int16_t paper = 0;
  std::int16_t ink = 0;
  std::int16_t pictureNumber = 0;  // for sources below 2 or above 99
  std::string baseName;            // for sources 2..99: a file base name of up to 8 characters
};

// Where the picture of a box comes from. An empty name means no picture: the placeholder box
// ("DISCO 2"); a single space the placeholder box of a picture for colour screens ("COLORES").
struct PictureBoxSource {
  std::string name;
  std::int16_t pictureNumber = 0;
  std::int16_t effect = 0;
  bool invert = false;
};

// The source selector read in order: selectors 102..150 and 202..250 with an effect of 100 or
// more ask for picture N of the book's picture file with the 1-bit reveal effect they carry (not
// inverted, inverted); 0 and 1 name the book's picture file, 2 and 3 a whole file of the base
// name, 102..150 and 202..252 the second disk's picture file, 302..452 the placeholder. Other
// selectors, and base names that are not a bare name of 1 to 8 characters, give the placeholder;
// of what earlier work left in `workText` only a single space (the colour placeholder) is taken.
PictureBoxSource PictureBoxSourceOf(const Reader& reader, const PictureBoxCall& call);

// Draws the box for the call unless a key is waiting, the enlarged view hides its letter or the
// letter is none of c, d, e, f, i. Colour, fill, line style and text style are given back, the
// pointer is hidden around the drawing, and the toolbar is marked for drawing anew.
void ShowPictureBox(Reader& reader, const PictureBoxCall& call);

}  // namespace lector
