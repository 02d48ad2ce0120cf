#include "platform/base/presentation_forms.h"

#include <QString>

namespace platform {

namespace {

constexpr char16_t kFormsAFirst = 0xFB50, kFormsALast = 0xFDFF;
constexpr char16_t kFormsBFirst = 0xFE70, kFormsBLast = 0xFEFF;

}  // namespace

bool IsPresentationForm(char16_t code) {
    return (code >= kFormsAFirst && code <= kFormsALast) || (code >= kFormsBFirst && code <= kFormsBLast);
}

// Each form alone, composed again after its decomposition: a lam-alef with
// madda gives lam and alef with madda, not a madda the pens would drop.
std::u16string WithPresentationFormsAsLetters(std::u16string_view text) {
    std::u16string letters;
    letters.reserve(text.size());
    for (char16_t unit : text) {
        if (IsPresentationForm(unit))
            letters += QString(QChar(unit)).normalized(QString::NormalizationForm_KC).toStdU16String();
        else
            letters += unit;
    }
    return letters;
}

}  // namespace platform
