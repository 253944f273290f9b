// The inputs of the LZSS benchmarks, made from the built demo book: "text", the chapters' text as
// the reader shows it, joined and cut to 33 KiB; and "book", every chapter's text and every
// picture record expanded, joined and repeated up to 1 MiB.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lector::bench {

struct LzssInput {
  std::string name;
  std::vector<std::uint8_t> bytes;
  std::vector<std::uint8_t> stream;  // bytes encoded by the tools' encoder
};

// Made once. When the environment names a folder in LECTOR_LZSS_INPUTS, each input is written
// there as NAME.bin and its stream as NAME.lzss, for other coders to read the same bytes.
const LzssInput& TextInput();
const LzssInput& BookInput();

}  // namespace lector::bench
