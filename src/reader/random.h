// The reader's random numbers, drawn from the one engine on the Reader so that a test can seed it.
#pragma once

namespace lector {

struct Reader;

// Seeds the engine from the DOS clock, as the start-up does once.
void Randomize(Reader& reader);

// A number in 0 .. n − 1 (0 when n < 1), as Pascal's Random(n).
int Random(Reader& reader, int n);
// A real number in 0 ≤ r < 1, as Pascal's Random without an argument.
double RandomReal(Reader& reader);

}  // namespace lector
