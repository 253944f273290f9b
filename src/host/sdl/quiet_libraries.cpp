// The silent handlers of the ALSA and Wayland client libraries, installed through the dynamic
// loader.
#include "host/sdl/quiet_libraries.h"

#include <dlfcn.h>

#include <cstdarg>

namespace lector::host {
namespace {

extern "C" {
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* fmt, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);
using WaylandLogHandler = void (*)(const char* fmt, va_list args);
using SetWaylandLogHandler = void (*)(WaylandLogHandler handler);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
void IgnoreWaylandLog(const char*, va_list) {}
}

// The function `name` of the shared library `soname`, or null. The library stays loaded: SDL
// loads the same one, and the handler is kept in it.
void* LibraryFunction(const char* soname, const char* name) {
  void* library = dlopen(soname, RTLD_LAZY | RTLD_LOCAL);
  return library ? dlsym(library, name) : nullptr;
}

}  // namespace

void SilenceAlsaErrors() {
  if (void* set = LibraryFunction("libasound.so.2", "snd_lib_error_set_handler"))
    reinterpret_cast<SetAlsaErrorHandler>(set)(&IgnoreAlsaError);
}

void SilenceWaylandLog() {
  if (void* set = LibraryFunction("libwayland-client.so.0", "wl_log_set_handler_client"))
    reinterpret_cast<SetWaylandLogHandler>(set)(&IgnoreWaylandLog);
}

}  // namespace lector::host
