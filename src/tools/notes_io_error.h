// The I/O error box of the reader tools: the file error in the question bar, unless the program
// is leaving, when file errors stay silent.
#pragma once

#include <string>

namespace lector {

struct Reader;

// The question bar's text for a DOS error: messages 5, 8 and 15, and for the errors 150, 151,
// 152 and 154 " = " and the message that names the cause (124 to 127); at most 80 characters.
std::string IoErrorText(Reader& reader, int error);

// Shows IoErrorText in the question bar and waits for a key when error is not 0; returns error.
int ReportIoError(Reader& reader, int error);

// ReportIoError while `leaveRequested` is clear; silent while it is set. Returns error.
int NoteFileResult(Reader& reader, int error);

}  // namespace lector
