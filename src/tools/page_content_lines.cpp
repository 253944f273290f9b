// The line-level reading of page content: the bytes of one output line (as the page renderer
// hands them to the line renderer) turned into runs of text, and the runs of a block tidied.
#include <algorithm>

#include "book/markup_codes.h"
#include "platform/cp437.h"
#include "tools/page_content_reading.h"

namespace lector {

namespace {

// Code page 437's shading and box-drawing characters: drawn as lines, read as a space.
constexpr std::uint8_t kFirstBoxDrawing = 176;
constexpr std::uint8_t kLastBoxDrawing = 223;
constexpr std::size_t kInitialColourDigits = 6;

std::uint8_t At(std::string_view line, std::size_t i) {
  return i < line.size() ? static_cast<std::uint8_t>(line[i]) : 0;
}

bool IsDigit(std::uint8_t b) {
  return b >= '0' && b <= '9';
}

// Appends UTF-8 text to the last run when it has the same emphasis and link, else to a new one.
void Append(std::vector<TextRun>& runs, const LineAttributes& a, std::string_view text) {
  if (runs.empty() || runs.back().emphasis != a.emphasis || runs.back().strong != a.strong ||
      runs.back().link != a.link)
    runs.push_back({"", a.emphasis, a.strong, a.link});
  runs.back().text += text;
}

// The link target written after code 14: an optional "-" and digits, none of which are read.
std::int16_t LinkTarget(std::string_view line, std::size_t& i) {
  const bool negative = At(line, i + 1) == '-';
  if (negative) ++i;
  int value = 0;
  while (IsDigit(At(line, i + 1))) {
    value = std::min(value * 10 + (At(line, i + 1) - '0'), 32767);
    ++i;
  }
  return static_cast<std::int16_t>(negative ? -value : value);
}

// The line codes that only move the pen, mark a highlight, draw a rule or end a band.
bool IsDrawingCode(std::uint8_t b) {
  return (b >= markup::kUp3 && b <= markup::kHighlightOff) || b == markup::kBandEnd ||
         b == markup::kUp2 || b == markup::kDown2;
}

bool IsBand(std::uint8_t b) {
  return b == markup::kBand || b == markup::kBandLine || b == markup::kBandFill ||
         b == markup::kBandBoth;
}

}  // namespace

ReadLine ReadLineRuns(std::string_view line, LineAttributes& a) {
  ReadLine out;
  bool softHyphenLast = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const std::uint8_t b = At(line, i);
    bool softHyphen = false;
    switch (b) {
      case markup::kExtraPixel:
      case markup::kFiller:
      case markup::kTee:
        Append(out.runs, a, " ");
        break;
      case markup::kLink:
        a.link = LinkTarget(line, i);
        break;
      case markup::kBold:
        a.strong = true;
        break;
      case markup::kItalic:
        a.emphasis = true;
        break;
      case markup::kPlain:
        a = {};
        break;
      case markup::kStyle:
      case markup::kLineStyle:
        // The selector; a box-drawing character drawn with lines reads as a space.
        if (At(line, i + 1) >= markup::kFirstBoxSelector &&
            At(line, i + 1) <= markup::kLastBoxSelector)
          Append(out.runs, a, " ");
        ++i;
        break;
      case markup::kEmblem:
      case markup::kAccent:
        ++i;
        break;
      case markup::kSoftHyphen:
        softHyphen = true;
        break;
      case markup::kHeadingBox:
        out.heading = true;
        break;
      case markup::kInitial:
        // The large initial is the first letter of its word; its colours follow it.
        if (i + 1 < line.size()) Append(out.runs, a, Cp437ToUtf8(line.substr(i + 1, 1)));
        i = std::min(line.size(), i + 1 + kInitialColourDigits);
        break;
      case markup::kFullStop:
        Append(out.runs, a, ".");
        break;
      case markup::kRule:
      case markup::kOrnament:
      case markup::kOrnament2:
      case markup::kBar:
      case markup::kEndMark:
        break;
      default:
        if (IsBand(b)) {
          ++i;  // the band's colour digit
        } else if (!IsDrawingCode(b) && b >= kFirstBoxDrawing && b <= kLastBoxDrawing) {
          Append(out.runs, a, " ");
        } else if (!IsDrawingCode(b) && b >= ' ') {
          Append(out.runs, a, Cp437ToUtf8(line.substr(i, 1)));
        }
        break;
    }
    if (b != ' ' && b != markup::kFiller) softHyphenLast = softHyphen;
  }
  out.softHyphenEnd = softHyphenLast;
  // A link ends with its line.
  a.link.reset();
  return out;
}

void TidyRuns(std::vector<TextRun>& runs) {
  constexpr std::string_view kNoSpaceBefore = ".,;:!?)";
  std::vector<TextRun> tidy;
  const auto append = [&tidy](std::string_view text, const TextRun& like) {
    if (!tidy.empty() && tidy.back().emphasis == like.emphasis &&
        tidy.back().strong == like.strong && tidy.back().link == like.link)
      tidy.back().text += text;
    else
      tidy.push_back({std::string(text), like.emphasis, like.strong, like.link});
  };
  const TextRun plain;
  bool space = false;  // a space is pending between the text so far and the next character
  for (const TextRun& r : runs) {
    for (const char c : r.text) {
      if (c == ' ') {
        space = !tidy.empty();
        continue;
      }
      // A space between runs of different emphasis or link belongs to neither of them.
      if (space && kNoSpaceBefore.find(c) == std::string_view::npos) {
        const TextRun& last = tidy.back();
        const bool same =
            last.emphasis == r.emphasis && last.strong == r.strong && last.link == r.link;
        append(" ", same ? r : plain);
      }
      space = false;
      append(std::string_view(&c, 1), r);
    }
  }
  runs = std::move(tidy);
}

}  // namespace lector
