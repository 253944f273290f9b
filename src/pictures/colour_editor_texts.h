// The colour editor's two protected texts, which open both of its settings-file error messages
// (the book's message then says whether saving or loading failed). Stored complemented like the
// program's other protected texts, and complemented back where they are shown.
#pragma once

#include "reader/protected_texts_table.h"

namespace lector {

inline constexpr auto kColourErrorOpening = Complemented("Se ha producido un error ");
inline constexpr auto kColourErrorWhat = Complemented("de archivo ");

}  // namespace lector
