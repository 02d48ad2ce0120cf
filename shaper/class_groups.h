#pragma once
// Groups of classes that the glyph-choice rules test.

#include "shaper/char_class.h"

namespace shaper {

// A beh, noon, yeh or meem: the "be" case of a piece's first letter.
inline constexpr ClassSet kBeClasses =
    Bit(CharClass::Beh) | Bit(CharClass::Noon) | Bit(CharClass::Yeh) | Bit(CharClass::Meem);
inline constexpr ClassSet kToothClasses = Bit(CharClass::Beh) | Bit(CharClass::Noon) | Bit(CharClass::Yeh);
inline constexpr ClassSet kSeenOrTah = Bit(CharClass::Seen) | Bit(CharClass::Tah);
inline constexpr ClassSet kKafOrGaf = Bit(CharClass::Kaf) | Bit(CharClass::Gaf);
inline constexpr ClassSet kAlefKafGafLam =
    Bit(CharClass::Alef) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam);

}  // namespace shaper
