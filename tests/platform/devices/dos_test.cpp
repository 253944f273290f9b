// DOS services on a small book directory: names, the printer, I/O results, attributes,
// directory search, FSplit, directories and disk space.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/machine.h"

namespace lector::dos {
namespace {

namespace fs = std::filesystem;

// Runs the DOS file services against a temporary host directory that stands for the book's drive.
// Tests pass DOS names to the services, then look at the host files directly to see what really
// happened. File operations leave their error in ioResult, which IOResult returns and clears;
// attribute and search calls report in dosError instead. Because a pending ioResult makes later
// file operations do nothing, the tests collect it before they go on.
class DosTest : public testing::Test {
 protected:
  // The directory carries the test's name, so tests do not share files, and it is emptied first in
  // case an earlier run left something behind.
  void SetUp() override {
    root = fs::path(::testing::TempDir()) /
           ("dos_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root);
    fs::create_directories(root / "Notas");
    fs::create_directories(root / "other");
    Put("Notas/Uno.Txt", "uno");
    m.dos.bookDirectory = root / "";
  }
  // One test makes ro.txt read-only, which could stop its removal on some hosts, so the
  // permissions come back first. The error code form keeps a missing ro.txt from throwing in the
  // other tests.
  void TearDown() override {
    std::error_code ec;
    fs::permissions(root / "ro.txt", fs::perms::owner_all, ec);
    fs::remove_all(root);
  }

  void Put(const std::string& name, const std::string& bytes) {
    std::ofstream(root / name, std::ios::binary) << bytes;
  }
  static std::string Contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Goes through the DOS services themselves, so write protection, disk space and printer names
  // apply to it, unlike Put. With record size 1 the record count is the byte count. Errors are
  // left in ioResult for the caller.
  void WriteFile(std::string_view name, std::string_view bytes) {
    File f;
    Assign(f, name);
    Rewrite(m, f, 1);
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    BlockWrite(m, f, {data, bytes.size()}, bytes.size());
    Close(m, f);
  }

  fs::path root;
  Machine m;
};

TEST_F(DosTest, NamesMatchEachComponentIgnoringCaseAndStayInsideTheRoot) {
  const fs::path uno = root / "Notas" / "Uno.Txt";
  // A ".." at the root stays at the root, and the unmapped drive Z falls back to the book
  // directory.
  for (const char* name : {"C:\\NOTAS\\UNO.TXT", "notas\\uno.txt", "\\Notas\\..\\notas\\UNO.txt",
                           "C:\\..\\..\\NOTAS\\.\\UNO.TXT", "Z:\\NOTAS\\UNO.TXT"}) {
    SCOPED_TRACE(name);
    const ResolvedName r = ResolveDosName(m.dos, name);
    EXPECT_EQ(r.error, 0);
    EXPECT_EQ(r.host, uno);
  }
  // A missing last component is no error and keeps the case it was given, so that new files can be
  // created; a missing directory before it is an error.
  EXPECT_EQ(ResolveDosName(m.dos, "C:\\NOTAS\\NEW.TXT").host, root / "Notas" / "NEW.TXT");
  EXPECT_EQ(ResolveDosName(m.dos, "C:\\NADA\\X.TXT").error, kPathNotFound);
  EXPECT_EQ(ResolveDosName(m.dos, "1:\\X").error, kInvalidDrive);
  // A host path stands as it is only where the host allows it; elsewhere "/" separates DOS
  // components like "\\" and no name leaves the drive's root, whatever its separators.
  const std::string host = (root / "Notas" / "Uno.Txt").string();
  EXPECT_NE(ResolveDosName(m.dos, host).host, fs::path(host));
  m.dos.hostPaths = true;
  EXPECT_EQ(ResolveDosName(m.dos, host).host, fs::path(host));
  m.dos.hostPaths = false;
  EXPECT_EQ(ResolveDosName(m.dos, "c:/notas/uno.txt").host, uno);
  EXPECT_EQ(ResolveDosName(m.dos, "/Notas\\../notas/UNO.TXT").host, uno);
  EXPECT_EQ(ResolveDosName(m.dos, "c:/etc/passwd").host, root / "etc" / "passwd");
  EXPECT_EQ(ResolveDosName(m.dos, "x/../../evil").host, root / "evil");
  EXPECT_EQ(ResolveDosName(m.dos, "\\..\\../..//evil").host, root / "evil");
  EXPECT_TRUE(ResolveDosName(m.dos, "c:/notas/lpt1").printer);
}

TEST_F(DosTest, AMappedDriveHasItsOwnRoot) {
  // D gets a root of its own, and ".." stops there: D:\..\NOTAS stays under "other" and does not
  // reach the book's Notas.
  m.dos.drives['D'] = root / "other";
  Put("other/Datos.bin", "x");
  EXPECT_EQ(ResolveDosName(m.dos, "d:datos.BIN").host, root / "other" / "Datos.bin");
  EXPECT_EQ(ResolveDosName(m.dos, "D:\\..\\NOTAS").host, root / "other" / "NOTAS");
}

TEST_F(DosTest, PrinterNamesAppendToThePrinterSink) {
  // The directory, the extension, a trailing colon and the case are ignored; what counts is the
  // base name.
  for (const char* name : {"PRN", "lpt1", "LPT1:", "Lpt2.txt", "C:\\NOTAS\\LPT3", "prn.prn"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(ResolveDosName(m.dos, name).printer);
  }
  EXPECT_FALSE(ResolveDosName(m.dos, "LPT4").printer);
  EXPECT_FALSE(ResolveDosName(m.dos, "PRNX").printer);
  WriteFile("PRN", "one ");
  WriteFile("lpt1:", "two");
  EXPECT_EQ(IOResult(m.dos), 0);
  // Without a configured sink the output goes to lpt1.prn in the book directory. Both device names
  // share it, and Rewrite does not truncate it, so the second write follows the first.
  EXPECT_EQ(Contents(root / "lpt1.prn"), "one two");
  m.dos.printerSink = root / "other" / "printer.out";
  WriteFile("LPT1", "three");
  EXPECT_EQ(Contents(root / "other" / "printer.out"), "three");
}

TEST_F(DosTest, IoResultsGiveTheDosCodesAndStopLaterOperations) {
  File f;
  Assign(f, "FALTA.TXT");
  Reset(m, f, 1);
  EXPECT_EQ(IOResult(m.dos), kFileNotFound);
  // The first call cleared the code, so asking again gives 0.
  EXPECT_EQ(IOResult(m.dos), 0);
  Assign(f, "NADA\\FALTA.TXT");
  Reset(m, f, 1);
  EXPECT_EQ(IOResult(m.dos), kPathNotFound);
  Close(m, f);
  EXPECT_EQ(IOResult(m.dos), kFileNotOpen);

  // Mode 0 opens for reading, which is why the BlockWrite further down is refused.
  m.dos.fileMode = 0;
  Assign(f, "C:\\NOTAS\\UNO.TXT");
  Reset(m, f, 1);
  ASSERT_EQ(IOResult(m.dos), 0);
  EXPECT_EQ(FileSize(m, f), 3);
  std::uint8_t buffer[8]{};
  std::size_t got = 0;
  // Three of the eight requested bytes exist. Since a count is passed to receive that number, the
  // short read is no error.
  BlockRead(m, f, buffer, 8, &got);
  EXPECT_EQ(got, 3u);
  EXPECT_EQ(IOResult(m.dos), 0);
  Seek(m, f, 1);
  BlockRead(m, f, buffer, 8);  // fewer records than asked, and no count to take them
  // Looks at the field itself, because IOResult would clear the error and the Seek that follows
  // would then run.
  EXPECT_EQ(m.dos.ioResult, kReadPastEnd);
  Seek(m, f, 0);  // skipped while the error is pending
  EXPECT_EQ(IOResult(m.dos), kReadPastEnd);
  // The failed read still took the two bytes after position 1, giving 3; had the skipped Seek run,
  // this would be 0.
  EXPECT_EQ(FilePos(m, f), 3);
  BlockWrite(m, f, buffer, 1);
  EXPECT_EQ(IOResult(m.dos), kNotOpenForOutput);
  Seek(m, f, -1);
  EXPECT_EQ(IOResult(m.dos), kSeekError);
  Close(m, f);
  EXPECT_EQ(IOResult(m.dos), 0);
  EXPECT_EQ(m.dos.openFiles, 0);
}

TEST_F(DosTest, RecordsCountInTheRecordSize) {
  WriteFile("WORDS.BIN", "aabbccd");
  File f;
  Assign(f, "words.bin");
  Reset(m, f, 2);
  // Seven bytes make three whole records of two, and the odd byte is not counted. Record 2 starts
  // at byte 4, the first "c".
  EXPECT_EQ(FileSize(m, f), 3);
  Seek(m, f, 2);
  std::uint8_t word[2]{};
  BlockRead(m, f, word, 1);
  EXPECT_EQ(word[0], 'c');
  EXPECT_EQ(FilePos(m, f), 3);
  Close(m, f);
  EXPECT_EQ(IOResult(m.dos), 0);
}

TEST_F(DosTest, AppendWritesAtTheEndAndEraseAndRenameWorkByDosNames) {
  WriteFile("NOTE.TXT", "ab");
  File f;
  Assign(f, "note.txt");
  Append(m, f);
  const std::uint8_t c[] = {'c'};
  BlockWrite(m, f, c, 1);
  Close(m, f);
  EXPECT_EQ(Contents(root / "NOTE.TXT"), "abc");
  Rename(m, f, "NOTAS\\MOVED.TXT");
  EXPECT_EQ(IOResult(m.dos), 0);
  EXPECT_TRUE(fs::exists(root / "Notas" / "MOVED.TXT"));
  // Rename also gives f its new name, so Erase removes the moved file without another Assign.
  Erase(m, f);
  EXPECT_EQ(IOResult(m.dos), 0);
  EXPECT_FALSE(fs::exists(root / "Notas" / "MOVED.TXT"));
  Erase(m, f);
  EXPECT_EQ(IOResult(m.dos), kFileNotFound);
}

TEST_F(DosTest, AReadOnlyFileRefusesWritingAndErasing) {
  WriteFile("RO.TXT", "x");
  // TearDown restores the permissions under the lower-case name, which a case-sensitive host would
  // not find as RO.TXT.
  fs::rename(root / "RO.TXT", root / "ro.txt");
  File f;
  Assign(f, "RO.TXT");
  EXPECT_EQ(GetFAttr(m, f), Archive);
  SetFAttr(m, f, ReadOnly | Archive);
  EXPECT_EQ(m.dos.dosError, 0);
  EXPECT_EQ(GetFAttr(m, f), ReadOnly | Archive);
  Rewrite(m, f, 1);
  EXPECT_EQ(IOResult(m.dos), kAccessDenied);
  Erase(m, f);
  EXPECT_EQ(IOResult(m.dos), kAccessDenied);
  // Reading is still allowed on a read-only file, but it has to be asked for with mode 0.
  m.dos.fileMode = 0;
  Reset(m, f, 1);
  EXPECT_EQ(IOResult(m.dos), 0);
  Close(m, f);
  SetFAttr(m, f, Archive);
  Rewrite(m, f, 1);
  EXPECT_EQ(IOResult(m.dos), 0);
  Close(m, f);
  File missing;
  Assign(missing, "FALTA");
  GetFAttr(m, missing);
  EXPECT_EQ(m.dos.dosError, kFileNotFound);
}

TEST_F(DosTest, WriteProtectedDisksChangeNothingButTheyReadAndPrint) {
  WriteFile("KEPT.TXT", "kept");
  m.dos.writeProtected = true;
  // Sorted because the host may list a directory in any order, and two listings are compared.
  const auto listing = [this] {
    std::vector<fs::path> names;
    for (const auto& e : fs::recursive_directory_iterator(root)) names.push_back(e.path());
    std::sort(names.begin(), names.end());
    return names;
  };
  const std::vector<fs::path> before = listing();
  File f;
  // Modes 1 and 2 both ask for write access, so Reset fails even though nothing has been written
  // yet.
  for (const int mode : {1, 2}) {
    Assign(f, "KEPT.TXT");
    m.dos.fileMode = mode;
    Reset(m, f, 1);
    EXPECT_EQ(IOResult(m.dos), kWriteProtected) << mode;
  }
  for (const auto open : {Rewrite, Append}) {
    Assign(f, "NEW.TXT");
    // Default arguments do not apply through a function pointer, so the record size is passed
    // explicitly.
    open(m, f, 1);
    EXPECT_EQ(IOResult(m.dos), kWriteProtected);
  }
  Assign(f, "KEPT.TXT");
  Erase(m, f);
  EXPECT_EQ(IOResult(m.dos), kWriteProtected);
  Rename(m, f, "MOVED.TXT");
  EXPECT_EQ(IOResult(m.dos), kWriteProtected);
  SetFAttr(m, f, ReadOnly | Archive);
  EXPECT_EQ(m.dos.dosError, kWriteProtected);
  // The listing catches created, moved or erased files; the contents check below catches a file
  // changed in place.
  EXPECT_EQ(listing(), before);
  EXPECT_EQ(Contents(root / "KEPT.TXT"), "kept");
  m.dos.fileMode = 0;
  Reset(m, f, 1);
  EXPECT_EQ(IOResult(m.dos), 0);
  Close(m, f);

  m.dos.printerSink = root / "other" / "printer.out";
  WriteFile("PRN", "page");
  EXPECT_EQ(IOResult(m.dos), 0);
  EXPECT_EQ(Contents(root / "other" / "printer.out"), "page");
}

TEST_F(DosTest, TooManyOpenFilesIsRefused) {
  std::vector<File> files(kMaxOpenFiles + 1);
  for (File& f : files) Assign(f, "NOTAS\\UNO.TXT");
  for (int i = 0; i < kMaxOpenFiles; ++i) Reset(m, files[static_cast<std::size_t>(i)], 1);
  EXPECT_EQ(IOResult(m.dos), 0);
  Reset(m, files.back(), 1);
  EXPECT_EQ(IOResult(m.dos), kTooManyOpenFiles);
  for (File& f : files) Close(m, f);
  // The last file was never opened, so its Close leaves an error, which is cleared here. It comes
  // last in the loop, so that error cannot make the other closes be skipped.
  IOResult(m.dos);
  EXPECT_EQ(m.dos.openFiles, 0);
}

// Collects the names in the order the search gives them. The loop ends on the first nonzero
// dosError and leaves it set, so a caller can tell an exhausted search from a bad path.
std::vector<std::string> Found(Machine& m, std::string_view path, int attr) {
  std::vector<std::string> names;
  SearchRec s;
  for (FindFirst(m, path, attr, s); m.dos.dosError == 0; FindNext(m, s)) names.push_back(s.name);
  return names;
}

TEST_F(DosTest, FindFirstMatchesWildcardsOfEightDotThreeNames) {
  // "long-name.text" has nine characters before the dot and four after it, so it does not fit an
  // 8.3 name and appears in none of the results.
  for (const char* name : {"a.txt", "AB.TXT", "b.doc", "noext", "long-name.text"}) Put(name, "");
  using V = std::vector<std::string>;
  EXPECT_EQ(Found(m, "*.TXT", Archive), (V{"A.TXT", "AB.TXT"}));
  EXPECT_EQ(Found(m, "C:\\?.txt", Archive), (V{"A.TXT"}));
  // A pattern without a dot asks for an empty extension, whereas "*.*" below also matches NOEXT.
  EXPECT_EQ(Found(m, "*", Archive), (V{"NOEXT"}));
  EXPECT_EQ(Found(m, "*.*", 0), (V{"A.TXT", "AB.TXT", "B.DOC", "NOEXT"}));
  // The Directory attribute adds directories to the ordinary files; it does not replace them.
  EXPECT_EQ(Found(m, "*.*", Directory), (V{"A.TXT", "AB.TXT", "B.DOC", "NOEXT", "NOTAS", "OTHER"}));
  EXPECT_EQ(Found(m, "notas\\u*.*", Archive), (V{"UNO.TXT"}));
  EXPECT_TRUE(Found(m, "*.XYZ", Archive).empty());
  EXPECT_EQ(m.dos.dosError, kNoMoreFiles);
  SearchRec s;
  FindFirst(m, "NADA\\*.*", Archive, s);
  EXPECT_EQ(m.dos.dosError, kPathNotFound);
}

TEST(FSplitTest, SplitsDirectoryNameAndExtension) {
  struct Case {
    const char* path;
    const char *dir, *name, *ext;
  };
  // The split works on the text alone. A backslash or a drive colon ends the directory, so the dot
  // in A.B starts no extension. The name is cut to 8 characters and the extension to 4 with its
  // dot.
  const Case cases[] = {
      {"C:\\LECTOR\\LECTOR.EXE", "C:\\LECTOR\\", "LECTOR", ".EXE"},
      {"LECTOR.EXE", "", "LECTOR", ".EXE"},
      {"..\\LECTOR", "..\\", "LECTOR", ""},
      {"C:NOTAS.TXT", "C:", "NOTAS", ".TXT"},
      {"C:\\A.B\\NAME", "C:\\A.B\\", "NAME", ""},
      {"C:\\VERYLONGNAME.TEXT", "C:\\", "VERYLONG", ".TEX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const SplitName s = FSplit(c.path);
    EXPECT_EQ(s.dir, c.dir);
    EXPECT_EQ(s.name, c.name);
    EXPECT_EQ(s.ext, c.ext);
  }
}

TEST_F(DosTest, CurrentDirectoryAndDiskSpace) {
  // Drive 0 means the current drive; after it 1 is A, 3 is C and 4 is D.
  EXPECT_EQ(GetDir(m.dos, 0), "C:\\");
  ChDir(m.dos, "notas");
  EXPECT_EQ(IOResult(m.dos), 0);
  EXPECT_EQ(GetDir(m.dos, 0), "C:\\NOTAS");
  EXPECT_EQ(GetDir(m.dos, 4), "D:\\");
  EXPECT_EQ(ResolveDosName(m.dos, "UNO.TXT").host, root / "Notas" / "Uno.Txt");
  // One ".." already leads from NOTAS to the root, and the second stays there without an error.
  ChDir(m.dos, "..\\..");
  EXPECT_EQ(GetDir(m.dos, 3), "C:\\");
  ChDir(m.dos, "NADA");
  EXPECT_EQ(IOResult(m.dos), kPathNotFound);
  EXPECT_GT(DiskFree(m.dos, 0), 0);
  EXPECT_GT(DiskFree(m.dos, 1), 0);
  // Drive numbers end at 26 for Z. A mapped drive whose host directory does not exist, as E below,
  // also gives -1.
  EXPECT_EQ(DiskFree(m.dos, 27), -1);
  m.dos.drives['E'] = root / "missing";
  EXPECT_EQ(DiskFree(m.dos, 5), -1);
}

TEST_F(DosTest, AFillingDiskTakesWhatFitsAndTheRestFails) {
  m.dos.diskSpace = 5;
  EXPECT_EQ(DiskFree(m.dos, 0), 5);
  File f;
  Assign(f, "LLENO.TXT");
  Rewrite(m, f, 1);
  const std::string bytes = "abcdefgh";
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  std::size_t moved = 0;
  BlockWrite(m, f, {data, 3}, 3, &moved);
  EXPECT_EQ(moved, 3u);
  // Three of the five free bytes are used, so "ab" fits and the rest is refused. With no count to
  // receive the 2, the short write becomes an error.
  BlockWrite(m, f, {data, bytes.size()}, bytes.size());
  EXPECT_EQ(IOResult(m.dos), kDiskWriteError);
  Close(m, f);
  EXPECT_EQ(Contents(root / "LLENO.TXT"), "abcab");
  EXPECT_EQ(DiskFree(m.dos, 0), 0);
  // The printer is no disk: it takes everything.
  m.dos.printerSink = root / "out.prn";
  WriteFile("PRN", bytes);
  EXPECT_EQ(IOResult(m.dos), 0);
  EXPECT_EQ(Contents(root / "out.prn"), bytes);
}

TEST(DosProgramTest, VersionAndParameters) {
  Dos d;
  d.parameters = {"/V", "/NOTAS=C:\\N"};
  // The low byte holds the major version number.
  EXPECT_EQ(DosVersion(d) & 0xFF, 6);
  EXPECT_EQ(ParamCount(d), 2);
  // Parameter 0 is the program's own path and is not counted by ParamCount; an index past the
  // count gives an empty string.
  EXPECT_EQ(ParamStr(d, 0), "C:\\LECTOR.EXE");
  EXPECT_EQ(ParamStr(d, 2), "/NOTAS=C:\\N");
  EXPECT_EQ(ParamStr(d, 3), "");
}

}  // namespace
}  // namespace lector::dos
