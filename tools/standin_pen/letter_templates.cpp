#include "tools/standin_pen/letter_templates.h"

#include <map>

namespace standin_pen {

namespace {

// A smooth waypoint and a corner.
Waypoint S(double u, double v) { return {{u, v}, false, {}}; }
Waypoint C(double u, double v) { return {{u, v}, true, {}}; }

// Stems, bowls and loops of the whole letters. Strokes run from the right,
// where the pen comes in, to the left.
const std::map<Letter, LetterTemplate> kWholeLetters{
    // a stem leaning to the right, drawn upwards from its foot, where a join
    // from the right turns sharply instead of looping
    {Letter::Alef, {{{C(0.3, 1.0), S(0.7, 0.0)}}}},
    // a stem ending in a bowl
    {Letter::Lam, {{{S(1.0, 0.0), S(0.92, 0.6), S(0.55, 1.0), S(0.15, 0.9), S(0.0, 0.5)}}}},
    // a flat body under a bar rising to the right
    {Letter::Kaf,
     {{{S(1.0, 0.6), S(0.85, 0.95), S(0.35, 1.0), S(0.0, 0.75)}}, {{S(0.15, 0.8), S(0.9, 0.0)}}}},
    // the kaf with a second, shorter bar over the first
    {Letter::Gaf,
     {{{S(1.0, 0.6), S(0.85, 0.95), S(0.35, 1.0), S(0.0, 0.75)}},
      {{S(0.1, 0.85), S(0.75, 0.2)}},
      {{S(0.45, 0.3), S(0.95, 0.0)}}}},
    // a loop on the line with an upright stem
    {Letter::Tah,
     {{{S(0.0, 1.0), S(0.45, 0.6), S(0.8, 0.5), S(1.0, 0.75), S(0.75, 1.0), S(0.0, 1.0)}},
      {{S(0.4, 0.0), S(0.35, 0.75)}}}},
    // a round bowl
    {Letter::Noon, {{{S(1.0, 0.25), S(0.92, 0.75), S(0.5, 1.0), S(0.08, 0.75), S(0.0, 0.2)}}}},
    // a long shallow bowl
    {Letter::Be, {{{S(1.0, 0.0), S(0.93, 0.65), S(0.55, 1.0), S(0.15, 0.95), S(0.0, 0.5)}}}},
    // a turn at the top, then a bowl
    {Letter::Ya,
     {{{S(0.65, 0.0), S(0.3, 0.2), S(0.45, 0.45), S(0.95, 0.6), S(0.8, 0.95), S(0.3, 1.0), S(0.0, 0.85)}}}},
    // a long stroke sweeping back to the right
    {Letter::YaLong, {{{S(0.12, 0.0), S(0.0, 0.45), S(0.2, 0.9), S(0.6, 1.0), S(1.0, 0.55)}}}},
    // three teeth, then a bowl
    {Letter::Sin,
     {{{S(1.0, 0.0), C(0.95, 0.35), C(0.88, 0.02), C(0.82, 0.35), C(0.75, 0.02), S(0.68, 0.4), S(0.6, 0.85),
        S(0.3, 1.0), S(0.05, 0.85), S(0.0, 0.3)}}}},
    // a flat loop, then a bowl
    {Letter::Sad,
     {{{S(0.55, 0.5), S(0.85, 0.05), S(1.0, 0.25), S(0.8, 0.5), C(0.5, 0.5), S(0.45, 0.85), S(0.25, 1.0),
        S(0.05, 0.85), S(0.0, 0.35)}}}},
    // an open head, then a bowl open to the right
    {Letter::Ain,
     {{{S(0.95, 0.05), S(0.6, 0.0), S(0.45, 0.2), C(0.65, 0.4), S(0.3, 0.55), S(0.05, 0.8), S(0.4, 1.0),
        S(1.0, 0.9)}}}},
    // a closed loop
    {Letter::Heh, {{{S(0.5, 0.0), S(0.05, 0.55), S(0.5, 1.0), S(0.95, 0.55), S(0.5, 0.0), S(0.3, 0.25)}}}},
    // a bar, a slant, then a bowl open to the right
    {Letter::Hah,
     {{{C(0.2, 0.1), C(1.0, 0.0), S(0.25, 0.45), S(0.0, 0.75), S(0.35, 1.0), S(1.0, 0.85)}}}},
    // a small round loop, then a tail straight down
    {Letter::Mim,
     {{{S(0.6, 0.4), S(0.75, 0.02), S(1.0, 0.2), S(0.85, 0.42), C(0.6, 0.4), S(0.5, 0.7), S(0.45, 1.0)}}}},
    // a small loop at the right end of a flat bowl
    {Letter::Fe,
     {{{S(0.8, 0.5), S(0.82, 0.05), S(1.0, 0.25), C(0.88, 0.5), S(0.5, 0.95), S(0.1, 0.95), S(0.0, 0.45)}}}},
    // a small loop over a deep bowl
    {Letter::Ghaf,
     {{{S(0.75, 0.45), S(0.78, 0.0), S(1.0, 0.2), C(0.85, 0.45), S(0.8, 0.8), S(0.45, 1.0), S(0.05, 0.8),
        S(0.0, 0.35)}}}},
    // an open round loop with a tail down to the left
    {Letter::Waw,
     {{{S(0.55, 0.6), S(0.45, 0.2), S(0.7, 0.0), S(0.98, 0.2), S(0.95, 0.55), S(0.7, 0.8), S(0.3, 0.97),
        S(0.0, 1.0)}}}},
    // a curve down to the left
    {Letter::Re, {{{S(0.9, 0.0), S(1.0, 0.35), S(0.7, 0.75), S(0.0, 1.0)}}}},
    // a slant down to the right, then a flat foot
    {Letter::Dal, {{{S(0.3, 0.0), C(1.0, 0.75), S(0.4, 1.0), S(0.0, 0.9)}}}},
};

// Letters whose loops and bowls keep their proportions in any box.
const std::map<Letter, Proportions> kProportions{
    {Letter::Mim, {0.6, {0.45, 0.6}, {0.45, 0.95}}},    // the tail takes the extra height
    {Letter::Noon, {1.2, {0.3, 0.7}, {0.2, 0.6}}},     // the bowl grows flatter or deeper
    {Letter::Waw, {0.9, {0.0, 0.45}, {0.75, 1.0}}},    // the tail grows
    {Letter::Ghaf, {1.0, {0.1, 0.75}, {0.5, 0.8}}},    // the bowl grows, the loop stays round
    {Letter::Fe, {2.0, {0.1, 0.8}, {0.5, 0.9}}},
};

// Final forms that differ from the whole letter.
const std::map<Letter, LetterTemplate> kFinalLetters{
    // an upright stem, the join running into its top or its foot
    {Letter::Alef, {{{C(0.06, 0.0), S(0.0, 1.0)}, false, true, true}}},
};

// Final forms that keep their proportions. A shape only a sliver wide across
// gets the extra width split about evenly on both sides.
constexpr Elastic kCentred{-1.0, 1.0};
const std::map<Letter, Proportions> kFinalProportions{
    {Letter::Alef, {0.06, kCentred, {0.0, 1.0}}},
};

// Heads of initial and medial forms: the join runs through the first stroke.
const LetterTemplate kTooth{{{S(0.5, 1.0)}}, {{S(0.5, 1.0), S(0.6, 0.0)}, true}};
const LetterTemplate kFlatLoop{{{S(0.6, 1.0), S(0.0, 0.75), S(0.2, 0.05), S(0.8, 0.0), S(1.0, 0.4), S(0.55, 1.0)}}};

const std::map<Letter, LetterTemplate> kLetterHeads{
    {Letter::Be, kTooth},
    {Letter::Noon, kTooth},
    {Letter::Ya, kTooth},
    // three teeth
    {Letter::Sin,
     {{{S(0.8, 1.0), S(0.2, 1.0)}},
      {{S(0.8, 1.0), S(0.85, 0.0)}, true},
      {{S(0.5, 1.0), S(0.55, 0.1)}},
      {{S(0.2, 1.0), S(0.25, 0.1)}}}},
    {Letter::Sad, kFlatLoop},
    // a flat loop with a stem
    {Letter::Tah,
     {{{S(0.6, 1.0), S(0.0, 0.85), S(0.2, 0.5), S(0.8, 0.5), S(1.0, 0.7), S(0.55, 1.0)}},
      {{S(0.35, 0.0), S(0.3, 0.75)}, true}}},
    // an open head
    {Letter::Ain, {{{S(1.0, 0.05), S(0.35, 0.0), S(0.0, 0.5), S(0.4, 1.0), S(0.0, 1.0)}}}},
    // a small loop above the line
    {Letter::Fe, {{{S(1.0, 1.0), S(0.5, 0.95), S(0.15, 0.55), S(0.45, 0.0), S(0.85, 0.35), S(0.5, 0.8), S(0.0, 1.0)}}}},
    {Letter::Ghaf,
     {{{S(1.0, 1.0), S(0.5, 0.95), S(0.15, 0.55), S(0.45, 0.0), S(0.85, 0.35), S(0.5, 0.8), S(0.0, 1.0)}}}},
    // a round loop
    {Letter::Mim, {{{S(0.5, 1.0), S(1.0, 0.6), S(0.65, 0.0), S(0.2, 0.3), S(0.4, 0.9), S(0.0, 1.0)}}}},
    // a loop pointed at the top
    {Letter::Heh, {{{S(0.55, 1.0), S(1.0, 0.7), C(0.5, 0.0), S(0.05, 0.75), S(0.35, 1.0), S(0.0, 1.0)}}}},
    // a bar and a slant
    {Letter::Hah, {{{C(0.15, 0.1), C(1.0, 0.0), S(0.0, 1.0)}}}},
    // an upright stem on the line
    {Letter::Lam, {{{S(1.0, 1.0), S(0.0, 1.0)}}, {{S(0.6, 0.0), S(0.55, 1.0)}, true}}},
    {Letter::Alef, {{{S(1.0, 1.0), S(0.0, 1.0)}}, {{S(0.6, 0.0), S(0.55, 1.0)}, true}}},
    // a bar rising to the right from the line
    {Letter::Kaf, {{{S(1.0, 1.0), S(0.0, 1.0)}, false, false}, {{S(0.05, 0.95), S(0.95, 0.0)}}}},
    {Letter::Gaf,
     {{{S(1.0, 1.0), S(0.0, 1.0)}, false, false}, {{S(0.05, 0.95), S(0.75, 0.2)}}, {{S(0.45, 0.3), S(0.95, 0.0)}}}},
};

}  // namespace

const LetterTemplate& WholeLetter(Letter letter) {
    auto it = kWholeLetters.find(letter);
    return it != kWholeLetters.end() ? it->second : kWholeLetters.at(Letter::Be);
}

const LetterTemplate& FinalLetter(Letter letter) {
    auto it = kFinalLetters.find(letter);
    return it != kFinalLetters.end() ? it->second : WholeLetter(letter);
}

std::optional<Proportions> ProportionsOf(Letter letter, Form form) {
    const std::map<Letter, Proportions>& table =
        form == Form::Final && kFinalLetters.contains(letter) ? kFinalProportions : kProportions;
    auto it = table.find(letter);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

const LetterTemplate& LetterHead(Letter letter) {
    auto it = kLetterHeads.find(letter);
    return it != kLetterHeads.end() ? it->second : WholeLetter(letter);
}

}  // namespace standin_pen
