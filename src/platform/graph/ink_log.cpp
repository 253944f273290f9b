// The record of where text was drawn.
#include "platform/graph/ink_log.h"

#include <algorithm>

#include "platform/graph/graph.h"

namespace lector::graph {

int StartInkRun(Graph& g) {
  return g.inkLog.on ? ++g.inkLog.runs : 0;
}

void NoteMeasuredBox(Graph& g, int run, InkBox box) {
  if (!g.inkLog.on || run <= 0) return;
  const int dx = g.viewPort.x1, dy = g.viewPort.y1;
  // Shifted to absolute screen coordinates, which NoteInk also uses, so box and ink can be
  // compared directly.
  g.inkLog.boxes.push_back({run, {box.x1 + dx, box.y1 + dy, box.x2 + dx, box.y2 + dy}});
}

int NextInkRun(const Graph& g) {
  return g.inkLog.runs + 1;
}

void NoteInk(Graph& g, int x, int y) {
  InkLog& log = g.inkLog;
  const auto r = static_cast<std::size_t>(log.run);
  // Run r lives at r − 1, so the run being drawn must be at least 1 here.
  if (log.ink.size() < r) log.ink.resize(r);
  InkBox& b = log.ink[r - 1];
  // An empty box's extreme corners lose every comparison, so a first pixel (5, 7) gives {5, 7, 5,
  // 7}.
  b = {std::min(b.x1, x), std::min(b.y1, y), std::max(b.x2, x), std::max(b.y2, y)};
}

void ClearInkLog(Graph& g) {
  const bool on = g.inkLog.on;
  // Numbering restarts too: the next run is 1.
  g.inkLog = {};
  g.inkLog.on = on;
}

}  // namespace lector::graph
