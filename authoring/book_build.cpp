// Compiling a book source: chapter texts to stored chunks (key taken off, compressed where the
// manifest says so), pictures and the directory into the book file.
#include "authoring/book_build.h"

#include <algorithm>

#include "authoring/authoring_error.h"
#include "authoring/book_source.h"
#include "authoring/chunk_codec.h"
#include "authoring/files.h"
#include "authoring/picture_codec.h"
#include "authoring/source_text.h"
#include "book/chapter.h"
#include "book/markup_codes.h"
#include "platform/cp437.h"

namespace lector {
namespace {

// A chapter text as the reader would index it: at most 48 page ends before the final byte 11.
void CheckChapterText(const Bytes& text, const std::string& file, bool hasPages) {
  // The size limit stands before the hasPages test, so it holds for chapter 0 too.
  if (text.size() > kChapterBufferSize)
    throw AuthoringError(file + ": the chapter has " + std::to_string(text.size()) +
                         " bytes, more than the 34815 of the chapter buffer");
  // BuildBook passes false only for chapter 0, whose text is not divided into counted pages.
  if (!hasPages) return;
  std::size_t pages = 0;
  // The scan stops at the first kTextEnd past index 4. The same byte value at index 3 is passed
  // over, at index 5 it ends the text, and page ends behind it are not counted.
  for (std::size_t j = 0; j < text.size() && !(text[j] == markup::kTextEnd && j > 4); ++j) {
    if (text[j] == markup::kPageEndLine) ++pages;
  }
  // Exactly 48 page ends pass; 49 throw.
  if (pages > static_cast<std::size_t>(kMaxChapterPages))
    throw AuthoringError(file + ": the chapter has " + std::to_string(pages) +
                         " pages, more than 48");
}

// Subtraction wraps modulo 256, so adding the key again restores each byte: text byte 5 with key
// 10 is stored as 251, and 251 + 10 gives 5. Key 0 leaves the text as it is.
Bytes StoredBytes(const Bytes& text, std::uint8_t key) {
  Bytes stored(text.size());
  std::transform(text.begin(), text.end(), stored.begin(),
                 [key](std::uint8_t b) { return static_cast<std::uint8_t>(b - key); });
  return stored;
}

// The compressed chunk: the kept stream while it still decodes to the text, else a new one.
Bytes CompressedChunk(const std::filesystem::path& dir, const ChapterSource& chapter,
                      const Bytes& stored) {
  if (!chapter.streamFile.empty()) {
    // The kept file lacks the chunk's last byte, which DumpBook moves into the pad, so it is put
    // back before decoding.
    Bytes kept = ReadWholeFile(dir / chapter.streamFile);
    kept.push_back(chapter.pad);
    // The comparison is with the bytes after the key is taken off, so an edit of the text or of
    // the key makes the kept stream stale and a new one is compressed.
    if (ExpandChapterChunk(kept) == stored) return kept;
  }
  Bytes chunk = CompressChapter(stored, chapter.pad);
  if (chunk.size() > kCompressedChunkLimit)
    throw AuthoringError(chapter.file + ": the compressed chapter has " +
                         std::to_string(chunk.size()) + " bytes, more than 65532");
  return chunk;
}

Bytes OptionalFile(const std::filesystem::path& dir, const std::string& name) {
  return name.empty() ? Bytes{} : ReadWholeFile(dir / name);
}

// A picture chunk: an image made into a record, or a stored record as it stands.
Bytes PictureChunk(const std::filesystem::path& dir, const std::string& file,
                   const std::string& captionFile) {
  // The test is case-sensitive. Other names are read as finished records without their caption
  // file, and an empty name gives an empty chunk.
  if (!file.ends_with(".png")) return OptionalFile(dir, file);
  const std::string path = (dir / file).string();
  PictureImage image = ReadPicturePng(path);
  if (!captionFile.empty()) {
    // DumpPicture ends the caption file with a newline; left in, it would become part of the
    // caption and change the record.
    std::string text = ReadTextFile(dir / captionFile);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // An empty caption file still sets a caption, an empty one, which differs from having none.
    image.caption = Utf8ToCp437(text);
  }
  try {
    return EncodePicture(image);
  } catch (const AuthoringError& e) {
    throw AuthoringError(path + ": " + e.what());
  }
}

// The check comes before the cast because a size of 65536 would otherwise be recorded as 0.
std::uint16_t SizeWord(const Bytes& chunk, const std::string& what) {
  if (chunk.size() > 0xFFFF)
    throw AuthoringError(what + ": " + std::to_string(chunk.size()) +
                         " bytes, more than a chunk holds (65535)");
  return static_cast<std::uint16_t>(chunk.size());
}

}  // namespace

// Fills the directory from the manifest, turns each chapter into stored bytes, adds pictures and
// gap, and lets WriteBookContainer lay out the book file. The storage word and the keys must be in
// place before IsPacked and EffectiveKey are asked.
BookFiles BuildBook(const std::filesystem::path& sourceDir) {
  const BookSource book =
      ParseManifest(ReadTextFile(sourceDir / kManifestName), (sourceDir / kManifestName).string());
  BookContainer out;
  DirectoryWords& dir = out.directory;
  dir.storage = book.storage;
  dir.keys = book.keys;
  dir.cyclePages = book.cyclePages;
  dir.sections = book.sections;
  dir.sectionTail = book.sectionTail;
  dir.unread = book.unread;
  dir.reserved = book.reserved;
  dir.flag = book.flag;
  // Low byte 0x35 and high byte 0x01 make the word 0x0135.
  dir.codeWords = {static_cast<std::uint16_t>(book.code[0] | book.codeHigh[0] << 8),
                   static_cast<std::uint16_t>(book.code[1] | book.codeHigh[1] << 8)};
  const std::string code = CodeText(book);
  const bool packed = IsPacked(dir);

  // Chapter c's stored chunk (packed) or file (separate); chapter 0 comes last in the text area.
  BookFiles files;
  std::vector<Bytes> chapterChunks;
  for (std::size_t c = 0; c <= book.chapters.size(); ++c) {
    const ChapterSource& chapter = c == 0 ? book.messages : book.chapters[c - 1];
    const std::string path = (sourceDir / chapter.file).string();
    const Bytes text = ParseSourceText(ReadTextFile(sourceDir / chapter.file), path);
    CheckChapterText(text, path, c > 0);
    const Bytes stored = StoredBytes(text, EffectiveKey(dir, c));
    // In the packed form chapter 0 is compressed without a flag of its own; other chapters need a
    // flag of exactly 1.
    const bool compressed = packed && (c == 0 || chapter.compressedFlag == 1);
    Bytes chunk = compressed ? CompressedChunk(sourceDir, chapter, stored) : stored;
    // Called only for its check, while the path is still at hand to name in the error.
    SizeWord(chunk, path);
    if (packed) {
      chapterChunks.push_back(std::move(chunk));
    } else {
      files[SeparateChapterName(code, c)] = std::move(chunk);
    }
    // Chapter 0 has no entry in these two tables, so entry c - 1 belongs to chapter c.
    if (c > 0) {
      dir.firstPages.push_back(chapter.firstPage);
      dir.compressedFlags.push_back(chapter.compressedFlag);
    }
  }

  const Bytes unreadChunk = OptionalFile(sourceDir, book.unreadChunk);
  if (packed) {
    // With two chapters the order is unread chunk, chapter 1, chapter 2, chapter 0: always K + 2
    // chunks, as the container requires.
    out.textChunks.push_back(unreadChunk);
    out.textChunks.insert(out.textChunks.end(), chapterChunks.begin() + 1, chapterChunks.end());
    out.textChunks.push_back(chapterChunks.front());
    for (const Bytes& chunk : out.textChunks)
      dir.chunkSizes.push_back(SizeWord(chunk, "text chunk"));
  } else if (book.textChunkSizes) {
    // Sizes given in the manifest win over the real file sizes; DumpBook writes them when the two
    // disagree.
    dir.chunkSizes = *book.textChunkSizes;
  } else {
    dir.chunkSizes.push_back(SizeWord(unreadChunk, book.unreadChunk));
    for (std::size_t c = 1; c <= book.chapters.size(); ++c)
      dir.chunkSizes.push_back(SizeWord(files[SeparateChapterName(code, c)], "chapter"));
    dir.chunkSizes.push_back(SizeWord(files[SeparateChapterName(code, 0)], "chapter 0"));
  }
  for (std::size_t p = 0; p < book.pictures.size(); ++p) {
    out.pictureChunks.push_back(PictureChunk(sourceDir, book.pictures[p], book.pictureCaptions[p]));
    dir.pictureChunkSizes.push_back(SizeWord(out.pictureChunks.back(), book.pictures[p]));
  }
  out.gap = OptionalFile(sourceDir, book.gap);

  Bytes bookFile;
  try {
    bookFile = WriteBookContainer(out);
  } catch (const AuthoringError& e) {
    throw AuthoringError((sourceDir / kManifestName).string() + ": " + e.what());
  }
  // The copy under the book's own code must be made before bookFile is moved from.
  if (packed && code != "15") files[code + ".cpz"] = bookFile;
  files[std::string(kBookFileName)] = std::move(bookFile);
  return files;
}

void WriteBookFiles(const BookFiles& files, const std::filesystem::path& outDir) {
  for (const auto& [name, bytes] : files) WriteWholeFile(outDir / name, bytes);
}

}  // namespace lector
