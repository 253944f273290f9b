// A record of where text was drawn, for checks of a screen's layout; off unless a check turns it
// on. The text renderer numbers each run of text it draws (a line, or the part of a line on a
// band) and may name the box it measured for a run; while a run is being drawn, every pixel
// written widens that run's ink.
#pragma once

#include <vector>

namespace lector::graph {

struct InkBox {
  int x1 = 1 << 30, y1 = 1 << 30, x2 = -1, y2 = -1;  // inclusive; empty while x2 < x1
  bool empty() const { return x2 < x1; }
};

struct MeasuredBox {
  int run;
  InkBox box;
};

struct InkLog {
  bool on = false;
  int runs = 0;             // runs numbered so far
  int run = 0;              // the run being drawn; 0: none
  std::vector<InkBox> ink;  // of run r at r − 1
  std::vector<MeasuredBox> boxes;
};

struct Graph;

// A new run's number, or 0 when the log is off.
int StartInkRun(Graph& g);
// The box measured for run `run`, in viewport coordinates like drawing; nothing when the log is
// off or run is 0. NextInkRun is the number the next run will take.
void NoteMeasuredBox(Graph& g, int run, InkBox box);
int NextInkRun(const Graph& g);
// Widens the ink of the run being drawn by the absolute pixel (x, y).
void NoteInk(Graph& g, int x, int y);
// Forgets every run.
void ClearInkLog(Graph& g);

}  // namespace lector::graph
