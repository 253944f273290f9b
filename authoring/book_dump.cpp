// Dumping a book: chunks expanded with the reader's decoder and written as source text with the
// key added; a compressed stream that our encoder would not write again is kept beside the text.
#include "authoring/book_dump.h"

#include <algorithm>

#include "authoring/authoring_error.h"
#include "authoring/book_source.h"
#include "authoring/chunk_codec.h"
#include "authoring/files.h"
#include "authoring/picture_codec.h"
#include "authoring/source_text.h"
#include "book/chapter.h"
#include "platform/cp437.h"

namespace lector {
namespace {

std::string ChapterFileName(std::size_t c) {
  return c == 0 ? std::string("messages.txt") : "chapters/" + std::to_string(c) + ".txt";
}

// The stored bytes of a compressed chunk; sets the pad and, when our encoder writes another
// stream for them, the kept stream's file.
Bytes ExpandForSource(const Bytes& chunk, std::size_t c, ChapterSource& chapter,
                      const std::filesystem::path& out) {
  if (chunk.empty())
    throw AuthoringError("the compressed chunk of chapter " + std::to_string(c) + " is empty");
  Bytes stored = ExpandChapterChunk(chunk);
  chapter.pad = chunk.back();
  if (CompressChapter(stored, chapter.pad) != chunk) {
    chapter.streamFile = "raw/chapter-" + std::to_string(c) + ".lzss";
    WriteWholeFile(out / chapter.streamFile, Bytes(chunk.begin(), chunk.end() - 1));
  }
  return stored;
}

void WriteChapterText(const Bytes& stored, std::uint8_t key, ChapterSource& chapter, std::size_t c,
                      const std::filesystem::path& out) {
  Bytes text(stored.size());
  std::transform(stored.begin(), stored.end(), text.begin(),
                 [key](std::uint8_t b) { return static_cast<std::uint8_t>(b + key); });
  chapter.file = ChapterFileName(c);
  WriteTextFile(out / chapter.file, WriteSourceText(text));
}

std::string KeptFile(const Bytes& bytes, const std::string& name,
                     const std::filesystem::path& out) {
  if (bytes.empty()) return {};
  WriteWholeFile(out / name, bytes);
  return name;
}

// Picture p as an image (and its caption) when cpzbuild makes the same record from them again;
// otherwise the stored record as it stands. Picture chunk 1 is never read and stays stored.
void DumpPicture(const Bytes& chunk, std::size_t p, BookSource& src,
                 const std::filesystem::path& out) {
  const std::string base = "pictures/" + std::to_string(p);
  if (const std::optional<PictureImage> image = p > 0 ? DecodePicture(chunk) : std::nullopt) {
    bool same = false;
    try {
      same = EncodePicture(*image) == chunk;
    } catch (const AuthoringError&) {
    }
    if (same) {
      std::filesystem::create_directories(out / "pictures");
      WritePicturePng((out / (base + ".png")).string(), *image);
      src.pictures.back() = base + ".png";
      if (image->caption) {
        src.pictureCaptions.back() = base + ".txt";
        WriteTextFile(out / src.pictureCaptions.back(), Cp437ToUtf8(*image->caption) + "\n");
      }
      return;
    }
  }
  src.pictures.back() = base + ".rec";
  WriteWholeFile(out / src.pictures.back(), chunk);
}

}  // namespace

void DumpBook(const std::filesystem::path& bookDir, const std::filesystem::path& sourceDir) {
  const std::filesystem::path bookPath = bookDir / std::string(kBookFileName);
  BookContainer book;
  try {
    book = ReadBookContainer(ReadWholeFile(bookPath));
  } catch (const AuthoringError& e) {
    throw AuthoringError(bookPath.string() + ": " + e.what());
  }
  const DirectoryWords& dir = book.directory;
  BookSource src;
  src.code = {static_cast<std::uint8_t>(dir.codeWords[0] & 0xFF),
              static_cast<std::uint8_t>(dir.codeWords[1] & 0xFF)};
  src.codeHigh = {static_cast<std::uint8_t>(dir.codeWords[0] >> 8),
                  static_cast<std::uint8_t>(dir.codeWords[1] >> 8)};
  src.storage = dir.storage;
  src.keys = dir.keys;
  src.cyclePages = dir.cyclePages;
  src.sections = dir.sections;
  src.sectionTail = dir.sectionTail;
  src.reserved = dir.reserved;
  src.flag = dir.flag;
  src.unread = dir.unread;
  const std::string code = CodeText(src);
  const std::size_t k = dir.firstPages.size();
  const bool packed = IsPacked(dir);

  std::vector<std::uint16_t> fileSizes;  // separate form: the chapter files' sizes, 0..K
  for (std::size_t c = 0; c <= k; ++c) {
    ChapterSource chapter;
    if (c > 0) {
      chapter.firstPage = dir.firstPages[c - 1];
      chapter.compressedFlag = dir.compressedFlags[c - 1];
    }
    Bytes stored;
    if (packed) {
      const Bytes& chunk = book.textChunks[c == 0 ? k + 1 : c];
      const bool compressed = c == 0 || chapter.compressedFlag == 1;
      stored = compressed ? ExpandForSource(chunk, c, chapter, sourceDir) : chunk;
    } else {
      stored = ReadWholeFile(bookDir / SeparateChapterName(code, c));
      fileSizes.push_back(static_cast<std::uint16_t>(stored.size()));
    }
    WriteChapterText(stored, EffectiveKey(dir, c), chapter, c, sourceDir);
    if (c == 0) {
      src.messages = chapter;
    } else {
      src.chapters.push_back(chapter);
    }
  }
  if (!packed) {
    // cpzbuild writes chunk 1 as 0 and then the sizes of chapters 1..K and 0.
    std::vector<std::uint16_t> builtSizes{0};
    builtSizes.insert(builtSizes.end(), fileSizes.begin() + 1, fileSizes.end());
    builtSizes.push_back(fileSizes.front());
    if (builtSizes != dir.chunkSizes) src.textChunkSizes = dir.chunkSizes;
  } else {
    src.unreadChunk = KeptFile(book.textChunks.front(), "raw/unread-chunk.bin", sourceDir);
  }
  for (std::size_t p = 0; p < book.pictureChunks.size(); ++p) {
    const bool named = p > 0 || !book.pictureChunks[p].empty() || book.pictureChunks.size() == 1;
    src.pictures.emplace_back();
    src.pictureCaptions.emplace_back();
    if (named) DumpPicture(book.pictureChunks[p], p, src, sourceDir);
  }
  src.gap = KeptFile(book.gap, "raw/gap.bin", sourceDir);
  WriteTextFile(sourceDir / kManifestName, WriteManifest(src));
}

}  // namespace lector
