// cpzinfo BOOK [--json] [--message N] [--page N] [--text N|all] [--speak N OUT.wav] [--chapter C]
// [--picture N FILE] [--render PAGE OUT.png [--focus COLUMN,LINE] [lector's options]] [--sheets
// DIR]: the book read by the reader's own code, on a machine without a host, so that what it shows
// is what the reader loads; a page, or every page on every screen, rendered by the reader itself,
// run headless.
#include <charconv>
#include <iomanip>
#include <optional>

#include "authoring/authoring_error.h"
#include "authoring/book_info.h"
#include "authoring/book_reading.h"
#include "authoring/files.h"
#include "authoring/page_render.h"
#include "authoring/page_sheets.h"
#include "authoring/picture_codec.h"
#include "authoring/reading_run.h"
#include "authoring/tool_commands.h"
#include "book/book_directory.h"
#include "book/chapter.h"
#include "book/messages.h"
#include "host/options.h"
#include "host/speech/speech_voice.h"
#include "host/speech/speech_wav.h"
#include "host/standard_options.h"
#include "platform/cp437.h"
#include "reader/reader.h"
#include "tools/page_content.h"

namespace lector {
namespace {

// Answers one question about a book per run, chosen by the options. ParseInfoOptions turns the
// arguments into an InfoOptions and refuses combinations that clash; RunInfo then takes the first
// task that is set. Pictures come straight from the book's container, and renders and sheets are
// handed to their own modules. The other tasks open the book in a Reader, whose loaded chapter is
// shared state: GoToPage must bring in the right chapter before WriteKeyed reads its bytes.
constexpr const char* kUsage =
    "usage: cpzinfo BOOK [--json] [--message N] [--page N] [--text N|all] [--chapter C]\n"
    "               [--speak N OUT.wav] [--picture N FILE]\n"
    "               [--render PAGE OUT.png [--focus C,L] [lector's options]] [--sheets DIR]\n"
    "  BOOK               the book directory (15.cpz and its chapter files)\n"
    "  (no option)        a summary: directory tables, sections, messages, pictures\n"
    "  --json             the summary as one JSON object\n"
    "  --message N        message N in UTF-8; with --chapter C, chapter C's messages loaded\n"
    "  --page N           the bytes of page N with the text key added, raw\n"
    "  --text N|all       page N (-2 to the last page, or 1000) as it is read aloud, in UTF-8:\n"
    "                     messages inserted, the text a VGA screen shows, no markup; all: every\n"
    "                     page, each after a line \"== Página N ==\"\n"
    "  --speak N OUT.wav  page N's text (as --text gives it) read aloud by the Spanish voice\n"
    "                     into OUT.wav, 16-bit mono at the voice's rate; its length is printed\n"
    "  --chapter C        the bytes of chapter C as the reader loads it, key added, raw\n"
    "  --picture N FILE   picture N: FILE.png gets the image, any other FILE the stored\n"
    "                     record; its size, planes and caption are printed\n"
    "  --render PAGE OUT.png [--focus C,L] [lector's options]\n"
    "                     the screen the reader shows at page PAGE, written as a PNG: the\n"
    "                     reader is run headless and led there from its start-up as a user\n"
    "                     would (-1 first, 0 with U, -2 with A, the book's pages through the\n"
    "                     go-to-page dialog, other pages of the guided tour with D); nothing\n"
    "                     is written to the book folder\n"
    "    --focus C,L      in the enlarged view on the quarter of column C (1, 2) from line L\n"
    "                     (1, 11), reached with Z, Down and Right\n"
    "    lector's options the host and reader options of lector, taken as lector takes them\n"
    "                     (--adapter NAME, --no-mouse, /V, /O, /NOTAS=DIR, --drive X=DIR, ...)\n"
    "  --sheets DIR       every page a render reaches (-2, -1, 0, the book's pages, the guided\n"
    "                     tour's others) on vga, vga /V, ega, cga and hercules: DIR/SCREEN.png\n"
    "                     the contact sheet of a screen, its pages halved in a labelled grid,\n"
    "                     and DIR/SCREEN/page_N.png each render as --render writes it\n"
    "  --help, --version  this text, or the version of cpzinfo\n";

// The whole text must be one decimal number: "-2" is accepted, while "12a", "+3", " 3", an empty
// text and a value too large for int give nothing.
std::optional<int> Number(const std::string& text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A numeric option's value within its range; nothing, with the reason in `error`, otherwise.
std::optional<int> NumberOption(const std::string& name, const std::string& text, int lowest,
                                int highest, std::string& error) {
  const std::optional<int> n = Number(text);
  // The bounds are inclusive. For --message the lowest is 1, so "0" is refused with a reason that
  // names the range.
  if (n && *n >= lowest && *n <= highest) return n;
  error =
      name + " takes a number from " + std::to_string(lowest) + " to " + std::to_string(highest);
  return std::nullopt;
}

// The reader's page and message numbers are 16-bit; chapters and pictures count from 0 and 1.
constexpr int kLowestPage = -32768, kHighestNumber = 32767;

// An optional that is set means its option was given, so page 0 or chapter 0 differs from no page
// or chapter. Which of them may stand together is checked in ParseInfoOptions, not here.
struct InfoOptions {
  std::string book;
  bool json = false;
  std::optional<int> message;
  std::optional<int> page;
  std::optional<int> textPage;  // --text: a page, or every page when allText
  bool allText = false;
  std::optional<int> speakPage;  // --speak: the page read aloud into speakFile
  std::string speakFile;
  std::optional<int> chapter;
  std::optional<int> picture;
  std::string pictureFile;
  // Set as soon as --render is met, which changes how the arguments after it are read; its host
  // options and focus are filled in only at the end of parsing.
  std::optional<RenderRequest> render;
  std::string renderFile;
  std::optional<std::string> sheetsDir;
  std::vector<std::string> lectorOptions;  // of a render: everything after its page and file
};

// "C,L" with column 1 or 2 and line 1 or 11.
std::optional<std::pair<int, int>> Quarter(const std::string& text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) return std::nullopt;
  const std::optional<int> column = Number(text.substr(0, comma));
  const std::optional<int> line = Number(text.substr(comma + 1));
  if (!column || !line || (*column != 1 && *column != 2) || (*line != 1 && *line != 11))
    return std::nullopt;
  return std::pair{*column, *line};
}

// The options; nothing when they are bad, with the reason in `error` when there is more to say
// than the usage.
std::optional<InfoOptions> ParseInfoOptions(std::span<const std::string> args, std::string& error) {
  InfoOptions o;
  std::optional<std::pair<int, int>> focus;
  // The order of the branches matters: an argument goes to the first one that fits, and a branch
  // that takes values moves i past them.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--json") {
      o.json = true;
    } else if ((a == "--message" || a == "--page" || a == "--chapter") && hasValue) {
      // Messages count from 1 and chapters from 0, while pages may be negative.
      const int lowest = a == "--message" ? 1 : a == "--page" ? kLowestPage : 0;
      const std::optional<int> n = NumberOption(a, args[++i], lowest, kHighestNumber, error);
      if (!n) return std::nullopt;
      (a == "--message" ? o.message : a == "--page" ? o.page : o.chapter) = n;
    } else if (a == "--text" && hasValue) {
      // This moves i on to the value, so the number below is read from args[i] without another
      // step. "all" leaves textPage empty, and ShowText goes by that.
      o.allText = args[++i] == "all";
      if (!o.allText) {
        o.textPage = NumberOption(a, args[i], kLowestPage, kHighestNumber, error);
        if (!o.textPage) return std::nullopt;
      }
    } else if (a == "--speak" && i + 2 < args.size()) {
      // Number and file are taken in two statements, so their order is fixed: the first step lands
      // on N, the second on OUT.wav.
      o.speakPage = NumberOption(a, args[++i], kLowestPage, kHighestNumber, error);
      o.speakFile = args[++i];
      if (!o.speakPage) return std::nullopt;
    } else if (a == "--picture" && i + 2 < args.size()) {
      o.picture = NumberOption(a, args[++i], 1, kHighestNumber, error);
      o.pictureFile = args[++i];
      if (!o.picture) return std::nullopt;
    } else if (a == "--render" && i + 2 < args.size()) {
      const std::optional<int> page =
          NumberOption(a, args[++i], kLowestPage, kHighestNumber, error);
      if (!page) return std::nullopt;
      o.render = RenderRequest{};
      // The range check above keeps the number within 16 bits, so the cast loses nothing.
      o.render->page = static_cast<std::int16_t>(*page);
      o.renderFile = args[++i];
    } else if (a == "--sheets" && hasValue && !o.render) {
      o.sheetsDir = args[++i];
    } else if (o.render && a == "--focus" && hasValue) {
      // Held apart until the end, because --focus may stand anywhere among the reader's options
      // and must not be passed on with them.
      focus = Quarter(args[++i]);
      if (!focus) return std::nullopt;
    } else if (o.render) {
      // Anything not claimed above is kept as it stands: "BOOK --render 12 p.png --adapter ega"
      // leaves "--adapter" and "ega" here. A bare word lands here too, so BOOK has to come before
      // --render.
      o.lectorOptions.push_back(a);
    } else if (!a.starts_with("-") && o.book.empty()) {
      // Only the first bare word is the book; a second one falls to the last branch, which gives
      // the usage without a reason.
      o.book = a;
    } else {
      if (a.starts_with("-")) error = "unknown option " + a;
      return std::nullopt;
    }
  }
  // A page's raw bytes would mix with other output, so --page refuses --chapter and --message.
  // Those two may go together: the chapter then says which messages are loaded.
  if (o.book.empty() || (o.page && (o.chapter || o.message))) return std::nullopt;
  if ((o.textPage || o.allText || o.speakPage) &&
      (o.page || o.chapter || o.message || o.picture || o.json))
    return std::nullopt;
  if (o.speakPage && (o.textPage || o.allText)) return std::nullopt;
  if (o.sheetsDir && (o.page || o.chapter || o.message || o.picture || o.json || o.render))
    return std::nullopt;
  if (!o.render) return o;
  if (o.page || o.chapter || o.message || o.picture || o.json) return std::nullopt;
  // Left until last because it needs the book folder and the complete list of options, which may
  // be empty.
  const std::optional<host::HostOptions> options = RenderOptions(o.book, o.lectorOptions, error);
  if (!options) return std::nullopt;
  o.render->options = *options;
  o.render->focus = focus;
  return o;
}

