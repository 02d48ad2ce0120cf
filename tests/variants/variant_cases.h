#pragma once
// Table cases of the variant tests shared by both pens: the keys a piece has
// after each click, and what a click tells its caller to do.

#include <gtest/gtest.h>

#include <vector>

#include "tests/variants/piece_builder.h"
#include "variants/letter_variants.h"

namespace variants_test {

inline GlyphMetrics NoMetrics(int, float) { return {}; }

enum class Click { Shape, Stretch };

struct KeyCase {
    const char* name;
    Click click;
    std::vector<LetterRow> piece;
    int clicked;
    std::vector<std::vector<int>> keysAfterEachClick;
};

struct OutcomeCase {
    const char* name;
    Click click;
    std::vector<LetterRow> piece;
    int clicked;
    variants::VariantOutcome outcome;
    void (*prepare)(Letters&) = nullptr;
};

inline void Delete(Letters& l) { l.m_deleted = true; }
inline void Lock(Letters& l) { l.m_locked = true; }

// The click through the pens' dispatch: a shape step or a stretch toggle.
inline variants::VariantOutcome ClickOn(WordList& words, int clicked, Click click) {
    return click == Click::Shape ? variants::CycleLetterShape(words, 0, clicked, NoMetrics)
                                 : variants::ToggleStretch(words, 0, clicked, NoMetrics);
}

// The case's outcome, and no key changed unless it says Changed.
inline void ExpectOutcome(const OutcomeCase& c, WordList words) {
    if (c.prepare) c.prepare(*words[0]->m_letters[c.clicked]);
    const std::vector<int> before = KeysOf(*words[0]);
    const variants::VariantOutcome outcome = ClickOn(words, c.clicked, c.click);
    EXPECT_EQ(outcome, c.outcome) << c.name;
    if (outcome != variants::VariantOutcome::Changed) {
        EXPECT_EQ(KeysOf(*words[0]), before) << c.name;
    }
}

}  // namespace variants_test
