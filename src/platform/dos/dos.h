// DOS services of the stand-in PC: files and devices by DOS names, directories, the clock with
// its SetTime offset, disk space, program parameters and the exit code.
//
// Model: a DOS name is resolved to a host path through the drive table; every drive's root is the
// book directory unless `--drive` maps it elsewhere, and a host path (starting with "/") stands as
// it is. Each name component matches case-insensitively. PRN and LPT1..LPT3 open the printer sink.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace lector::dos {

struct Dos {
  std::filesystem::path bookDirectory = ".";
  std::map<char, std::filesystem::path> drives;  // 'A'..'Z' → host directory
  char currentDrive = 'C';
  std::string currentDirectory = "\\";  // of the current drive, with the leading backslash
  std::filesystem::path printerSink;    // empty: lpt1.prn in the book directory
  std::string programPath = "C:\\LECTOR.EXE";  // ParamStr(0)
  std::vector<std::string> parameters;          // ParamStr(1..ParamCount)
  std::int64_t clockOffsetNs = 0;               // SetTime's offset from the host clock
  int versionMajor = 6, versionMinor = 0;
  int exitCode = 0;
};

}  // namespace lector::dos
