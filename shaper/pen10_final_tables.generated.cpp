// Converted mechanically from the pen-10 glyph rules of the pens' design tables
// by a converter kept outside this project. Do not edit by hand.
//
// The design tables have 18 isolated-letter rows, 23 rows of the line break,
// digits and punctuation and 20 final-letter rows; here a row holds one class
// or one character, so kaf and gaf take a row each (19 and 21 rows) and the
// characters 45.
// Checked by tests/shaper/pen10_tables_test.cpp and the cases of
// tests/shaper/data/pen10_final_forms.tests.

#include "shaper/pen10_final_tables.h"

namespace shaper {

// Isolated letters: class, key; all flagged A.
const std::array<Pen10ClassRow, 19> kPen10IsolatedRows = {{
    {CharClass::Alef, FinalCondition::Always, 3009, kFlagA},  // alef: 3009 aalef_01
    {CharClass::Beh, FinalCondition::Always, 3020, kFlagA},  // beh: 3020 abe_02
    {CharClass::Jeem, FinalCondition::Always, 3061, kFlagA},  // jeem: 3061 ahe_01
    {CharClass::Dal, FinalCondition::Always, 3030, kFlagA},  // dal: 3030 adal_02
    {CharClass::Reh, FinalCondition::Always, 3122, kFlagA},  // reh: 3122 are_02
    {CharClass::Seen, FinalCondition::Always, 3140, kFlagA},  // seen: 3140 asin_01
    {CharClass::Sad, FinalCondition::Always, 3130, kFlagA},  // sad: 3130 asad_01
    {CharClass::Tah, FinalCondition::Always, 3152, kFlagA},  // tah: 3152 ata_01
    {CharClass::Ain, FinalCondition::Always, 3001, kFlagA},  // ain: 3001 aain_02
    {CharClass::Feh, FinalCondition::Always, 3041, kFlagA},  // feh: 3041 afe_06
    {CharClass::Qaf, FinalCondition::Always, 3044, kFlagA},  // qaf: 3044 aghaf_01
    {CharClass::Kaf, FinalCondition::Always, 3072, kFlagA},  // kaf: 3072 akaf_05
    {CharClass::Gaf, FinalCondition::Always, 3072, kFlagA},  // gaf: 3072 akaf_05
    {CharClass::Lam, FinalCondition::Always, 3081, kFlagA},  // lam: 3081 alam_07
    {CharClass::Meem, FinalCondition::Always, 3085, kFlagA},  // meem: 3085 amim_01
    {CharClass::Noon, FinalCondition::Always, 3104, kFlagA},  // noon: 3104 anoon_03
    {CharClass::Waw, FinalCondition::Always, 3158, kFlagA},  // waw: 3158 awaw_01
    {CharClass::Heh, FinalCondition::Always, 3055, kFlagA},  // heh: 3055 ah_01
    {CharClass::Yeh, FinalCondition::Always, 3165, kFlagA},  // yeh: 3165 aya_01
}};

// Line break, digits and punctuation: character, key (no flag).
const std::array<SymbolRow, 45> kPen10SymbolRows = {{
    {0x000D, 4329},  // U+000D (line break): 4329 enter
    {0x0660, 4304},  // 0, U+0660, U+06F0 and ".": 4304 z_zero
    {0x06F0, 4304},  // 0, U+0660, U+06F0 and ".": 4304 z_zero
    {0x002E, 4304},  // 0, U+0660, U+06F0 and ".": 4304 z_zero
    {0x0030, 4304},  // 0, U+0660, U+06F0 and ".": 4304 z_zero
    {0x0661, 4276},  // 1, U+0661, U+06F1: 4276 z_one
    {0x06F1, 4276},  // 1, U+0661, U+06F1: 4276 z_one
    {0x0031, 4276},  // 1, U+0661, U+06F1: 4276 z_one
    {0x0662, 4302},  // 2, U+0662, U+06F2: 4302 z_two
    {0x06F2, 4302},  // 2, U+0662, U+06F2: 4302 z_two
    {0x0032, 4302},  // 2, U+0662, U+06F2: 4302 z_two
    {0x0663, 4301},  // 3, U+0663, U+06F3: 4301 z_three
    {0x06F3, 4301},  // 3, U+0663, U+06F3: 4301 z_three
    {0x0033, 4301},  // 3, U+0663, U+06F3: 4301 z_three
    {0x0664, 4270},  // 4, U+0664, U+06F4: 4270 z_four
    {0x06F4, 4270},  // 4, U+0664, U+06F4: 4270 z_four
    {0x0034, 4270},  // 4, U+0664, U+06F4: 4270 z_four
    {0x0665, 4269},  // 5, U+0665, U+06F5: 4269 z_five
    {0x06F5, 4269},  // 5, U+0665, U+06F5: 4269 z_five
    {0x0035, 4269},  // 5, U+0665, U+06F5: 4269 z_five
    {0x0666, 4300},  // 6, U+0666, U+06F6: 4300 z_six
    {0x06F6, 4300},  // 6, U+0666, U+06F6: 4300 z_six
    {0x0036, 4300},  // 6, U+0666, U+06F6: 4300 z_six
    {0x0667, 4299},  // 7, U+0667, U+06F7: 4299 z_seven
    {0x06F7, 4299},  // 7, U+0667, U+06F7: 4299 z_seven
    {0x0037, 4299},  // 7, U+0667, U+06F7: 4299 z_seven
    {0x0668, 4266},  // 8, U+0668, U+06F8: 4266 z_eight
    {0x06F8, 4266},  // 8, U+0668, U+06F8: 4266 z_eight
    {0x0038, 4266},  // 8, U+0668, U+06F8: 4266 z_eight
    {0x0669, 4275},  // 9, U+0669, U+06F9: 4275 z_nine
    {0x06F9, 4275},  // 9, U+0669, U+06F9: 4275 z_nine
    {0x0039, 4275},  // 9, U+0669, U+06F9: 4275 z_nine
    {0x002B, 4260},  // "+": 4260 z_add
    {0x003A, 4261},  // ":": 4261 z_colon
    {0x002D, 4262},  // "-": 4262 z_dash
    {0x003D, 4267},  // "=": 4267 z_equal
    {0x0021, 4268},  // "!": 4268 z_exclamation
    {0x0621, 4271},  // U+0621 (hamza): 4271 z_hamzeh
    {0x002A, 4274},  // "*": 4274 z_multiply
    {0x0029, 4277},  // ")": 4277 z_prentez_left
    {0x0028, 4278},  // "(": 4278 z_prentez_right
    {0x061F, 4279},  // U+061F (question mark): 4279 z_question
    {0x003B, 4298},  // ";": 4298 z_semicolon
    {0x060C, 4303},  // "," and U+060C: 4303 z_virgul
    {0x002C, 4303},  // "," and U+060C: 4303 z_virgul
}};

// Final letters: class, condition on the previous letter, key, flags.
const std::array<Pen10ClassRow, 21> kPen10FinalRows = {{
    {CharClass::Alef, FinalCondition::AfterLam, 3199, 0},  // alef (U+0627, U+0622) after a lam: 3199 ealef_la
    {CharClass::Alef, FinalCondition::Otherwise, 3191, kFlagA},  // alef (U+0627, U+0622) after any other letter: 3191 ealef_01
    {CharClass::Beh, FinalCondition::Always, 3200, kFlagA},  // beh: 3200 ebe_01
    {CharClass::Jeem, FinalCondition::Always, 3234, kFlagA},  // jeem: 3234 ehe_01
    {CharClass::Dal, FinalCondition::Always, 3208, kFlagA},  // dal: 3208 edal_02
    {CharClass::Reh, FinalCondition::Always, 3289, kFlagA},  // reh: 3289 ere_01
    {CharClass::Seen, FinalCondition::Always, 3306, kFlagA},  // seen: 3306 esin_01
    {CharClass::Sad, FinalCondition::Always, 3296, kFlagA},  // sad: 3296 esad_01
    {CharClass::Tah, FinalCondition::Always, 3320, kFlagA},  // tah: 3320 eta_01
    {CharClass::Ain, FinalCondition::Always, 3184, kFlagA},  // ain: 3184 eain_01
    {CharClass::Feh, FinalCondition::Always, 3214, kFlagA},  // feh: 3214 efe_04
    {CharClass::Qaf, FinalCondition::Always, 3216, kFlagA},  // qaf: 3216 eghaf_01
    {CharClass::Kaf, FinalCondition::Always, 3244, kFlagA},  // kaf and gaf: 3244 ekaf_04
    {CharClass::Gaf, FinalCondition::Always, 3244, kFlagA},  // kaf and gaf: 3244 ekaf_04
    {CharClass::Lam, FinalCondition::Always, 3248, kFlagA},  // lam: 3248 elam_02
    {CharClass::Meem, FinalCondition::Always, 3257, kFlagA},  // meem: 3257 emim_01
    {CharClass::Noon, FinalCondition::Always, 3270, kFlagA},  // noon: 3270 enoon_01
    {CharClass::Waw, FinalCondition::Always, 3325, kFlagA},  // waw (U+0648, U+0624): 3325 ewaw_01
    {CharClass::Heh, FinalCondition::AfterFirstKafOrGaf, 3231, kFlagA},  // heh (U+0647, U+0629) after a kaf or gaf that is the piece's first letter: 3231 eh_keh_01
    {CharClass::Heh, FinalCondition::Otherwise, 3226, kFlagA},  // heh after any other letter (also after a medial kaf or gaf): 3226 eh_01
    {CharClass::Yeh, FinalCondition::Always, 3330, kFlagA},  // yeh: 3330 eya_02
}};

}  // namespace shaper
