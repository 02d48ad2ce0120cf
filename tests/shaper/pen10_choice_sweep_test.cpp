// Sweeps the pen-10 glyph choice over every class, position and next letter:
// it never fails, leaves a letter without a key exactly where the tables
// hold none, and gives initial and medial letters keys of their ranges.

#include <gtest/gtest.h>

#include "shaper/char_class.h"
#include "shaper/pen10_final_forms.h"
#include "shaper/pen10_joined_forms.h"
#include "shaper/piece_choice.h"

using namespace shaper;

namespace {

// One letter of each class, and one of no class.
const char16_t kSamples[kCharClassCount] = {u'A',      u'\u0627', u'\u0628', u'\u062C', u'\u062F',
                                            u'\u0631', u'\u0633', u'\u0635', u'\u0637', u'\u0639',
                                            u'\u0641', u'\u0642', u'\u06A9', u'\u06AF', u'\u0644',
                                            u'\u0645', u'\u0646', u'\u0648', u'\u0647', u'\u06CC'};

bool EndsPiece(CharClass c) {
    return c == CharClass::Alef || c == CharClass::Dal || c == CharClass::Reh || c == CharClass::Waw;
}

bool JoinsNext(CharClass c) { return c != CharClass::None && !EndsPiece(c); }

Word MakeWord(size_t letters) {
    Word word;
    for (size_t i = 0; i < letters; ++i) {
        word.m_letters.push_back(std::make_unique<Letters>());
        word.m_letters.back()->m_indexInWord = static_cast<int32_t>(i);
    }
    return word;
}

void Reset(Letters& l, char16_t code, int32_t position) {
    l.m_code = code;
    l.m_positionCode = position;
    l.m_glyphKey = -1;
    l.m_hasShapeAlternates = l.m_hasStretchAlternate = l.m_noSeparateMark = false;
}

bool InitialRange(int key) { return key >= 3771 && key <= 4228; }
bool MedialRange(int key) { return (key >= 3351 && key <= 3770) || (key >= 4305 && key <= 4333); }

TEST(Pen10ChoiceSweep, JoinedLettersHaveAKeyOfTheirRangeExactlyWhereTheTablesHoldOne) {
    Pen10ChoiceState state(0.04f);
    Word word = MakeWord(4);
    for (size_t index : {size_t{0}, size_t{1}})
        for (char16_t letter : kSamples)
            for (char16_t next : kSamples)
                for (int32_t nextPosition : {kMedial, kFinal}) {
                    Reset(*word.m_letters[0], u'\u0628', kInitial);
                    Reset(*word.m_letters[index], letter, index == 0 ? kInitial : kMedial);
                    Reset(*word.m_letters[index + 1], next, nextPosition);
                    if (index == 0)
                        ChooseInitialPen10(word, state);
                    else
                        ChooseMedialPen10(word, index, state);
                    const CharClass nextClass = ClassOf(next);
                    const bool none = !JoinsNext(ClassOf(letter)) || nextClass == CharClass::None ||
                                      (nextPosition == kMedial && EndsPiece(nextClass));
                    const int key = word.m_letters[index]->m_glyphKey;
                    const std::string where = std::to_string(index) + " " + std::to_string(letter) + " " +
                                              std::to_string(next) + " " + std::to_string(nextPosition);
                    ASSERT_EQ(key == -1, none) << where;
                    if (!none) {
                        EXPECT_TRUE(index == 0 ? InitialRange(key) : MedialRange(key)) << where << " " << key;
                    }
                }
}

TEST(Pen10ChoiceSweep, EndingLettersHaveAKeyExactlyWhenTheyHaveAClass) {
    Pen10ChoiceState state(0.04f);
    Word word = MakeWord(2);
    for (char16_t letter : kSamples) {
        Reset(*word.m_letters[0], letter, kIsolated);
        ChooseIsolatedPen10(*word.m_letters[0]);
        EXPECT_EQ(word.m_letters[0]->m_glyphKey == -1, ClassOf(letter) == CharClass::None) << int(letter);
        for (char16_t previous : kSamples) {
            Reset(*word.m_letters[0], previous, kInitial);
            Reset(*word.m_letters[1], letter, kFinal);
            ChooseFinalPen10(word, state);
            EXPECT_EQ(word.m_letters[1]->m_glyphKey == -1, ClassOf(letter) == CharClass::None)
                << int(previous) << " " << int(letter);
        }
    }
}

}  // namespace
