// The parts of the print dialog: its rows of framed labels under the title strip, the hot spots
// that the labels' links leave, and the two entry fields (a page number, a file name).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lector {

struct Reader;

// The hot spots of the dialog, numbered as the labels' links are recorded.
constexpr int kHotSpotDisk = 1;
constexpr int kHotSpotPrinter = 2;
constexpr int kHotSpotCancel = 3;
constexpr int kHotSpotFirstPage = 4;
constexpr int kHotSpotLastPage = 5;
constexpr int kHotSpotGo = 6;

constexpr int kDialogMargin = 80;  // the rows run from x = 80 to maxX − 80
constexpr std::size_t kFileNameLength = 90;

// One row of labels, its top at `top`; each label's link becomes the next hot spot from
// `firstHotSpot` on. Nothing is drawn while a key is waiting (type-ahead), and the row then
// keeps the height of a row of text.
struct DialogRow {
  int top = 0;
  int bottom = 0;  // of its labels; the frame around the row is one pixel below
  bool drawn = false;
  std::vector<int> lefts;  // of its labels, for the separators
};

// Starts a row below the previous one (or under the title strip): hides the pointer.
DialogRow BeginRow(Reader& reader, const DialogRow* previous, int firstHotSpot);
// A label from x (the left edge) to x2 (0: as wide as its text); gives its right edge.
int LeftLabel(Reader& reader, DialogRow& row, std::string_view text, int x, int x2);
// A label ending at x; gives its left edge.
int RightLabel(Reader& reader, DialogRow& row, std::string_view text, int x);
// Frames the row and draws the separators, then shows the pointer again.
void EndRow(Reader& reader, const DialogRow& row);

// The hot spot under a pressed button, or 0 when no button is down or no label is under it.
int ClickedHotSpot(Reader& reader);

// The page-number field at (x, y) showing the default number: a page number, −1 for I, 0 when
// nothing was typed, or lastPage + 1 for cancel.
int PageNumberField(Reader& reader, int x, int y);

// The file-name field drawn from (x, y): the name typed, or nothing after Esc or a click on the
// cancel hot spot.
std::optional<std::string> FileNameField(Reader& reader, int x, int y);

}  // namespace lector