// The key belongs to the chapter, so each page of a chapter gives the same one. This only looks it
// up and loads nothing.
std::uint8_t KeyOfPage(const Reader& r, std::int16_t page) {
  return r.directory.chapterKeyTable[static_cast<std::size_t>(ChapterOfPage(r, page))];
}

// Writes the half-open range from..to of the chapter now loaded, stopping early where its bytes
// end. The offsets and the key must belong to that chapter, so call GoToPage first.
void WriteKeyed(std::ostream& out, const Reader& r, std::size_t from, std::size_t to,
                std::uint8_t key) {
  for (std::size_t i = from; i < to && i < r.chapter.bytes.size(); ++i)
    out.put(static_cast<char>(DecodedByte(r.chapter, i, key)));
}

// The page the reader shows first of chapter c: its first page (chapter 1 starts at −2, chapter 0
// holds no pages and is reached through any page below −2).
std::int16_t FirstPageOfChapter(const Reader& r, int c) {
  if (c == 0) return kMessagePage;
  // Chapters are numbered from 1 in this table and the last number is valid, hence the inclusive
  // upper bound. The check comes before the index is cast to an unsigned type.
  if (c < 0 || c > r.directory.chapterCount)
    throw AuthoringError("the book has no chapter " + std::to_string(c));
  return r.directory.chapterFirstPage[static_cast<std::size_t>(c)];
}

