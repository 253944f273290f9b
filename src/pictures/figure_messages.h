// Where the page figures that write messages take them from, counted from the figure's first
// message, and the pictures of the figures that place one; the figures' drawing and their
// reading as text both take them from here.
#pragma once

namespace lector {

// Figure k, the message table: the title is the first message; the list of the right panel
// follows it, then the upper and the lower headings of the left panel.
constexpr int kTableListLines = 22;
constexpr int kTableShortListLines = 17;  // what fits on screens below 200 lines
constexpr int kTableFirstUpperHeading = 22, kTableUpperHeadings = 5;
constexpr int kTableFirstLowerHeading = 27, kTableLowerHeadings = 4;

// Figure b, the titled panel: the title, then its lines.
constexpr int kPanelLines = 4;

// Figure e, the rosette: the lines of its list, after the figure's message base.
constexpr int kRosetteListLines = 18;

// Figure m, the labelled diagram over one picture; its messages after the chapter's base: the
// labels on the left and on the right, the caption below and the two headings of two lines
// each above. The labels are the entries of a menu of this mode.
constexpr int kDiagramPicture = 14;
constexpr int kDiagramMenuMode = 8;
constexpr int kDiagramLeftLabels = 20;
constexpr int kDiagramRightLabels = 40;
constexpr int kDiagramCaption = 59;
constexpr int kDiagramLeftHeading = 60;
constexpr int kDiagramRightHeading = 62;

// Figure 6 shows picture 13 as its variant 1 and picture 17 as any other; figure o picture 17
// and figure q picture 9.
constexpr int kFramedFirstPicture = 13, kFramedOtherPicture = 17;
constexpr int kCentredPicture = 17;
constexpr int kUnderTopLinePicture = 9;

// A title card's picture operand: 10 stands for picture 1.
constexpr int kTitleCardFirstPictureAlias = 10;
constexpr int TitleCardPicture(int p) {
  return p == kTitleCardFirstPictureAlias ? 1 : p;
}

}  // namespace lector
