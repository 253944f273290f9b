// Fuzz target: cpzbuild's readers of a book source: a chapter's or the messages' source text and
// the book's manifest.
#include <string>

#include "authoring/authoring_error.h"
#include "authoring/book_source.h"
#include "authoring/source_text.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lector;
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    ParseSourceText(text, "fuzz.txt");
  } catch (const AuthoringError&) {
  }
  try {
    ParseManifest(text, "book.txt");
  } catch (const AuthoringError&) {
  }
  return 0;
}
