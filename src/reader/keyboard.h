// The reader's keyboard operations on the DOS and BIOS keyboard services.
// Keys are bytes: an extended key gives 0, then its scan code on the next read. Every wait for a
// key ends the run as the DOS screen's leaving key does when the host asks the program to end.
#pragma once

#include <cstdint>

namespace lector {

struct Reader;

// DOS function 08h: the character, or 0 for an extended key whose scan code the next call gives.
std::uint8_t ReadKeyRaw(Reader& reader);
// DOS function 0Ch with 08h: the type-ahead is dropped first; an extended key gives 0 and its
// scan code is read and dropped.
std::uint8_t ReadKeyFlushed(Reader& reader);
// Reads and drops every waiting key.
void FlushKeys(Reader& reader);
// The character and the scan code of the next waiting key, which stays waiting; 0 when none.
std::uint8_t PeekKeyChar(Reader& reader);
std::uint8_t PeekKeyScan(Reader& reader);
// One pass of a wait loop: ends the run when the host asked for it, then passes the idle point.
void WaitPass(Reader& reader);

}  // namespace lector
