// WriteZip: local headers and data, then the central directory and its end record, all words
// little-endian; deflated data is zlib's raw deflate stream.
#include "authoring/zip_writer.h"

#include <zlib.h>

#include <cstdint>
#include <limits>

#include "authoring/authoring_error.h"

namespace lector {

namespace {

constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::uint32_t kCentralHeader = 0x02014b50;
constexpr std::uint32_t kEndRecord = 0x06054b50;
constexpr std::uint16_t kVersion = 20;  // 2.0: deflate
constexpr std::uint16_t kStored = 0, kDeflated = 8;
constexpr std::uint16_t kUtf8Names = 0x0800;
// 1 January 2026, 00:00 in the DOS date and time of zip headers, so that the same book always
// gives the same archive.
constexpr std::uint16_t kDosTime = 0;
constexpr std::uint16_t kDosDate = ((2026 - 1980) << 9) | (1 << 5) | 1;

void Word(Bytes& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Long(Bytes& out, std::uint32_t v) {
  Word(out, static_cast<std::uint16_t>(v & 0xFFFF));
  Word(out, static_cast<std::uint16_t>(v >> 16));
}

std::uint32_t Size32(std::size_t n) {
  if (n >= std::numeric_limits<std::uint32_t>::max())
    throw AuthoringError("the archive is too large for a zip file without zip64");
  return static_cast<std::uint32_t>(n);
}

Bytes Deflate(const Bytes& data) {
  z_stream z{};
  if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw AuthoringError("zlib could not start");
  Bytes out(deflateBound(&z, static_cast<uLong>(data.size())));
  z.next_in = const_cast<Bytef*>(data.data());
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  if (result != Z_STREAM_END) throw AuthoringError("zlib could not compress an entry");
  return out;
}

// The fields that the local header and the central directory share, from the version needed on.
void CommonFields(Bytes& out, std::uint16_t method, std::uint32_t crc, std::uint32_t packed,
                  std::uint32_t size, const std::string& name) {
  Word(out, kVersion);
  Word(out, kUtf8Names);
  Word(out, method);
  Word(out, kDosTime);
  Word(out, kDosDate);
  Long(out, crc);
  Long(out, packed);
  Long(out, size);
  Word(out, static_cast<std::uint16_t>(name.size()));
  Word(out, 0);  // no extra field
}

}  // namespace

Bytes WriteZip(const std::vector<ZipEntry>& entries) {
  if (entries.size() >= 0xFFFF) throw AuthoringError("too many entries for a zip file");
  Bytes out, central;
  for (const ZipEntry& e : entries) {
    if (e.name.size() >= 0xFFFF) throw AuthoringError("a zip entry's name is too long");
    const std::uint32_t offset = Size32(out.size());
    const Bytes packed = e.compressed ? Deflate(e.data) : e.data;
    const std::uint16_t method = e.compressed ? kDeflated : kStored;
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, e.data.data(), static_cast<uInt>(Size32(e.data.size()))));
    Long(out, kLocalHeader);
    CommonFields(out, method, crc, Size32(packed.size()), Size32(e.data.size()), e.name);
    out.insert(out.end(), e.name.begin(), e.name.end());
    out.insert(out.end(), packed.begin(), packed.end());

    Long(central, kCentralHeader);
    Word(central, kVersion);  // made by
    CommonFields(central, method, crc, Size32(packed.size()), Size32(e.data.size()), e.name);
    Word(central, 0);  // no comment
    Word(central, 0);  // disk 0
    Word(central, 0);  // internal attributes
    Long(central, 0);  // external attributes
    Long(central, offset);
    central.insert(central.end(), e.name.begin(), e.name.end());
  }
  const std::uint32_t directoryOffset = Size32(out.size());
  out.insert(out.end(), central.begin(), central.end());
  Long(out, kEndRecord);
  Word(out, 0);
  Word(out, 0);
  Word(out, static_cast<std::uint16_t>(entries.size()));
  Word(out, static_cast<std::uint16_t>(entries.size()));
  Long(out, Size32(central.size()));
  Long(out, directoryOffset);
  Word(out, 0);  // no comment
  return out;
}

}  // namespace lector
