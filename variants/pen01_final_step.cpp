// The final and isolated steps: rings found by the letter's character, then
// by its key, with the alef, yeh and noon rules.

#include <algorithm>

#include "variants/pen01_rings.h"
#include "variants/pen01_shape_step.h"

namespace variants {
namespace {

constexpr int kAlefHaa = 121;       // ealef_haa
constexpr int kAlefHeFirst = 122;   // ealef_he_1
constexpr int kAlefHeSecond = 123;  // ealef_he_2
constexpr int kHehAlefFirst = 1296;  // sh1_alef, before ealef_haa's ring
constexpr int kHehAlefHaa = 1348;    // sh3_alef_haa
constexpr int kYehLongFirst = 316;  // eya_long_1
constexpr int kYehLongLast = 318;   // eya_long_3
constexpr int kYehBeFirst = 310;    // eya_be_1
constexpr int kYehHeFirst = 313;    // eya_he_1

// Noon steps that move the dots into the glyph or out of it. Columns: from,
// to, the letter's m_noSeparateMark after the step.
struct NoonStep {
    int from;
    int to;
    bool noSeparateMark;
};
constexpr NoonStep kNoonSteps[] = {
    {264, 265, false},  // enoon_3 → enoon_4
    {269, 270, false},  // enoon_ksh_2 → enoon_ksh_3
    {267, 262, true},   // enoon_6 → enoon_1
    {271, 268, true},   // enoon_ksh_4 → enoon_ksh_1
    {70, 71, false},    // anoon_2 → anoon_3
    {72, 69, true},     // anoon_4 → anoon_1
};

bool HoldsCode(const CharacterRing& ring, int32_t code) {
    return code != 0 && std::ranges::find(ring.codes, static_cast<char16_t>(code)) != ring.codes.end();
}

template <std::size_t N>
std::optional<int> NextByCharacter(const std::array<CharacterRing, N>& rings, int32_t code, int key) {
    for (const CharacterRing& ring : rings)
        if (HoldsCode(ring, code))
            if (const auto next = NextInRing(ring.ring, key)) return next;
    return std::nullopt;
}

// The key after `key` in the character's ring, with the noon rule's flag.
template <std::size_t N>
KeyState StepByCharacter(const std::array<CharacterRing, N>& rings, const KeyLetter& letter) {
    KeyState state = letter.state;
    state.key = NextByCharacter(rings, letter.code, state.key).value_or(state.key);
    for (const NoonStep& step : kNoonSteps)
        if (step.from == letter.state.key && step.to == state.key) state.noSeparateMark = step.noSeparateMark;
    return state;
}

constexpr int32_t kFinalAlefCodes[] = {0x0622, 0x0623, 0x0625, 0x0627};
constexpr int32_t kYehCodes[] = {0x0626, 0x0649, 0x064A, 0x06CC};

bool IsFinalAlef(int32_t code) { return std::ranges::find(kFinalAlefCodes, code) != std::end(kFinalAlefCodes); }

bool IsYeh(int32_t code) { return std::ranges::find(kYehCodes, code) != std::end(kYehCodes); }

KeyState WithKeyAndFlags(KeyState state, int key, bool alternates) {
    state.key = key;
    state.hasShapeAlternates = alternates;
    state.hasStretchAlternate = alternates;
    return state;
}

std::optional<ShapeStep> AlefRule(const KeyLetter& letter, const KeyLetter* previous) {
    if (!IsFinalAlef(letter.code)) return std::nullopt;
    KeyState alef = letter.state;
    if (alef.key == kAlefHaa) {
        alef.key = kAlefHeSecond;
        if (!previous) return ShapeStep{alef, std::nullopt};
        return ShapeStep{alef, WithKeyAndFlags(previous->state, kHehAlefFirst, true)};
    }
    if (alef.key == kAlefHeFirst && previous && previous->state.key == kHehAlefFirst) {
        alef.key = kAlefHaa;
        return ShapeStep{alef, WithKeyAndFlags(previous->state, kHehAlefHaa, false)};
    }
    return std::nullopt;
}

ShapeStep LeaveLongYeh(const KeyLetter& letter, const KeyLetter* previous) {
    KeyState yeh = letter.state;
    if (!previous) {
        yeh.key = kYehHeFirst;
        return {yeh, std::nullopt};
    }
    const KeyState before = ApplyMap(kYRMap, previous->state);
    yeh.key = std::ranges::find(kBeforeYehBeKeys, before.key) != kBeforeYehBeKeys.end() ? kYehBeFirst : kYehHeFirst;
    return {yeh, before};
}

}  // namespace

ShapeStep StepFinalPen01(const KeyLetter& letter, const KeyLetter* previous) {
    if (const auto alef = AlefRule(letter, previous)) return *alef;
    if (IsYeh(letter.code) && letter.state.key == kYehLongLast) return LeaveLongYeh(letter, previous);
    const KeyState next = StepByCharacter(kFinalRings, letter);
    if (IsYeh(letter.code) && next.key == kYehLongFirst && letter.state.key != kYehLongFirst && previous)
        return {next, ApplyMap(kYFMap, previous->state)};
    return {next, std::nullopt};
}

ShapeStep StepIsolatedPen01(const KeyLetter& letter) { return {StepByCharacter(kIsolatedRings, letter), std::nullopt}; }

}  // namespace variants
