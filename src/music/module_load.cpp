// The module loader: header, patterns and samples, each read checked and each block counted
// against the memory available.
#include "music/module_load.h"

#include <algorithm>
#include <new>

#include "platform/machine.h"

namespace lector::music {

namespace {

// Loads a module in one pass, front to back: header, pattern data, then the samples' data in
// number order. The order table is checked before it sizes the patterns, since playback later
// indexes the block with its entries unchecked. Each block is booked in bytesInUse before it is
// filled. The entry point opens the file, turns a host allocation failure into a result code,
// closes the file and frees a partly loaded module.
constexpr std::size_t kParagraph = 16;
constexpr std::size_t kSongLengthOffset = 950;
constexpr std::size_t kHighestPattern = 63;
constexpr std::size_t kSampleHeaderOffset = 20;
constexpr std::size_t kSampleHeaderSize = 30;
constexpr std::uint16_t kBigSampleWords = 32768;
constexpr std::size_t kReadShortfall = 4;  // a read this much short still counts as complete

// Rounds up: 1084 bytes make 68 paragraphs, which is 1088 bytes.
std::size_t Paragraphs(std::size_t bytes) {
  return (bytes + kParagraph - 1) / kParagraph;
}

// Words are stored high byte first.
std::uint16_t Word(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] << 8 | b[at + 1]);
}

// Takes memory for a block; false when the machine has not that much left.
bool Allocate(const Machine& m, ModulePlayer& p, std::size_t bytes) {
  const std::size_t taken = Paragraphs(bytes) * kParagraph;
  if (m.memoryAvailable - p.module.bytesInUse < taken) return false;
  p.module.bytesInUse += taken;
  return true;
}

// Reads `count` bytes into buffer[at..]; complete when all came, or all but four.
bool ReadBlock(Machine& m, dos::File& f, std::uint8_t* at, std::size_t count) {
  std::size_t got = 0;
  dos::BlockRead(m, f, std::span<std::uint8_t>(at, count), count, &got);
  if (dos::IOResult(m.dos) != 0) return false;
  return got == count || got + kReadShortfall == count;
}

SampleHeader ReadSampleHeader(const std::vector<std::uint8_t>& header, std::size_t n) {
  // Sample numbers start at 1: the first one's fields begin at 20 + 0 + 22 = 42, after a 22-byte
  // name.
  const std::size_t at = kSampleHeaderOffset + kSampleHeaderSize * (n - 1) + 22;
  SampleHeader s;
  s.length = Word(header, at);
  s.finetune = header[at + 2] & 0x0F;
  s.volume = std::min<std::uint8_t>(header[at + 3], 64);
  s.repeatStart = Word(header, at + 4);
  s.repeatLength = Word(header, at + 6);
  // A repeat range reaching past the sample keeps only the part within it.
  if (s.repeatStart >= s.length) {
    s.repeatStart = 0;
    s.repeatLength = 0;
  } else if (s.repeatStart + s.repeatLength > s.length) {
    // Length 1000, start 900 and repeat 200 leave a repeat of 100.
    s.repeatLength = static_cast<std::uint16_t>(s.length - s.repeatStart);
  }
  return s;
}

int Load(Machine& m, ModulePlayer& p, dos::File& f) {
  ModuleMemory& mem = p.module;
  if (!Allocate(m, p, kHeaderSize)) return kNoMemory;
  mem.headerAndPatterns.assign(kHeaderSize, 0);
  if (!ReadBlock(m, f, mem.headerAndPatterns.data(), kHeaderSize)) return kCannotRead;
  const std::uint8_t songLength = mem.headerAndPatterns[kSongLengthOffset];
  if (songLength == 0 || songLength > kOrderEntries) return kCannotRead;
  const auto order = mem.headerAndPatterns.begin() + kOrderTableOffset;
  // All 128 entries count, also those past the song length, because the file holds patterns up to
  // the highest number named.
  const std::size_t highest = *std::max_element(order, order + kOrderEntries);
  if (highest > kHighestPattern) return kCannotRead;

  const std::size_t patternBytes = (highest + 1) * kPatternSize;
  // The header's share is given back first, as the next call books header and patterns together as
  // one block.
  mem.bytesInUse -= Paragraphs(kHeaderSize) * kParagraph;
  if (!Allocate(m, p, kHeaderSize + patternBytes)) return kNoMemory;
  // Resizing keeps the header bytes but may move the block, so the order iterator must not be used
  // from here on.
  mem.headerAndPatterns.resize(kHeaderSize + patternBytes);
  if (!ReadBlock(m, f, mem.headerAndPatterns.data() + kHeaderSize, patternBytes)) {
    return kCannotRead;
  }
  p.song.songLength = songLength;

  for (std::size_t n = 1; n <= kSamples; ++n) {
    SampleHeader s = ReadSampleHeader(mem.headerAndPatterns, n);
    mem.samples[n] = s;
    // An empty sample takes no data from the file and keeps an empty block.
    if (s.length == 0) continue;
    // 100 words give (6 + 1) * 32 = 224 bytes, so there is always room beyond the 200 bytes of
    // data.
    const std::size_t blockBytes = (s.length / kParagraph + 1) * 2 * kParagraph;
    if (!Allocate(m, p, blockBytes)) return kNoMemory;
    mem.sampleBlocks[n].assign(blockBytes + kSamplePadding, 0);
    if (s.length >= kBigSampleWords) p.song.bigSampleMode = true;
    auto* data = reinterpret_cast<std::uint8_t*>(mem.sampleBlocks[n].data());
    if (!ReadBlock(m, f, data, std::size_t{s.length} * 2)) return kCannotRead;
  }
  return kPlaying;
}

}  // namespace

void FreeModule(ModulePlayer& p) {
  p.module = ModuleMemory{};
}

int LoadModule(Machine& m, ModulePlayer& p, std::string_view fileName) {
  FreeModule(p);
  p.song.bigSampleMode = false;
  // Discards an error left from earlier, so the check after Reset sees only its own.
  dos::IOResult(m.dos);
  dos::File f;
  dos::Assign(f, fileName);
  const int savedMode = m.dos.fileMode;
  m.dos.fileMode = 0;
  dos::Reset(m, f, 1);
  m.dos.fileMode = savedMode;
  if (dos::IOResult(m.dos) != 0) return kCannotRead;
  int result = kNoMemory;
  try {
    result = Load(m, p, f);
  } catch (const std::bad_alloc&) {
    result = kNoMemory;
  }
  dos::Close(m, f);
  dos::IOResult(m.dos);
  if (result != kPlaying) FreeModule(p);
  return result;
}

}  // namespace lector::music
