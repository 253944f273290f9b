// ReportIoError and the text it shows.
#include "tools/notes_io_error.h"

#include "book/messages.h"
#include "reader/message_numbers.h"
#include "reader/reader.h"

namespace lector {

namespace {

constexpr std::size_t kErrorTextLength = 80;

// The message that names the cause of a DOS critical error, 0 for the others.
int CauseMessage(int error) {
  switch (error) {
    case 150:
      return 124;  // write-protected disk
    case 151:
      return 125;  // unknown unit
    case 152:
      return 126;  // drive not ready
    case 154:
      return 127;  // data error (CRC)
    default:
      return 0;
  }
}

}  // namespace

std::string IoErrorText(Reader& reader, int error) {
  std::string text = GetMessage(reader, kMessageFileError) + GetMessage(reader, kMessagePressKey) +
                     GetMessage(reader, kMessageCause);
  if (const int cause = CauseMessage(error); cause != 0) text += " = " + GetMessage(reader, cause);
  if (text.size() > kErrorTextLength) text.resize(kErrorTextLength);
  return text;
}

int ReportIoError(Reader& reader, int error) {
  if (error != 0) reader.hooks.askKey(reader, IoErrorText(reader, error));
  return error;
}

int NoteFileResult(Reader& reader, int error) {
  return reader.state.leaveRequested ? error : ReportIoError(reader, error);
}

}  // namespace lector
