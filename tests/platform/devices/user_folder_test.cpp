// The user folder laid over the book directory: every DOS operation that changes a file or a
// folder does it in the user folder, reading finds the user's copy first, the search lists both,
// and the book directory never changes.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "platform/machine.h"

namespace lector::dos {
namespace {

namespace fs = std::filesystem;

using Tree = std::map<std::string, std::string>;  // relative path → bytes ("/" ends a folder)

// The names are relative to the root, so a tree compares directly with one written out in a test.
// The error_code keeps a missing root from throwing: it gives an empty tree, which is how a user
// folder that was not made equals {}.
Tree TreeOf(const fs::path& root) {
  Tree tree;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().lexically_relative(root).string();
    if (it->is_directory()) {
      tree[name + "/"] = "";
    } else {
      std::ifstream in(it->path(), std::ios::binary);
      std::ostringstream s;
      s << in.rdbuf();
      tree[name] = s.str();
    }
  }
  return tree;
}

// Public, so that the cases of a table can work on it.
class UserFolderTest : public testing::Test {
 public:
  // Besides the call by the test framework, the table test calls this before each case, so it has
  // to rebuild all that a case can change: the folders on disk and the whole of m.dos.
  void SetUp() override {
    // The test's name in the path keeps tests that run at the same time out of each other's
    // folders.
    root = fs::path(::testing::TempDir()) /
           ("user_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root);
    // A fresh Dos drops the extra drive, the write protection and any pending error that an
    // earlier case left.
    m.dos = Dos{};
    book = root / "book";
    // Only the path is set here. The folder and its parents do not exist until a write makes them,
    // and the tests rely on that.
    user = root / "home" / "lector" / "15-00000000";
    fs::create_directories(book / "Notas");
    Put(book / "Notas" / "Uno.Txt", "uno");
    Put(book / "Ajustes.dat", "libro");
    m.dos.bookDirectory = book;
    m.dos.userDirectory = user;
    m.dos.fileMode = 0;  // as the reader opens the files it reads
    // Taken last, once the book's files are in place, as the state to compare with after each
    // case.
    bookBefore = TreeOf(book);
  }
  void TearDown() override { fs::remove_all(root); }

  // Writes straight to the disk, past m.dos, so the book can be filled without the user folder
  // coming into play.
  static void Put(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
  }
  // Leaves the I/O result pending for the caller to check. When Rewrite fails, BlockWrite and
  // Close still run, and the first error has to outlast them: the NADA case expects kPathNotFound
  // at the end.
  void Write(std::string_view name, std::string_view bytes, bool append = false) {
    File f;
    Assign(f, name);
    append ? Append(m, f) : Rewrite(m, f, 1);
    BlockWrite(m, f, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()},
               bytes.size());
    Close(m, f);
  }
  void RenameFile(std::string_view from, std::string_view to) {
    File f;
    Assign(f, from);
    Rename(m, f, to);
  }
  void EraseFile(std::string_view name) {
    File f;
    Assign(f, name);
    Erase(m, f);
  }
  // Reads at most 64 bytes, enough for the short contents used here. The record size of 1 makes
  // the count one of bytes, and the string is cut to what was really read.
  std::string Read(std::string_view name) {
    File f;
    Assign(f, name);
    Reset(m, f, 1);
    std::string bytes(64, '\0');
    std::size_t got = 0;
    BlockRead(m, f, {reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()}, bytes.size(),
              &got);
    Close(m, f);
    bytes.resize(got);
    return bytes;
  }

