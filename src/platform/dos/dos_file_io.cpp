// Moving records to and from open files: BlockRead, BlockWrite, Seek, FilePos, FileSize.
#include <algorithm>

#include "platform/dos/file_state.h"
#include "platform/machine.h"

namespace lector::dos {

namespace {

struct Direction {
  OpenMode refusedBy;  // the open mode that does not allow it
  int refusal;         // the error when refused
  int shortError;      // the error when fewer records move than asked without a count
};

constexpr Direction kReading{OpenMode::output, kNotOpenForInput, kReadPastEnd};
constexpr Direction kWriting{OpenMode::input, kNotOpenForOutput, kDiskWriteError};

// Moves `count` records (cut to what the buffer holds) with `move`, which returns the bytes it
// moved, and accounts for them as BlockRead and BlockWrite do.
template <typename Move>
void Transfer(Machine& m, File& f, std::size_t bufferBytes, std::size_t count, std::size_t* result,
              Direction direction, Move move) {
  Dos& d = m.dos;
  if (result) *result = 0;
  if (!Usable(d, f)) return;
  if (f.mode == direction.refusedBy) {
    d.ioResult = direction.refusal;
    return;
  }
  count = std::min(count, bufferBytes / f.recordSize);
  // Reading and writing alternate on one stream only with a positioning call between them.
  if (!f.device) std::fseek(f.stream.get(), 0, SEEK_CUR);
  const std::size_t bytes = move(count * f.recordSize);
  std::clearerr(f.stream.get());
  Charge(m.timing, cost::fileByte * static_cast<std::int64_t>(bytes));
  const std::size_t moved = bytes / f.recordSize;
  if (result) {
    *result = moved;
  } else if (moved < count) {
    d.ioResult = direction.shortError;
  }
}

}  // namespace

void BlockRead(Machine& m, File& f, std::span<std::uint8_t> buffer, std::size_t count,
               std::size_t* result) {
  Transfer(m, f, buffer.size(), count, result, kReading, [&](std::size_t bytes) {
    // The printer device gives nothing to read.
    return f.device ? 0 : std::fread(buffer.data(), 1, bytes, f.stream.get());
  });
}

void BlockWrite(Machine& m, File& f, std::span<const std::uint8_t> buffer, std::size_t count,
                std::size_t* result) {
  std::optional<std::uint64_t>& space = m.dos.diskSpace;
  Transfer(m, f, buffer.size(), count, result, kWriting, [&](std::size_t bytes) {
    // The printer takes everything; a disk only what room it has left.
    if (!f.device && space)
      bytes = static_cast<std::size_t>(std::min<std::uint64_t>(bytes, *space));
    const std::size_t written = std::fwrite(buffer.data(), 1, bytes, f.stream.get());
    if (!f.device && space) *space -= written;
    return written;
  });
}

void Seek(Machine& m, File& f, std::int64_t record) {
  Dos& d = m.dos;
  if (!Usable(d, f)) return;
  if (record < 0) {
    d.ioResult = kSeekError;
    return;
  }
  if (f.device) return;
  const auto offset = record * static_cast<std::int64_t>(f.recordSize);
  if (std::fseek(f.stream.get(), static_cast<long>(offset), SEEK_SET) != 0) d.ioResult = kSeekError;
}

std::int64_t FilePos(Machine& m, File& f) {
  if (!Usable(m.dos, f) || f.device) return 0;
  return std::ftell(f.stream.get()) / static_cast<std::int64_t>(f.recordSize);
}

std::int64_t FileSize(Machine& m, File& f) {
  if (!Usable(m.dos, f) || f.device) return 0;
  std::FILE* s = f.stream.get();
  const long here = std::ftell(s);
  std::fseek(s, 0, SEEK_END);
  const long end = std::ftell(s);
  std::fseek(s, here, SEEK_SET);
  return end / static_cast<std::int64_t>(f.recordSize);
}

}  // namespace lector::dos
