// The reader's fields of the state file, and keeping them for the files written after the run.
#pragma once

#include "platform/state_fields.h"

namespace lector {

struct Reader;

void AddReaderStateFields(const Reader& reader, StateFields& fields);

// Installs the reader's fields in the machine's state file while it lives; when it goes (the
// run ended, by any way) the fields as they were then stay for the state written at exit.
class ReaderStateFieldsInstalled {
 public:
  explicit ReaderStateFieldsInstalled(Reader& reader);
  ~ReaderStateFieldsInstalled();
  ReaderStateFieldsInstalled(const ReaderStateFieldsInstalled&) = delete;
  ReaderStateFieldsInstalled& operator=(const ReaderStateFieldsInstalled&) = delete;

 private:
  Reader& reader_;
};

}  // namespace lector
