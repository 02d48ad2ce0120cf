/*
 * Expands each presentation form in a UTF-16 text into the letters it stands for, and copies every
 * other code unit unchanged.
 */
#include "shaper/presentation_forms.h"

#include <algorithm>

namespace shaper {

std::u16string WithPresentationFormsAsLetters(std::u16string_view text) {
    std::u16string letters;
    letters.reserve(text.size());
    for (char16_t unit : text) {
        // This is a binary search, so kPresentationForms must stay sorted by its form field, or
        // lookups will miss.
        const auto found = std::lower_bound(kPresentationForms.begin(), kPresentationForms.end(), unit,
                                            [](const PresentationForm& form, char16_t c) { return form.form < c; });
        if (found != kPresentationForms.end() && found->form == unit)
            letters += found->letters;
        else
            letters += unit;
    }
    return letters;
}

}  // namespace shaper
