// StepUp, StepDown, StepRight, StepLeft and the quarter reset. The quarters of a two-column page
// are visited left lines 1..10, left 11..20, right 1..10, right 11..20, then the next page.
#include "shell/page_steps.h"

#include "platform/console/scan_codes.h"
#include "reader/reader.h"
#include "shell/selection.h"

namespace lector {

namespace {

// Decides what an arrow key does: turn the page, move between the quarters of an enlarged
// two-column page, or hand the key to a menu's selection. The four step functions share the
// quarter held in focusColumn and focusLine, and change the page through the caller's reference.
// True asks for the page to be drawn again; a move of the selection returns false, since it
// redraws the highlight itself.
constexpr std::int16_t kSecondHalf = 11;

// Modes in which the arrows move the enlarged view: plain reading, the grid, and beyond 20.
bool ViewMode(int mode) {
  return mode == 0 || mode == 8 || mode > 20;
}

int LastPage(const Reader& reader) {
  return reader.directory.lastPage;
}

}  // namespace

void ResetQuarter(Reader& reader) {
  reader.render.focusColumn = 1;
  reader.render.focusLine = 1;
}

bool StepUp(Reader& reader, std::int16_t& page) {
  RenderState& r = reader.render;
  const int mode = reader.state.menuMode;
  // Nothing comes before page 1, but a menu shown there still moves its selection.
  if (page <= 1 && !SelectionMode(mode)) return false;
  if (r.focusMode && ViewMode(mode) && page > 1 && r.twoColumnPage) {
    if (r.focusLine == kSecondHalf) {
      r.focusLine = 1;
    } else if (r.focusColumn == 2 && r.focusLine == 1) {
      r.focusColumn = 1;
      r.focusLine = kSecondHalf;
    } else if (r.focusColumn == 1 && r.focusLine == 1) {
      r.focusColumn = 2;
      r.focusLine = kSecondHalf;
      --page;
    } else {
      return false;
    }
    return true;
  }
  if (mode >= 1 && mode <= 20) {
    SelectPrevious(reader);
    return false;
  }
  ResetQuarter(reader);
  --page;
  return true;
}

bool StepDown(Reader& reader, std::int16_t& page) {
  RenderState& r = reader.render;
  const int mode = reader.state.menuMode;
  // On the last page only modes 4 and 20 go on, to move their selection.
  if (page >= LastPage(reader) && mode != 20 && mode != 4) return false;
  if (r.focusMode && ViewMode(mode) && r.twoColumnPage) {
    if (r.focusLine == 1) {
      r.focusLine = kSecondHalf;
    } else if (r.focusColumn == 1 && r.focusLine == kSecondHalf) {
      r.focusColumn = 2;
      r.focusLine = 1;
    } else if (r.focusColumn == 2 && r.focusLine == kSecondHalf && page < LastPage(reader)) {
      ResetQuarter(reader);
      ++page;
    } else {
      return false;
    }
    return true;
  }
  // In modes 1 and 2 an interrupted page makes Down turn the page instead of moving the selection.
  if (mode == 0 || mode > 20 || ((mode == 1 || mode == 2) && r.pageInterrupted)) {
    ++page;
    return true;
  }
  SelectNext(reader);
  return false;
}

bool StepRight(Reader& reader, std::int16_t& page) {
  RenderState& r = reader.render;
  const int mode = reader.state.menuMode;
  if (mode == 1) {
    SelectNext(reader);
    return false;
  }
  if (mode == 8) {
    GridMove(reader, scan::kRight);
    return false;
  }
  if (page <= 1 || !r.focusMode || !r.twoColumnPage) return false;
  if (r.focusColumn == 1) {
    r.focusColumn = 2;
    return true;
  }
  if (r.focusLine == kSecondHalf && page < LastPage(reader)) {
    ++page;
    return true;
  }
  return false;
}

bool StepLeft(Reader& reader, std::int16_t& page) {
  RenderState& r = reader.render;
  const int mode = reader.state.menuMode;
  if (mode == 1) {
    SelectPrevious(reader);
    return false;
  }
  if (mode == 8) {
    GridMove(reader, scan::kLeft);
    return false;
  }
  if (page <= 1 || !r.focusMode || !r.twoColumnPage) return false;
  if (r.focusColumn == 2) {
    r.focusColumn = 1;
    return true;
  }
  if (r.focusLine == 1) {
    --page;
    r.focusColumn = 2;
    r.focusLine = kSecondHalf;
    return true;
  }
  return false;
}

}  // namespace lector
