#pragma once
// Text copied from PDF files carries the Arabic presentation forms: one code
// point for each letter in each of its positions, and for some ligatures.
// The pens draw the letters themselves, so a text takes each presentation
// form as the letters it stands for, by Unicode's compatibility
// decomposition.

#include <string>
#include <string_view>

namespace shaper {

struct PresentationForm {
    char16_t form;
    std::u16string_view letters;
};

}  // namespace shaper

#include "shaper/presentation_forms.generated.h"

namespace shaper {

// `text` with each presentation form as the characters it stands for (its
// letters, a ligature's several of them, composed again: a lam-alef with
// madda gives lam and alef with madda), and every other character as it is.
std::u16string WithPresentationFormsAsLetters(std::u16string_view text);

}  // namespace shaper
