// The markup codes of the chapter text, one name per byte: the codes the page renderer acts on,
// those it leaves in a line for the line renderer, and the special characters. Every value is a
// text byte, the stored byte plus the chapter's key. "n." and "n," are operands with the byte
// that ends them.
#pragma once

#include <cstdint>

namespace lector::markup {

constexpr std::uint8_t kExtraPixel = 1;       // a space that justification gave one more pixel
constexpr std::uint8_t kMessage = 2;          // "n.": the text of message n goes into the line
constexpr std::uint8_t kEmblem = 3;           // a selector byte: a small emblem icon
constexpr std::uint8_t kIndent = 4;           // three fillers
constexpr std::uint8_t kPenHome = 6;          // pen to the line's start and the text's top
constexpr std::uint8_t kParagraph = 9;        // no action; the line before ends its paragraph
constexpr std::uint8_t kLineFeed = 10;        // pen down one line
constexpr std::uint8_t kTextEnd = 11;         // ends the chapter's text and a hidden block
constexpr std::uint8_t kNextColumn = 12;      // form feed: the top of the next column
constexpr std::uint8_t kCarriageReturn = 13;  // ends a source line
constexpr std::uint8_t kLink = 14;            // digits: a link to that target opens
constexpr std::uint8_t kBold = 15;            // bold, on two-colour screens
constexpr std::uint8_t kItalic = 16;          // bold in stroked styles, else the italic effect
constexpr std::uint8_t kPlain = 17;           // emphasis and colour off; the open link closes
constexpr std::uint8_t kYellow = 18;          // the eight text colours, in table order
constexpr std::uint8_t kGreen = 19;
constexpr std::uint8_t kCyan = 20;
constexpr std::uint8_t kBlue = 21;
constexpr std::uint8_t kRed = 22;
constexpr std::uint8_t kMagenta = 23;
constexpr std::uint8_t kWhite = 24;
constexpr std::uint8_t kGrey = 25;
constexpr std::uint8_t kEndOfFile = 26;   // ends the message area
constexpr std::uint8_t kStyle = 27;       // a selector byte: text style or glyph effect
constexpr std::uint8_t kLineStyle = 28;   // as kStyle; first in a line, also measured in it
constexpr std::uint8_t kIf = 29;          // "k. text.": the text goes when condition k holds
constexpr std::uint8_t kDark = 30;        // the text colours take their dark set until kPlain
constexpr std::uint8_t kSoftHyphen = 31;  // no room; a break point of the enlarged view
constexpr std::uint8_t kSpace = 32;       // the only byte justification widens
constexpr std::uint8_t kRule = '_';       // a rule across the column at mid-line
constexpr std::uint8_t kOrnament = 127;   // the small square ornament

constexpr std::uint8_t kBoxMark = 0x8D;         // a selector byte: a box's top, or its rectangles
constexpr std::uint8_t kFigure = 0x91;          // a letter and "n.": a page figure, or a menu page
constexpr std::uint8_t kPictureBox = 0x92;      // a selector byte and operands: a picture box
constexpr std::uint8_t kPicture = 0x93;         // 17 operands: a picture
constexpr std::uint8_t kCentre = 0x96;          // the source line centred in its column
constexpr std::uint8_t kPositionedText = 0x97;  // operands, then text up to kPositionedTextEnd
constexpr std::uint8_t kCentreScreen = 0x98;    // the source line centred on the screen
constexpr std::uint8_t kOrnament2 = 0x9D;       // the small open diamond ornament
constexpr std::uint8_t kAccent = 0x9E;          // a hex digit: the accent colour
constexpr std::uint8_t kRgb = 0xB0;             // "c,r,g,b.": a VGA palette entry
constexpr std::uint8_t kPalette = 0xB1;         // "c,v.": an EGA palette entry
constexpr std::uint8_t kPositionedTextEnd = 0xB3;  // ends kPositionedText's text

constexpr std::uint8_t kTee = 0xC3;           // glyph 195 of bitmap style 0 in every style
constexpr std::uint8_t kLinesHeader = 0xC6;   // page header: the page's line count follows
constexpr std::uint8_t kHeadingBox = 0xC7;    // the rest of the line in a framed heading band
constexpr std::uint8_t kColumns = 0xC8;       // "m,n.": the column settings
constexpr std::uint8_t kHidden = 0xC9;        // skipped through the next kTextEnd
constexpr std::uint8_t kUp3 = 0xCA;           // pen 3 pixels up on tall screens
constexpr std::uint8_t kDown3 = 0xCB;         // pen 3 pixels down on tall screens
constexpr std::uint8_t kHighlightOn = 0xCC;   // colour 14, or underline on two colours
constexpr std::uint8_t kDoubleRule = 0xCD;    // a double rule across the column
constexpr std::uint8_t kUnderline = 0xCE;     // underline on
constexpr std::uint8_t kHighlightOff = 0xCF;  // highlight and underline off

// The codes of a highlight: a search hit is marked with kHighlightOn and kUnderline before it
// and kHighlightOff after it. Text that is not walked by the line renderer draws none of them.
constexpr bool IsHighlightCode(std::uint8_t b) {
  return b == kHighlightOn || b == kUnderline || b == kHighlightOff;
}

constexpr std::uint8_t kListStart = 0xD0;    // first on a message line: the index or a popup list
constexpr std::uint8_t kListEnd = 0xD1;      // first on a message line: the lists have ended
constexpr std::uint8_t kFrame = 0xD3;        // operands: boxes and frames
constexpr std::uint8_t kInitial = 0xDA;      // a letter and six hex digits: a large initial
constexpr std::uint8_t kFiller = 0xDB;       // one empty character cell, not stretched
constexpr std::uint8_t kPageEndLine = 0xDD;  // the page-end line; also ends an operand
constexpr std::uint8_t kBand = 0xE0;         // a colour digit, text to kBandEnd: filled band
constexpr std::uint8_t kBandEnd = 0xE1;      // ends a band's text
constexpr std::uint8_t kBandLine = 0xE2;     // as kBand, outlined
constexpr std::uint8_t kBandFill = 0xE4;     // as kBand, filled on two-colour screens too
constexpr std::uint8_t kBandBoth = 0xE8;     // as kBand, filled and outlined
constexpr std::uint8_t kYScaleOne = 0xEE;    // the vertical scale 1
constexpr std::uint8_t kYScaleStart = 0xEF;  // the vertical scale of the screen
constexpr std::uint8_t kTitleCard = 0xF0;    // 9 operands: a title card; first, two columns
constexpr std::uint8_t kUp2 = 0xF2;          // pen 2 pixels up on short screens
constexpr std::uint8_t kDown2 = 0xF3;        // pen 2 pixels down on short screens
constexpr std::uint8_t kFullStop = 0xF9;     // drawn as "."; its line is not widened
constexpr std::uint8_t kBar = 0xFE;          // a small solid bar
constexpr std::uint8_t kEndMark = 0xFF;      // one empty cell; its line is not widened

// The byte after kLinesHeader is the page's line count plus this.
constexpr std::uint8_t kLineCountBias = 28;

// Selectors of kStyle and kLineStyle beside the style letters and digits: glyph effects, the
// plain effect, and box-drawing characters drawn with lines.
constexpr std::uint8_t kFirstEffectSelector = 16;
constexpr std::uint8_t kLastEffectSelector = 30;
constexpr std::uint8_t kNoEffectSelector = 31;
constexpr std::uint8_t kFirstBoxSelector = 178;
constexpr std::uint8_t kLastBoxSelector = 239;

}  // namespace lector::markup
