// The three texts of the print dialog's error box, stored complemented as the program's other
// protected texts are, and read back when the box is shown.
#pragma once

#include <string>

#include "reader/protected_texts_table.h"

namespace lector {

inline constexpr auto kPrintErrorOpening = Complemented("No se ha podido abrir ");
inline constexpr auto kPrintErrorPrinter = Complemented("la impresora.");
inline constexpr auto kPrintErrorFile = Complemented("el archivo");

template <std::size_t N>
std::string Uncomplemented(const ComplementedText<N>& stored) {
  std::string text;
  for (const std::uint8_t b : stored.bytes) text.push_back(static_cast<char>(~b));
  return text;
}

}  // namespace lector