// Works on the container alone and opens no Reader. The description is printed only if the record
// decodes, but the raw record can be saved either way.
void ShowPicture(const InfoOptions& o, std::ostream& out) {
  const Bytes file = ReadWholeFile(std::filesystem::path(o.book) / std::string(kBookFileName));
  const BookContainer book = ReadBookContainer(file);
  const auto chunk = static_cast<std::size_t>(*o.picture);
  // Entry 0 of the list is not offered as a picture: with five entries, pictures 1 to 4 can be
  // asked for.
  if (*o.picture < 1 || chunk >= book.pictureChunks.size())
    throw AuthoringError("the book has no picture " + std::to_string(*o.picture));
  const Bytes& record = book.pictureChunks[chunk];
  const std::optional<PictureImage> image = DecodePicture(record);
  if (image) {
    out << "picture " << *o.picture << ": " << image->width << "x" << image->height << ", "
        << (image->planes == 4 ? "four planes" : "1 bit") << ", record " << record.size()
        << " bytes";
    if (image->caption) out << ", caption \"" << Cp437ToUtf8(*image->caption) << '"';
    out << '\n';
  }
  // The ending is compared exactly, so "a.PNG" gets the stored record and only "a.png" an image.
  if (!o.pictureFile.ends_with(".png")) {
    WriteWholeFile(o.pictureFile, record);
  } else if (image) {
    WritePicturePng(o.pictureFile, *image);
  } else {
    throw AuthoringError("picture " + std::to_string(*o.picture) +
                         " does not expand to a whole picture");
  }
}

