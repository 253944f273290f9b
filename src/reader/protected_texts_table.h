// The program's protected texts as the program stores them: every byte complemented, so that the
// texts do not stand readable in the program's data. Each text is written here in code page 437
// and complemented while compiling; only the complemented bytes are kept.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lector {

template <std::size_t N>
struct ComplementedText {
  std::array<std::uint8_t, N - 1> bytes{};
};

template <std::size_t N>
consteval ComplementedText<N> Complemented(const char (&text)[N]) {
  ComplementedText<N> out;
  for (std::size_t i = 0; i + 1 < N; ++i) {
    out.bytes[i] = static_cast<std::uint8_t>(~static_cast<unsigned char>(text[i]));
  }
  return out;
}

// The retry question of a file that cannot be opened: five texts, the fourth naming the file.
// Worded to fit the question bar in one line on the narrowest screen (80 columns of style 0).
inline constexpr auto kRetryOpening = Complemented("No se ha podido abrir ");
inline constexpr auto kRetryWhich = Complemented("el archivo ");
inline constexpr auto kRetryOf = Complemented("de ");
inline constexpr auto kRetryChapter = Complemented("un cap\xA1tulo. ");
inline constexpr auto kRetryBookFile = Complemented("datos del libro. ");
inline constexpr auto kRetryAnswer = Complemented("\xA8Reintentar (S/N)?");

// The exit handler's report of a run-time error: the label before the error number and three
// lines of advice.
inline constexpr auto kErrorLabel = Complemented("Error de ejecuci\xA2n ");
inline constexpr auto kErrorAdvice1 =
    Complemented("El programa no puede continuar y ha vuelto al DOS.");
inline constexpr auto kErrorAdvice2 =
    Complemented("Compruebe que los archivos del libro est\xA0n completos y sin da\xA4os,");
inline constexpr auto kErrorAdvice3 =
    Complemented("que queda memoria libre suficiente, y vuelva a intentarlo.");

}  // namespace lector
