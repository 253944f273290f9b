// The user folder laid over the book directory: making its folders on the first change, copying
// a drive's file into it before the file is changed, and what the merged view shows of a file.
#pragma once

#include <filesystem>

#include "platform/dos/dos.h"

namespace lector::dos {

// Makes the folders that a change at `target` needs inside the user folder: the user folder with
// its parents, then the folders below it, each readable by the user alone. A target outside the
// user folder needs nothing. False when a folder cannot be made.
bool MakeUserFolders(const Dos& d, const std::filesystem::path& target);

// Before a file found only on an overlaid drive is changed, copies it to its place in the user
// folder (writable by the user). Returns the DOS error, 0 when the user's copy is there or none
// is needed.
int CopyToUserFolder(const Dos& d, const ResolvedName& r);

// Whether the file that a name finds is read-only to DOS. A drive's file under the user folder
// is not: changes to it go to the user's copy.
bool ReadOnlyInView(const ResolvedName& r);

// Where the free space of a drive is measured: its root, or on an overlaid drive the user folder
// (the nearest folder above it that is there, before it is made).
std::filesystem::path SpaceFolder(const Dos& d, char drive);

}  // namespace lector::dos
