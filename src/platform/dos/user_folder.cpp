// MakeUserFolders, CopyToUserFolder, ReadOnlyInView and SpaceFolder.
#include "platform/dos/user_folder.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/dos/file_state.h"

namespace lector::dos {

namespace {

namespace fs = std::filesystem;

// The user folder without a trailing separator, so that its components compare as a prefix.
fs::path UserRoot(const Dos& d) {
  // Normalising keeps a trailing separator as an empty last component, which would make Inside
  // fail for every folder below; parent_path drops it.
  fs::path root = d.userDirectory.lexically_normal();
  if (!root.has_filename() && root.has_parent_path()) root = root.parent_path();
  return root;
}

// Compares whole components, not characters, so "/u/notes2" is not inside "/u/notes".
bool Inside(const fs::path& root, const fs::path& p) {
  const auto [r, q] = std::mismatch(root.begin(), root.end(), p.begin(), p.end());
  return r == root.end();
}

}  // namespace

bool MakeUserFolders(const Dos& d, const fs::path& target) {
  if (d.userDirectory.empty()) return true;
  const fs::path parent = target.lexically_normal().parent_path();
  if (!Inside(UserRoot(d), parent)) return true;
  fs::path built;
  std::error_code ec;
  // Goes from the top down, since mkdir makes one level at a time.
  for (const fs::path& part : parent) {
    built /= part;
    if (fs::is_directory(built, ec)) continue;
    // Made with its final mode at once: the user's notes are nobody else's business.
    if (::mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return true;
}

int CopyToUserFolder(const Dos& d, const ResolvedName& r) {
  std::error_code ec;
  if (!r.overlaid || fs::exists(r.target, ec) || !fs::exists(r.onDrive, ec)) return 0;
  if (!MakeUserFolders(d, r.target) || !fs::copy_file(r.onDrive, r.target, ec)) {
    return kAccessDenied;
  }
  // copy_file brings the permissions along, so a copy of a read-only book file would refuse the
  // write it was made for.
  fs::permissions(r.target, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                  ec);
  return ec ? kAccessDenied : 0;
}

bool ReadOnlyInView(const ResolvedName& r) {
  // An overlaid file without a user's copy is never read-only here, whatever its permissions on
  // the drive.
  return (!r.overlaid || r.host == r.target) && IsReadOnly(r.host);
}

fs::path SpaceFolder(const Dos& d, char drive) {
  if (d.userDirectory.empty() || d.drives.contains(drive)) return DriveRoot(d, drive);
  std::error_code ec;
  // A relative path could run out of parents before reaching a folder that exists, so the climb
  // starts from the absolute one.
  fs::path folder = fs::absolute(UserRoot(d), ec);
  while (!fs::is_directory(folder, ec) && folder.has_parent_path() &&
         folder != folder.parent_path())
    folder = folder.parent_path();
  return folder;
}

}  // namespace lector::dos