// Throws unless the reader can show page.
void RequireBookPage(const Reader& r, std::int16_t page) {
  if (!IsBookPage(r, page))
    throw AuthoringError("the book has no page " + std::to_string(page) + " (pages -2 to " +
                         std::to_string(r.directory.lastPage) + ", and 1000)");
}

// --text: a page the reader can show, or all of them.
void ShowText(Reader& r, const InfoOptions& o, std::ostream& out) {
  // A set page wins; otherwise the caller has made sure that all pages were asked for.
  if (o.textPage) {
    const auto page = static_cast<std::int16_t>(*o.textPage);
    RequireBookPage(r, page);
    out << PagePlainText(r, page);
    return;
  }
  bool first = true;
  for (const std::int16_t page : BookPages(r)) {
    // The empty line goes before each page but the first, so the output neither starts nor ends
    // with an extra one.
    out << (first ? "" : "\n") << "== Página " << page << " ==\n" << PagePlainText(r, page);
    first = false;
  }
}

// --speak: the page's text read aloud into a WAV file.
void SpeakPage(Reader& r, const InfoOptions& o, std::ostream& out) {
  const auto page = static_cast<std::int16_t>(*o.speakPage);
  RequireBookPage(r, page);
  // Asked before any synthesis, so a missing voice ends the run with its reason and no WAV file is
  // begun.
  if (const std::string why = host::SpeechUnavailable(); !why.empty()) throw AuthoringError(why);
  const host::SpeechClip clip = host::Synthesise(PagePlainText(r, page));
  if (!host::WriteSpeechWav(o.speakFile, clip)) throw AuthoringError("cannot write " + o.speakFile);
  // One channel, so samples divided by rate is the length: 44100 samples at 22050 Hz print as 2.0
  // s. A rate of zero gives 0.0 instead of a division by zero.
  const double seconds = clip.rate > 0 ? static_cast<double>(clip.samples.size()) / clip.rate : 0.0;
  out << "page " << page << ": " << std::fixed << std::setprecision(1) << seconds
      << " s of speech at " << clip.rate << " Hz\n";
}

void RunInfo(const InfoOptions& o, std::ostream& out) {
  if (o.picture) {
    ShowPicture(o, out);
    return;
  }
  if (o.render) {
    RenderPageToPng(*o.render, o.renderFile);
    return;
  }
  if (o.sheetsDir) {
    WritePageSheets(o.book, *o.sheetsDir);
    return;
  }
  // The tasks above need no Reader here; everything from this point on shares this one, with the
  // book opened once.
  Machine machine;
  machine.dos.bookDirectory = o.book;
  Reader r(machine);
  OpenBookForReading(r);
  if (o.textPage || o.allText) {
    ShowText(r, o, out);
    return;
  }
  if (o.speakPage) {
    SpeakPage(r, o, out);
    return;
  }
  if (o.page) {
    const auto page = static_cast<std::int16_t>(*o.page);
    r.state.currentPage = page;
    // The bounds are offsets into the chapter that this call leaves loaded, so they are used at
    // once, before anything else can move the reader.
    const PageBounds b = GoToPage(r, page);
    WriteKeyed(out, r, b.pageStart, b.pageEnd, KeyOfPage(r, page));
    return;
  }
  if (o.chapter) {
    // A chapter is loaded by going to a page in it, not by its number; chapter 0 is reached
    // through the message page.
    const std::int16_t page = FirstPageOfChapter(r, *o.chapter);
    r.state.currentPage = page;
    GoToPage(r, page);
    // With --message the chapter was loaded only for its messages, so its bytes are not written.
    if (!o.message) WriteKeyed(out, r, 0, r.chapter.size, KeyOfPage(r, page));
  }
  // Comes after the chapter step, since GetMessage works on the reader as that step left it.
  if (o.message) {
    out << Cp437ToUtf8(GetMessage(r, *o.message)) << '\n';
  } else if (!o.chapter) {
    out << (o.json ? BookJson(r) : BookSummary(r));
  }
}

}  // namespace

int RunCpzinfo(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  if (const auto code = host::AnswerStandardOption(args, "cpzinfo", kUsage, out)) return *code;
  std::string error;
  const std::optional<InfoOptions> options = ParseInfoOptions(args, error);
  // Bad arguments end with code 2 and the usage on the error stream, before any book file is
  // opened here. The reason comes first when there is one.
  if (!options) {
    if (!error.empty()) err << "cpzinfo: " << error << '\n';
    err << kUsage;
    return 2;
  }
  return RunReportingFailures("cpzinfo", err, [&] { RunInfo(*options, out); });
}

}  // namespace lector
