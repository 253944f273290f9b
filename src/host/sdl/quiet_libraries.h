// Keeps the libraries below SDL from writing their diagnostics to the terminal.
//
// SDL's start-up tries its drivers in turn. On a machine without a sound card the ALSA library
// reports each failed audio probe on standard error, and without a display the Wayland client
// library reports the display it could not reach: lines that tell a user nothing that SDL's own
// error, which the host reports, does not. Both libraries are looked up at run time, so that the
// programs get no link dependency on them; where one is missing there is nothing to silence.
#pragma once

namespace lector::host {

// Sets the ALSA library's error handler to one that writes nothing; call before SDL's audio init.
void SilenceAlsaErrors();
// Sets the Wayland client library's log handler to one that writes nothing; call before SDL's
// video init.
void SilenceWaylandLog();

}  // namespace lector::host
