#include <QString>
#include <gtest/gtest.h>

#include "shaper/presentation_forms.h"

namespace {

constexpr int kBlocks[][2] = {{0xFB50, 0xFDFF}, {0xFE70, 0xFEFF}};

// The table holds the Unicode version that Qt holds, so every code point of
// the blocks stands for its normal form there, taken alone (between blanks,
// which compose with nothing, as Qt drops a byte-order mark that starts a
// string).
TEST(PresentationForms, EveryFormStandsForItsCompatibilityComposition) {
    int wrong = 0;
    for (const auto& block : kBlocks)
        for (int form = block[0]; form <= block[1]; ++form) {
            const std::u16string alone(1, static_cast<char16_t>(form));
            const QString between = QString::fromStdU16String(u" " + alone + u" ");
            const std::u16string normal = between.normalized(QString::NormalizationForm_KC).toStdU16String();
            const std::u16string expected = normal.substr(1, normal.size() - 2);
            if (shaper::WithPresentationFormsAsLetters(alone) != expected && ++wrong <= 10)
                ADD_FAILURE() << std::hex << "U+" << form;
        }
    EXPECT_EQ(wrong, 0);
}

// «ﻛﺘﺎﺏ» as «كتاب», a lam-alef ligature with madda as lam and alef with
// madda; other characters stay as they are.
TEST(PresentationForms, ATextTakesThemAsTheirLetters) {
    const struct {
        std::u16string typed;
        std::u16string letters;
    } cases[] = {
        {u"\uFEDB\uFE98\uFE8E\uFE8F", u"\u0643\u062A\u0627\u0628"},
        {u"\uFB8F\uFB91\uFBFE\uFBFD", u"\u06A9\u06A9\u06CC\u06CC"},
        {u"\uFEF5 \uFEFB", u"\u0644\u0622 \u0644\u0627"},
        {u"\uFDF2", u"\u0627\u0644\u0644\u0647"},
        {u"\u06A9\u200C\u00AB\uFB4F\uFF00", u"\u06A9\u200C\u00AB\uFB4F\uFF00"},
    };
    for (const auto& c : cases) EXPECT_EQ(shaper::WithPresentationFormsAsLetters(c.typed), c.letters);
}

}  // namespace
