#pragma once
// Text copied from PDF files carries the Arabic presentation forms: one code
// point for each letter in each of its positions, and for some ligatures.
// The pens draw the letters themselves, so a typed text takes each
// presentation form as the letters it stands for, by Unicode's compatibility
// decomposition.

#include <string>
#include <string_view>

namespace platform {

// Whether `code` is in the Arabic Presentation Forms-A or -B block.
bool IsPresentationForm(char16_t code);

// `text` with each presentation form in its compatibility-composed form (its
// letters, a ligature's several of them), and every other character as it is.
std::u16string WithPresentationFormsAsLetters(std::u16string_view text);

}  // namespace platform