  fs::path root, book, user;
  Tree bookBefore;
  Machine m;
};

TEST_F(UserFolderTest, ChangesGoToTheUserFolderAndTheBookDirectoryStaysAsItWas) {
  struct Case {
    const char* what;
    // The fixture comes in as a parameter, so one constant table serves while SetUp renews the
    // fixture's state between cases.
    std::function<void(UserFolderTest&)> run;
    int error;  // the pending I/O result afterwards
    Tree userAfter;
  };
  // DOS names find files whatever their case. A copy of a book's file, or a folder made to match
  // the book's, takes the book's spelling ("Ajustes.dat", "Notas"), while a new file keeps the
  // name it was given ("DOS.TXT").
  const Case cases[] = {
      {"reading leaves no trace",
       [](UserFolderTest& t) { EXPECT_EQ(t.Read("AJUSTES.DAT"), "libro"); },
       0,
       {}},
      {"a new file is made with the folder it lies in",
       [](UserFolderTest& t) { t.Write("NOTAS\\DOS.TXT", "dos"); },
       0,
       {{"Notas/", ""}, {"Notas/DOS.TXT", "dos"}}},
      {"rewriting a book's file makes the user's copy, which is read from then on",
       [](UserFolderTest& t) {
         t.Write("ajustes.dat", "mio");
         EXPECT_EQ(t.Read("AJUSTES.DAT"), "mio");
       },
       0,
       {{"Ajustes.dat", "mio"}}},
      {"appending to a book's file copies it first",
       [](UserFolderTest& t) { t.Write("C:\\NOTAS\\UNO.TXT", "+", true); },
       0,
       {{"Notas/", ""}, {"Notas/Uno.Txt", "uno+"}}},
      {"erasing the user's copy shows the book's again",
       [](UserFolderTest& t) {
         t.Write("AJUSTES.DAT", "mio");
         t.EraseFile("AJUSTES.DAT");
         // Checked before the read, so that a failed erase is not mistaken for a failed read.
         EXPECT_EQ(IOResult(t.m.dos), 0);
         EXPECT_EQ(t.Read("AJUSTES.DAT"), "libro");
       },
       0,
       {}},
      {"a file only in the book cannot be erased",
       [](UserFolderTest& t) { t.EraseFile("NOTAS\\UNO.TXT"); },
       kAccessDenied,
       {}},
      {"renaming moves the user's copy within the user folder",
       [](UserFolderTest& t) {
         t.Write("NUEVO.$$$", "n");
         // The user folder has no Notas yet; the rename has to make it before the file can move
         // there.
         t.RenameFile("NUEVO.$$$", "NOTAS\\NUEVO.TXT");
       },
       0,
       {{"Notas/", ""}, {"Notas/NUEVO.TXT", "n"}}},
      {"a file only in the book cannot be renamed",
       [](UserFolderTest& t) { t.RenameFile("AJUSTES.DAT", "OTRO.DAT"); },
       kAccessDenied,
       {}},
      {"no name may be taken that the book holds",
       [](UserFolderTest& t) {
         t.Write("MIO.TXT", "m");
         // The target exists only in the book, yet it counts as taken. The refused rename leaves
         // MIO.TXT where it was.
         t.RenameFile("MIO.TXT", "AJUSTES.DAT");
       },
       kAccessDenied,
       {{"MIO.TXT", "m"}}},
      {"attributes are given to the user's copy",
       [](UserFolderTest& t) {
         File f;
         Assign(f, "AJUSTES.DAT");
         SetFAttr(t.m, f, ReadOnly);
         // Attribute calls report in dosError, not in the I/O result. The copy made for the new
         // attribute holds the book's bytes, hence "libro" in the expected tree.
         EXPECT_EQ(t.m.dos.dosError, 0);
         EXPECT_EQ(GetFAttr(t.m, f), Archive | ReadOnly);
         // Gives back the write permission that ReadOnly took away, as some systems refuse to
         // delete a read-only file and the next SetUp clears the folders with remove_all.
         fs::permissions(t.user / "Ajustes.dat", fs::perms::owner_write, fs::perm_options::add);
       },
       0,
       {{"Ajustes.dat", "libro"}}},
      {"a folder on neither side is not found, and nothing is made",
       [](UserFolderTest& t) { t.Write("NADA\\X.TXT", "x"); },
       kPathNotFound,
       {}},
      {"write-protected disks make no folder",
       [](UserFolderTest& t) {
         t.m.dos.writeProtected = true;
         t.Write("NUEVO.TXT", "x");
       },
       kWriteProtected,
       {}},
      {"the printer writes into the user folder by default",
       [](UserFolderTest& t) { t.Write("PRN", "hoja"); },
       0,
       {{"lpt1.prn", "hoja"}}},
      {"a drive of its own takes its changes itself",
       [](UserFolderTest& t) {
         // The folder of drive D lies outside both the book and the user folder, so the write must
         // show up there and leave the user folder unmade.
         fs::create_directories(t.root / "d");
         t.m.dos.drives['D'] = t.root / "d";
         t.Write("D:\\X.TXT", "x");
         EXPECT_EQ(TreeOf(t.root / "d"), (Tree{{"X.TXT", "x"}}));
       },
       0,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.run(*this);
    EXPECT_EQ(IOResult(m.dos), c.error);
    EXPECT_EQ(TreeOf(user), c.userAfter);
    // Compared after refused operations too, so an error that comes only after a change to the
    // book is caught as well.
    EXPECT_EQ(TreeOf(book), bookBefore);
  }
}

TEST_F(UserFolderTest, TheUserFolderIsMadeOnTheFirstWriteForTheUserAlone) {
  EXPECT_FALSE(fs::exists(root / "home"));
  EXPECT_GE(DiskFree(m.dos, 3), 0);  // measured where the folder will be
  Write("AJUSTES.DAT", "mio");
  ASSERT_EQ(IOResult(m.dos), 0);
  // The parents made on the way count too: each must have exactly the owner's three permissions
  // and none for the group or others.
  for (const fs::path& made : {root / "home", root / "home" / "lector", user})
    EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
}

TEST_F(UserFolderTest, TheSearchListsBothTheUsersCopyHidingTheBooks) {
  Write("AJUSTES.DAT", "propio");
  Write("NOTAS\\DOS.TXT", "dos");
  Put(book / "Notas" / "Tres.txt", "tres");
  fs::permissions(book / "Notas" / "Tres.txt", fs::perms::owner_write, fs::perm_options::remove);
  SearchRec s;
  std::map<std::string, std::pair<std::int64_t, int>> found;  // name → size, attributes
  // The search ends when FindNext sets dosError, so nothing else may set it inside the loop.
  for (FindFirst(m, "*.*", AnyFile, s); m.dos.dosError == 0; FindNext(m, s))
    found[s.name] = {s.size, s.attr};
  // Size 6 is that of "propio", not the 5 of the hidden "libro". NOTAS lies on both sides and is
  // listed under one name, and names come out in upper case.
  EXPECT_EQ(found, (std::map<std::string, std::pair<std::int64_t, int>>{
                       {"AJUSTES.DAT", {6, Archive}}, {"NOTAS", {0, Directory}}}));
  found.clear();
  for (FindFirst(m, "C:\\NOTAS\\*.TXT", Archive, s); m.dos.dosError == 0; FindNext(m, s))
    found[s.name] = {s.size, s.attr};
  // The book's read-only file takes changes through the user's copy, so it is not read-only.
  EXPECT_EQ(found,
            (std::map<std::string, std::pair<std::int64_t, int>>{
                {"DOS.TXT", {3, Archive}}, {"TRES.TXT", {4, Archive}}, {"UNO.TXT", {3, Archive}}}));
  // The book's file is read-only on disk, but the write goes to a new copy in the user folder and
  // so succeeds.
  Write("NOTAS\\TRES.TXT", "3");
  EXPECT_EQ(IOResult(m.dos), 0);
  EXPECT_EQ(Read("NOTAS\\TRES.TXT"), "3");
}

}  // namespace
}  // namespace lector::dos
