// The screen's version and the present decision of a window.
#include "host/screen_changes.h"

namespace lector::host {

ScreenVersion CurrentScreen(const Machine& m) {
  return {m.graph.active, m.graph.active ? m.graph.changes : m.console.changes};
}

bool ScreenChanged(const PresentGate& gate, const Machine& m) {
  return gate.shown != CurrentScreen(m);
}

bool PresentDue(const PresentGate& gate, const Machine& m) {
  return gate.repaint || ScreenChanged(gate, m);
}

void Presented(PresentGate& gate, const Machine& m) {
  gate.shown = CurrentScreen(m);
  gate.repaint = false;
}

}  // namespace lector::host
