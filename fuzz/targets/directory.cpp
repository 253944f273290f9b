// Fuzz target: the book directory read from the last bytes of a book file, then the page
// arithmetic over every page the directory can name.
#include "book/book_directory.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lector;
  if (size > kDirectoryBytes) return -1;
  Machine machine;
  Reader reader{machine};
  try {
    ReadDirectory(reader, {data, size});
  } catch (const RunTimeError&) {
    return 0;
  }
  const int last = reader.directory.lastPage;
  for (int page = -3; page <= last + 2 && page <= 1100; ++page) {
    const auto p = static_cast<std::int16_t>(page);
    ChapterOfPage(reader, p);
    PageWithinChapter(reader, p);
    if (page >= -2) SectionOfPage(reader, p);
  }
  return 0;
}
