#pragma once
// The pen-01 key tables of medial letters: one per class of the medial letter,
// a row per situation of the next letter, a column per case of the previous
// letter.

#include <array>
#include <cstdint>

#include "shaper/char_class.h"
#include "shaper/glyph_choice.h"

namespace shaper {

// The next letter's situation; where a class is followed by medial or final,
// that is the next letter's position.
enum class MedialRow : uint8_t {
    Alef,
    Dal,
    Reh,
    BehFinal,
    NoonFinal,
    YehFinal,
    ToothMedialTestedKey,  // beh, noon or yeh, medial, with key 420, 453 or 454
    ToothMedialOtherKey,
    Jeem,
    SeenMedial,
    SeenFinal,
    SadOrTah,
    AinWawFehQafFinal,  // ain; waw; feh or qaf final
    FehQafMedial,
    KafGafMedialThenAlefKafGafLam,  // by the letter after next
    KafGafMedialThenOther,
    KafGafFinal,
    LamMedial,
    LamFinal,
    MeemMedial,
    MeemFinal,
    HehMedial,
    HehFinal,
};
inline constexpr int kMedialRows = 23;

// How a table's columns read the previous letter.
enum class MedialColumns : uint8_t {
    Single,             // one column
    TahOrOther,         // previous tah | other previous
    SeenOrTahOrOther,   // previous seen or tah | other previous
    KafGafOrBeOrOther,  // previous kaf or gaf | previous be | other previous
};

// What a cell does besides setting its key and flags.
enum class MedialRule : uint8_t {
    None,
    FinalBeh,          // the final-beh rule gives the key
    ClearNextS,        // clears the next letter's S
    ClearNextAS,       // clears the next letter's A and S
    ClearNextA,        // clears the next letter's A
    LamAlefAfterLam,   // after a lam: `ruleKey`
    AllahAfterLam,     // after a lam the Allah rule may apply
};

struct MedialCell {
    int key = kNoGlyph;
    uint8_t flags = 0;
    MedialRule rule = MedialRule::None;
    int ruleKey = kNoGlyph;
};

struct MedialTable {
    ClassSet letters;
    MedialColumns columns;
    std::array<std::array<MedialCell, 3>, kMedialRows> cells;
};

extern const std::array<MedialTable, 12> kMedialTables;

}  // namespace shaper
