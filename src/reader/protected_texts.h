// The program's protected texts in readable form, complemented back from their stored form when
// the reader starts.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace lector {

enum class ProtectedText : std::size_t {
  retryOpening,   // the retry questions, first text
  retryWhich,     // second
  retryOf,        // third
  retryChapter,   // fourth, for a chapter file
  retryBookFile,  // fourth, for a file opened through OpenBookFile
  retryAnswer,    // fifth: the answer S retries
  errorLabel,     // the error report: before the error number
  errorAdvice1,   // the error report's three lines of advice
  errorAdvice2,
  errorAdvice3,
  count
};

struct ProtectedTexts {
  std::array<std::string, static_cast<std::size_t>(ProtectedText::count)> texts;
  const std::string& operator[](ProtectedText t) const {
    return texts[static_cast<std::size_t>(t)];
  }
};

// Complements every stored byte back.
ProtectedTexts RestoreProtectedTexts();

}  // namespace lector
