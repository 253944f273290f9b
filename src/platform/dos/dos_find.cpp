// FindFirst and FindNext: directory search with the wildcards of 8.3 names.
#include <algorithm>
#include <array>
#include <optional>
#include <set>

#include "platform/cp437.h"
#include "platform/dos/dos_text.h"
#include "platform/dos/file_state.h"
#include "platform/machine.h"

namespace lector::dos {

namespace {

namespace fs = std::filesystem;

using Fcb = std::array<char, 11>;  // eight name and three extension positions, blank-padded

// Copies one part of a name into its positions; "*" fills the rest of the part with "?".
void FillPart(char* out, std::size_t width, std::string_view part) {
  std::fill_n(out, width, ' ');
  for (std::size_t i = 0; i < std::min(width, part.size()); ++i) {
    if (part[i] == '*') {
      std::fill(out + i, out + width, '?');
      return;
    }
    out[i] = UpperAscii(part[i]);
  }
}

// The blank-padded form of a name or pattern; names that are no 8.3 names have none.
std::optional<Fcb> ToFcb(std::string_view s, bool pattern) {
  const std::size_t dot = s.find('.');
  const std::string_view base = s.substr(0, dot);
  const std::string_view ext = dot == std::string_view::npos ? "" : s.substr(dot + 1);
  if (!pattern &&
      (base.empty() || base.size() > 8 || ext.size() > 3 || ext.find('.') != ext.npos)) {
    return std::nullopt;
  }
  Fcb f;
  FillPart(f.data(), 8, base);
  FillPart(f.data() + 8, 3, ext);
  return f;
}

void Take(SearchRec& s) {
  const std::vector<SearchRec> rest(s.pending.begin() + 1, s.pending.end());
  const int searchAttr = s.searchAttr;
  s = s.pending.front();
  s.searchAttr = searchAttr;
  s.pending = rest;
}

}  // namespace

bool MatchesPattern(std::string_view pattern, std::string_view name) {
  const auto p = ToFcb(pattern, true);
  const auto n = ToFcb(name, false);
  if (!p || !n) return false;
  for (std::size_t i = 0; i < p->size(); ++i) {
    if ((*p)[i] != '?' && (*p)[i] != (*n)[i]) return false;
  }
  return true;
}

void FindFirst(Machine& m, std::string_view path, int attr, SearchRec& s) {
  Dos& d = m.dos;
  Charge(m.timing, cost::fileOpen);
  s = SearchRec{};
  s.searchAttr = attr;
  const std::size_t cut = path.find_last_of(path.starts_with('/') ? "/" : "\\:");
  const std::size_t patternStart = cut == std::string_view::npos ? 0 : cut + 1;
  const std::string_view pattern = path.substr(patternStart);
  const ResolvedName dir = ResolveDosName(d, path.substr(0, patternStart));
  std::error_code ec;
  // The user folder's entries first, so that they hide the drive's of the same name.
  std::vector<fs::path> folders;
  if (dir.overlaid && fs::is_directory(dir.target, ec)) folders.push_back(dir.target);
  if (fs::is_directory(dir.onDrive, ec)) folders.push_back(dir.onDrive);
  if (dir.error != 0 || dir.printer || folders.empty()) {
    d.dosError = dir.error != 0 ? dir.error : kPathNotFound;
    return;
  }
  constexpr int kHiddenKinds = Hidden | SysFile | Directory;
  std::set<std::string> seen;
  for (const fs::path& folder : folders) {
    const bool user = dir.overlaid && folder == dir.target;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      SearchRec found;
      found.name = UpperAscii(Utf8ToCp437(it->path().filename().string()));
      if (!seen.insert(found.name).second) continue;
      const bool isDirectory = it->is_directory(ec);
      // A drive's file under the user folder takes changes through the user's copy.
      const bool readOnly = (user || !dir.overlaid) && IsReadOnly(it->path());
      found.attr = isDirectory ? Directory : Archive | (readOnly ? ReadOnly : 0);
      if ((found.attr & kHiddenKinds & ~attr) != 0 || !MatchesPattern(pattern, found.name))
        continue;
      found.size = isDirectory ? 0 : static_cast<std::int64_t>(it->file_size(ec));
      s.pending.push_back(std::move(found));
    }
  }
  std::sort(s.pending.begin(), s.pending.end(),
            [](const SearchRec& a, const SearchRec& b) { return a.name < b.name; });
  if (s.pending.empty()) {
    d.dosError = kNoMoreFiles;
    return;
  }
  d.dosError = 0;
  Take(s);
}

void FindNext(Machine& m, SearchRec& s) {
  if (s.pending.empty()) {
    m.dos.dosError = kNoMoreFiles;
    return;
  }
  m.dos.dosError = 0;
  Take(s);
}

}  // namespace lector::dos
