// RestoreProtectedTexts: the protected texts complemented back from the stored table.
#include "reader/protected_texts.h"

#include "reader/protected_texts_table.h"

namespace lector {

namespace {

template <std::size_t N>
std::string Restore(const ComplementedText<N>& stored) {
  std::string text(stored.bytes.size(), '\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    // `~` works on a promoted int, so the inner cast keeps the low eight bits: 0xB1 becomes −178,
    // then 0x4E, "N".
    text[i] = static_cast<char>(static_cast<std::uint8_t>(~stored.bytes[i]));
  }
  return text;
}

}  // namespace

ProtectedTexts RestoreProtectedTexts() {
  // The order must match ProtectedText, whose values index this array; a swapped pair would still
  // compile.
  return {{Restore(kRetryOpening), Restore(kRetryWhich), Restore(kRetryOf), Restore(kRetryChapter),
           Restore(kRetryBookFile), Restore(kRetryAnswer), Restore(kErrorLabel),
           Restore(kErrorAdvice1), Restore(kErrorAdvice2), Restore(kErrorAdvice3)}};
}

}  // namespace lector
