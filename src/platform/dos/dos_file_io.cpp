// Moving records to and from open files: BlockRead, BlockWrite, Seek, FilePos, FileSize.
#include <algorithm>

#include "platform/dos/file_state.h"
#include "platform/machine.h"

namespace lector::dos {

namespace {

// The number of records asked for, cut to what the buffer holds.
std::size_t RecordsThatFit(const File& f, std::size_t bufferBytes, std::size_t count) {
  return std::min(count, bufferBytes / f.recordSize);
}

// Reading and writing alternate on one stream only with a positioning call between them.
void SwitchDirection(File& f) {
  if (!f.device) std::fseek(f.stream.get(), 0, SEEK_CUR);
}

void Finish(Dos& d, std::size_t moved, std::size_t count, std::size_t* result, int shortError) {
  if (result) {
    *result = moved;
  } else if (moved < count) {
    d.ioResult = shortError;
  }
}

}  // namespace

void BlockRead(Machine& m, File& f, std::span<std::uint8_t> buffer, std::size_t count,
               std::size_t* result) {
  Dos& d = m.dos;
  if (result) *result = 0;
  if (!Usable(d, f)) return;
  if (f.mode == OpenMode::output) {
    d.ioResult = kNotOpenForInput;
    return;
  }
  count = RecordsThatFit(f, buffer.size(), count);
  std::size_t bytes = 0;
  if (!f.device) {
    SwitchDirection(f);
    bytes = std::fread(buffer.data(), 1, count * f.recordSize, f.stream.get());
    std::clearerr(f.stream.get());
  }
  Charge(m.timing, cost::fileByte * static_cast<std::int64_t>(bytes));
  Finish(d, bytes / f.recordSize, count, result, kReadPastEnd);
}

void BlockWrite(Machine& m, File& f, std::span<const std::uint8_t> buffer, std::size_t count,
                std::size_t* result) {
  Dos& d = m.dos;
  if (result) *result = 0;
  if (!Usable(d, f)) return;
  if (f.mode == OpenMode::input) {
    d.ioResult = kNotOpenForOutput;
    return;
  }
  count = RecordsThatFit(f, buffer.size(), count);
  SwitchDirection(f);
  const std::size_t bytes = std::fwrite(buffer.data(), 1, count * f.recordSize, f.stream.get());
  std::clearerr(f.stream.get());
  Charge(m.timing, cost::fileByte * static_cast<std::int64_t>(bytes));
  Finish(d, bytes / f.recordSize, count, result, kDiskWriteError);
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
