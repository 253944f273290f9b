// ReadFigureContent: the pictures and messages of a page figure, taken from the tables its
// drawing uses.
#include "pictures/figure_content.h"

#include "pictures/diagram_anchors.h"
#include "pictures/figure_messages.h"
#include "pictures/grey_picture_table.h"
#include "pictures/placement_table.h"
#include "reader/reader.h"

namespace lector {
namespace {

// Lists what a page figure shows without drawing it. ReadFigureContent looks the letter up in the
// table of placed figures first and then in its own switch, and the helpers append parts through
// PartList in the order they are to be read. PartList holds only a reference, so the content it
// fills must outlive it. Message numbers and picture choices come from the constants and tables
// the drawing uses, so a change there reaches both.
struct PartList {
  FigureContent& content;
  void Add(FigurePartKind kind, int number, int lines = 1) {
    content.parts.push_back({kind, number, lines});
  }
  void Picture(int n) { Add(FigurePartKind::picture, n); }
  // count messages from `first` on, each of its own kind.
  void Messages(FigurePartKind kind, int first, int count) {
    for (int i = 0; i < count; ++i) Add(kind, first + i);
  }
};

// A stacked figure gives two parts because ShowPicturePlacement also draws picture p + 1 under
// picture p.
void PlacedPictures(const Reader& reader, const PlacedFigure& f, PartList& out) {
  const bool twoColours = TwoColours(reader.colours);
  const int picture = twoColours ? f.twoColourPicture : f.picture;
  out.Picture(picture);
  if (f.placement == Placement::stacked) out.Picture(picture + 1);
}

// Reading order differs from message order: after the title come the left panel's headings, first
// + 23 to first + 27 and first + 28 to first + 31, and only then the right panel's list from first
// + 1.
void MessageTable(const Reader& reader, int first, PartList& out) {
  out.Add(FigurePartKind::heading, first);
  out.Messages(FigurePartKind::line, first + kTableFirstUpperHeading + 1, kTableUpperHeadings);
  out.Messages(FigurePartKind::line, first + kTableFirstLowerHeading + 1, kTableLowerHeadings);
  out.Messages(FigurePartKind::line, first + 1,
               ShortScreen(reader.screen) ? kTableShortListLines : kTableListLines);
}

// The label counts come from the anchor tables: 20 on the left fill base + 20 to base + 39, and 19
// on the right fill base + 40 to base + 58, just before the caption at base + 59. A longer table
// would run into the next group.
void LabelledDiagram(int base, PartList& out) {
  out.content.menuMode = kDiagramMenuMode;
  out.Add(FigurePartKind::heading, base + kDiagramLeftHeading, 2);
  out.Add(FigurePartKind::heading, base + kDiagramRightHeading, 2);
  out.Picture(kDiagramPicture);
  out.Add(FigurePartKind::line, base + kDiagramCaption);
  out.Messages(FigurePartKind::entry, base + kDiagramLeftLabels,
               static_cast<int>(kDiagramLeftX.size()));
  out.Messages(FigurePartKind::entry, base + kDiagramRightLabels,
               static_cast<int>(kDiagramRightX.size()));
}

}  // namespace

FigureContent ReadFigureContent(const Reader& reader, std::uint8_t letter, int n) {
  FigureContent content;
  PartList out{content};
  for (const PlacedFigure& f : kPlacedFigures)
    if (f.letter == letter) {
      PlacedPictures(reader, f, out);
      return content;
    }
  // Figures k, b and e add n to this base, m uses the base alone, and 6, f and n take n as a
  // variant or picture number.
  const int base = reader.messages.messageCount;
  switch (letter) {
    case '6':
      out.Picture(n == 1 ? kFramedFirstPicture : kFramedOtherPicture);
      break;
    case 'k':
      MessageTable(reader, base + n, out);
      break;
    case 'b':
      out.Add(FigurePartKind::heading, base + n);
      out.Messages(FigurePartKind::line, base + n + 1, kPanelLines);
      break;
    case 'm':
      LabelledDiagram(base, out);
      break;
    case 'o':
      out.Picture(kCentredPicture);
      break;
    case 'e':
      out.Messages(FigurePartKind::line, base + n, kRosetteListLines);
      break;
    case 'f':
      out.Picture(n);
      break;
    case 'n':
      // The range is tested before the cast, so a negative or too large variant gives no part.
      if (n >= 0 && n < static_cast<int>(kGreyPicturePlaces.size())) {
        const int picture = kGreyPicturePlaces[static_cast<std::size_t>(n)].picture;
        out.Picture(reader.state.graphDriver == graph::VGA ? picture : picture + 1);
      }
      break;
    case 'q':
      out.Picture(kUnderTopLinePicture);
      break;
    default:
      break;
  }
  return content;
}

}  // namespace lector
