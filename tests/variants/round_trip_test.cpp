// A step and its reverse put every letter and every mark back, wherever the
// text stands on the page: over many texts of both pens, typed at places that
// include the page's edges, each stretch with its restore and each alternate
// ring, plain or stretched, walked round to its start, through the variant
// routines the view's right-clicks call. No step takes a mark further from
// its letter than the letter's size.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "document/word_list_copy.h"
#include "metrics/glyph_metrics.h"
#include "shaper/pens.h"
#include "tests/variants/piece_builder.h"
#include "variants/letter_variants.h"

namespace variants {
namespace {

using variants_test::KeysOf;

constexpr float kTolerance = 0.01f;
constexpr int kTextsPerPlace = 20;
constexpr int kMaxRingClicks = 30;  // longer than any ring
constexpr uint32_t kSeed = 37;

// Letters of both pens' rings and stretch tables, and a blank that starts a
// new piece.
constexpr char16_t kAlphabet[] = u"\u0622\u0627\u0628\u067E\u062A\u062B\u062C\u0686\u062D\u062E\u062F\u0630"
                                 u"\u0631\u0632\u0698\u0633\u0634\u0635\u0636\u0637\u0638\u0639\u063A\u0641"
                                 u"\u0642\u06A9\u06AF\u0644\u0645\u0646\u0648\u0647\u06CC\u0626 ";

struct Place {
    const char* name;
    float penX;
    float baselineY;
};

// A new view's page, 1400 by 800.
constexpr float kPageWidth = 1400;
constexpr float kPageHeight = 800;
const Place kPlaces[] = {
    {"top edge", 700, 7},   {"top left corner", 30, 2}, {"left edge", 40, 400}, {"middle", 700, 400},
    {"bottom edge", 700, 795}, {"right edge", 1398, 300},
};
constexpr float kScales[] = {0.04f, 0.09f};

std::u16string RandomText(std::mt19937& random) {
    constexpr uint32_t kLetters = std::size(kAlphabet) - 1;
    const uint32_t length = 2 + random() % 5;
    std::u16string text;
    for (uint32_t k = 0; k < length; ++k) text += kAlphabet[random() % kLetters];
    return text;
}

float CentreX(const Letters& l) { return l.m_metrics.boxWidth * 0.5f + l.m_x; }
float CentreY(const Letters& l) { return l.m_metrics.boxHeight * 0.5f + l.m_y; }
float Size(const Letters& l) { return std::max(l.m_metrics.boxWidth, l.m_metrics.boxHeight); }

bool OnPage(const Letters& l) {
    return l.m_markX >= 0 && l.m_markX <= kPageWidth && l.m_markY >= 0 && l.m_markY <= kPageHeight;
}

// What the pairs measured: how many came back to their keys, and the worst
// distance of a letter or mark from where it stood.
struct Tally {
    int pairs = 0;
    float worst = 0;
    std::string worstCase;
};

// How far any letter or mark of `after` stands from its place in `before`.
float Distance(const WordList& before, const WordList& after) {
    float worst = 0;
    for (size_t p = 0; p < before.size(); ++p)
        for (size_t i = 0; i < before[p]->m_letters.size(); ++i) {
            const Letters& b = *before[p]->m_letters[i];
            const Letters& a = *after[p]->m_letters[i];
            worst = std::max({worst, std::abs(a.m_x - b.m_x), std::abs(a.m_y - b.m_y)});
            if (b.m_hasMark) worst = std::max({worst, std::abs(a.m_markX - b.m_markX), std::abs(a.m_markY - b.m_markY)});
        }
    return worst;
}

bool SameKeys(const WordList& a, const WordList& b) {
    for (size_t p = 0; p < a.size(); ++p)
        if (KeysOf(*a[p]) != KeysOf(*b[p])) return false;
    return true;
}

// Every mark that stood on the page before a step stays within its letter's
// size of where it stood beside its letter's centre.
void ExpectMarksStayNear(const WordList& before, const WordList& after, const std::string& where) {
    for (size_t p = 0; p < before.size(); ++p)
        for (size_t i = 0; i < before[p]->m_letters.size(); ++i) {
            const Letters& b = *before[p]->m_letters[i];
            const Letters& a = *after[p]->m_letters[i];
            if (!b.m_hasMark || !OnPage(b)) continue;
            const float dx = (a.m_markX - CentreX(a)) - (b.m_markX - CentreX(b));
            const float dy = (a.m_markY - CentreY(a)) - (b.m_markY - CentreY(b));
            EXPECT_LE(std::hypot(dx, dy), std::max(Size(a), Size(b))) << where << " letter " << i;
        }
}

using Step = std::function<VariantOutcome(WordList&, int piece, int letter, const LayoutSource&)>;

// Steps letter (p, i) of a copy of `start` until its keys are back, at most
// `maxSteps` times; a pair counts when every step changed the piece and the
// keys came back.
void WalkBack(const WordList& start, int p, int i, const Step& step, int maxSteps, const std::string& where,
              Tally& tally) {
    const LayoutSource source(GetGlyphMetrics);
    WordList words;
    CopyWordList(start, words);
    for (int k = 0; k < maxSteps; ++k) {
        WordList before;
        CopyWordList(words, before);
        if (step(words, p, i, source) != VariantOutcome::Changed) return;
        ExpectMarksStayNear(before, words, where);
        if (!SameKeys(start, words)) continue;
        ++tally.pairs;
        const float distance = Distance(start, words);
        if (distance > tally.worst) {
            tally.worst = distance;
            tally.worstCase = where;
        }
        return;
    }
}

void Measure(int penNumber, const std::function<void(const WordList&, int, int, const std::string&)>& pair) {
    std::mt19937 random(kSeed + static_cast<uint32_t>(penNumber));
    for (const Place& place : kPlaces)
        for (float scale : kScales)
            for (int t = 0; t < kTextsPerPlace; ++t) {
                const std::u16string text = RandomText(random);
                WordList words;
                shaper::ShapeText(*shaper::FindPen(penNumber),
                                  {text, place.penX, place.baselineY, scale, shaper::WordGapAt(scale)}, words);
                for (size_t p = 0; p < words.size(); ++p)
                    for (size_t i = 0; i < words[p]->m_letters.size(); ++i) {
                        std::string where = "pen " + std::to_string(penNumber) + " at the " + place.name +
                                            " scale " + std::to_string(scale) + " text " + std::to_string(t) +
                                            " piece " + std::to_string(p) + " letter " + std::to_string(i);
                        pair(words, static_cast<int>(p), static_cast<int>(i), where);
                    }
            }
}

constexpr int kPens[] = {shaper::kPen01Number, shaper::kPen10Number};

TEST(RoundTrip, AStretchAndItsRestorePutEveryLetterAndMarkBack) {
    for (int pen : kPens) {
        Tally tally;
        Measure(pen, [&](const WordList& words, int p, int i, const std::string& where) {
            if (!words[p]->m_letters[i]->m_hasStretchAlternate) return;  // the view offers no toggle
            WalkBack(words, p, i, ToggleStretch, 2, where, tally);
        });
        EXPECT_GT(tally.pairs, 100) << "pen " << pen;
        EXPECT_LE(tally.worst, kTolerance) << tally.worstCase << " of " << tally.pairs << " pairs";
    }
}

TEST(RoundTrip, ARingWalkedRoundPutsEveryLetterAndMarkBack) {
    for (int pen : kPens) {
        Tally tally;
        Measure(pen, [&](const WordList& words, int p, int i, const std::string& where) {
            WalkBack(words, p, i, CycleLetterShape, kMaxRingClicks, where, tally);
        });
        EXPECT_GT(tally.pairs, 100) << "pen " << pen;
        EXPECT_LE(tally.worst, kTolerance) << tally.worstCase << " of " << tally.pairs << " rings";
    }
}

// The stretched letter's ring, with the letters before a stretched seen that
// step in lockstep with it.
TEST(RoundTrip, AStretchedLettersRingWalkedRoundPutsEveryLetterAndMarkBack) {
    for (int pen : kPens) {
        Tally tally;
        Measure(pen, [&](const WordList& words, int p, int i, const std::string& where) {
            if (!words[p]->m_letters[i]->m_hasStretchAlternate) return;
            WordList stretched;
            CopyWordList(words, stretched);
            if (ToggleStretch(stretched, p, i, GetGlyphMetrics) != VariantOutcome::Changed) return;
            WalkBack(stretched, p, i, CycleLetterShape, kMaxRingClicks, where, tally);
        });
        EXPECT_GT(tally.pairs, 100) << "pen " << pen;
        EXPECT_LE(tally.worst, kTolerance) << tally.worstCase << " of " << tally.pairs << " rings";
    }
}

}  // namespace
}  // namespace variants
