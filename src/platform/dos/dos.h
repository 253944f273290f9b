// DOS services of the stand-in PC: files and devices by DOS names, directories, the clock with
// its SetTime offset, disk space, program parameters and the exit code.
//
// Model: a DOS name is resolved to a host path through the drive table; every drive's root is the
// book directory unless `--drive` maps it elsewhere. A user folder may lie over the book
// directory (`userDirectory`): on every drive whose root is the book directory, a change (a file
// opened for writing, created, erased, renamed or given attributes, and the folders these need)
// goes to the same place in the user folder, and a name is found there first, then on the drive.
// FindFirst lists both, the user's copy hiding the drive's. A file of the drive is never
// changed: opening it for writing first copies it into the user folder; erasing or renaming it
// is refused. The user folder and the folders below it are made on the first change, for the
// user alone. Mapped drives have no user folder. "\" and "/" separate the components, as on
// DOS; each matches a host name case-insensitively, and ".." never climbs above a drive's root,
// so no DOS name reaches outside its drive. Only where the host itself names a file (modplay's
// module) does a host path starting with "/" stand as it is (`hostPaths`). PRN and LPT1..LPT3 (any
// case, with or without ":" and an extension, in any folder) open the printer sink for appending.
//
// Files work like the classic typed and untyped files: Assign names a `File`, Reset, Rewrite and
// Append open it with a record size, and positions and sizes count records. Errors are DOS codes
// kept in `ioResult`; IOResult returns and clears it, and while it is set every file operation
// does nothing (so a run of operations stops at its first failure, as in the classic run-time
// library). FindFirst, FindNext, GetFAttr and SetFAttr report in `dosError` instead. With the
// disks write-protected, nothing on them changes. Opening charges the cost of an open, each byte
// moved the cost of a byte. A limit on the disk space makes the disks fill up.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lector {
struct Machine;
}

