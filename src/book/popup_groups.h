// The popup groups of a grid menu: chapter messages of the loaded chapter, after the end of its
// text. Each group is a run of lines beginning with a line whose first byte is 208 (the group's
// title), and a line beginning with 209 ends the last group. Grid entry i opens group i.
#pragma once

#include <vector>

namespace lector {

struct Reader;

// The chapter-message line numbers where the groups start, and last the line closing the last
// group (the one before the end line); empty when the chapter has no chapter messages or no end
// byte 209 among them. Group i runs from entry i - 1 to entry i, less one.
std::vector<int> PopupGroupStarts(const Reader& reader);

}  // namespace lector
