// The reader program: the DOS-version check, the start-up sequence, the main loop of pages and
// title screens, and the end; every halt and run-time error passes the exit handler.
#pragma once

namespace lector {

struct Machine;
struct Reader;

// Runs the reader on the machine and returns its exit code.
int RunReader(Machine& m);
// The start-up sequence, the main loop and the end; leaves only by a halt or a run-time error.
[[noreturn]] void ReaderMain(Reader& reader);

}  // namespace lector
