// Converted mechanically from the pen-01 glyph rules of the pens' design tables
// by a converter kept outside this project. Do not edit by hand.
//
// 19 isolated-letter rows, 45 rows of the line break, digits and punctuation,
// and 43 final-letter rows. No test counts them; the shaping cases of
// tests/shaper/data/final_forms.tests and words.tests (run by
// tests/shaper/shaping_data_test.cpp) check the key and flags each class,
// symbol and previous-letter group gets.

#include "shaper/pen01_final_tables.h"

namespace shaper {

// Isolated letters: class, key, key while the lone-dal mark is set (-1: same),
// sets the lone-dal mark, flags.
const std::array<IsolatedRow, 19> kIsolatedRows = {{
    {CharClass::Alef, 5, -1, false, kFlagA},  // alef: 5 aalef1 (A)
    {CharClass::Beh, 10, -1, false, kFlagA},  // beh: 10 abe_1 (A)
    {CharClass::Jeem, 51, -1, false, kFlagA},  // jeem: 51 ahe_1 (A)
    {CharClass::Dal, 20, -1, true, kFlagA},  // dal: 20 adal_1 (A)
    {CharClass::Reh, 73, 81, false, kFlagA},  // reh: 81 are_dar_1 73 are_1 (A)
    {CharClass::Seen, 90, -1, false, kFlagA},  // seen: 90 asin_1 (A)
    {CharClass::Sad, 86, -1, false, kFlagA},  // sad: 86 asad_1 (A)
    {CharClass::Tah, 94, -1, false, kFlagA},  // tah: 94 ata_1 (A)
    {CharClass::Ain, 1, -1, false, kFlagA},  // ain: 1 aain_1 (A)
    {CharClass::Feh, 30, -1, false, kFlagA},  // feh: 30 afe_1 (A)
    {CharClass::Qaf, 44, -1, false, kFlagA},  // qaf: 44 aghaf_1 (A)
    {CharClass::Kaf, 55, -1, false, kFlagA},  // kaf: 55 akaf_1 (A)
    {CharClass::Gaf, 39, -1, false, kFlagA},  // gaf: 39 agaf_1 (A)
    {CharClass::Lam, 60, -1, false, kFlagA},  // lam: 60 alam_1 (A)
    {CharClass::Meem, 65, -1, false, kFlagA},  // meem: 65 amim_1 (A)
    {CharClass::Noon, 69, -1, false, kFlagA | kFlagN},  // noon: 69 anoon_1 (A+N)
    {CharClass::Waw, 97, -1, false, kFlagA},  // waw: 97 awaw_1 (A)
    {CharClass::Heh, 48, -1, false, kFlagA},  // heh: 48 ah_1 (A)
    {CharClass::Yeh, 103, -1, false, kFlagA},  // yeh: 103 aya_1 (A)
}};

// Line break, digits and punctuation: character, key (no flag).
const std::array<SymbolRow, 45> kSymbolRows = {{
    {0x000D, 5555},  // U+000D: 5555 line break
    {0x002E, 1732},  // "." and zero: U+0030, U+0660, U+06F0: 1732 z_zero
    {0x0030, 1732},  // "." and zero: U+0030, U+0660, U+06F0: 1732 z_zero
    {0x0660, 1732},  // "." and zero: U+0030, U+0660, U+06F0: 1732 z_zero
    {0x06F0, 1732},  // "." and zero: U+0030, U+0660, U+06F0: 1732 z_zero
    {0x0031, 1726},  // one: U+0031, U+0661, U+06F1: 1726 z_one
    {0x0661, 1726},  // one: U+0031, U+0661, U+06F1: 1726 z_one
    {0x06F1, 1726},  // one: U+0031, U+0661, U+06F1: 1726 z_one
    {0x0032, 1730},  // two: U+0032, U+0662, U+06F2: 1730 z_two
    {0x0662, 1730},  // two: U+0032, U+0662, U+06F2: 1730 z_two
    {0x06F2, 1730},  // two: U+0032, U+0662, U+06F2: 1730 z_two
    {0x0033, 1729},  // three: U+0033, U+0663, U+06F3: 1729 z_three
    {0x0663, 1729},  // three: U+0033, U+0663, U+06F3: 1729 z_three
    {0x06F3, 1729},  // three: U+0033, U+0663, U+06F3: 1729 z_three
    {0x0034, 1718},  // four: U+0034, U+0664, U+06F4: 1718 z_four
    {0x0664, 1718},  // four: U+0034, U+0664, U+06F4: 1718 z_four
    {0x06F4, 1718},  // four: U+0034, U+0664, U+06F4: 1718 z_four
    {0x0035, 1717},  // five: U+0035, U+0665, U+06F5: 1717 z_five
    {0x0665, 1717},  // five: U+0035, U+0665, U+06F5: 1717 z_five
    {0x06F5, 1717},  // five: U+0035, U+0665, U+06F5: 1717 z_five
    {0x0036, 1728},  // six: U+0036, U+0666, U+06F6: 1728 z_six
    {0x0666, 1728},  // six: U+0036, U+0666, U+06F6: 1728 z_six
    {0x06F6, 1728},  // six: U+0036, U+0666, U+06F6: 1728 z_six
    {0x0037, 1727},  // seven: U+0037, U+0667, U+06F7: 1727 z_seven
    {0x0667, 1727},  // seven: U+0037, U+0667, U+06F7: 1727 z_seven
    {0x06F7, 1727},  // seven: U+0037, U+0667, U+06F7: 1727 z_seven
    {0x0038, 1716},  // eight: U+0038, U+0668, U+06F8: 1716 z_eight
    {0x0668, 1716},  // eight: U+0038, U+0668, U+06F8: 1716 z_eight
    {0x06F8, 1716},  // eight: U+0038, U+0668, U+06F8: 1716 z_eight
    {0x0039, 1725},  // nine: U+0039, U+0669, U+06F9: 1725 z_nine
    {0x0669, 1725},  // nine: U+0039, U+0669, U+06F9: 1725 z_nine
    {0x06F9, 1725},  // nine: U+0039, U+0669, U+06F9: 1725 z_nine
    {0x002B, 1638},  // "+": 1638 symbol_add
    {0x003A, 1639},  // ":": 1639 symbol_colon
    {0x002D, 1640},  // "-": 1640 symbol_dash
    {0x003D, 1641},  // "=": 1641 symbol_equal
    {0x0021, 1642},  // "!": 1642 symbol_exclamation
    {0x0621, 1643},  // U+0621 (hamza): 1643 symbol_hamze
    {0x002A, 1644},  // "*": 1644 symbol_multiply
    {0x0029, 1645},  // ")": 1645 symbol_perantez_left
    {0x0028, 1646},  // "(": 1646 symbol_perantez_right
    {0x061F, 1647},  // U+061F (Arabic question mark): 1647 symbol_question
    {0x003B, 1648},  // ";": 1648 symbol_semicolon
    {0x002C, 1649},  // "," and U+060C (Arabic comma): 1649 symbol_virgul
    {0x060C, 1649},  // "," and U+060C (Arabic comma): 1649 symbol_virgul
}};

// Final letters, first matching row wins: class, previous letter's classes
// (kAnyClass: any), only in a two-letter piece, key, flags.
const std::array<FinalRow, 43> kFinalRows = {{
    {CharClass::Alef, Bit(CharClass::Kaf) | Bit(CharClass::Gaf), false, 127, kFlagA},  // alef after kaf or gaf: 127 ealef_ka_1
    {CharClass::Alef, Bit(CharClass::Lam), false, 131, 0},  // alef after lam: 131 ealef_la
    {CharClass::Alef, Bit(CharClass::Beh) | Bit(CharClass::Meem) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), true, 116, kFlagA},  // alef after beh, meem, noon or yeh, in a two-letter piece: 116 ealef_be_1
    {CharClass::Alef, kAnyClass, false, 122, kFlagA},  // alef after any other: 122 ealef_he_1
    {CharClass::Beh, Bit(CharClass::Tah), false, 145, kFlagA},  // beh after tah: 145 ebe_ta_1
    {CharClass::Beh, Bit(CharClass::Beh) | Bit(CharClass::Feh) | Bit(CharClass::Qaf) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), true, 132, kFlagA},  // beh after beh, feh, qaf, noon or yeh, in a two-letter piece: 132 ebe_febe_1
    {CharClass::Beh, kAnyClass, false, 136, kFlagA},  // beh after any other: 136 ebe_he_1
    {CharClass::Jeem, kAnyClass, false, 214, kFlagA},  // jeem after any: 214 ehe_1
    {CharClass::Dal, Bit(CharClass::Beh) | Bit(CharClass::Meem) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), true, 149, kFlagA},  // dal after beh, meem, noon or yeh, in a two-letter piece: 149 edal_be_1
    {CharClass::Dal, kAnyClass, false, 153, kFlagA},  // dal after any other: 153 edal_he_1
    {CharClass::Reh, Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam), false, 273, kFlagA},  // reh after kaf, gaf or lam: 273 ere_be_1
    {CharClass::Reh, Bit(CharClass::Beh) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), true, 273, kFlagA},  // reh after beh, noon or yeh, in a two-letter piece: 273 ere_be_1
    {CharClass::Reh, kAnyClass, false, 272, 0},  // reh after any other: 272 ere_ain
    {CharClass::Seen, kAnyClass, false, 287, 0},  // seen after any: 287 esin_he
    {CharClass::Sad, Bit(CharClass::Seen) | Bit(CharClass::Tah), false, 283, kFlagA},  // sad after seen or tah: 283 esad_tasin_1
    {CharClass::Sad, kAnyClass, false, 279, kFlagA},  // sad after any other: 279 esad_he_1
    {CharClass::Tah, Bit(CharClass::Seen) | Bit(CharClass::Tah), false, 295, kFlagA},  // tah after seen or tah: 295 eta_tasin_1
    {CharClass::Tah, kAnyClass, false, 292, kFlagA},  // tah after any other: 292 eta_he_1
    {CharClass::Ain, Bit(CharClass::Seen) | Bit(CharClass::Tah), false, 114, kFlagA},  // ain after seen or tah: 114 eain_tasin_1
    {CharClass::Ain, kAnyClass, false, 112, kFlagA},  // ain after any other: 112 eain_he_1
    {CharClass::Feh, Bit(CharClass::Seen) | Bit(CharClass::Tah), false, 167, kFlagA},  // feh after seen or tah: 167 efe_tasin_1
    {CharClass::Feh, kAnyClass, false, 158, kFlagA},  // feh after any other: 158 efe_he_1
    {CharClass::Qaf, Bit(CharClass::Seen) | Bit(CharClass::Tah), false, 204, kFlagA},  // qaf after seen or tah: 204 eghaf_tasin_1
    {CharClass::Qaf, kAnyClass, false, 195, kFlagA},  // qaf after any other: 195 eghaf_he_1
    {CharClass::Kaf, Bit(CharClass::Kaf) | Bit(CharClass::Gaf), false, 228, kFlagA},  // kaf after kaf or gaf: 228 ekaf_kaf_1
    {CharClass::Kaf, Bit(CharClass::Beh) | Bit(CharClass::Meem) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), true, 216, kFlagA},  // kaf after beh, meem, noon or yeh, in a two-letter piece: 216 ekaf_be_1
    {CharClass::Kaf, kAnyClass, false, 222, kFlagA},  // kaf after any other: 222 ekaf_he_1
    {CharClass::Gaf, Bit(CharClass::Kaf) | Bit(CharClass::Gaf), false, 189, kFlagA},  // gaf after kaf or gaf: 189 egaf_kaf_1
    {CharClass::Gaf, Bit(CharClass::Beh) | Bit(CharClass::Meem) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), true, 177, kFlagA},  // gaf after beh, meem, noon or yeh, in a two-letter piece: 177 egaf_be_1
    {CharClass::Gaf, kAnyClass, false, 183, kFlagA},  // gaf after any other: 183 egaf_he_1
    {CharClass::Lam, Bit(CharClass::Kaf) | Bit(CharClass::Gaf), false, 244, kFlagA},  // lam after kaf or gaf: 244 elam_kaf_1
    {CharClass::Lam, Bit(CharClass::Beh) | Bit(CharClass::Meem) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), true, 234, kFlagA},  // lam after beh, meem, noon or yeh, in a two-letter piece: 234 elam_be_1
    {CharClass::Lam, kAnyClass, false, 239, kFlagA},  // lam after any other: 239 elam_he_1
    {CharClass::Meem, kAnyClass, false, 254, kFlagA},  // meem after any: 254 emim_1
    {CharClass::Noon, kAnyClass, false, 262, kFlagA | kFlagN},  // noon after any: 262 enoon_1
    {CharClass::Waw, Bit(CharClass::Seen) | Bit(CharClass::Tah), false, 304, kFlagA},  // waw after seen or tah: 304 ewaw_tasin_1
    {CharClass::Waw, kAnyClass, false, 298, kFlagA},  // waw after any other: 298 ewaw_he_1
    {CharClass::Heh, Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam), false, 210, 0},  // heh after kaf, gaf or lam: 210 eh_be_1
    {CharClass::Heh, Bit(CharClass::Beh) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), true, 210, 0},  // heh after beh, noon or yeh, in a two-letter piece: 210 eh_be_1
    {CharClass::Heh, kAnyClass, false, 211, 0},  // heh after any other: 211 eh_he_1
    {CharClass::Yeh, Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam), false, 310, kFlagA},  // yeh after kaf, gaf or lam: 310 eya_be_1
    {CharClass::Yeh, Bit(CharClass::Beh) | Bit(CharClass::Feh) | Bit(CharClass::Qaf) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), true, 310, kFlagA},  // yeh after beh, feh, qaf, noon or yeh, in a two-letter piece: 310 eya_be_1
    {CharClass::Yeh, kAnyClass, false, 313, kFlagA},  // yeh after any other: 313 eya_he_1
}};

}  // namespace shaper
