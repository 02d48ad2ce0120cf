// The initial and medial steps: rings found by the key alone, with the heh,
// kaj and stretched-seen rules that also move the previous letter.

#include <algorithm>

#include "variants/pen01_rings.h"
#include "variants/pen01_shape_step.h"

namespace variants {
namespace {

// Keys 1044 to 1049 are the six-key stretched medial seen ring in kMedialRings, so key minus 1044
// gives the seen's variant index from 0 to 5.
constexpr int kStretchedSeenFirst = 1044;  // msinksh_1
constexpr int kStretchedSeenLast = 1049;   // msinksh_6
// Each stretched-seen family has six keys, so the previous letter's variant wraps modulo 6:
// variant 5 goes back to 0.
constexpr int kFamilySize = 6;

// First letters after which a kaj goes back to its _be form.
constexpr int32_t kBeFormFirstCodes[] = {0x0626, 0x0628, 0x062A, 0x062B, 0x0645,
                                         0x0646, 0x0649, 0x064A, 0x067E, 0x06CC};

// The position of a key within a heh triple; NextForm cycles First to Second to Third and back to
// First.
enum class Form { First, Second, Third };

// The three forms that hold `key`, and which of them it is; null when none does.
template <std::size_t N>
const HehForms* FindForms(const std::array<HehForms, N>& forms, int key, Form& form) {
    // Linear scan where the first triple holding the key wins; `form` is written only when a
    // triple matches.
    for (const HehForms& f : forms) {
        if (key != f.first && key != f.second && key != f.third) continue;
        form = key == f.first ? Form::First : key == f.second ? Form::Second : Form::Third;
        return &f;
    }
    return nullptr;
}

// For the triple {641, 667, 693}, Second (667) gives 693 and Third (693) gives 641.
int NextForm(const HehForms& forms, Form form) {
    return form == Form::First ? forms.second : form == Form::Second ? forms.third : forms.first;
}

std::optional<ShapeStep> InitialHehStep(const KeyLetter& letter) {
    Form form = Form::First;
    const HehForms* forms = FindForms(kInitialHehForms, letter.state.key, form);
    if (!forms) return std::nullopt;
    KeyState state = letter.state;
    state.key = NextForm(*forms, form);
    // Leaving the second form clears noSeparateMark, leaving the third sets it, and leaving the
    // first keeps it.
    if (form == Form::Second) state.noSeparateMark = false;
    if (form == Form::Third) state.noSeparateMark = true;
    return ShapeStep{state, std::nullopt};
}

std::optional<ShapeStep> MedialHehStep(const KeyLetter& letter, const KeyLetter* previous) {
    Form form = Form::First;
    const HehForms* forms = FindForms(kMedialHehForms, letter.state.key, form);
    if (!forms) return std::nullopt;
    KeyState state = letter.state;
    state.key = NextForm(*forms, form);
    // Without a previous letter only this letter moves. Otherwise the previous letter is mapped
    // through kHFMap when leaving the first form, through kHRMap when leaving the third, and
    // copied unchanged when leaving the second.
    if (!previous) return ShapeStep{state, std::nullopt};
    if (form == Form::First) return ShapeStep{state, ApplyMap(kHFMap, previous->state)};
    if (form == Form::Third) return ShapeStep{state, ApplyMap(kHRMap, previous->state)};
    return ShapeStep{state, previous->state};
}

// The _be form applies only when the previous letter is the word's first letter and its code is in
// kBeFormFirstCodes.
bool TakesBeForm(const KeyLetter* previous) {
    return previous && previous->indexInWord == 0 &&
           std::ranges::find(kBeFormFirstCodes, previous->code) != std::end(kBeFormFirstCodes);
}

std::optional<ShapeStep> KajStep(const KeyLetter& letter, const KeyLetter* previous) {
    const int key = letter.state.key;
    const auto forms = std::ranges::find_if(kKajForms, [key](const KajForms& f) {
        return key == f.be || key == f.he || key == f.kaj;
    });
    if (forms == kKajForms.end()) return std::nullopt;
    KeyState state = letter.state;
    const bool leavesKaj = key == forms->kaj;
    // A _be or _he key goes to the kaj key, and the previous letter goes through kKFMap. A kaj key
    // goes back through kKRMap. For example, 610 goes to 550 after a word-initial beh, otherwise
    // to 551.
    state.key = !leavesKaj ? forms->kaj : TakesBeForm(previous) ? forms->be : forms->he;
    if (!previous) return ShapeStep{state, std::nullopt};
    return ShapeStep{state, leavesKaj ? ApplyMap(kKRMap, previous->state) : ApplyMap(kKFMap, previous->state)};
}

// A previous letter at variant n of a family before a stretched seen follows
// the seen from variant n to n + 1.
KeyState FollowStretchedSeen(KeyState previous, int seenVariant) {
    // Only the first family holding the previous key changes it. With seenVariant 2, 385 becomes
    // 386; with seenVariant 5, 388 becomes 383.
    for (int first : kStretchedSeenFamilies)
        if (previous.key == first + seenVariant) {
            previous.key = first + (seenVariant + 1) % kFamilySize;
            break;
        }
    return previous;
}

ShapeStep RingStep(std::span<const Ring> rings, const KeyLetter& letter) {
    KeyState state = letter.state;
    // A key found in no ring stays as it is.
    state.key = NextInRings(rings, state.key).value_or(state.key);
    return {state, std::nullopt};
}

}  // namespace

ShapeStep StepInitialPen01(const KeyLetter& letter) {
    // The three-form heh rule is checked first, then the lone two-form ring, which is passed as a
    // one-element span, then the general initial rings.
    if (const auto heh = InitialHehStep(letter)) return *heh;
    if (NextInRing(kInitialHehTwoForms, letter.state.key)) return RingStep({&kInitialHehTwoForms, 1}, letter);
    return RingStep(kInitialRings, letter);
}

ShapeStep StepMedialPen01(const KeyLetter& letter, const KeyLetter* previous) {
    if (const auto kaj = KajStep(letter, previous)) return *kaj;
    if (const auto heh = MedialHehStep(letter, previous)) return *heh;
    ShapeStep step = RingStep(kMedialRings, letter);
    const int key = letter.state.key;
    // The range test uses the key before stepping, and needs a previous letter to move.
    if (key >= kStretchedSeenFirst && key <= kStretchedSeenLast && previous)
        step.previous = FollowStretchedSeen(previous->state, key - kStretchedSeenFirst);
    return step;
}

}  // namespace variants
