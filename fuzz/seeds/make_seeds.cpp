// Writes the seed corpus of every fuzz target, one folder each, from the built demo book, its
// module and its source: make_seeds BOOK_DIR MODULE DEMO_SOURCE_DIR OUT_DIR. The user files are
// written by the reader's own writers on the demo book, the LZSS streams by the book encoder, the
// markup inputs are the demo chapters' text as the reader holds it.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "authoring/files.h"
#include "authoring/lzss_encode.h"
#include "authoring/source_text.h"
#include "book/chapter.h"
#include "book/messages.h"
#include "book/notes_index_file.h"
#include "book/settings_file.h"
#include "platform/machine.h"
#include "reader/reader.h"
#include "tools/note_file.h"
#include "tools/notes_index.h"
#include "tools/notes_names.h"

namespace fs = std::filesystem;

namespace lector {
namespace {

// The target's leading choice bytes, then the input.
Bytes Prefixed(std::initializer_list<std::uint8_t> head, const Bytes& body) {
  Bytes b;
  b.reserve(head.size() + body.size());
  b.insert(b.end(), head.begin(), head.end());
  b.insert(b.end(), body.begin(), body.end());
  return b;
}

struct Seeds {
  fs::path out;
  void Write(const std::string& target, const std::string& name, const Bytes& bytes) const {
    fs::create_directories(out / target);
    WriteWholeFile(out / target / name, bytes);
  }
  void Write(const std::string& target, const std::string& name, std::uint8_t choice,
             const Bytes& bytes) const {
    Write(target, name, Prefixed({choice}, bytes));
  }
};

Bytes Of(std::string_view s) {
  return Bytes(s.begin(), s.end());
}

// The file in the book folder that a name in the folder's root (C:\NAME) refers to.
std::string HostName(const std::string& dosName) {
  return dosName.substr(dosName.find_last_of('\\') + 1);
}

std::vector<fs::path> SourceTexts(const fs::path& demo) {
  std::vector<fs::path> files{demo / "book.txt", demo / "messages.txt"};
  for (const auto& e : fs::directory_iterator(demo / "chapters")) files.push_back(e.path());
  std::sort(files.begin() + 2, files.end());
  return files;
}

void BookSeeds(const Seeds& seeds, const fs::path& book) {
  const Bytes file = ReadWholeFile(book / std::string{kBookFileName});
  seeds.Write("book", "demo.cpz", file);
  const std::size_t tail = std::min<std::size_t>(file.size(), kDirectoryBytes);
  seeds.Write("directory", "demo",
              Bytes(file.end() - static_cast<std::ptrdiff_t>(tail), file.end()));
}

void TextSeeds(const Seeds& seeds, const fs::path& demo) {
  for (const fs::path& f : SourceTexts(demo)) {
    const std::string text = ReadTextFile(f);
    const std::string name = f.stem().string();
    seeds.Write("source", name, Of(text));
    if (f.filename() == "book.txt") continue;
    const Bytes bytes = ParseSourceText(text, f.string());
    // The stream as a chapter chunk holds it, with the end rule's length of its own.
    seeds.Write("lzss", name, Prefixed({0, 255}, LzssEncode(bytes)));
    // VGA with justified lines of 60 and one column; EGA with ragged lines in two columns.
    seeds.Write("markup", name + "-vga", Prefixed({0, 60, 0}, bytes));
    seeds.Write("markup", name + "-ega", Prefixed({1, 128 + 40, 2}, bytes));
  }
}

void PictureSeeds(const Seeds& seeds, const fs::path& demo) {
  for (const auto& e : fs::directory_iterator(demo / "pictures"))
    if (e.path().extension() == ".png")
      seeds.Write("png", e.path().filename().string(), ReadWholeFile(e.path()));
}

// The options file, the notes index and a note as the reader writes them for the demo book.
void UserFileSeeds(const Seeds& seeds, const fs::path& book) {
  const fs::path dir = seeds.out / "user-files-work";
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy_file(book / std::string{kBookFileName}, dir / std::string{kBookFileName});
  Machine machine;
  machine.dos.bookDirectory = dir;
  Reader reader{machine};
  reader.state.programDirectory = "C:\\";
  reader.state.notesDirectory = "C:\\";
  LoadBookDirectory(reader);
  LoadMessageArea(reader);
  reader.state.bookmarkPage = 12;
  WriteSettings(reader);
  seeds.Write("user_files", "options", 0,
              ReadWholeFile(dir / GetMessage(reader, kMessageSettingsFile)));
  MarkNote(reader.notesIndex, 7, true);
  MarkNote(reader.notesIndex, 300, true);
  SaveNotesIndex(reader, NotesIndexName(reader));
  seeds.Write("user_files", "notes-index", 1,
              ReadWholeFile(dir / HostName(NotesIndexName(reader))));
  NoteBuffer note;
  const std::string line = "Una nota de la p\xA0gina siete.";
  for (std::size_t i = 0; i < line.size(); ++i)
    NoteAt(note, 2, static_cast<int>(i) + 1) = static_cast<std::uint8_t>(line[i]);
  SaveNote(reader, note, NoteFileName(reader, 7));
  seeds.Write("user_files", "note", 2, ReadWholeFile(dir / HostName(NoteFileName(reader, 7))));
  fs::remove_all(dir);
}

// The demo book's module through the speaker, a DAC, the two pairs, the Sound Blaster, the
// Stereo-on-1 and a Sound Source.
void ModuleSeeds(const Seeds& seeds, const fs::path& file) {
  const Bytes module = ReadWholeFile(file);
  for (const char letter : std::string_view{"abefhkl"})
    seeds.Write("module", std::string{"MUS-"} + letter, static_cast<std::uint8_t>(letter - 'a'),
                module);
}

// Scripts in every command of the language, and host options of every kind, one a line.
void ScriptSeeds(const Seeds& seeds) {
  seeds.Write("script", "commands",
              Of("# the contents, a page and back\nkey Enter\nkeys F1 Esc Down Up PgDn\n"
                 "text p12\nclick 100 120\npress 10 10 2\nmove 639 479\nrelease 10 10 2\n"
                 "wait 1500\nsnap page.png\nstate state.json\n"));
  seeds.Write("script", "options",
              Of("--headless\n--adapter=ega\n--clock=23:59:59\n--speed=fast\n--scale=3\n"
                 "--lpt=0x378+s1,0x278+ss\n--sb=none\n--drive=d:.\n--no-mouse\n--mono-text\n"
                 "--printer=lpt.txt\n--wav=out.wav\n/NOTAS=c:\\notas\n"));
}

}  // namespace
}  // namespace lector

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: make_seeds BOOK_DIR MODULE DEMO_SOURCE_DIR OUT_DIR\n");
    return 2;
  }
  const lector::Seeds seeds{argv[4]};
  fs::remove_all(seeds.out);
  lector::BookSeeds(seeds, argv[1]);
  lector::TextSeeds(seeds, argv[3]);
  lector::PictureSeeds(seeds, argv[3]);
  lector::UserFileSeeds(seeds, argv[1]);
  lector::ModuleSeeds(seeds, argv[2]);
  lector::ScriptSeeds(seeds);
  return 0;
}
