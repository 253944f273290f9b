// Opening, closing, erasing and renaming files, their attributes, and IOResult.
#include <cerrno>

#include "platform/dos/file_state.h"
#include "platform/dos/user_folder.h"
#include "platform/machine.h"

namespace lector::dos {

namespace {

namespace fs = std::filesystem;

// Any errno not listed here, including one that fopen left at 0, becomes kAccessDenied, so a
// failed open still reports an error.
int ErrorOfErrno(int e) {
  switch (e) {
    case ENOENT:
      return kFileNotFound;
    case ENOTDIR:
      return kPathNotFound;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    default:
      return kAccessDenied;
  }
}

// For a disk file, mustExist decides both whether a missing file is an error and whether its bytes
// are copied to the user folder first; writes makes Open use the target path instead of the one
// found. The printer ignores how and atEnd.
struct OpenRequest {
  const char* how;  // the C library's mode
  OpenMode mode;
  bool mustExist;
  bool writes;
  bool atEnd = false;
};

// Runs every check before it touches f, so a refusal leaves f closed and openFiles unchanged. The
// order of the checks decides which error the program sees: a write to a missing file on a
// protected disk reports kWriteProtected, not kFileNotFound.
void Open(Machine& m, File& f, std::size_t recordSize, OpenRequest request) {
  Dos& d = m.dos;
  if (d.ioResult != 0) return;
  // A file that is still open gives back its slot here, before the count is compared with
  // kMaxOpenFiles, so reopening works even when every slot is taken.
  if (f.mode != OpenMode::closed) Close(m, f);
  Charge(m.timing, cost::fileOpen);
  // Transfer, FilePos and FileSize divide by the record size, so it must never be stored as 0.
  if (recordSize == 0) recordSize = 1;
  if (d.openFiles >= kMaxOpenFiles) {
    d.ioResult = kTooManyOpenFiles;
    return;
  }
  const ResolvedName r = ResolveDosName(d, f.name);
  if (r.error != 0) {
    d.ioResult = r.error;
    return;
  }
  std::error_code ec;
  const bool exists = fs::exists(r.host, ec);
  if (!r.printer) {
    if (request.writes && d.writeProtected) {
      d.ioResult = kWriteProtected;
      return;
    }
    // The directory test is needed because fopen can succeed on a directory when it only reads.
    if (fs::is_directory(r.host, ec) || (exists && request.writes && ReadOnlyInView(r))) {
      d.ioResult = kAccessDenied;
      return;
    }
    if (request.mustExist && !exists) {
      d.ioResult = kFileNotFound;
      return;
    }
  }
  if (request.writes || r.printer) {
    // An existing file keeps its bytes in the user's copy; a new one needs its folders.
    const int error = request.mustExist ? CopyToUserFolder(d, r)
                                        : (MakeUserFolders(d, r.target) ? 0 : kAccessDenied);
    if (error != 0) {
      d.ioResult = error;
      return;
    }
  }
  // r was resolved before the copy was made, so after CopyToUserFolder r.host may still name the
  // drive's file. Writing must go to r.target.
  const fs::path& path = request.writes || r.printer ? r.target : r.host;
  errno = 0;
  std::FILE* stream = std::fopen(path.c_str(), r.printer ? "ab" : request.how);
  if (!stream) {
    d.ioResult = ErrorOfErrno(errno);
    return;
  }
  // With "r+b" the stream starts at 0, so appending needs this seek. Unlike "ab", the mode still
  // lets a later Seek overwrite earlier records.
  if (!r.printer && request.atEnd) std::fseek(stream, 0, SEEK_END);
  f.stream.reset(stream);
  f.device = r.printer;
  f.mode = request.mode;
  f.recordSize = recordSize;
  ++d.openFiles;
}

// The resolved name of a closed file that is there, or the error that stops the operation on it.
std::optional<ResolvedName> ExistingFile(Dos& d, const File& f, int& error) {
  // On success error is not written, so callers set it to 0 beforehand. The existence test uses
  // r.host, which finds a file on either layer.
  ResolvedName r = ResolveDosName(d, f.name);
  std::error_code ec;
  if (r.error != 0) {
    error = r.error;
  } else if (r.printer) {
    error = kAccessDenied;
  } else if (!fs::exists(r.host, ec)) {
    error = kFileNotFound;
  } else {
    return r;
  }
  return std::nullopt;
}

// A drive's file under the user folder cannot be taken away: only the user's copy can.
bool OnlyOnDrive(const ResolvedName& r) {
  // On an overlaid drive ResolveDosName sets host to target only when the user's copy exists, so a
  // difference means there is no copy.
  return r.overlaid && r.host != r.target;
}

}  // namespace

// Names the file for the next open; as in the classic library it leaves an open file as it is.
void Assign(File& f, std::string_view name) {
  f.name = std::string(name);
}

// The open mode comes from fileMode: 0 reads, 1 writes, any other value does both. The writing
// modes use "r+b", which keeps the contents, and they copy a drive's file to the user folder at
// once, even if nothing is written later.
void Reset(Machine& m, File& f, std::size_t recordSize) {
  switch (m.dos.fileMode) {
    case 0:
      Open(m, f, recordSize, {"rb", OpenMode::input, true, false});
      break;
    case 1:
      Open(m, f, recordSize, {"r+b", OpenMode::output, true, true});
      break;
    default:
      Open(m, f, recordSize, {"r+b", OpenMode::inOut, true, true});
      break;
  }
}

// mustExist is false, so a missing file is created and an existing one is not copied first; "w+b"
// would empty the copy anyway.
void Rewrite(Machine& m, File& f, std::size_t recordSize) {
  Open(m, f, recordSize, {"w+b", OpenMode::inOut, false, true});
}

void Append(Machine& m, File& f, std::size_t recordSize) {
  Open(m, f, recordSize, {"r+b", OpenMode::output, true, true, true});
}

// While an error is pending this does nothing and the file stays open, so IOResult has to be read
// before a close can take effect.
void Close(Machine& m, File& f) {
  Dos& d = m.dos;
  if (!Usable(d, f)) return;
  // release hands the stream to fclose, so the owner in f does not close it a second time. The
  // stream is gone even when fclose fails, which is why the mode and the count change before the
  // failure is reported.
  const bool failed = std::fclose(f.stream.release()) != 0;
  f.mode = OpenMode::closed;
  --d.openFiles;
  if (failed) d.ioResult = kDiskWriteError;
}

void Erase(Machine& m, File& f) {
  Dos& d = m.dos;
  if (d.ioResult != 0) return;
  int error = 0;
  const auto r = ExistingFile(d, f, error);
  std::error_code ec;
  if (!r) {
    d.ioResult = error;
  } else if (d.writeProtected) {
    // The next condition ends with the removal itself, so it runs only when the tests before it
    // are all false. The directory test matters because fs::remove would delete an empty
    // directory.
    d.ioResult = kWriteProtected;
  } else if (fs::is_directory(r->host, ec) || ReadOnlyInView(*r) || OnlyOnDrive(*r) ||
             !fs::remove(r->target, ec)) {
    d.ioResult = kAccessDenied;
  }
}

void Rename(Machine& m, File& f, std::string_view newName) {
  Dos& d = m.dos;
  if (d.ioResult != 0) return;
  int error = 0;
  const auto r = ExistingFile(d, f, error);
  if (!r) {
    d.ioResult = error;
    return;
  }
  const ResolvedName to = ResolveDosName(d, newName);
  std::error_code ec;
  if (to.error != 0) {
    d.ioResult = to.error;
  } else if (d.writeProtected) {
    // An existing target name is refused below because fs::rename can silently replace a file.
    // MakeUserFolders comes last in that condition, so a refused rename makes no folders.
    d.ioResult = kWriteProtected;
  } else if (to.printer || fs::exists(to.host, ec) || OnlyOnDrive(*r) ||
             !MakeUserFolders(d, to.target)) {
    d.ioResult = kAccessDenied;
  } else if (fs::rename(r->target, to.target, ec); ec) {
    d.ioResult = kAccessDenied;
  } else {
    // f follows the file to its new name, so the next Reset opens the renamed file.
    f.name = std::string(newName);
  }
}

// Reading the result clears it. Until then Open, Erase, Rename and the operations guarded by
// Usable return without doing anything.
int IOResult(Dos& d) {
  const int result = d.ioResult;
  d.ioResult = 0;
  return result;
}

int GetFAttr(Machine& m, const File& f) {
  Dos& d = m.dos;
  // Attribute calls report through dosError, so a pending ioResult neither stops them nor is
  // changed by them.
  d.dosError = 0;
  const auto r = ExistingFile(d, f, d.dosError);
  if (!r) return 0;
  std::error_code ec;
  if (fs::is_directory(r->host, ec)) return Directory;
  return Archive | (ReadOnlyInView(*r) ? ReadOnly : 0);
}

void SetFAttr(Machine& m, const File& f, int attr) {
  Dos& d = m.dos;
  d.dosError = 0;
  const auto r = ExistingFile(d, f, d.dosError);
  if (!r) return;
  if (d.writeProtected) {
    d.dosError = kWriteProtected;
    return;
  }
  std::error_code ec;
  if ((attr & (Directory | VolumeID)) != 0 || fs::is_directory(r->host, ec)) {
    d.dosError = kAccessDenied;
    return;
  }
  // The drive's file is copied first so that the permission change lands on the user's copy and
  // the original keeps its own.
  if (const int error = CopyToUserFolder(d, *r); error != 0) {
    d.dosError = error;
    return;
  }
  // Only the owner's write bit changes, the same bit IsReadOnly tests. Archive, Hidden and SysFile
  // in attr are accepted without effect.
  constexpr auto kWrite = fs::perms::owner_write;
  fs::permissions(r->target, kWrite,
                  (attr & ReadOnly) ? fs::perm_options::remove : fs::perm_options::add, ec);
  if (ec) d.dosError = kAccessDenied;
}

}  // namespace lector::dos
