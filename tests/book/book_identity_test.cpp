// The name of a book's user folder: its code, made safe for a folder name, and a hash of the
// whole book file.
#include <gtest/gtest.h>

#include "book/book_identity.h"
#include "book_writer.h"

namespace lector::test {
namespace {

TEST(BookDataNameTest, JoinsTheBookCodeAndTheFirstDigitsOfTheFilesHash) {
  TempDir dir;
  TestBook book;
  book.code = "A/";
  book.chapters = {Text("mensajes\r\n"), Pages(1, 2)};
  WriteBook(dir.path, book);
  const std::string name = BookDataName(dir.path);
  ASSERT_EQ(name.size(), 11u) << name;
  EXPECT_EQ(name.substr(0, 3), "A_-");
  EXPECT_EQ(name.find_first_not_of("0123456789abcdef", 3), std::string::npos) << name;

  // Another edition of the book has a folder of its own.
  book.chapters[1] = Pages(1, 3);
  WriteBook(dir.path, book);
  EXPECT_NE(BookDataName(dir.path), name);
}

TEST(BookDataNameTest, AFileWithoutADirectoryOrNoFileAtAllStillHasAName) {
  TempDir dir;
  // FNV-1a 64: "foobar" hashes to 85944171f73967e8, nothing to cbf29ce484222325.
  EXPECT_EQ(BookDataName(dir.path), "__-cbf29ce4");
  WriteFile(dir.path / "15.CPZ", Text("foobar"));
  EXPECT_EQ(BookDataName(dir.path), "__-85944171");
}

}  // namespace
}  // namespace lector::test
