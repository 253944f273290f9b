// PrintDialog: the rows of the print dialog one after another, the output opened, and the pages
// of the range sent out.
#include "tools/print_dialog.h"

#include "book/markup_codes.h"
#include "book/messages.h"
#include "book/replace_file.h"
#include "platform/console/console.h"
#include "platform/up_case.h"
#include "reader/keyboard.h"
#include "reader/message_numbers.h"
#include "reader/pointer.h"
#include "reader/reader.h"
#include "render/saved_drawing.h"
#include "render/text_box.h"
#include "render/text_styles.h"
#include "tools/print_error_texts.h"
#include "tools/print_fields.h"
#include "tools/print_pages.h"

namespace lector {

namespace {

constexpr std::uint8_t kEsc = 27;

std::string Button(std::string_view label) {
  return std::string(1, static_cast<char>(markup::kLink))
      .append(label)
      .append(1, static_cast<char>(markup::kPlain));
}

std::string PageName(int page) {
  return page < 1 ? "I" : std::to_string(page);
}

// Row 1, and the choice: 'D', 'I', or Esc.
std::uint8_t ChooseOutput(Reader& reader, DialogRow& row) {
  const int maxX = reader.screen.maxX;
  const int x = LeftLabel(reader, row, GetMessage(reader, kMessageSendTo), kDialogMargin, 0);
  const int b = (maxX - x - kDialogMargin) / 5;
  int next = LeftLabel(reader, row, Button("  D  "), x, x + b);
  next = LeftLabel(reader, row, Button("  I  "), next, next + b);
  LeftLabel(reader, row, GetMessage(reader, kMessageChoices), next, maxX - kDialogMargin);
  EndRow(reader, row);
  for (;;) {
    if (console::KeyPressed(reader.machine)) {
      const auto k = UpCase(PeekKeyChar(reader));
      if (k == 'D' || k == 'I') {
        ReadKeyRaw(reader);
        return k;
      }
      if (k == kEsc) break;
      FlushKeys(reader);
      continue;
    }
    const int spot = ClickedHotSpot(reader);
    if (spot == kHotSpotDisk) return 'D';
    if (spot == kHotSpotPrinter) return 'I';
    if (spot == kHotSpotCancel) break;
  }
  FlushKeys(reader);
  return kEsc;
}

// Rows 2 and 3: a page-number field with its default shown.
int PageRow(Reader& reader, DialogRow& row, int message, std::string_view shown) {
  graph::Graph& g = reader.machine.graph;
  const ScreenMetrics& s = reader.screen;
  const int right =
      RightLabel(reader, row, GetMessage(reader, kMessageEnter), s.maxX - kDialogMargin);
  LeftLabel(reader, row, GetMessage(reader, message), kDialogMargin, right);
  if (row.drawn) {
    graph::OutTextXY(g, s.centreX + 15, row.top + 6, shown);
    CentreText(reader,
               "\x1b"
               "4(Use I para " +
                   GetMessage(reader, kMessageStartPage) + ")",
               0, row.bottom - 20, 145);
  }
  EndRow(reader, row);
  return PageNumberField(reader, s.centreX + 15, row.top + 6);
}

// Row 4 for the printer: waits for I (or its button); false when the dialog is left instead.
bool ConfirmPrinting(Reader& reader, DialogRow& row, const std::string& range) {
  const int right = RightLabel(reader, row, Button(" I "), reader.screen.maxX - kDialogMargin);
  LeftLabel(reader, row, range + GetMessage(reader, kMessageStartPrinting), kDialogMargin, right);
  EndRow(reader, row);
  FlushKeys(reader);
  for (;;) {
    if (console::KeyPressed(reader.machine)) {
      const auto k = UpCase(ReadKeyRaw(reader));
      if (k == 0) ReadKeyRaw(reader);
      if (k == 'I') break;
      if (k == kEsc) return false;
      continue;
    }
    const int spot = ClickedHotSpot(reader);
    if (spot == kHotSpotGo) break;
    if (spot == kHotSpotCancel) return false;
  }
  FlushKeys(reader);
  return true;
}

// Rows 4 and 5 for a file: the name typed ("impr" when none), or nothing when the dialog is left.
std::optional<std::string> AskFileName(Reader& reader, DialogRow& row, const std::string& range) {
  const ScreenMetrics& s = reader.screen;
  LeftLabel(reader, row, GetMessage(reader, kMessageToFile) + range, kDialogMargin,
            s.maxX - kDialogMargin);
  EndRow(reader, row);
  DialogRow nameRow = BeginRow(reader, &row, kHotSpotGo);
  const int left =
      LeftLabel(reader, nameRow, GetMessage(reader, kMessageFileName), kDialogMargin, 0);
  const int right =
      RightLabel(reader, nameRow, GetMessage(reader, kMessageEnter), s.maxX - kDialogMargin);
  LeftLabel(reader, nameRow, "", left, right);
  EndRow(reader, nameRow);
  std::optional<std::string> name = FileNameField(reader, s.centreX - 19, nameRow.top + 6);
  if (name && name->empty()) *name = kDefaultPrintFileName;
  return name;
}

// Opens the output; the printer only through the device the book names, so that the book can
// never make the dialog replace a file. A file is written beside the one named and replaces it
// only when every page went in, so that a full disk never costs the earlier copy.
bool OpenOutput(Reader& reader, dos::File& out, bool printer, const std::string& name) {
  Machine& m = reader.machine;
  const bool device = dos::ResolveDosName(m.dos, name).printer;
  if (printer && !device) return false;
  dos::Assign(out, device ? name : ReplacementName(name));
  dos::Rewrite(m, out, 1);
  return dos::IOResult(m.dos) == 0;
}

void ReportOpenFailure(Reader& reader, bool printer) {
  std::string text = Uncomplemented(kPrintErrorOpening);
  if (printer) {
    text += Uncomplemented(kPrintErrorPrinter);
  } else {
    text += Uncomplemented(kPrintErrorFile) + ".  " + GetMessage(reader, kMessageKeyToGoOn);
  }
  reader.hooks.askKey(reader, text);
}

// The pages one after another into the output opened for `name`; Esc read between two pages
// stops the run, and the pages sent until then are kept.
void SendPages(Reader& reader, dos::File& out, bool printer, const std::string& name, int first,
               int last) {
  bool complete = true;
  for (int page = first; page <= last; ++page) {
    const auto p = static_cast<std::int16_t>(page);
    if (printer)
      PrintPageText(reader, out, p);
    else
      complete = WritePageToFile(reader, out, p) && complete;
    if (!console::KeyPressed(reader.machine)) continue;
    const std::uint8_t k = ReadKeyRaw(reader);
    if (k == 0) ReadKeyRaw(reader);
    if (k == kEsc) break;
  }
  if (out.device) {
    dos::Close(reader.machine, out);
    dos::IOResult(reader.machine.dos);
  } else {
    FinishReplacement(reader.machine, out, name, complete);
  }
}

}  // namespace

void PrintDialog(Reader& reader, std::int16_t) {
  graph::Graph& g = reader.machine.graph;
  const int lastPage = reader.directory.lastPage;
  const std::int16_t style = reader.text.currentTextStyle;
  const SavedDrawing saved(g);
  SelectTextStyle(reader, 0);
  graph::SetColor(g, 0);
  graph::SetFillStyle(g, graph::SolidFill, 3);
  const auto finish = [&] {
    saved.Restore();
    SelectTextStyle(reader, style);
  };

  DialogRow row1 = BeginRow(reader, nullptr, kHotSpotDisk);
  const std::uint8_t choice = ChooseOutput(reader, row1);
  if (choice == kEsc) return finish();
  const bool printer = choice == 'I';

  DialogRow row2 = BeginRow(reader, &row1, kHotSpotFirstPage);
  int first = PageRow(reader, row2, kMessageFirstPage, "1");
  if (first > lastPage) return finish();
  if (first == 0) first = 1;
  DialogRow row3 = BeginRow(reader, &row2, kHotSpotLastPage);
  int last = PageRow(reader, row3, kMessageLastPage, std::to_string(lastPage));
  if (last > lastPage) return finish();
  if (last == 0) last = lastPage;
  if (last == -1) last = 0;
  if (last < first) {
    PrintErrorTone(reader, 500);
    last = first;
  }

  const std::string range = GetMessage(reader, kMessageRangeFrom) + PageName(first) +
                            GetMessage(reader, kMessageRangeTo) + PageName(last);
  DialogRow row4 = BeginRow(reader, &row3, kHotSpotGo);
  std::string name;
  if (printer) {
    if (!ConfirmPrinting(reader, row4, range)) return finish();
    name = GetMessage(reader, kMessagePrinterDevice);
  } else {
    const std::optional<std::string> typed = AskFileName(reader, row4, range);
    if (!typed) return finish();
    name = *typed;
  }
  dos::File out;
  if (!OpenOutput(reader, out, printer, name)) {
    ReportOpenFailure(reader, printer);
    return finish();
  }
  saved.Restore();
  SendPages(reader, out, printer, name, first, last);
  SelectTextStyle(reader, style);
}

}  // namespace lector
