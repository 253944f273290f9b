// DOS names to host paths through the drive table, the printer devices, and FSplit.
#include <array>
#include <system_error>

#include "platform/cp437.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_text.h"

namespace lector::dos {

namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 4> kPrinterDevices{"PRN", "LPT1", "LPT2", "LPT3"};

// Folder and extension do not matter: "C:\TEXT\LPT1.TXT" is cut to "LPT1" and counts as the
// printer. A trailing colon goes first, since in "PRN:" the separator search would otherwise cut
// after it and leave an empty name.
bool IsPrinterName(std::string_view name) {
  if (!name.empty() && name.back() == ':') name.remove_suffix(1);
  const std::size_t cut = name.find_last_of("\\/:");
  if (cut != std::string_view::npos) name.remove_prefix(cut + 1);
  name = name.substr(0, name.find('.'));
  for (std::string_view device : kPrinterDevices) {
    if (SameIgnoringCase(name, device)) return true;
  }
  return false;
}

// The entry of `dir` named `component` ignoring case (an exact match first); the name as given
// when there is none, so that it can be created.
fs::path MatchComponent(const fs::path& dir, std::string_view component) {
  // DOS names are in code page 437 and host names in UTF-8, so the conversion comes before any
  // comparison.
  const std::string wanted = Cp437ToUtf8(component);
  if (std::error_code ec; fs::exists(dir / wanted, ec)) return dir / wanted;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string found = it->path().filename().string();
    if (SameIgnoringCase(found, wanted)) return it->path();
  }
  return dir / wanted;
}

// Appends path to components and resolves the dots as it goes: {"BOOKS"} with "..\A\.\B" becomes
// {"A", "B"}. Doubled separators add nothing, and ".." at the root stays at the root.
void AddComponents(std::vector<std::string>& components, std::string_view path) {
  while (!path.empty()) {
    const std::size_t cut = path.find_first_of("\\/");
    const std::string_view part = path.substr(0, cut);
    if (part == "..") {
      if (!components.empty()) components.pop_back();
    } else if (!part.empty() && part != ".") {
      components.emplace_back(part);
    }
    if (cut == std::string_view::npos) break;
    path.remove_prefix(cut + 1);
  }
}

}  // namespace

// A letter missing from the drive table is no error; it leads to the book directory.
fs::path DriveRoot(const Dos& d, char drive) {
  const auto mapped = d.drives.find(drive);
  return mapped != d.drives.end() ? mapped->second : d.bookDirectory;
}

ResolvedName ResolveDosName(const Dos& d, std::string_view name) {
  ResolvedName r;
  r.drive = d.currentDrive;
  // This test precedes the printer test, so a host path ending in "prn.txt" stays an ordinary
  // file.
  if (d.hostPaths && !name.empty() && name.front() == '/') {
    r.host = r.target = r.onDrive = fs::path(std::string(name));
    return r;
  }
  if (IsPrinterName(name)) {
    r.printer = true;
    const fs::path& folder = d.userDirectory.empty() ? d.bookDirectory : d.userDirectory;
    r.host = r.target = r.onDrive = d.printerSink.empty() ? folder / "lpt1.prn" : d.printerSink;
    return r;
  }
  if (name.size() >= 2 && name[1] == ':') {
    r.drive = UpperAscii(name[0]);
    if (r.drive < 'A' || r.drive > 'Z') {
      r.error = kInvalidDrive;
      return r;
    }
    name.remove_prefix(2);
  }
  const bool fromRoot = !name.empty() && (name.front() == '\\' || name.front() == '/');
  // Only one current directory is kept, that of the current drive. With C:\TEXT current, "C:A.TXT"
  // gives TEXT, A.TXT, while "D:A.TXT" starts at the root of D.
  if (!fromRoot && r.drive == d.currentDrive) {
    AddComponents(r.components, d.currentDirectory);
  }
  AddComponents(r.components, name);
  // Only drives missing from the table are overlaid, and only when there is a user folder; mapped
  // drives are changed in place.
  r.overlaid = !d.userDirectory.empty() && !d.drives.contains(r.drive);
  r.onDrive = DriveRoot(d, r.drive);
  r.target = r.overlaid ? d.userDirectory : r.onDrive;
  std::error_code ec;
  // Walks both layers side by side. Each turn checks that the previous component is a folder, so
  // the last one may be missing and can still be created. An error does not end the walk; the
  // paths are completed and callers must test r.error.
  for (std::size_t i = 0; i < r.components.size(); ++i) {
    // A folder on either layer holds what follows.
    if (i > 0 && !fs::is_directory(r.onDrive, ec) &&
        !(r.overlaid && fs::is_directory(r.target, ec)))
      r.error = kPathNotFound;
    r.onDrive = MatchComponent(r.onDrive, r.components[i]);
    if (!r.overlaid) continue;
    r.target = MatchComponent(r.target, r.components[i]);
    // A copy yet to be made takes the drive's spelling.
    if (!fs::exists(r.target, ec) && fs::exists(r.onDrive, ec))
      r.target = r.target.parent_path() / r.onDrive.filename();
  }
  if (!r.overlaid) r.target = r.onDrive;
  // host is the path to read, where the user's copy hides the drive's file; target is the path to
  // change.
  r.host = r.overlaid && fs::exists(r.target, ec) ? r.target : r.onDrive;
  return r;
}

// Splits at the last separator and the last dot: "C:\BOOK\A.B.TXT" gives "C:\BOOK\", "A.B" and
// ".TXT". Parts that are too long are cut, and "/" does not separate here.
SplitName FSplit(std::string_view path) {
  SplitName s;
  const std::size_t cut = path.find_last_of("\\:");
  const std::size_t nameStart = cut == std::string_view::npos ? 0 : cut + 1;
  const std::string_view rest = path.substr(nameStart);
  const std::size_t dot = rest.rfind('.');
  s.dir = std::string(path.substr(0, std::min<std::size_t>(nameStart, 67)));
  // Without a dot, dot is npos and the minimum takes up to eight characters.
  s.name = std::string(rest.substr(0, std::min<std::size_t>(dot, 8)));
  if (dot != std::string_view::npos) s.ext = std::string(rest.substr(dot, 4));
  return s;
}

}  // namespace lector::dos