namespace lector::dos {

// DOS and run-time error codes.
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kTooManyOpenFiles = 4;
constexpr int kAccessDenied = 5;
constexpr int kInvalidHandle = 6;
constexpr int kInvalidDrive = 15;
constexpr int kNoMoreFiles = 18;
constexpr int kReadPastEnd = 100;
constexpr int kDiskWriteError = 101;
constexpr int kFileNotOpen = 103;
constexpr int kNotOpenForInput = 104;
constexpr int kNotOpenForOutput = 105;
constexpr int kWriteProtected = 150;
constexpr int kSeekError = 156;

// File attributes.
constexpr int ReadOnly = 0x01;
constexpr int Hidden = 0x02;
constexpr int SysFile = 0x04;
constexpr int VolumeID = 0x08;
constexpr int Directory = 0x10;
constexpr int Archive = 0x20;
constexpr int AnyFile = 0x3F;

constexpr int kMaxOpenFiles = 15;

struct Dos {
  std::filesystem::path bookDirectory = ".";
  std::map<char, std::filesystem::path> drives;  // 'A'..'Z' → host directory
  bool hostPaths = false;  // names starting with "/" are host paths, not DOS names
  char currentDrive = 'C';
  std::string currentDirectory = "\\";  // of the current drive, with the leading backslash
  // Laid over the book directory on every drive that is not mapped; empty: none.
  std::filesystem::path userDirectory;
  std::filesystem::path printerSink;  // empty: lpt1.prn in the user folder, or the book directory
  std::string programPath = "C:\\LECTOR.EXE";  // ParamStr(0)
  std::vector<std::string> parameters;         // ParamStr(1..ParamCount)
  std::int64_t clockOffsetNs = 0;              // SetTime's offset from the host clock
  int versionMajor = 6, versionMinor = 0;
  int exitCode = 0;
  int fileMode = 2;   // how Reset opens: 0 read only, 1 write only, 2 read and write
  int ioResult = 0;   // the pending I/O error
  int dosError = 0;   // the result of the last FindFirst, FindNext, GetFAttr or SetFAttr
  int openFiles = 0;  // handles in use
  // Every disk is write-protected: opening a file for writing, erasing, renaming and changing
  // attributes fail with kWriteProtected (the printer still takes output).
  bool writeProtected = false;
  // Bytes the disks can still take, all drives together; nothing: what the host has. A write
  // beyond it moves only what fits, as on a full disk, and DiskFree reports what is left.
  std::optional<std::uint64_t> diskSpace;
};

// Names.
struct ResolvedName {
  int error = 0;         // 0, kPathNotFound or kInvalidDrive
  bool printer = false;  // PRN, LPT1..LPT3
  char drive = 'C';
  std::vector<std::string> components;  // DOS components below the drive's root
  std::filesystem::path host;    // where the name is read: the user folder's copy when there is one
  std::filesystem::path target;  // where a change goes: the place in the user folder when overlaid
  std::filesystem::path onDrive;  // the place on the drive itself, beneath any user folder
  bool overlaid = false;          // the drive has the user folder over it
};
ResolvedName ResolveDosName(const Dos& d, std::string_view name);
std::filesystem::path DriveRoot(const Dos& d, char drive);

struct SplitName {
  std::string dir;   // up to and with the last "\" or ":", at most 67 characters
  std::string name;  // at most 8 characters
  std::string ext;   // with its dot, at most 4 characters
};
SplitName FSplit(std::string_view path);

// Files.
enum class OpenMode { closed, input, output, inOut };

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

struct File {
  std::string name;  // the DOS name given to Assign
  OpenMode mode = OpenMode::closed;
  std::size_t recordSize = 128;
  bool device = false;  // the printer: writes append, reads find nothing, the size is 0
  std::unique_ptr<std::FILE, FileCloser> stream;
};

void Assign(File& f, std::string_view name);
void Reset(Machine& m, File& f, std::size_t recordSize = 128);    // opens as `fileMode` says
void Rewrite(Machine& m, File& f, std::size_t recordSize = 128);  // creates or empties
void Append(Machine& m, File& f, std::size_t recordSize = 1);     // existing file, at its end
void Close(Machine& m, File& f);
void Erase(Machine& m, File& f);
void Rename(Machine& m, File& f, std::string_view newName);

// Reads or writes `count` records from or to `buffer` (at most as many as it holds). With
// `result` the number of whole records moved is stored there; without it, moving fewer than
// `count` records is an error (reading: kReadPastEnd, writing: kDiskWriteError).
void BlockRead(Machine& m, File& f, std::span<std::uint8_t> buffer, std::size_t count,
               std::size_t* result = nullptr);
void BlockWrite(Machine& m, File& f, std::span<const std::uint8_t> buffer, std::size_t count,
                std::size_t* result = nullptr);
void Seek(Machine& m, File& f, std::int64_t record);
std::int64_t FilePos(Machine& m, File& f);
std::int64_t FileSize(Machine& m, File& f);
int IOResult(Dos& d);

// Attributes of the file a File is assigned to (read-only, directory, archive).
int GetFAttr(Machine& m, const File& f);
void SetFAttr(Machine& m, const File& f, int attr);

// Directory search with the wildcards * and ? of 8.3 names.
struct SearchRec {
  int attr = 0;
  std::int64_t size = 0;
  std::string name;  // upper case, code page 437
  int searchAttr = 0;
  std::vector<SearchRec> pending;  // the further matches, for FindNext
};
void FindFirst(Machine& m, std::string_view path, int attr, SearchRec& s);
void FindNext(Machine& m, SearchRec& s);
// Whether an 8.3 name matches a pattern, ignoring case.
bool MatchesPattern(std::string_view pattern, std::string_view name);

// Directories and disks. Drives are numbered 0 = current, 1 = A, 2 = B, ...
std::string GetDir(const Dos& d, int drive);
void ChDir(Dos& d, std::string_view path);  // errors go to ioResult
// Bytes, −1 for an invalid drive; on an overlaid drive, of the user folder's file system.
std::int64_t DiskFree(const Dos& d, int drive);

// The DOS clock: the host clock plus SetTime's offset; each read charges a clock read.
struct DosTime {
  int hour = 0, minute = 0, second = 0, hundredths = 0;
};
DosTime GetTime(Machine& m);
void SetTime(Machine& m, int hour, int minute, int second, int hundredths);
struct DosDate {
  int year = 0, month = 0, day = 0, dayOfWeek = 0;  // 0 = Sunday
};
DosDate GetDate(Machine& m);

// The version word: major version in the low byte, minor in the high byte.
std::uint16_t DosVersion(const Dos& d);
int ParamCount(const Dos& d);
std::string ParamStr(const Dos& d, int index);

}  // namespace lector::dos
