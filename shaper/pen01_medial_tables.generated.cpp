// Converted mechanically from the pen-01 glyph rules of the pens' design tables
// by a converter kept outside this project. Do not edit by hand.
//
// 12 tables of 23 rows by 3 columns. Checked by tests/shaper/glyph_tables_test.cpp
// (every joining class in exactly one table, 8 rule cells), by
// tests/shaper/choice_sweep_test.cpp (a key exactly where a table holds one)
// and by the cases of tests/shaper/data/joined_forms.tests and words.tests.

#include "shaper/pen01_medial_tables.h"

namespace shaper {

// One table per medial class; rows by the next letter's situation (MedialRow),
// columns by the previous letter (the table's column kind); cells
// {key, flags, rule, key of the rule}.
const std::array<MedialTable, 12> kMedialTables = {{
    // Medial beh, noon and yeh (one table for the three classes).
    {Bit(CharClass::Beh) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), MedialColumns::TahOrOther,
     {{
         // alef: 407 mbe_alef_ta A+S | 403 mbe_alef_he_1 A+S
         {{{407, kFlagA | kFlagS, MedialRule::None, -1}, {403, kFlagA | kFlagS, MedialRule::None, -1}}},
         // dal: 407 mbe_alef_ta S | 403 mbe_alef_he_1 A+S
         {{{407, kFlagS, MedialRule::None, -1}, {403, kFlagA | kFlagS, MedialRule::None, -1}}},
         // reh: 422 mbe_ere_ta S | 421 mbe_ere_he S
         {{{422, kFlagS, MedialRule::None, -1}, {421, kFlagS, MedialRule::None, -1}}},
         // beh, final: final-beh rule | final-beh rule
         {{{-1, 0, MedialRule::FinalBeh, -1}, {-1, 0, MedialRule::FinalBeh, -1}}},
         // noon, final: 420 mbe_enoon | 420 mbe_enoon
         {{{420, 0, MedialRule::None, -1}, {420, 0, MedialRule::None, -1}}},
         // yeh, final: 427 mbe_eya_ta | 423 mbe_eya_he_1 A
         {{{427, 0, MedialRule::None, -1}, {423, kFlagA, MedialRule::None, -1}}},
         // beh, noon or yeh, medial, key 420, 453 or 454: 416 mbe_elam_ta A | 412 mbe_elam_he_1 A
         {{{416, kFlagA, MedialRule::None, -1}, {412, kFlagA, MedialRule::None, -1}}},
         // beh, noon or yeh, medial, other key: 453 mbe_shakhes S | 453 mbe_shakhes S
         {{{453, kFlagS, MedialRule::None, -1}, {453, kFlagS, MedialRule::None, -1}}},
         // jeem: 429 mbe_he_ta | 428 mbe_he_he_1
         {{{429, 0, MedialRule::None, -1}, {428, 0, MedialRule::None, -1}}},
         // seen, medial: 453 mbe_shakhes (clears the next letter's S) | 453 mbe_shakhes (clears the next letter's S)
         {{{453, 0, MedialRule::ClearNextS, -1}, {453, 0, MedialRule::ClearNextS, -1}}},
         // seen, final: 453 mbe_shakhes S | 453 mbe_shakhes S
         {{{453, kFlagS, MedialRule::None, -1}, {453, kFlagS, MedialRule::None, -1}}},
         // sad or tah: 452 mbe_sad_ta | 449 mbe_sad_he_1 A
         {{{452, 0, MedialRule::None, -1}, {449, kFlagA, MedialRule::None, -1}}},
         // ain; waw; feh or qaf, final: 402 mbe_ain_ta | 399 mbe_ain_he_1 A
         {{{402, 0, MedialRule::None, -1}, {399, kFlagA, MedialRule::None, -1}}},
         // feh or qaf, medial: 402 mbe_ain_ta | 399 mbe_ain_he_1 A
         {{{402, 0, MedialRule::None, -1}, {399, kFlagA, MedialRule::None, -1}}},
         // kaf or gaf, medial, then alef, kaf, gaf or lam: 402 mbe_ain_ta S | 442 mbe_mbe_he_1 A+S
         {{{402, kFlagS, MedialRule::None, -1}, {442, kFlagA | kFlagS, MedialRule::None, -1}}},
         // kaf or gaf, medial, then another letter: 407 mbe_alef_ta S | 403 mbe_alef_he_1 A+S
         {{{407, kFlagS, MedialRule::None, -1}, {403, kFlagA | kFlagS, MedialRule::None, -1}}},
         // kaf or gaf, final: 407 mbe_alef_ta | 403 mbe_alef_he_1 A
         {{{407, 0, MedialRule::None, -1}, {403, kFlagA, MedialRule::None, -1}}},
         // lam, medial: 407 mbe_alef_ta S | 403 mbe_alef_he_1 A+S
         {{{407, kFlagS, MedialRule::None, -1}, {403, kFlagA | kFlagS, MedialRule::None, -1}}},
         // lam, final: 416 mbe_elam_ta S | 412 mbe_elam_he_1 A+S
         {{{416, kFlagS, MedialRule::None, -1}, {412, kFlagA | kFlagS, MedialRule::None, -1}}},
         // meem, medial: 448 mbe_mmim_ta S | 447 mbe_mmim_he S
         {{{448, kFlagS, MedialRule::None, -1}, {447, kFlagS, MedialRule::None, -1}}},
         // meem, final: 419 mbe_emim_ta S | 417 mbe_emim_he_1 A+S
         {{{419, kFlagS, MedialRule::None, -1}, {417, kFlagA | kFlagS, MedialRule::None, -1}}},
         // heh, medial: 446 mbe_mh_ta | 445 mbe_mh_he
         {{{446, 0, MedialRule::None, -1}, {445, 0, MedialRule::None, -1}}},
         // heh, final: 411 mbe_eh_ta S | 408 mbe_eh_he_1 A+S
         {{{411, kFlagS, MedialRule::None, -1}, {408, kFlagA | kFlagS, MedialRule::None, -1}}},
     }}},
    // Medial jeem.
    {Bit(CharClass::Jeem), MedialColumns::Single,
     {{
         // alef: 720 mhe_alef S
         {{{720, kFlagS, MedialRule::None, -1}}},
         // dal: 720 mhe_alef A
         {{{720, kFlagA, MedialRule::None, -1}}},
         // reh: 725 mhe_ere S
         {{{725, kFlagS, MedialRule::None, -1}}},
         // beh, final: 734 mhe_mbe
         {{{734, 0, MedialRule::None, -1}}},
         // noon, final: 724 mhe_enoon
         {{{724, 0, MedialRule::None, -1}}},
         // yeh, final: 726 mhe_eya
         {{{726, 0, MedialRule::None, -1}}},
         // beh, noon or yeh, medial, key 420, 453 or 454: 722 mhe_elam S
         {{{722, kFlagS, MedialRule::None, -1}}},
         // beh, noon or yeh, medial, other key: 734 mhe_mbe S
         {{{734, kFlagS, MedialRule::None, -1}}},
         // jeem: 727 mhe_he
         {{{727, 0, MedialRule::None, -1}}},
         // seen, medial: 734 mhe_mbe
         {{{734, 0, MedialRule::None, -1}}},
         // seen, final: 734 mhe_mbe S
         {{{734, kFlagS, MedialRule::None, -1}}},
         // sad or tah: 737 mhe_sad
         {{{737, 0, MedialRule::None, -1}}},
         // ain; waw; feh or qaf, final: 719 mhe_ain
         {{{719, 0, MedialRule::None, -1}}},
         // feh or qaf, medial: 719 mhe_ain S
         {{{719, kFlagS, MedialRule::None, -1}}},
         // kaf or gaf, medial, then alef, kaf, gaf or lam: 734 mhe_mbe S
         {{{734, kFlagS, MedialRule::None, -1}}},
         // kaf or gaf, medial, then another letter: 720 mhe_alef A+S
         {{{720, kFlagA | kFlagS, MedialRule::None, -1}}},
         // kaf or gaf, final: 720 mhe_alef
         {{{720, 0, MedialRule::None, -1}}},
         // lam, medial: 720 mhe_alef S
         {{{720, kFlagS, MedialRule::None, -1}}},
         // lam, final: 722 mhe_elam S
         {{{722, kFlagS, MedialRule::None, -1}}},
         // meem, medial: 736 mhe_mmim S
         {{{736, kFlagS, MedialRule::None, -1}}},
         // meem, final: 723 mhe_emim S
         {{{723, kFlagS, MedialRule::None, -1}}},
         // heh, medial: 735 mhe_mh
         {{{735, 0, MedialRule::None, -1}}},
         // heh, final: 721 mhe_eh S
         {{{721, kFlagS, MedialRule::None, -1}}},
     }}},
    // Medial seen.
    {Bit(CharClass::Seen), MedialColumns::Single,
     {{
         // alef: 1019 msin_alef_1 A+S
         {{{1019, kFlagA | kFlagS, MedialRule::None, -1}}},
         // dal: 1019 msin_alef_1 A+S
         {{{1019, kFlagA | kFlagS, MedialRule::None, -1}}},
         // reh: 1031 msin_ere S
         {{{1031, kFlagS, MedialRule::None, -1}}},
         // beh, final: 1022 msin_ebe
         {{{1022, 0, MedialRule::None, -1}}},
         // noon, final: 1030 msin_enoon S
         {{{1030, kFlagS, MedialRule::None, -1}}},
         // yeh, final: 1032 msin_eya_1 A
         {{{1032, kFlagA, MedialRule::None, -1}}},
         // beh, noon or yeh, medial, key 420, 453 or 454: 1024 msin_elam_1 A+S
         {{{1024, kFlagA | kFlagS, MedialRule::None, -1}}},
         // beh, noon or yeh, medial, other key: 1017 msin_ain_1 A+S
         {{{1017, kFlagA | kFlagS, MedialRule::None, -1}}},
         // jeem: 1034 msin_he
         {{{1034, 0, MedialRule::None, -1}}},
         // seen, medial: 1040 msin_sin_shakhes_1 (clears the next letter's A and S)
         {{{1040, 0, MedialRule::ClearNextAS, -1}}},
         // seen, final: 1040 msin_sin_shakhes_1 (clears the next letter's A)
         {{{1040, 0, MedialRule::ClearNextA, -1}}},
         // sad or tah: 1038 msin_sad_1 A
         {{{1038, kFlagA, MedialRule::None, -1}}},
         // ain; waw; feh or qaf, final: 1017 msin_ain_1 A
         {{{1017, kFlagA, MedialRule::None, -1}}},
         // feh or qaf, medial: 1017 msin_ain_1 A+S
         {{{1017, kFlagA | kFlagS, MedialRule::None, -1}}},
         // kaf or gaf, medial, then alef, kaf, gaf or lam: 1017 msin_ain_1 S
         {{{1017, kFlagS, MedialRule::None, -1}}},
         // kaf or gaf, medial, then another letter: 1019 msin_alef_1 A+S
         {{{1019, kFlagA | kFlagS, MedialRule::None, -1}}},
         // kaf or gaf, final: 1019 msin_alef_1 A
         {{{1019, kFlagA, MedialRule::None, -1}}},
         // lam, medial: 1019 msin_alef_1 A+S
         {{{1019, kFlagA | kFlagS, MedialRule::None, -1}}},
         // lam, final: 1024 msin_elam_1 A+S
         {{{1024, kFlagA | kFlagS, MedialRule::None, -1}}},
         // meem, medial: 1037 msin_mmim S
         {{{1037, kFlagS, MedialRule::None, -1}}},
         // meem, final: 1027 msin_emim_1 A+S
         {{{1027, kFlagA | kFlagS, MedialRule::None, -1}}},
         // heh, medial: 1035 msin_mh
         {{{1035, 0, MedialRule::None, -1}}},
         // heh, final: 1023 msin_eh S
         {{{1023, kFlagS, MedialRule::None, -1}}},
     }}},
    // Medial meem.
    {Bit(CharClass::Meem), MedialColumns::Single,
     {{
         // alef: 922 mmim_alef_1 A+S
         {{{922, kFlagA | kFlagS, MedialRule::None, -1}}},
         // dal: 922 mmim_alef_1 A+S
         {{{922, kFlagA | kFlagS, MedialRule::None, -1}}},
         // reh: 931 mmim_ere S
         {{{931, kFlagS, MedialRule::None, -1}}},
         // beh, final: 940 mmim_mbe A
         {{{940, kFlagA, MedialRule::None, -1}}},
         // noon, final: 930 mmim_enoon
         {{{930, 0, MedialRule::None, -1}}},
         // yeh, final: 932 mmim_eya
         {{{932, 0, MedialRule::None, -1}}},
         // beh, noon or yeh, medial, key 420, 453 or 454: 926 mmim_elam_1 A+S
         {{{926, kFlagA | kFlagS, MedialRule::None, -1}}},
         // beh, noon or yeh, medial, other key: 940 mmim_mbe A
         {{{940, kFlagA, MedialRule::None, -1}}},
         // jeem: 933 mmim_he
         {{{933, 0, MedialRule::None, -1}}},
         // seen, medial: 940 mmim_mbe
         {{{940, 0, MedialRule::None, -1}}},
         // seen, final: 940 mmim_mbe S
         {{{940, kFlagS, MedialRule::None, -1}}},
         // sad or tah: 943 mmim_sad
         {{{943, 0, MedialRule::None, -1}}},
         // ain; waw; feh or qaf, final: 921 mmim_ain
         {{{921, 0, MedialRule::None, -1}}},
         // feh or qaf, medial: 921 mmim_ain S
         {{{921, kFlagS, MedialRule::None, -1}}},
         // kaf or gaf, medial, then alef, kaf, gaf or lam: 940 mmim_mbe S
         {{{940, kFlagS, MedialRule::None, -1}}},
         // kaf or gaf, medial, then another letter: 922 mmim_alef_1 A+S
         {{{922, kFlagA | kFlagS, MedialRule::None, -1}}},
         // kaf or gaf, final: 922 mmim_alef_1
         {{{922, 0, MedialRule::None, -1}}},
         // lam, medial: 922 mmim_alef_1 A+S
         {{{922, kFlagA | kFlagS, MedialRule::None, -1}}},
         // lam, final: 926 mmim_elam_1 A+S
         {{{926, kFlagA | kFlagS, MedialRule::None, -1}}},
         // meem, medial: 942 mmim_mmim A+S
         {{{942, kFlagA | kFlagS, MedialRule::None, -1}}},
         // meem, final: 929 mmim_emim A+S
         {{{929, kFlagA | kFlagS, MedialRule::None, -1}}},
         // heh, medial: 941 mmim_mh
         {{{941, 0, MedialRule::None, -1}}},
         // heh, final: 925 mmim_eh S
         {{{925, kFlagS, MedialRule::None, -1}}},
     }}},
    // Medial heh (U+0647 and U+0629).
    {Bit(CharClass::Heh), MedialColumns::Single,
     {{
         // alef: 642 mh1_alef A+S
         {{{642, kFlagA | kFlagS, MedialRule::None, -1}}},
         // dal: 642 mh1_alef A+S
         {{{642, kFlagA | kFlagS, MedialRule::None, -1}}},
         // reh: 647 mh1_ere A+S
         {{{647, kFlagA | kFlagS, MedialRule::None, -1}}},
         // beh, final: 656 mh1_mbe A
         {{{656, kFlagA, MedialRule::None, -1}}},
         // noon, final: 646 mh1_enoon A
         {{{646, kFlagA, MedialRule::None, -1}}},
         // yeh, final: 648 mh1_eya A
         {{{648, kFlagA, MedialRule::None, -1}}},
         // beh, noon or yeh, medial, key 420, 453 or 454: 644 mh1_elam A+S
         {{{644, kFlagA | kFlagS, MedialRule::None, -1}}},
         // beh, noon or yeh, medial, other key: 656 mh1_mbe A
         {{{656, kFlagA, MedialRule::None, -1}}},
         // jeem: 649 mh1_he A
         {{{649, kFlagA, MedialRule::None, -1}}},
         // seen, medial: 656 mh1_mbe A
         {{{656, kFlagA, MedialRule::None, -1}}},
         // seen, final: 656 mh1_mbe A+S
         {{{656, kFlagA | kFlagS, MedialRule::None, -1}}},
         // sad or tah: 659 mh1_sad A
         {{{659, kFlagA, MedialRule::None, -1}}},
         // ain; waw; feh or qaf, final: 641 mh1_ain A
         {{{641, kFlagA, MedialRule::None, -1}}},
         // feh or qaf, medial: 641 mh1_ain A+S
         {{{641, kFlagA | kFlagS, MedialRule::None, -1}}},
         // kaf or gaf, medial, then alef, kaf, gaf or lam: 656 mh1_mbe A+S
         {{{656, kFlagA | kFlagS, MedialRule::None, -1}}},
         // kaf or gaf, medial, then another letter: 642 mh1_alef A+S
         {{{642, kFlagA | kFlagS, MedialRule::None, -1}}},
         // kaf or gaf, final: 642 mh1_alef A
         {{{642, kFlagA, MedialRule::None, -1}}},
         // lam, medial: 642 mh1_alef A+S
         {{{642, kFlagA | kFlagS, MedialRule::None, -1}}},
         // lam, final: 644 mh1_elam A+S
         {{{644, kFlagA | kFlagS, MedialRule::None, -1}}},
         // meem, medial: 658 mh1_mmim A+S
         {{{658, kFlagA | kFlagS, MedialRule::None, -1}}},
         // meem, final: 645 mh1_emim A+S
         {{{645, kFlagA | kFlagS, MedialRule::None, -1}}},
         // heh, medial: 657 mh1_mh A
         {{{657, kFlagA, MedialRule::None, -1}}},
         // heh, final: 643 mh1_eh A+S
         {{{643, kFlagA | kFlagS, MedialRule::None, -1}}},
     }}},
    // Medial sad.
    {Bit(CharClass::Sad), MedialColumns::SeenOrTahOrOther,
     {{
         // alef: 968 msad_alef_tasin A+S | 967 msad_alef_he A+S
         {{{968, kFlagA | kFlagS, MedialRule::None, -1}, {967, kFlagA | kFlagS, MedialRule::None, -1}}},
         // dal: 968 msad_alef_tasin S | 967 msad_alef_he S
         {{{968, kFlagS, MedialRule::None, -1}, {967, kFlagS, MedialRule::None, -1}}},
         // reh: 978 msad_ere_tasin S | 977 msad_ere_he S
         {{{978, kFlagS, MedialRule::None, -1}, {977, kFlagS, MedialRule::None, -1}}},
         // beh, final: 996 msad_mbe_tasin | 995 msad_mbe_he
         {{{996, 0, MedialRule::None, -1}, {995, 0, MedialRule::None, -1}}},
         // noon, final: 976 msad_enoon_tasin | 975 msad_enoon_he
         {{{976, 0, MedialRule::None, -1}, {975, 0, MedialRule::None, -1}}},
         // yeh, final: 980 msad_eya_tasin | 979 msad_eya_he
         {{{980, 0, MedialRule::None, -1}, {979, 0, MedialRule::None, -1}}},
         // beh, noon or yeh, medial, key 420, 453 or 454: 972 msad_elam_tasin | 971 msad_elam_he
         {{{972, 0, MedialRule::None, -1}, {971, 0, MedialRule::None, -1}}},
         // beh, noon or yeh, medial, other key: 996 msad_mbe_tasin | 995 msad_mbe_he
         {{{996, 0, MedialRule::None, -1}, {995, 0, MedialRule::None, -1}}},
         // jeem: 982 msad_he_tasin | 981 msad_he_he
         {{{982, 0, MedialRule::None, -1}, {981, 0, MedialRule::None, -1}}},
         // seen, medial: 996 msad_mbe_tasin | 995 msad_mbe_he
         {{{996, 0, MedialRule::None, -1}, {995, 0, MedialRule::None, -1}}},
         // seen, final: 996 msad_mbe_tasin S | 995 msad_mbe_he S
         {{{996, kFlagS, MedialRule::None, -1}, {995, kFlagS, MedialRule::None, -1}}},
         // sad or tah: 1002 msad_sad_tasin | 1001 msad_sad_he
         {{{1002, 0, MedialRule::None, -1}, {1001, 0, MedialRule::None, -1}}},
         // ain; waw; feh or qaf, final: 966 msad_ain_tasin | 965 msad_ain_he
         {{{966, 0, MedialRule::None, -1}, {965, 0, MedialRule::None, -1}}},
         // feh or qaf, medial: 966 msad_ain_tasin S | 965 msad_ain_he S
         {{{966, kFlagS, MedialRule::None, -1}, {965, kFlagS, MedialRule::None, -1}}},
         // kaf or gaf, medial, then alef, kaf, gaf or lam: 996 msad_mbe_tasin S | 995 msad_mbe_he S
         {{{996, kFlagS, MedialRule::None, -1}, {995, kFlagS, MedialRule::None, -1}}},
         // kaf or gaf, medial, then another letter: 968 msad_alef_tasin A+S | 967 msad_alef_he A+S
         {{{968, kFlagA | kFlagS, MedialRule::None, -1}, {967, kFlagA | kFlagS, MedialRule::None, -1}}},
         // kaf or gaf, final: 968 msad_alef_tasin | 967 msad_alef_he
         {{{968, 0, MedialRule::None, -1}, {967, 0, MedialRule::None, -1}}},
         // lam, medial: 968 msad_alef_tasin S | 967 msad_alef_he S
         {{{968, kFlagS, MedialRule::None, -1}, {967, kFlagS, MedialRule::None, -1}}},
         // lam, final: 972 msad_elam_tasin S | 971 msad_elam_he S
         {{{972, kFlagS, MedialRule::None, -1}, {971, kFlagS, MedialRule::None, -1}}},
         // meem, medial: 1000 msad_mmim_tasin S | 999 msad_mmim_he S
         {{{1000, kFlagS, MedialRule::None, -1}, {999, kFlagS, MedialRule::None, -1}}},
         // meem, final: 974 msad_emim_tasin S | 973 msad_emim_he S
         {{{974, kFlagS, MedialRule::None, -1}, {973, kFlagS, MedialRule::None, -1}}},
         // heh, medial: 998 msad_mh_tasin | 997 msad_mh_he
         {{{998, 0, MedialRule::None, -1}, {997, 0, MedialRule::None, -1}}},
         // heh, final: 970 msad_eh_tasin S | 969 msad_eh_he S
         {{{970, kFlagS, MedialRule::None, -1}, {969, kFlagS, MedialRule::None, -1}}},
     }}},
    // Medial tah.
    {Bit(CharClass::Tah), MedialColumns::SeenOrTahOrOther,
     {{
         // alef: 1056 mta_alef_tasin_1 A+S | 1054 mta_alef_he_1 A+S
         {{{1056, kFlagA | kFlagS, MedialRule::None, -1}, {1054, kFlagA | kFlagS, MedialRule::None, -1}}},
         // dal: 1056 mta_alef_tasin_1 A+S | 1054 mta_alef_he_1 A+S
         {{{1056, kFlagA | kFlagS, MedialRule::None, -1}, {1054, kFlagA | kFlagS, MedialRule::None, -1}}},
         // reh: 1074 mta_ere_tasin_1 A+S | 1072 mta_ere_he_1 A+S
         {{{1074, kFlagA | kFlagS, MedialRule::None, -1}, {1072, kFlagA | kFlagS, MedialRule::None, -1}}},
         // beh, final: 1064 mta_elam_tasin_1 A+S | 1062 mta_elam_he_1 A+S
         {{{1064, kFlagA | kFlagS, MedialRule::None, -1}, {1062, kFlagA | kFlagS, MedialRule::None, -1}}},
         // noon, final: 1070 mta_enoon_tasin_1 A | 1068 mta_enoon_he_1 A
         {{{1070, kFlagA, MedialRule::None, -1}, {1068, kFlagA, MedialRule::None, -1}}},
         // yeh, final: 1077 mta_eya_tasin | 1076 mta_eya_he
         {{{1077, 0, MedialRule::None, -1}, {1076, 0, MedialRule::None, -1}}},
         // beh, noon or yeh, medial, key 420, 453 or 454: 1064 mta_elam_tasin_1 A+S | 1062 mta_elam_he_1 A+S
         {{{1064, kFlagA | kFlagS, MedialRule::None, -1}, {1062, kFlagA | kFlagS, MedialRule::None, -1}}},
         // beh, noon or yeh, medial, other key: 1064 mta_elam_tasin_1 A+S | 1062 mta_elam_he_1 A+S
         {{{1064, kFlagA | kFlagS, MedialRule::None, -1}, {1062, kFlagA | kFlagS, MedialRule::None, -1}}},
         // jeem: 1080 mta_he_tasin_1 A | 1078 mta_he_he_1 A
         {{{1080, kFlagA, MedialRule::None, -1}, {1078, kFlagA, MedialRule::None, -1}}},
         // seen, medial: 1096 mta_mbe_tasin_1 A | 1094 mta_mbe_he_1 A
         {{{1096, kFlagA, MedialRule::None, -1}, {1094, kFlagA, MedialRule::None, -1}}},
         // seen, final: 1096 mta_mbe_tasin_1 A+S | 1094 mta_mbe_he_1 A+S
         {{{1096, kFlagA | kFlagS, MedialRule::None, -1}, {1094, kFlagA | kFlagS, MedialRule::None, -1}}},
         // sad or tah: 1106 mta_sad_tasin_1 A | 1102 mta_sad_he_1 A
         {{{1106, kFlagA, MedialRule::None, -1}, {1102, kFlagA, MedialRule::None, -1}}},
         // ain; waw; feh or qaf, final: 1052 mta_ain_tasin_1 A | 1050 mta_ain_he_1 A
         {{{1052, kFlagA, MedialRule::None, -1}, {1050, kFlagA, MedialRule::None, -1}}},
         // feh or qaf, medial: 1052 mta_ain_tasin_1 A+S | 1050 mta_ain_he_1 A+S
         {{{1052, kFlagA | kFlagS, MedialRule::None, -1}, {1050, kFlagA | kFlagS, MedialRule::None, -1}}},
         // kaf or gaf, medial, then alef, kaf, gaf or lam: 1096 mta_mbe_tasin_1 A+S | 1094 mta_mbe_he_1 A+S
         {{{1096, kFlagA | kFlagS, MedialRule::None, -1}, {1094, kFlagA | kFlagS, MedialRule::None, -1}}},
         // kaf or gaf, medial, then another letter: 1056 mta_alef_tasin_1 A+S | 1054 mta_alef_he_1 A+S
         {{{1056, kFlagA | kFlagS, MedialRule::None, -1}, {1054, kFlagA | kFlagS, MedialRule::None, -1}}},
         // kaf or gaf, final: 1056 mta_alef_tasin_1 A | 1054 mta_alef_he_1 A
         {{{1056, kFlagA, MedialRule::None, -1}, {1054, kFlagA, MedialRule::None, -1}}},
         // lam, medial: 1056 mta_alef_tasin_1 A+S | 1054 mta_alef_he_1 A+S
         {{{1056, kFlagA | kFlagS, MedialRule::None, -1}, {1054, kFlagA | kFlagS, MedialRule::None, -1}}},
         // lam, final: 1065 mta_elam_tasin_2 A+S | 1062 mta_elam_he_1 A+S
         {{{1065, kFlagA | kFlagS, MedialRule::None, -1}, {1062, kFlagA | kFlagS, MedialRule::None, -1}}},
         // meem, medial: 1101 mta_mmim_tasin A+S | 1100 mta_mmim_he A+S
         {{{1101, kFlagA | kFlagS, MedialRule::None, -1}, {1100, kFlagA | kFlagS, MedialRule::None, -1}}},
         // meem, final: 1067 mta_emim_tasin A+S | 1066 mta_emim_he A+S
         {{{1067, kFlagA | kFlagS, MedialRule::None, -1}, {1066, kFlagA | kFlagS, MedialRule::None, -1}}},
         // heh, medial: 1099 mta_mh_tasin | 1098 mta_mh_he
         {{{1099, 0, MedialRule::None, -1}, {1098, 0, MedialRule::None, -1}}},
         // heh, final: 1060 mta_eh_tasin_1 A+S | 1058 mta_eh_he_1 A+S
         {{{1060, kFlagA | kFlagS, MedialRule::None, -1}, {1058, kFlagA | kFlagS, MedialRule::None, -1}}},
     }}},
    // Medial ain.
    {Bit(CharClass::Ain), MedialColumns::SeenOrTahOrOther,
     {{
         // alef: 325 main_alef_tasin_1 A+S | 323 main_alef_he_1 A+S
         {{{325, kFlagA | kFlagS, MedialRule::None, -1}, {323, kFlagA | kFlagS, MedialRule::None, -1}}},
         // dal: 325 main_alef_tasin_1 A+S | 323 main_alef_he_1 A+S
         {{{325, kFlagA | kFlagS, MedialRule::None, -1}, {323, kFlagA | kFlagS, MedialRule::None, -1}}},
         // reh: 345 main_ere_tasin_1 A+S | 343 main_ere_he_1 A+S
         {{{345, kFlagA | kFlagS, MedialRule::None, -1}, {343, kFlagA | kFlagS, MedialRule::None, -1}}},
         // beh, final: 369 main_mbe_tasin_1 A | 367 main_mbe_he_1 A
         {{{369, kFlagA, MedialRule::None, -1}, {367, kFlagA, MedialRule::None, -1}}},
         // noon, final: 341 main_enoon_tasin_1 A | 339 main_enoon_he_1 A
         {{{341, kFlagA, MedialRule::None, -1}, {339, kFlagA, MedialRule::None, -1}}},
         // yeh, final: 349 main_eya_tasin_1 A | 347 main_eya_he_1 A
         {{{349, kFlagA, MedialRule::None, -1}, {347, kFlagA, MedialRule::None, -1}}},
         // beh, noon or yeh, medial, key 420, 453 or 454: 333 main_elam_tasin_1 A+S | 331 main_elam_he_1 A+S
         {{{333, kFlagA | kFlagS, MedialRule::None, -1}, {331, kFlagA | kFlagS, MedialRule::None, -1}}},
         // beh, noon or yeh, medial, other key: 369 main_mbe_tasin_1 A | 367 main_mbe_he_1 A
         {{{369, kFlagA, MedialRule::None, -1}, {367, kFlagA, MedialRule::None, -1}}},
         // jeem: 353 main_he_tasin_1 A | 351 main_he_he_1 A
         {{{353, kFlagA, MedialRule::None, -1}, {351, kFlagA, MedialRule::None, -1}}},
         // seen, medial: 369 main_mbe_tasin_1 | 367 main_mbe_he_1
         {{{369, 0, MedialRule::None, -1}, {367, 0, MedialRule::None, -1}}},
         // seen, final: 369 main_mbe_tasin_1 S | 367 main_mbe_he_1 S
         {{{369, kFlagS, MedialRule::None, -1}, {367, kFlagS, MedialRule::None, -1}}},
         // sad or tah: 381 main_sad_tasin_1 A | 379 main_sad_he_1 A
         {{{381, kFlagA, MedialRule::None, -1}, {379, kFlagA, MedialRule::None, -1}}},
         // ain; waw; feh or qaf, final: 321 main_ain_tasin_1 A | 319 main_ain_he_1 A
         {{{321, kFlagA, MedialRule::None, -1}, {319, kFlagA, MedialRule::None, -1}}},
         // feh or qaf, medial: 321 main_ain_tasin_1 A+S | 319 main_ain_he_1 A+S
         {{{321, kFlagA | kFlagS, MedialRule::None, -1}, {319, kFlagA | kFlagS, MedialRule::None, -1}}},
         // kaf or gaf, medial, then alef, kaf, gaf or lam: 369 main_mbe_tasin_1 S | 367 main_mbe_he_1 S
         {{{369, kFlagS, MedialRule::None, -1}, {367, kFlagS, MedialRule::None, -1}}},
         // kaf or gaf, medial, then another letter: 325 main_alef_tasin_1 A+S | 323 main_alef_he_1 A+S
         {{{325, kFlagA | kFlagS, MedialRule::None, -1}, {323, kFlagA | kFlagS, MedialRule::None, -1}}},
         // kaf or gaf, final: 325 main_alef_tasin_1 A | 323 main_alef_he_1 A
         {{{325, kFlagA, MedialRule::None, -1}, {323, kFlagA, MedialRule::None, -1}}},
         // lam, medial: 325 main_alef_tasin_1 A+S | 323 main_alef_he_1 A+S
         {{{325, kFlagA | kFlagS, MedialRule::None, -1}, {323, kFlagA | kFlagS, MedialRule::None, -1}}},
         // lam, final: 333 main_elam_tasin_1 A+S | 331 main_elam_he_1 A+S
         {{{333, kFlagA | kFlagS, MedialRule::None, -1}, {331, kFlagA | kFlagS, MedialRule::None, -1}}},
         // meem, medial: 377 main_mmim_tasin_1 A+S | 375 main_mmim_he_1 A+S
         {{{377, kFlagA | kFlagS, MedialRule::None, -1}, {375, kFlagA | kFlagS, MedialRule::None, -1}}},
         // meem, final: 337 main_emim_tasin_1 A+S | 335 main_emim_he_1 A+S
         {{{337, kFlagA | kFlagS, MedialRule::None, -1}, {335, kFlagA | kFlagS, MedialRule::None, -1}}},
         // heh, medial: 373 main_mh_tasin_1 A | 371 main_mh_he_1 A
         {{{373, kFlagA, MedialRule::None, -1}, {371, kFlagA, MedialRule::None, -1}}},
         // heh, final: 329 main_eh_tasin_1 A+S | 327 main_eh_he_1 A+S
         {{{329, kFlagA | kFlagS, MedialRule::None, -1}, {327, kFlagA | kFlagS, MedialRule::None, -1}}},
     }}},
    // Medial feh and qaf (one table for the two classes).
    {Bit(CharClass::Feh) | Bit(CharClass::Qaf), MedialColumns::SeenOrTahOrOther,
     {{
         // alef: 487 mfe_alef_tasin S | 486 mfe_alef_he S
         {{{487, kFlagS, MedialRule::None, -1}, {486, kFlagS, MedialRule::None, -1}}},
         // dal: 487 mfe_alef_tasin S | 486 mfe_alef_he S
         {{{487, kFlagS, MedialRule::None, -1}, {486, kFlagS, MedialRule::None, -1}}},
         // reh: 497 mfe_ere_tasin S | 496 mfe_ere_he S
         {{{497, kFlagS, MedialRule::None, -1}, {496, kFlagS, MedialRule::None, -1}}},
         // beh, final: 515 mfe_mbe_tasin | 514 mfe_mbe_he
         {{{515, 0, MedialRule::None, -1}, {514, 0, MedialRule::None, -1}}},
         // noon, final: 495 mfe_enoon_tasin | 494 mfe_enoon_he
         {{{495, 0, MedialRule::None, -1}, {494, 0, MedialRule::None, -1}}},
         // yeh, final: 499 mfe_eya_tasin | 498 mfe_eya_he
         {{{499, 0, MedialRule::None, -1}, {498, 0, MedialRule::None, -1}}},
         // beh, noon or yeh, medial, key 420, 453 or 454: 491 mfe_elam_tasin S | 490 mfe_elam_he S
         {{{491, kFlagS, MedialRule::None, -1}, {490, kFlagS, MedialRule::None, -1}}},
         // beh, noon or yeh, medial, other key: 515 mfe_mbe_tasin | 514 mfe_mbe_he
         {{{515, 0, MedialRule::None, -1}, {514, 0, MedialRule::None, -1}}},
         // jeem: 501 mfe_he_tasin | 500 mfe_he_he
         {{{501, 0, MedialRule::None, -1}, {500, 0, MedialRule::None, -1}}},
         // seen, medial: 515 mfe_mbe_tasin | 514 mfe_mbe_he
         {{{515, 0, MedialRule::None, -1}, {514, 0, MedialRule::None, -1}}},
         // seen, final: 515 mfe_mbe_tasin S | 514 mfe_mbe_he S
         {{{515, kFlagS, MedialRule::None, -1}, {514, kFlagS, MedialRule::None, -1}}},
         // sad or tah: 521 mfe_sad_tasin | 520 mfe_sad_he
         {{{521, 0, MedialRule::None, -1}, {520, 0, MedialRule::None, -1}}},
         // ain; waw; feh or qaf, final: 485 mfe_ain_tasin | 484 mfe_ain_he
         {{{485, 0, MedialRule::None, -1}, {484, 0, MedialRule::None, -1}}},
         // feh or qaf, medial: 485 mfe_ain_tasin S | 484 mfe_ain_he S
         {{{485, kFlagS, MedialRule::None, -1}, {484, kFlagS, MedialRule::None, -1}}},
         // kaf or gaf, medial, then alef, kaf, gaf or lam: 515 mfe_mbe_tasin S | 514 mfe_mbe_he S
         {{{515, kFlagS, MedialRule::None, -1}, {514, kFlagS, MedialRule::None, -1}}},
         // kaf or gaf, medial, then another letter: 487 mfe_alef_tasin A+S | 486 mfe_alef_he A+S
         {{{487, kFlagA | kFlagS, MedialRule::None, -1}, {486, kFlagA | kFlagS, MedialRule::None, -1}}},
         // kaf or gaf, final: 487 mfe_alef_tasin | 486 mfe_alef_he
         {{{487, 0, MedialRule::None, -1}, {486, 0, MedialRule::None, -1}}},
         // lam, medial: 487 mfe_alef_tasin S | 486 mfe_alef_he S
         {{{487, kFlagS, MedialRule::None, -1}, {486, kFlagS, MedialRule::None, -1}}},
         // lam, final: 491 mfe_elam_tasin S | 490 mfe_elam_he S
         {{{491, kFlagS, MedialRule::None, -1}, {490, kFlagS, MedialRule::None, -1}}},
         // meem, medial: 519 mfe_mmim_tasin S | 518 mfe_mmim_he S
         {{{519, kFlagS, MedialRule::None, -1}, {518, kFlagS, MedialRule::None, -1}}},
         // meem, final: 493 mfe_emim_tasin S | 492 mfe_emim_he S
         {{{493, kFlagS, MedialRule::None, -1}, {492, kFlagS, MedialRule::None, -1}}},
         // heh, medial: 517 mfe_mh_tasin | 516 mfe_mh_he
         {{{517, 0, MedialRule::None, -1}, {516, 0, MedialRule::None, -1}}},
         // heh, final: 489 mfe_eh_tasin S | 488 mfe_eh_he S
         {{{489, kFlagS, MedialRule::None, -1}, {488, kFlagS, MedialRule::None, -1}}},
     }}},
    // Medial kaf.
    {Bit(CharClass::Kaf), MedialColumns::KafGafOrBeOrOther,
     {{
         // alef: 749 mkaf_alef_1 A | 749 mkaf_alef_1 A | 749 mkaf_alef_1 A
         {{{749, kFlagA, MedialRule::None, -1}, {749, kFlagA, MedialRule::None, -1}, {749, kFlagA, MedialRule::None, -1}}},
         // dal: 753 mkaf_dal_kaf | 751 mkaf_dal_be A | 752 mkaf_dal_he A
         {{{753, 0, MedialRule::None, -1}, {751, kFlagA, MedialRule::None, -1}, {752, kFlagA, MedialRule::None, -1}}},
         // reh: 767 mkaf_ere_kaf A | 765 mkaf_ere_be A | 766 mkaf_ere_he A
         {{{767, kFlagA, MedialRule::None, -1}, {765, kFlagA, MedialRule::None, -1}, {766, kFlagA, MedialRule::None, -1}}},
         // beh, final: 778 mkaf_mbe_kaf | 776 mkaf_mbe_be A | 777 mkaf_mbe_he A
         {{{778, 0, MedialRule::None, -1}, {776, kFlagA, MedialRule::None, -1}, {777, kFlagA, MedialRule::None, -1}}},
         // noon, final: 764 mkaf_enoon_kaf | 762 mkaf_enoon_be A | 763 mkaf_enoon_he A
         {{{764, 0, MedialRule::None, -1}, {762, kFlagA, MedialRule::None, -1}, {763, kFlagA, MedialRule::None, -1}}},
         // yeh, final: 770 mkaf_eya_kaf | 768 mkaf_eya_be A | 769 mkaf_eya_he A
         {{{770, 0, MedialRule::None, -1}, {768, kFlagA, MedialRule::None, -1}, {769, kFlagA, MedialRule::None, -1}}},
         // beh, noon or yeh, medial, key 420, 453 or 454: 790 mkaf_shakhes_kaf | 788 mkaf_shakhes_be A | 789 mkaf_shakhes_he A
         {{{790, 0, MedialRule::None, -1}, {788, kFlagA, MedialRule::None, -1}, {789, kFlagA, MedialRule::None, -1}}},
         // beh, noon or yeh, medial, other key: 778 mkaf_mbe_kaf | 776 mkaf_mbe_be A | 777 mkaf_mbe_he A
         {{{778, 0, MedialRule::None, -1}, {776, kFlagA, MedialRule::None, -1}, {777, kFlagA, MedialRule::None, -1}}},
         // jeem: 773 mkaf_he_kaf | 771 mkaf_he_be A | 772 mkaf_he_he A
         {{{773, 0, MedialRule::None, -1}, {771, kFlagA, MedialRule::None, -1}, {772, kFlagA, MedialRule::None, -1}}},
         // seen, medial: 778 mkaf_mbe_kaf | 776 mkaf_mbe_be A | 777 mkaf_mbe_he A
         {{{778, 0, MedialRule::None, -1}, {776, kFlagA, MedialRule::None, -1}, {777, kFlagA, MedialRule::None, -1}}},
         // seen, final: 778 mkaf_mbe_kaf | 776 mkaf_mbe_be A | 777 mkaf_mbe_he A
         {{{778, 0, MedialRule::None, -1}, {776, kFlagA, MedialRule::None, -1}, {777, kFlagA, MedialRule::None, -1}}},
         // sad or tah: 787 mkaf_sad_kaf | 785 mkaf_sad_be A | 786 mkaf_sad_he A
         {{{787, 0, MedialRule::None, -1}, {785, kFlagA, MedialRule::None, -1}, {786, kFlagA, MedialRule::None, -1}}},
         // ain; waw; feh or qaf, final: 748 mkaf_ain_kaf | 746 mkaf_ain_be A | 747 mkaf_ain_he A
         {{{748, 0, MedialRule::None, -1}, {746, kFlagA, MedialRule::None, -1}, {747, kFlagA, MedialRule::None, -1}}},
         // feh or qaf, medial: 748 mkaf_ain_kaf | 746 mkaf_ain_be A | 747 mkaf_ain_he A
         {{{748, 0, MedialRule::None, -1}, {746, kFlagA, MedialRule::None, -1}, {747, kFlagA, MedialRule::None, -1}}},
         // kaf or gaf, medial, then alef, kaf, gaf or lam: 814 mkafkaj_mbe | 814 mkafkaj_mbe | 814 mkafkaj_mbe
         {{{814, 0, MedialRule::None, -1}, {814, 0, MedialRule::None, -1}, {814, 0, MedialRule::None, -1}}},
         // kaf or gaf, medial, then another letter: 774 mkaf_kaf_1 A | 774 mkaf_kaf_1 A | 774 mkaf_kaf_1 A
         {{{774, kFlagA, MedialRule::None, -1}, {774, kFlagA, MedialRule::None, -1}, {774, kFlagA, MedialRule::None, -1}}},
         // kaf or gaf, final: 774 mkaf_kaf_1 A | 774 mkaf_kaf_1 A | 774 mkaf_kaf_1 A
         {{{774, kFlagA, MedialRule::None, -1}, {774, kFlagA, MedialRule::None, -1}, {774, kFlagA, MedialRule::None, -1}}},
         // lam, medial: 774 mkaf_kaf_1 | 774 mkaf_kaf_1 | 774 mkaf_kaf_1
         {{{774, 0, MedialRule::None, -1}, {774, 0, MedialRule::None, -1}, {774, 0, MedialRule::None, -1}}},
         // lam, final: 757 mkaf_elam_1 | 757 mkaf_elam_1 | 757 mkaf_elam_1
         {{{757, 0, MedialRule::None, -1}, {757, 0, MedialRule::None, -1}, {757, 0, MedialRule::None, -1}}},
         // meem, medial: 784 mkaf_mmim_kaf | 782 mkaf_mmim_be | 783 mkaf_mmim_he
         {{{784, 0, MedialRule::None, -1}, {782, 0, MedialRule::None, -1}, {783, 0, MedialRule::None, -1}}},
         // meem, final: 761 mkaf_emim_kaf | 759 mkaf_emim_be A | 760 mkaf_emim_he A
         {{{761, 0, MedialRule::None, -1}, {759, kFlagA, MedialRule::None, -1}, {760, kFlagA, MedialRule::None, -1}}},
         // heh, medial: 781 mkaf_mh_kaf | 779 mkaf_mh_be A | 780 mkaf_mh_he A
         {{{781, 0, MedialRule::None, -1}, {779, kFlagA, MedialRule::None, -1}, {780, kFlagA, MedialRule::None, -1}}},
         // heh, final: 756 mkaf_eh_kaf | 754 mkaf_eh_be A | 755 mkaf_eh_he A
         {{{756, 0, MedialRule::None, -1}, {754, kFlagA, MedialRule::None, -1}, {755, kFlagA, MedialRule::None, -1}}},
     }}},
    // Medial gaf.
    {Bit(CharClass::Gaf), MedialColumns::KafGafOrBeOrOther,
     {{
         // alef: 553 mgaf_alef_1 A | 553 mgaf_alef_1 A | 553 mgaf_alef_1 A
         {{{553, kFlagA, MedialRule::None, -1}, {553, kFlagA, MedialRule::None, -1}, {553, kFlagA, MedialRule::None, -1}}},
         // dal: 557 mgaf_dal_kaf | 555 mgaf_dal_be A | 556 mgaf_dal_he A
         {{{557, 0, MedialRule::None, -1}, {555, kFlagA, MedialRule::None, -1}, {556, kFlagA, MedialRule::None, -1}}},
         // reh: 571 mgaf_ere_kaf A | 569 mgaf_ere_be A | 570 mgaf_ere_he A
         {{{571, kFlagA, MedialRule::None, -1}, {569, kFlagA, MedialRule::None, -1}, {570, kFlagA, MedialRule::None, -1}}},
         // beh, final: 582 mgaf_mbe_kaf | 580 mgaf_mbe_be A | 581 mgaf_mbe_he A
         {{{582, 0, MedialRule::None, -1}, {580, kFlagA, MedialRule::None, -1}, {581, kFlagA, MedialRule::None, -1}}},
         // noon, final: 568 mgaf_enoon_kaf | 566 mgaf_enoon_be A | 567 mgaf_enoon_he A
         {{{568, 0, MedialRule::None, -1}, {566, kFlagA, MedialRule::None, -1}, {567, kFlagA, MedialRule::None, -1}}},
         // yeh, final: 574 mgaf_eya_kaf | 572 mgaf_eya_be A | 573 mgaf_eya_he A
         {{{574, 0, MedialRule::None, -1}, {572, kFlagA, MedialRule::None, -1}, {573, kFlagA, MedialRule::None, -1}}},
         // beh, noon or yeh, medial, key 420, 453 or 454: 594 mgaf_shakhes_kaf | 592 mgaf_shakhes_be A | 593 mgaf_shakhes_he A
         {{{594, 0, MedialRule::None, -1}, {592, kFlagA, MedialRule::None, -1}, {593, kFlagA, MedialRule::None, -1}}},
         // beh, noon or yeh, medial, other key: 582 mgaf_mbe_kaf | 580 mgaf_mbe_be A | 581 mgaf_mbe_he A
         {{{582, 0, MedialRule::None, -1}, {580, kFlagA, MedialRule::None, -1}, {581, kFlagA, MedialRule::None, -1}}},
         // jeem: 577 mgaf_he_kaf | 575 mgaf_he_be A | 576 mgaf_he_he A
         {{{577, 0, MedialRule::None, -1}, {575, kFlagA, MedialRule::None, -1}, {576, kFlagA, MedialRule::None, -1}}},
         // seen, medial: 582 mgaf_mbe_kaf | 580 mgaf_mbe_be A | 581 mgaf_mbe_he A
         {{{582, 0, MedialRule::None, -1}, {580, kFlagA, MedialRule::None, -1}, {581, kFlagA, MedialRule::None, -1}}},
         // seen, final: 582 mgaf_mbe_kaf | 580 mgaf_mbe_be A | 581 mgaf_mbe_he A
         {{{582, 0, MedialRule::None, -1}, {580, kFlagA, MedialRule::None, -1}, {581, kFlagA, MedialRule::None, -1}}},
         // sad or tah: 591 mgaf_sad_kaf | 589 mgaf_sad_be A | 590 mgaf_sad_he A
         {{{591, 0, MedialRule::None, -1}, {589, kFlagA, MedialRule::None, -1}, {590, kFlagA, MedialRule::None, -1}}},
         // ain; waw; feh or qaf, final: 552 mgaf_ain_kaf | 550 mgaf_ain_be A | 551 mgaf_ain_he A
         {{{552, 0, MedialRule::None, -1}, {550, kFlagA, MedialRule::None, -1}, {551, kFlagA, MedialRule::None, -1}}},
         // feh or qaf, medial: 552 mgaf_ain_kaf | 550 mgaf_ain_be A | 551 mgaf_ain_he A
         {{{552, 0, MedialRule::None, -1}, {550, kFlagA, MedialRule::None, -1}, {551, kFlagA, MedialRule::None, -1}}},
         // kaf or gaf, medial, then alef, kaf, gaf or lam: 618 mgafkaj_mbe | 618 mgafkaj_mbe | 618 mgafkaj_mbe
         {{{618, 0, MedialRule::None, -1}, {618, 0, MedialRule::None, -1}, {618, 0, MedialRule::None, -1}}},
         // kaf or gaf, medial, then another letter: 578 mgaf_kaf_1 A | 578 mgaf_kaf_1 A | 578 mgaf_kaf_1 A
         {{{578, kFlagA, MedialRule::None, -1}, {578, kFlagA, MedialRule::None, -1}, {578, kFlagA, MedialRule::None, -1}}},
         // kaf or gaf, final: 578 mgaf_kaf_1 A | 578 mgaf_kaf_1 A | 578 mgaf_kaf_1 A
         {{{578, kFlagA, MedialRule::None, -1}, {578, kFlagA, MedialRule::None, -1}, {578, kFlagA, MedialRule::None, -1}}},
         // lam, medial: 578 mgaf_kaf_1 | 578 mgaf_kaf_1 | 578 mgaf_kaf_1
         {{{578, 0, MedialRule::None, -1}, {578, 0, MedialRule::None, -1}, {578, 0, MedialRule::None, -1}}},
         // lam, final: 561 mgaf_elam_1 | 561 mgaf_elam_1 | 561 mgaf_elam_1
         {{{561, 0, MedialRule::None, -1}, {561, 0, MedialRule::None, -1}, {561, 0, MedialRule::None, -1}}},
         // meem, medial: 588 mgaf_mmim_kaf | 586 mgaf_mmim_be | 587 mgaf_mmim_he
         {{{588, 0, MedialRule::None, -1}, {586, 0, MedialRule::None, -1}, {587, 0, MedialRule::None, -1}}},
         // meem, final: 565 mgaf_emim_kaf | 563 mgaf_emim_be A | 564 mgaf_emim_he A
         {{{565, 0, MedialRule::None, -1}, {563, kFlagA, MedialRule::None, -1}, {564, kFlagA, MedialRule::None, -1}}},
         // heh, medial: 585 mgaf_mh_kaf | 583 mgaf_mh_be A | 584 mgaf_mh_he A
         {{{585, 0, MedialRule::None, -1}, {583, kFlagA, MedialRule::None, -1}, {584, kFlagA, MedialRule::None, -1}}},
         // heh, final: 560 mgaf_eh_kaf | 558 mgaf_eh_be A | 559 mgaf_eh_he A
         {{{560, 0, MedialRule::None, -1}, {558, kFlagA, MedialRule::None, -1}, {559, kFlagA, MedialRule::None, -1}}},
     }}},
    // Medial lam.
    {Bit(CharClass::Lam), MedialColumns::KafGafOrBeOrOther,
     {{
         // alef: 842 mlam_alef_kaf | 840 mlam_alef_be | 841 mlam_alef_he; after a lam 840 mlam_alef_be
         {{{842, 0, MedialRule::None, -1}, {840, 0, MedialRule::None, -1}, {841, 0, MedialRule::LamAlefAfterLam, 840}}},
         // dal: 846 mlam_dal_kaf | 844 mlam_dal_be | 845 mlam_dal_he
         {{{846, 0, MedialRule::None, -1}, {844, 0, MedialRule::None, -1}, {845, 0, MedialRule::None, -1}}},
         // reh: 861 mlam_ere_kaf | 859 mlam_ere_be | 860 mlam_ere_he
         {{{861, 0, MedialRule::None, -1}, {859, 0, MedialRule::None, -1}, {860, 0, MedialRule::None, -1}}},
         // beh, final: 873 mlam_mbe_kaf | 871 mlam_mbe_be | 872 mlam_mbe_he
         {{{873, 0, MedialRule::None, -1}, {871, 0, MedialRule::None, -1}, {872, 0, MedialRule::None, -1}}},
         // noon, final: 858 mlam_enoon_kaf | 856 mlam_enoon_be | 857 mlam_enoon_he
         {{{858, 0, MedialRule::None, -1}, {856, 0, MedialRule::None, -1}, {857, 0, MedialRule::None, -1}}},
         // yeh, final: 864 mlam_eya_kaf | 862 mlam_eya_be | 863 mlam_eya_he
         {{{864, 0, MedialRule::None, -1}, {862, 0, MedialRule::None, -1}, {863, 0, MedialRule::None, -1}}},
         // beh, noon or yeh, medial, key 420, 453 or 454: 852 mlam_elam_kaf | 850 mlam_elam_be | 851 mlam_elam_he
         {{{852, 0, MedialRule::None, -1}, {850, 0, MedialRule::None, -1}, {851, 0, MedialRule::None, -1}}},
         // beh, noon or yeh, medial, other key: 873 mlam_mbe_kaf | 871 mlam_mbe_be | 872 mlam_mbe_he
         {{{873, 0, MedialRule::None, -1}, {871, 0, MedialRule::None, -1}, {872, 0, MedialRule::None, -1}}},
         // jeem: 869 mlam_he_kaf_1 A | 865 mlam_he_be_1 A | 867 mlam_he_he_1 A
         {{{869, kFlagA, MedialRule::None, -1}, {865, kFlagA, MedialRule::None, -1}, {867, kFlagA, MedialRule::None, -1}}},
         // seen, medial: 873 mlam_mbe_kaf | 871 mlam_mbe_be | 872 mlam_mbe_he
         {{{873, 0, MedialRule::None, -1}, {871, 0, MedialRule::None, -1}, {872, 0, MedialRule::None, -1}}},
         // seen, final: 873 mlam_mbe_kaf | 871 mlam_mbe_be | 872 mlam_mbe_he
         {{{873, 0, MedialRule::None, -1}, {871, 0, MedialRule::None, -1}, {872, 0, MedialRule::None, -1}}},
         // sad or tah: 887 mlam_sad_kaf | 885 mlam_sad_be | 886 mlam_sad_he
         {{{887, 0, MedialRule::None, -1}, {885, 0, MedialRule::None, -1}, {886, 0, MedialRule::None, -1}}},
         // ain; waw; feh or qaf, final: 839 mlam_ain_kaf | 837 mlam_ain_be | 838 mlam_ain_he
         {{{839, 0, MedialRule::None, -1}, {837, 0, MedialRule::None, -1}, {838, 0, MedialRule::None, -1}}},
         // feh or qaf, medial: 839 mlam_ain_kaf | 837 mlam_ain_be | 838 mlam_ain_he
         {{{839, 0, MedialRule::None, -1}, {837, 0, MedialRule::None, -1}, {838, 0, MedialRule::None, -1}}},
         // kaf or gaf, medial, then alef, kaf, gaf or lam: 873 mlam_mbe_kaf | 872 mlam_mbe_he | 871 mlam_mbe_be
         {{{873, 0, MedialRule::None, -1}, {872, 0, MedialRule::None, -1}, {871, 0, MedialRule::None, -1}}},
         // kaf or gaf, medial, then another letter: 846 mlam_dal_kaf | 844 mlam_dal_be | 845 mlam_dal_he
         {{{846, 0, MedialRule::None, -1}, {844, 0, MedialRule::None, -1}, {845, 0, MedialRule::None, -1}}},
         // kaf or gaf, final: 846 mlam_dal_kaf | 844 mlam_dal_be | 845 mlam_dal_he
         {{{846, 0, MedialRule::None, -1}, {844, 0, MedialRule::None, -1}, {845, 0, MedialRule::None, -1}}},
         // lam, medial: 846 mlam_dal_kaf | 844 mlam_dal_be | 845 mlam_dal_he
         {{{846, 0, MedialRule::None, -1}, {844, 0, MedialRule::None, -1}, {845, 0, MedialRule::None, -1}}},
         // lam, final: 852 mlam_elam_kaf | 850 mlam_elam_be | 851 mlam_elam_he
         {{{852, 0, MedialRule::None, -1}, {850, 0, MedialRule::None, -1}, {851, 0, MedialRule::None, -1}}},
         // meem, medial: 883 mlam_mmim_kaf_1 A | 877 mlam_mmim_be_1 A | 880 mlam_mmim_he_1 A
         {{{883, kFlagA, MedialRule::None, -1}, {877, kFlagA, MedialRule::None, -1}, {880, kFlagA, MedialRule::None, -1}}},
         // meem, final: 855 mlam_emim_kaf | 853 mlam_emim_be | 854 mlam_emim_he
         {{{855, 0, MedialRule::None, -1}, {853, 0, MedialRule::None, -1}, {854, 0, MedialRule::None, -1}}},
         // heh, medial: 876 mlam_mh_kaf | 874 mlam_mh_be | 875 mlam_mh_he
         {{{876, 0, MedialRule::None, -1}, {874, 0, MedialRule::None, -1}, {875, 0, MedialRule::None, -1}}},
         // heh, final: 849 mlam_eh_kaf | 847 mlam_eh_be | 848 mlam_eh_he; Allah rule
         {{{849, 0, MedialRule::None, -1}, {847, 0, MedialRule::None, -1}, {848, 0, MedialRule::AllahAfterLam, -1}}},
     }}},
}};

}  // namespace shaper
