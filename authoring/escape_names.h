// The named escapes of book source text: one name per markup or structure byte, each byte one
// of the named markup codes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "book/markup_codes.h"

namespace lector {

// Ties single bytes of the book's markup to short names by which source text can spell them, as
// plain data that can be searched either way: from byte to name or from name to byte. The data is
// fixed at compile time and nothing changes it, so there is no setup and no order of calls. Each
// byte comes from a markup constant, so its value is kept in one place and the table follows it.
struct EscapeName {
  std::uint8_t byte;
  // Views a string literal, which lives as long as the program, so no copy or owner is needed.
  std::string_view name;
};

// The names are distinct and a new one must be too, or a search by name could not tell two bytes
// apart. Some begin with another whole name (bandline with band, yscale1 with yscale), so compare
// full names, not prefixes. to_array takes the length from the list.
constexpr auto kEscapeNames = std::to_array<EscapeName>({
    {markup::kExtraPixel, "pixel"},
    {markup::kMessage, "msg"},
    {markup::kEmblem, "emblem"},
    {markup::kIndent, "indent"},
    {markup::kPenHome, "home"},
    {markup::kParagraph, "para"},
    {markup::kLineFeed, "lf"},
    {markup::kTextEnd, "end"},
    {markup::kNextColumn, "column"},
    {markup::kCarriageReturn, "cr"},
    {markup::kLink, "link"},
    {markup::kBold, "bold"},
    {markup::kItalic, "italic"},
    {markup::kPlain, "plain"},
    {markup::kYellow, "yellow"},
    {markup::kGreen, "green"},
    {markup::kCyan, "cyan"},
    {markup::kBlue, "blue"},
    {markup::kRed, "red"},
    {markup::kMagenta, "magenta"},
    {markup::kWhite, "white"},
    {markup::kGrey, "grey"},
    {markup::kEndOfFile, "eof"},
    {markup::kStyle, "style"},
    {markup::kLineStyle, "linestyle"},
    {markup::kIf, "if"},
    {markup::kDark, "dark"},
    {markup::kSoftHyphen, "shy"},
    {markup::kSpace, "sp"},
    {markup::kOrnament, "ornament"},
    {markup::kBoxMark, "box"},
    {markup::kFigure, "figure"},
    {markup::kPictureBox, "picturebox"},
    {markup::kPicture, "picture"},
    {markup::kCentre, "centre"},
    {markup::kPositionedText, "at"},
    {markup::kCentreScreen, "centrescreen"},
    {markup::kOrnament2, "ornament2"},
    {markup::kAccent, "accent"},
    {markup::kRgb, "rgb"},
    {markup::kPalette, "palette"},
    {markup::kPositionedTextEnd, "/at"},
    {markup::kTee, "tee"},
    {markup::kLinesHeader, "lines"},
    {markup::kHeadingBox, "heading"},
    {markup::kColumns, "columns"},
    {markup::kHidden, "hidden"},
    {markup::kUp3, "up3"},
    {markup::kDown3, "down3"},
    {markup::kHighlightOn, "hi"},
    {markup::kDoubleRule, "rule2"},
    {markup::kUnderline, "u"},
    {markup::kHighlightOff, "/hi"},
    {markup::kListStart, "index"},
    {markup::kListEnd, "/index"},
    {markup::kFrame, "frame"},
    {markup::kInitial, "initial"},
    {markup::kFiller, "filler"},
    {markup::kPageEndLine, "page"},
    {markup::kBand, "band"},
    {markup::kBandEnd, "/band"},
    {markup::kBandLine, "bandline"},
    {markup::kBandFill, "bandfill"},
    {markup::kBandBoth, "bandboth"},
    {markup::kYScaleOne, "yscale1"},
    {markup::kYScaleStart, "yscale"},
    {markup::kTitleCard, "titlecard"},
    {markup::kUp2, "up2"},
    {markup::kDown2, "down2"},
    {markup::kFullStop, "stop"},
    {markup::kBar, "bar"},
    {markup::kEndMark, "endmark"},
});

}  // namespace lector
