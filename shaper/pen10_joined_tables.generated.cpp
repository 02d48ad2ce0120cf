// Converted mechanically from the pen-10 glyph rules of the pens' design tables
// by a converter kept outside this project. Do not edit by hand.
//
// 22 tables, 11 of initial and 11 of medial letters, with 109 and 117 rows as
// written. The converter checked that every table gives each of the 34 next
// letters (a joining class final or medial, or alef, dal, reh or waw final)
// exactly one row, and kaf and gaf always the same. Checked again by
// tests/shaper/pen10_tables_test.cpp, by tests/shaper/pen10_choice_sweep_test.cpp
// (a key in its range for every class and next letter) and by the cases of
// tests/shaper/data/pen10_joined_forms.tests.

#include "shaper/pen10_joined_tables.h"

namespace shaper {

// Initial letters: the next letter's classes when it is final, when it is
// medial, then the key and its flags.
const std::array<JoinedRow, 109> kPen10InitialRows = {{
    // Initial beh, noon and yeh.
    // feh, kaf, gaf or lam (final or medial); alef or noon (final); qaf (medial): 3821 `sbe_alef_01` A
    {Bit(CharClass::Alef) | Bit(CharClass::Feh) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam) | Bit(CharClass::Noon),
     Bit(CharClass::Feh) | Bit(CharClass::Qaf) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam), 3821, kFlagA},
    // beh (final or medial); noon or yeh (medial): 3825 `sbe_be_01` A
    {Bit(CharClass::Beh),
     Bit(CharClass::Beh) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), 3825, kFlagA},
    // dal (final): 3827 `sbe_dal_01` A
    {Bit(CharClass::Dal),
     0, 3827, kFlagA},
    // heh (final): 3829 `sbe_h_01` A
    {Bit(CharClass::Heh),
     0, 3829, kFlagA},
    // jeem (final or medial): 3831 `sbe_he_01`
    {Bit(CharClass::Jeem),
     Bit(CharClass::Jeem), 3831, 0},
    // meem (final or medial): 3832 `sbe_mim_01`
    {Bit(CharClass::Meem),
     Bit(CharClass::Meem), 3832, 0},
    // sad, tah or ain (final or medial); qaf (final): 3834 `sbe_sad_01` A
    {Bit(CharClass::Sad) | Bit(CharClass::Tah) | Bit(CharClass::Ain) | Bit(CharClass::Qaf),
     Bit(CharClass::Sad) | Bit(CharClass::Tah) | Bit(CharClass::Ain), 3834, kFlagA},
    // seen (medial): 3836 `sbe_sin_01`
    {0,
     Bit(CharClass::Seen), 3836, 0},
    // seen (final): 3836 `sbe_sin_01` S
    {Bit(CharClass::Seen),
     0, 3836, kFlagS},
    // waw (final): 3841 `sbe_waw_01` A
    {Bit(CharClass::Waw),
     0, 3841, kFlagA},
    // yeh (final): 3843 `sbe_ya_01`
    {Bit(CharClass::Yeh),
     0, 3843, 0},
    // reh (final): 3844 `sbe_ya_02`
    {Bit(CharClass::Reh),
     0, 3844, 0},
    // heh (medial): 3844 `sbe_ya_02` A
    {0,
     Bit(CharClass::Heh), 3844, kFlagA},
    // Initial jeem.
    // feh, kaf, gaf or lam (final or medial); alef or noon (final); qaf (medial): 3927 `she_alef_2` SA
    {Bit(CharClass::Alef) | Bit(CharClass::Feh) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam) | Bit(CharClass::Noon),
     Bit(CharClass::Feh) | Bit(CharClass::Qaf) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam), 3927, kFlagA | kFlagS},
    // beh (final); seen (medial): 3931 `she_be_1` A
    {Bit(CharClass::Beh),
     Bit(CharClass::Seen), 3931, kFlagA},
    // seen (final); beh, noon or yeh (medial): 3931 `she_be_1` SA
    {Bit(CharClass::Seen),
     Bit(CharClass::Beh) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), 3931, kFlagA | kFlagS},
    // jeem (final or medial): 3935 `she_he_1` A
    {Bit(CharClass::Jeem),
     Bit(CharClass::Jeem), 3935, kFlagA},
    // meem (final or medial): 3943 `she_mim_1` SA
    {Bit(CharClass::Meem),
     Bit(CharClass::Meem), 3943, kFlagA | kFlagS},
    // sad or tah (final or medial); ain or qaf (final): 3948 `she_sad_2` A
    {Bit(CharClass::Sad) | Bit(CharClass::Tah) | Bit(CharClass::Ain) | Bit(CharClass::Qaf),
     Bit(CharClass::Sad) | Bit(CharClass::Tah), 3948, kFlagA},
    // dal (final); ain (medial): 3948 `she_sad_2` SA
    {Bit(CharClass::Dal),
     Bit(CharClass::Ain), 3948, kFlagA | kFlagS},
    // waw or heh (final): 3955 `she_waw_1` A
    {Bit(CharClass::Waw) | Bit(CharClass::Heh),
     0, 3955, kFlagA},
    // yeh (final); heh (medial): 3959 `she_ya_1` A
    {Bit(CharClass::Yeh),
     Bit(CharClass::Heh), 3959, kFlagA},
    // reh (final): 3959 `she_ya_1` SA
    {Bit(CharClass::Reh),
     0, 3959, kFlagA | kFlagS},
    // Initial seen.
    // feh, kaf, gaf or lam (final or medial); alef or noon (final); qaf (medial): 4157 `ssin_alef_1` SA
    {Bit(CharClass::Alef) | Bit(CharClass::Feh) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam) | Bit(CharClass::Noon),
     Bit(CharClass::Feh) | Bit(CharClass::Qaf) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam), 4157, kFlagA | kFlagS},
    // seen (final or medial); beh or heh (final): 4162 `ssin_be_1` A
    {Bit(CharClass::Beh) | Bit(CharClass::Seen) | Bit(CharClass::Heh),
     Bit(CharClass::Seen), 4162, kFlagA},
    // beh, noon or yeh (medial): 4162 `ssin_be_1` SA
    {0,
     Bit(CharClass::Beh) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), 4162, kFlagA | kFlagS},
    // jeem (final or medial): 4165 `ssin_he_1` A
    {Bit(CharClass::Jeem),
     Bit(CharClass::Jeem), 4165, kFlagA},
    // meem (final or medial): 4171 `ssin_mim_1` S
    {Bit(CharClass::Meem),
     Bit(CharClass::Meem), 4171, kFlagS},
    // sad or tah (final or medial); ain or qaf (final): 4173 `ssin_sad_1` A
    {Bit(CharClass::Sad) | Bit(CharClass::Tah) | Bit(CharClass::Ain) | Bit(CharClass::Qaf),
     Bit(CharClass::Sad) | Bit(CharClass::Tah), 4173, kFlagA},
    // dal (final); ain (medial): 4173 `ssin_sad_1` SA
    {Bit(CharClass::Dal),
     Bit(CharClass::Ain), 4173, kFlagA | kFlagS},
    // waw (final): 4176 `ssin_waw_1` A
    {Bit(CharClass::Waw),
     0, 4176, kFlagA},
    // yeh (final); heh (medial): 4179 `ssin_ya_1` A
    {Bit(CharClass::Yeh),
     Bit(CharClass::Heh), 4179, kFlagA},
    // reh (final): 4179 `ssin_ya_1` SA
    {Bit(CharClass::Reh),
     0, 4179, kFlagA | kFlagS},
    // Initial sad.
    // feh, kaf, gaf or lam (final or medial); alef or noon (final); qaf (medial): 4097 `ssad_alef_1` SA
    {Bit(CharClass::Alef) | Bit(CharClass::Feh) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam) | Bit(CharClass::Noon),
     Bit(CharClass::Feh) | Bit(CharClass::Qaf) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam), 4097, kFlagA | kFlagS},
    // beh or heh (final); seen (medial): 4103 `ssad_be_1` A
    {Bit(CharClass::Beh) | Bit(CharClass::Heh),
     Bit(CharClass::Seen), 4103, kFlagA},
    // seen (final); beh, noon or yeh (medial): 4103 `ssad_be_1` SA
    {Bit(CharClass::Seen),
     Bit(CharClass::Beh) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), 4103, kFlagA | kFlagS},
    // jeem (final or medial): 4109 `ssad_he_1` A
    {Bit(CharClass::Jeem),
     Bit(CharClass::Jeem), 4109, kFlagA},
    // meem (final or medial): 4119 `ssad_mim_1` S
    {Bit(CharClass::Meem),
     Bit(CharClass::Meem), 4119, kFlagS},
    // sad or tah (final or medial); ain or qaf (final): 4124 `ssad_sad_1` A
    {Bit(CharClass::Sad) | Bit(CharClass::Tah) | Bit(CharClass::Ain) | Bit(CharClass::Qaf),
     Bit(CharClass::Sad) | Bit(CharClass::Tah), 4124, kFlagA},
    // dal (final); ain (medial): 4124 `ssad_sad_1` SA
    {Bit(CharClass::Dal),
     Bit(CharClass::Ain), 4124, kFlagA | kFlagS},
    // waw (final): 4134 `ssad_waw_1` A
    {Bit(CharClass::Waw),
     0, 4134, kFlagA},
    // yeh (final); heh (medial): 4140 `ssad_ya_1` A
    {Bit(CharClass::Yeh),
     Bit(CharClass::Heh), 4140, kFlagA},
    // reh (final): 4140 `ssad_ya_1` SA
    {Bit(CharClass::Reh),
     0, 4140, kFlagA | kFlagS},
    // Initial tah.
    // feh, kaf or gaf (final or medial); alef or noon (final); qaf or lam (medial): 4184 `sta_alef_1` SA
    {Bit(CharClass::Alef) | Bit(CharClass::Feh) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Noon),
     Bit(CharClass::Feh) | Bit(CharClass::Qaf) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam), 4184, kFlagA | kFlagS},
    // lam (final): 4186 `sta_alef_3` SA
    {Bit(CharClass::Lam),
     0, 4186, kFlagA | kFlagS},
    // jeem (final or medial): 4193 `sta_he_1` A
    {Bit(CharClass::Jeem),
     Bit(CharClass::Jeem), 4193, kFlagA},
    // meem (final or medial): 4201 `sta_mim_1` SA
    {Bit(CharClass::Meem),
     Bit(CharClass::Meem), 4201, kFlagA | kFlagS},
    // sad or tah (final or medial); beh, ain or qaf (final); seen (medial): 4205 `sta_sad_1` A
    {Bit(CharClass::Beh) | Bit(CharClass::Sad) | Bit(CharClass::Tah) | Bit(CharClass::Ain) | Bit(CharClass::Qaf),
     Bit(CharClass::Seen) | Bit(CharClass::Sad) | Bit(CharClass::Tah), 4205, kFlagA},
    // dal or seen (final); beh, ain, noon or yeh (medial): 4205 `sta_sad_1` SA
    {Bit(CharClass::Dal) | Bit(CharClass::Seen),
     Bit(CharClass::Beh) | Bit(CharClass::Ain) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), 4205, kFlagA | kFlagS},
    // waw or heh (final): 4213 `sta_waw_1` A
    {Bit(CharClass::Waw) | Bit(CharClass::Heh),
     0, 4213, kFlagA},
    // yeh (final); heh (medial): 4217 `sta_ya_1` A
    {Bit(CharClass::Yeh),
     Bit(CharClass::Heh), 4217, kFlagA},
    // reh (final): 4217 `sta_ya_1` SA
    {Bit(CharClass::Reh),
     0, 4217, kFlagA | kFlagS},
    // Initial ain.
    // feh, kaf, gaf or lam (final or medial); alef or noon (final); qaf (medial): 3774 `sain_alef_4` SA
    {Bit(CharClass::Alef) | Bit(CharClass::Feh) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam) | Bit(CharClass::Noon),
     Bit(CharClass::Feh) | Bit(CharClass::Qaf) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam), 3774, kFlagA | kFlagS},
    // beh (final); seen (medial): 3778 `sain_be_4` A
    {Bit(CharClass::Beh),
     Bit(CharClass::Seen), 3778, kFlagA},
    // seen (final); beh, noon or yeh (medial): 3778 `sain_be_4` SA
    {Bit(CharClass::Seen),
     Bit(CharClass::Beh) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), 3778, kFlagA | kFlagS},
    // jeem (final or medial): 3780 `sain_he_1` A
    {Bit(CharClass::Jeem),
     Bit(CharClass::Jeem), 3780, kFlagA},
    // meem (final or medial): 3789 `sain_mim_2` SA
    {Bit(CharClass::Meem),
     Bit(CharClass::Meem), 3789, kFlagA | kFlagS},
    // sad or tah (final or medial); ain, qaf or heh (final): 3796 `sain_sad_4` A
    {Bit(CharClass::Sad) | Bit(CharClass::Tah) | Bit(CharClass::Ain) | Bit(CharClass::Qaf) | Bit(CharClass::Heh),
     Bit(CharClass::Sad) | Bit(CharClass::Tah), 3796, kFlagA},
    // dal (final); ain (medial): 3796 `sain_sad_4` SA
    {Bit(CharClass::Dal),
     Bit(CharClass::Ain), 3796, kFlagA | kFlagS},
    // waw (final): 3805 `sain_waw_4` A
    {Bit(CharClass::Waw),
     0, 3805, kFlagA},
    // yeh (final); heh (medial): 3810 `sain_ya_4` A
    {Bit(CharClass::Yeh),
     Bit(CharClass::Heh), 3810, kFlagA},
    // reh (final): 3810 `sain_ya_4` SA
    {Bit(CharClass::Reh),
     0, 3810, kFlagA | kFlagS},
    // Initial feh and qaf.
    // feh, kaf, gaf or lam (final or medial); alef or noon (final); qaf (medial): 3847 `sfe_alef_1` SA
    {Bit(CharClass::Alef) | Bit(CharClass::Feh) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam) | Bit(CharClass::Noon),
     Bit(CharClass::Feh) | Bit(CharClass::Qaf) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam), 3847, kFlagA | kFlagS},
    // beh (final); seen (medial): 3850 `sfe_be_1` A
    {Bit(CharClass::Beh),
     Bit(CharClass::Seen), 3850, kFlagA},
    // seen (final); beh, noon or yeh (medial): 3850 `sfe_be_1` SA
    {Bit(CharClass::Seen),
     Bit(CharClass::Beh) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), 3850, kFlagA | kFlagS},
    // jeem (final or medial): 3853 `sfe_he_1` A
    {Bit(CharClass::Jeem),
     Bit(CharClass::Jeem), 3853, kFlagA},
    // meem (final or medial): 3860 `sfe_mim_1` SA
    {Bit(CharClass::Meem),
     Bit(CharClass::Meem), 3860, kFlagA | kFlagS},
    // sad or tah (final or medial); ain, qaf or heh (final): 3863 `sfe_sad_1` A
    {Bit(CharClass::Sad) | Bit(CharClass::Tah) | Bit(CharClass::Ain) | Bit(CharClass::Qaf) | Bit(CharClass::Heh),
     Bit(CharClass::Sad) | Bit(CharClass::Tah), 3863, kFlagA},
    // dal (final); ain (medial): 3863 `sfe_sad_1` SA
    {Bit(CharClass::Dal),
     Bit(CharClass::Ain), 3863, kFlagA | kFlagS},
    // waw (final): 3870 `sfe_waw_1` A
    {Bit(CharClass::Waw),
     0, 3870, kFlagA},
    // yeh (final); heh (medial): 3873 `sfe_ya_1` A
    {Bit(CharClass::Yeh),
     Bit(CharClass::Heh), 3873, kFlagA},
    // reh (final): 3873 `sfe_ya_1` SA
    {Bit(CharClass::Reh),
     0, 3873, kFlagA | kFlagS},
    // Initial kaf and gaf.
    // lam (final or medial); alef (final): 3970 `skaf_alef`
    {Bit(CharClass::Alef) | Bit(CharClass::Lam),
     Bit(CharClass::Lam), 3970, 0},
    // beh or seen (final or medial); heh (final); noon or yeh (medial): 3971 `skaf_be_1` A
    {Bit(CharClass::Beh) | Bit(CharClass::Seen) | Bit(CharClass::Heh),
     Bit(CharClass::Beh) | Bit(CharClass::Seen) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), 3971, kFlagA},
    // feh, kaf or gaf (final or medial); noon (final); qaf (medial): 3976 `skaf_fe_1` A
    {Bit(CharClass::Feh) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Noon),
     Bit(CharClass::Feh) | Bit(CharClass::Qaf) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf), 3976, kFlagA},
    // jeem (final or medial): 3980 `skaf_he_1` A
    {Bit(CharClass::Jeem),
     Bit(CharClass::Jeem), 3980, kFlagA},
    // meem (final or medial): 3984 `skaf_mim_1` A
    {Bit(CharClass::Meem),
     Bit(CharClass::Meem), 3984, kFlagA},
    // sad, tah or ain (final or medial); dal or qaf (final): 3988 `skaf_sad_1` A
    {Bit(CharClass::Dal) | Bit(CharClass::Sad) | Bit(CharClass::Tah) | Bit(CharClass::Ain) | Bit(CharClass::Qaf),
     Bit(CharClass::Sad) | Bit(CharClass::Tah) | Bit(CharClass::Ain), 3988, kFlagA},
    // waw (final): 3997 `skaf_waw_1` A
    {Bit(CharClass::Waw),
     0, 3997, kFlagA},
    // reh or yeh (final): 4002 `skaf_ya_1` A
    {Bit(CharClass::Reh) | Bit(CharClass::Yeh),
     0, 4002, kFlagA},
    // heh (medial): 4003 `skaf_ya_2` A
    {0,
     Bit(CharClass::Heh), 4003, kFlagA},
    // Initial lam.
    // alef (final): 4017 `slam_alef`
    {Bit(CharClass::Alef),
     0, 4017, 0},
    // beh or seen (final or medial); heh (final); noon or yeh (medial): 4019 `slam_be_1` A
    {Bit(CharClass::Beh) | Bit(CharClass::Seen) | Bit(CharClass::Heh),
     Bit(CharClass::Beh) | Bit(CharClass::Seen) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), 4019, kFlagA},
    // feh, kaf, gaf or lam (final or medial); noon (final); qaf (medial): 4024 `slam_fe_1` A
    {Bit(CharClass::Feh) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam) | Bit(CharClass::Noon),
     Bit(CharClass::Feh) | Bit(CharClass::Qaf) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam), 4024, kFlagA},
    // jeem (final or medial): 4029 `slam_he_1` A
    {Bit(CharClass::Jeem),
     Bit(CharClass::Jeem), 4029, kFlagA},
    // meem (final or medial): 4034 `slam_mim_1` A
    {Bit(CharClass::Meem),
     Bit(CharClass::Meem), 4034, kFlagA},
    // sad, tah or ain (final or medial); dal or qaf (final): 4038 `slam_sad_1` A
    {Bit(CharClass::Dal) | Bit(CharClass::Sad) | Bit(CharClass::Tah) | Bit(CharClass::Ain) | Bit(CharClass::Qaf),
     Bit(CharClass::Sad) | Bit(CharClass::Tah) | Bit(CharClass::Ain), 4038, kFlagA},
    // waw (final): 4048 `slam_waw_1` A
    {Bit(CharClass::Waw),
     0, 4048, kFlagA},
    // reh or yeh (final); heh (medial): 4054 `slam_ya_1` A
    {Bit(CharClass::Reh) | Bit(CharClass::Yeh),
     Bit(CharClass::Heh), 4054, kFlagA},
    // Initial meem.
    // feh, kaf, gaf or lam (final or medial); alef or noon (final); qaf (medial): 4064 `smim_alef_1` SA
    {Bit(CharClass::Alef) | Bit(CharClass::Feh) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam) | Bit(CharClass::Noon),
     Bit(CharClass::Feh) | Bit(CharClass::Qaf) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam), 4064, kFlagA | kFlagS},
    // beh or heh (final); seen (medial): 4066 `smim_be_1` A
    {Bit(CharClass::Beh) | Bit(CharClass::Heh),
     Bit(CharClass::Seen), 4066, kFlagA},
    // seen (final); beh, noon or yeh (medial): 4066 `smim_be_1` SA
    {Bit(CharClass::Seen),
     Bit(CharClass::Beh) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), 4066, kFlagA | kFlagS},
    // jeem (final or medial): 4068 `smim_he_1` A
    {Bit(CharClass::Jeem),
     Bit(CharClass::Jeem), 4068, kFlagA},
    // meem (final or medial): 4076 `smim_mim_1` SA
    {Bit(CharClass::Meem),
     Bit(CharClass::Meem), 4076, kFlagA | kFlagS},
    // sad or tah (final or medial); ain or qaf (final): 4080 `smim_sad_1` A
    {Bit(CharClass::Sad) | Bit(CharClass::Tah) | Bit(CharClass::Ain) | Bit(CharClass::Qaf),
     Bit(CharClass::Sad) | Bit(CharClass::Tah), 4080, kFlagA},
    // dal (final); ain (medial): 4080 `smim_sad_1` SA
    {Bit(CharClass::Dal),
     Bit(CharClass::Ain), 4080, kFlagA | kFlagS},
    // waw (final): 4086 `smim_waw_1` A
    {Bit(CharClass::Waw),
     0, 4086, kFlagA},
    // yeh (final); heh (medial): 4088 `smim_ya_1` A
    {Bit(CharClass::Yeh),
     Bit(CharClass::Heh), 4088, kFlagA},
    // reh (final): 4088 `smim_ya_1` SA
    {Bit(CharClass::Reh),
     0, 4088, kFlagA | kFlagS},
    // Initial heh.
    // feh, kaf, gaf or lam (final or medial); alef or noon (final); qaf (medial): 3882 `sh_alef_1` NSA
    {Bit(CharClass::Alef) | Bit(CharClass::Feh) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam) | Bit(CharClass::Noon),
     Bit(CharClass::Feh) | Bit(CharClass::Qaf) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam), 3882, kFlagA | kFlagS | kFlagN},
    // beh (final); seen (medial): 3886 `sh_be_1` NA
    {Bit(CharClass::Beh),
     Bit(CharClass::Seen), 3886, kFlagA | kFlagN},
    // seen (final); beh, noon or yeh (medial): 3886 `sh_be_1` NSA
    {Bit(CharClass::Seen),
     Bit(CharClass::Beh) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), 3886, kFlagA | kFlagS | kFlagN},
    // jeem (final or medial): 3890 `sh_he_1` NA
    {Bit(CharClass::Jeem),
     Bit(CharClass::Jeem), 3890, kFlagA | kFlagN},
    // meem (final or medial): 3898 `sh_mim_1` NSA
    {Bit(CharClass::Meem),
     Bit(CharClass::Meem), 3898, kFlagA | kFlagS | kFlagN},
    // sad or tah (final or medial); ain, qaf or heh (final): 3902 `sh_sad_1` NA
    {Bit(CharClass::Sad) | Bit(CharClass::Tah) | Bit(CharClass::Ain) | Bit(CharClass::Qaf) | Bit(CharClass::Heh),
     Bit(CharClass::Sad) | Bit(CharClass::Tah), 3902, kFlagA | kFlagN},
    // dal (final); ain (medial): 3902 `sh_sad_1` NSA
    {Bit(CharClass::Dal),
     Bit(CharClass::Ain), 3902, kFlagA | kFlagS | kFlagN},
    // waw (final): 3910 `sh_waw_1` NA
    {Bit(CharClass::Waw),
     0, 3910, kFlagA | kFlagN},
    // yeh (final); heh (medial): 3914 `sh_ya_1` NA
    {Bit(CharClass::Yeh),
     Bit(CharClass::Heh), 3914, kFlagA | kFlagN},
    // reh (final): 3914 `sh_ya_1` NSA
    {Bit(CharClass::Reh),
     0, 3914, kFlagA | kFlagS | kFlagN},
}};

// Initial tables: the classes of the letter chosen, the first row and the row count.
const std::array<JoinedTable, 11> kPen10InitialTables = {{
    {Bit(CharClass::Beh) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), 0, 13},  // beh, noon and yeh
    {Bit(CharClass::Jeem), 13, 10},  // jeem
    {Bit(CharClass::Seen), 23, 10},  // seen
    {Bit(CharClass::Sad), 33, 10},  // sad
    {Bit(CharClass::Tah), 43, 9},  // tah
    {Bit(CharClass::Ain), 52, 10},  // ain
    {Bit(CharClass::Feh) | Bit(CharClass::Qaf), 62, 10},  // feh and qaf
    {Bit(CharClass::Kaf) | Bit(CharClass::Gaf), 72, 9},  // kaf and gaf
    {Bit(CharClass::Lam), 81, 8},  // lam
    {Bit(CharClass::Meem), 89, 10},  // meem
    {Bit(CharClass::Heh), 99, 10},  // heh
}};

// Medial letters: the next letter's classes when it is final, when it is
// medial, then the key and its flags.
const std::array<JoinedRow, 117> kPen10MedialRows = {{
    // Medial beh, noon and yeh.
    // feh, kaf or gaf (final): 3386 `mbe_alef_1` A
    {Bit(CharClass::Feh) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf),
     0, 3386, kFlagA},
    // lam (final or medial); alef (final); feh, qaf, kaf or gaf (medial): 3386 `mbe_alef_1` SA
    {Bit(CharClass::Alef) | Bit(CharClass::Lam),
     Bit(CharClass::Feh) | Bit(CharClass::Qaf) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam), 3386, kFlagA | kFlagS},
    // beh or heh (final); seen (medial): 3390 `mbe_be_1` A
    {Bit(CharClass::Beh) | Bit(CharClass::Heh),
     Bit(CharClass::Seen), 3390, kFlagA},
    // beh, noon or yeh (medial): 3390 `mbe_be_1` SA
    {0,
     Bit(CharClass::Beh) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), 3390, kFlagA | kFlagS},
    // jeem (final or medial): 3394 `mbe_he_1` A
    {Bit(CharClass::Jeem),
     Bit(CharClass::Jeem), 3394, kFlagA},
    // meem (final or medial): 3401 `mbe_mim_1` SA
    {Bit(CharClass::Meem),
     Bit(CharClass::Meem), 3401, kFlagA | kFlagS},
    // noon (final): 3403 `mbe_noon_1` A
    {Bit(CharClass::Noon),
     0, 3403, kFlagA},
    // reh (final): 3406 `mbe_re_1` SA
    {Bit(CharClass::Reh),
     0, 3406, kFlagA | kFlagS},
    // sad or tah (final or medial); ain or qaf (final): 3410 `mbe_sad_1` A
    {Bit(CharClass::Sad) | Bit(CharClass::Tah) | Bit(CharClass::Ain) | Bit(CharClass::Qaf),
     Bit(CharClass::Sad) | Bit(CharClass::Tah), 3410, kFlagA},
    // dal (final); ain (medial): 3410 `mbe_sad_1` SA
    {Bit(CharClass::Dal),
     Bit(CharClass::Ain), 3410, kFlagA | kFlagS},
    // seen (final): 3413 `mbe_sin_1` SA
    {Bit(CharClass::Seen),
     0, 3413, kFlagA | kFlagS},
    // waw (final): 3420 `mbe_waw_1` A
    {Bit(CharClass::Waw),
     0, 3420, kFlagA},
    // yeh (final); heh (medial): 3423 `mbe_ya_1` A
    {Bit(CharClass::Yeh),
     Bit(CharClass::Heh), 3423, kFlagA},
    // Medial jeem.
    // feh, kaf, gaf or noon (final): 3528 `mhe_alef_1` A
    {Bit(CharClass::Feh) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Noon),
     0, 3528, kFlagA},
    // lam (final or medial); alef (final); feh, qaf, kaf or gaf (medial): 3528 `mhe_alef_1` SA
    {Bit(CharClass::Alef) | Bit(CharClass::Lam),
     Bit(CharClass::Feh) | Bit(CharClass::Qaf) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam), 3528, kFlagA | kFlagS},
    // beh or heh (final); seen (medial): 3532 `mhe_be`
    {Bit(CharClass::Beh) | Bit(CharClass::Heh),
     Bit(CharClass::Seen), 3532, 0},
    // seen (final); beh, noon or yeh (medial): 3532 `mhe_be` S
    {Bit(CharClass::Seen),
     Bit(CharClass::Beh) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), 3532, kFlagS},
    // jeem (final or medial): 3533 `mhe_he`
    {Bit(CharClass::Jeem),
     Bit(CharClass::Jeem), 3533, 0},
    // meem (final or medial): 3538 `mhe_mim` S
    {Bit(CharClass::Meem),
     Bit(CharClass::Meem), 3538, kFlagS},
    // sad or tah (final or medial); ain or qaf (final): 3539 `mhe_sad`
    {Bit(CharClass::Sad) | Bit(CharClass::Tah) | Bit(CharClass::Ain) | Bit(CharClass::Qaf),
     Bit(CharClass::Sad) | Bit(CharClass::Tah), 3539, 0},
    // dal (final); ain (medial): 3539 `mhe_sad` S
    {Bit(CharClass::Dal),
     Bit(CharClass::Ain), 3539, kFlagS},
    // waw (final): 3544 `mhe_waw`
    {Bit(CharClass::Waw),
     0, 3544, 0},
    // yeh (final); heh (medial): 3545 `mhe_ya`
    {Bit(CharClass::Yeh),
     Bit(CharClass::Heh), 3545, 0},
    // reh (final): 3545 `mhe_ya` S
    {Bit(CharClass::Reh),
     0, 3545, kFlagS},
    // Medial seen.
    // feh, kaf, gaf or noon (final): 3704 `msin_alef_1` A
    {Bit(CharClass::Feh) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Noon),
     0, 3704, kFlagA},
    // lam (final or medial); alef (final); feh, qaf, kaf or gaf (medial): 3704 `msin_alef_1` SA
    {Bit(CharClass::Alef) | Bit(CharClass::Lam),
     Bit(CharClass::Feh) | Bit(CharClass::Qaf) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam), 3704, kFlagA | kFlagS},
    // beh or heh (final); seen (medial): 3707 `msin_be_1` A
    {Bit(CharClass::Beh) | Bit(CharClass::Heh),
     Bit(CharClass::Seen), 3707, kFlagA},
    // seen (final); beh, noon or yeh (medial): 3707 `msin_be_1` SA
    {Bit(CharClass::Seen),
     Bit(CharClass::Beh) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), 3707, kFlagA | kFlagS},
    // meem (final or medial): 3710 `msin_mim_1` SA
    {Bit(CharClass::Meem),
     Bit(CharClass::Meem), 3710, kFlagA | kFlagS},
    // sad or tah (final or medial); ain or qaf (final): 3713 `msin_sad_1` A
    {Bit(CharClass::Sad) | Bit(CharClass::Tah) | Bit(CharClass::Ain) | Bit(CharClass::Qaf),
     Bit(CharClass::Sad) | Bit(CharClass::Tah), 3713, kFlagA},
    // dal (final); ain (medial): 3713 `msin_sad_1` SA
    {Bit(CharClass::Dal),
     Bit(CharClass::Ain), 3713, kFlagA | kFlagS},
    // waw (final): 3716 `msin_waw_1` A
    {Bit(CharClass::Waw),
     0, 3716, kFlagA},
    // yeh (final); heh (medial): 3719 `msin_ya_1` A
    {Bit(CharClass::Yeh),
     Bit(CharClass::Heh), 3719, kFlagA},
    // reh (final): 3719 `msin_ya_1` SA
    {Bit(CharClass::Reh),
     0, 3719, kFlagA | kFlagS},
    // jeem (final or medial): 4327 `msin_he_1` A
    {Bit(CharClass::Jeem),
     Bit(CharClass::Jeem), 4327, kFlagA},
    // Medial sad.
    // feh, kaf, gaf or noon (final): 3671 `msad_alef_1` A
    {Bit(CharClass::Feh) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Noon),
     0, 3671, kFlagA},
    // lam (final or medial); alef (final); feh, qaf, kaf or gaf (medial): 3671 `msad_alef_1` SA
    {Bit(CharClass::Alef) | Bit(CharClass::Lam),
     Bit(CharClass::Feh) | Bit(CharClass::Qaf) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam), 3671, kFlagA | kFlagS},
    // beh or heh (final); seen (medial): 3676 `msad_be_1` A
    {Bit(CharClass::Beh) | Bit(CharClass::Heh),
     Bit(CharClass::Seen), 3676, kFlagA},
    // seen (final); beh, noon or yeh (medial): 3676 `msad_be_1` SA
    {Bit(CharClass::Seen),
     Bit(CharClass::Beh) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), 3676, kFlagA | kFlagS},
    // jeem (final or medial): 3681 `msad_he_1` A
    {Bit(CharClass::Jeem),
     Bit(CharClass::Jeem), 3681, kFlagA},
    // meem (final or medial): 4307 `msad_mim_1` SA
    {Bit(CharClass::Meem),
     Bit(CharClass::Meem), 4307, kFlagA | kFlagS},
    // sad or tah (final or medial); ain or qaf (final): 4312 `msad_sad_1` A
    {Bit(CharClass::Sad) | Bit(CharClass::Tah) | Bit(CharClass::Ain) | Bit(CharClass::Qaf),
     Bit(CharClass::Sad) | Bit(CharClass::Tah), 4312, kFlagA},
    // dal (final); ain (medial): 4312 `msad_sad_1` SA
    {Bit(CharClass::Dal),
     Bit(CharClass::Ain), 4312, kFlagA | kFlagS},
    // waw (final): 4321 `msad_waw_1` A
    {Bit(CharClass::Waw),
     0, 4321, kFlagA},
    // yeh (final); heh (medial): 4326 `msad_ya_1` A
    {Bit(CharClass::Yeh),
     Bit(CharClass::Heh), 4326, kFlagA},
    // reh (final): 4326 `msad_ya_1` SA
    {Bit(CharClass::Reh),
     0, 4326, kFlagA | kFlagS},
    // Medial tah.
    // feh, kaf, gaf or noon (final): 3726 `mta_alef_1` A
    {Bit(CharClass::Feh) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Noon),
     0, 3726, kFlagA},
    // lam (final or medial); alef (final); feh, qaf, kaf or gaf (medial): 3726 `mta_alef_1` SA
    {Bit(CharClass::Alef) | Bit(CharClass::Lam),
     Bit(CharClass::Feh) | Bit(CharClass::Qaf) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam), 3726, kFlagA | kFlagS},
    // jeem (final or medial): 3735 `mta_he_1` A
    {Bit(CharClass::Jeem),
     Bit(CharClass::Jeem), 3735, kFlagA},
    // meem (final or medial): 3743 `mta_mim_1` SA
    {Bit(CharClass::Meem),
     Bit(CharClass::Meem), 3743, kFlagA | kFlagS},
    // sad or tah (final or medial); beh, ain, qaf or heh (final); seen (medial): 3747 `mta_sad_1` A
    {Bit(CharClass::Beh) | Bit(CharClass::Sad) | Bit(CharClass::Tah) | Bit(CharClass::Ain) | Bit(CharClass::Qaf) | Bit(CharClass::Heh),
     Bit(CharClass::Seen) | Bit(CharClass::Sad) | Bit(CharClass::Tah), 3747, kFlagA},
    // dal or seen (final); beh, ain, noon or yeh (medial): 3747 `mta_sad_1` SA
    {Bit(CharClass::Dal) | Bit(CharClass::Seen),
     Bit(CharClass::Beh) | Bit(CharClass::Ain) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), 3747, kFlagA | kFlagS},
    // waw (final): 3755 `mta_waw_1` A
    {Bit(CharClass::Waw),
     0, 3755, kFlagA},
    // yeh (final); heh (medial): 3759 `mta_ya_1` A
    {Bit(CharClass::Yeh),
     Bit(CharClass::Heh), 3759, kFlagA},
    // reh (final): 3759 `mta_ya_1` SA
    {Bit(CharClass::Reh),
     0, 3759, kFlagA | kFlagS},
    // Medial ain.
    // feh, kaf, gaf or noon (final): 3351 `main_alef_1` A
    {Bit(CharClass::Feh) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Noon),
     0, 3351, kFlagA},
    // lam (final or medial); alef (final); feh, qaf, kaf or gaf (medial): 3351 `main_alef_1` SA
    {Bit(CharClass::Alef) | Bit(CharClass::Lam),
     Bit(CharClass::Feh) | Bit(CharClass::Qaf) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam), 3351, kFlagA | kFlagS},
    // beh or heh (final); seen (medial): 3353 `main_be_1` A
    {Bit(CharClass::Beh) | Bit(CharClass::Heh),
     Bit(CharClass::Seen), 3353, kFlagA},
    // seen (final); beh, noon or yeh (medial): 3353 `main_be_1` SA
    {Bit(CharClass::Seen),
     Bit(CharClass::Beh) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), 3353, kFlagA | kFlagS},
    // jeem (final or medial): 3355 `main_he_1` A
    {Bit(CharClass::Jeem),
     Bit(CharClass::Jeem), 3355, kFlagA},
    // meem (final or medial): 3361 `main_mim_1` SA
    {Bit(CharClass::Meem),
     Bit(CharClass::Meem), 3361, kFlagA | kFlagS},
    // sad or tah (final or medial); ain or qaf (final): 3363 `main_sad_1` A
    {Bit(CharClass::Sad) | Bit(CharClass::Tah) | Bit(CharClass::Ain) | Bit(CharClass::Qaf),
     Bit(CharClass::Sad) | Bit(CharClass::Tah), 3363, kFlagA},
    // dal (final); ain (medial): 3363 `main_sad_1` SA
    {Bit(CharClass::Dal),
     Bit(CharClass::Ain), 3363, kFlagA | kFlagS},
    // waw (final): 3369 `main_waw_1` A
    {Bit(CharClass::Waw),
     0, 3369, kFlagA},
    // yeh (final); heh (medial): 3371 `main_ya_1` A
    {Bit(CharClass::Yeh),
     Bit(CharClass::Heh), 3371, kFlagA},
    // reh (final): 3371 `main_ya_1` SA
    {Bit(CharClass::Reh),
     0, 3371, kFlagA | kFlagS},
    // Medial feh and qaf.
    // feh, kaf, gaf or noon (final): 3442 `mfe_alef_1` A
    {Bit(CharClass::Feh) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Noon),
     0, 3442, kFlagA},
    // lam (final or medial); alef (final); feh, qaf, kaf or gaf (medial): 3442 `mfe_alef_1` SA
    {Bit(CharClass::Alef) | Bit(CharClass::Lam),
     Bit(CharClass::Feh) | Bit(CharClass::Qaf) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam), 3442, kFlagA | kFlagS},
    // beh or heh (final); seen (medial): 3445 `mfe_be_1` A
    {Bit(CharClass::Beh) | Bit(CharClass::Heh),
     Bit(CharClass::Seen), 3445, kFlagA},
    // seen (final); beh, noon or yeh (medial): 3445 `mfe_be_1` SA
    {Bit(CharClass::Seen),
     Bit(CharClass::Beh) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), 3445, kFlagA | kFlagS},
    // jeem (final or medial): 3448 `mfe_he_1` A
    {Bit(CharClass::Jeem),
     Bit(CharClass::Jeem), 3448, kFlagA},
    // meem (final or medial): 3455 `mfe_mim_1` SA
    {Bit(CharClass::Meem),
     Bit(CharClass::Meem), 3455, kFlagA | kFlagS},
    // sad or tah (final or medial); ain or qaf (final): 3458 `mfe_sad_1` A
    {Bit(CharClass::Sad) | Bit(CharClass::Tah) | Bit(CharClass::Ain) | Bit(CharClass::Qaf),
     Bit(CharClass::Sad) | Bit(CharClass::Tah), 3458, kFlagA},
    // dal (final); ain (medial): 3458 `mfe_sad_1` SA
    {Bit(CharClass::Dal),
     Bit(CharClass::Ain), 3458, kFlagA | kFlagS},
    // waw (final): 3465 `mfe_waw_1` A
    {Bit(CharClass::Waw),
     0, 3465, kFlagA},
    // yeh (final); heh (medial): 3468 `mfe_ya_1` A
    {Bit(CharClass::Yeh),
     Bit(CharClass::Heh), 3468, kFlagA},
    // reh (final): 3468 `mfe_ya_1` SA
    {Bit(CharClass::Reh),
     0, 3468, kFlagA | kFlagS},
    // Medial kaf and gaf.
    // lam (final or medial); alef (final): 3548 `mkaf_alef`
    {Bit(CharClass::Alef) | Bit(CharClass::Lam),
     Bit(CharClass::Lam), 3548, 0},
    // beh or seen (final or medial); heh (final); noon or yeh (medial): 3549 `mkaf_be_1` A
    {Bit(CharClass::Beh) | Bit(CharClass::Seen) | Bit(CharClass::Heh),
     Bit(CharClass::Beh) | Bit(CharClass::Seen) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), 3549, kFlagA},
    // feh, kaf or gaf (final or medial); noon (final); qaf (medial): 3552 `mkaf_fe_1` A
    {Bit(CharClass::Feh) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Noon),
     Bit(CharClass::Feh) | Bit(CharClass::Qaf) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf), 3552, kFlagA},
    // jeem (final or medial): 3554 `mkaf_he_1` A
    {Bit(CharClass::Jeem),
     Bit(CharClass::Jeem), 3554, kFlagA},
    // meem (final or medial): 3557 `mkaf_mim_1` A
    {Bit(CharClass::Meem),
     Bit(CharClass::Meem), 3557, kFlagA},
    // heh (medial): 3560 `mkaf_re_1` A
    {0,
     Bit(CharClass::Heh), 3560, kFlagA},
    // sad, tah or ain (final or medial); dal or qaf (final): 3563 `mkaf_sad_1` A
    {Bit(CharClass::Dal) | Bit(CharClass::Sad) | Bit(CharClass::Tah) | Bit(CharClass::Ain) | Bit(CharClass::Qaf),
     Bit(CharClass::Sad) | Bit(CharClass::Tah) | Bit(CharClass::Ain), 3563, kFlagA},
    // waw (final): 3570 `mkaf_waw_1` A
    {Bit(CharClass::Waw),
     0, 3570, kFlagA},
    // reh or yeh (final): 3573 `mkaf_ya_1` A
    {Bit(CharClass::Reh) | Bit(CharClass::Yeh),
     0, 3573, kFlagA},
    // Medial lam.
    // alef (final): 3593 `mlam_alef`
    {Bit(CharClass::Alef),
     0, 3593, 0},
    // beh or seen (final or medial); heh (final); noon or yeh (medial): 3595 `mlam_be_1` A
    {Bit(CharClass::Beh) | Bit(CharClass::Seen) | Bit(CharClass::Heh),
     Bit(CharClass::Beh) | Bit(CharClass::Seen) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), 3595, kFlagA},
    // feh, kaf, gaf or lam (final or medial); noon (final); qaf (medial): 3597 `mlam_fe_1` A
    {Bit(CharClass::Feh) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam) | Bit(CharClass::Noon),
     Bit(CharClass::Feh) | Bit(CharClass::Qaf) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam), 3597, kFlagA},
    // jeem (final or medial): 3599 `mlam_he_1` A
    {Bit(CharClass::Jeem),
     Bit(CharClass::Jeem), 3599, kFlagA},
    // meem (final or medial): 3601 `mlam_mim_1` A
    {Bit(CharClass::Meem),
     Bit(CharClass::Meem), 3601, kFlagA},
    // sad, tah or ain (final or medial); dal or qaf (final): 3603 `mlam_sad_1` A
    {Bit(CharClass::Dal) | Bit(CharClass::Sad) | Bit(CharClass::Tah) | Bit(CharClass::Ain) | Bit(CharClass::Qaf),
     Bit(CharClass::Sad) | Bit(CharClass::Tah) | Bit(CharClass::Ain), 3603, kFlagA},
    // waw (final): 3609 `mlam_waw_1` A
    {Bit(CharClass::Waw),
     0, 3609, kFlagA},
    // reh or yeh (final); heh (medial): 3611 `mlam_ya_1` A
    {Bit(CharClass::Reh) | Bit(CharClass::Yeh),
     Bit(CharClass::Heh), 3611, kFlagA},
    // Medial meem.
    // feh, kaf, gaf or noon (final): 3627 `mmim_alef_1` A
    {Bit(CharClass::Feh) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Noon),
     0, 3627, kFlagA},
    // lam (final or medial); alef (final); feh, qaf, kaf or gaf (medial): 3627 `mmim_alef_1` SA
    {Bit(CharClass::Alef) | Bit(CharClass::Lam),
     Bit(CharClass::Feh) | Bit(CharClass::Qaf) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam), 3627, kFlagA | kFlagS},
    // beh or heh (final); seen (medial): 3630 `mmim_be_1` A
    {Bit(CharClass::Beh) | Bit(CharClass::Heh),
     Bit(CharClass::Seen), 3630, kFlagA},
    // seen (final); beh, noon or yeh (medial): 3630 `mmim_be_1` SA
    {Bit(CharClass::Seen),
     Bit(CharClass::Beh) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), 3630, kFlagA | kFlagS},
    // jeem (final or medial): 3633 `mmim_he_1` A
    {Bit(CharClass::Jeem),
     Bit(CharClass::Jeem), 3633, kFlagA},
    // meem (final or medial): 3640 `mmim_mim_1` SA
    {Bit(CharClass::Meem),
     Bit(CharClass::Meem), 3640, kFlagA | kFlagS},
    // sad or tah (final or medial); ain or qaf (final): 3643 `mmim_sad_1` A
    {Bit(CharClass::Sad) | Bit(CharClass::Tah) | Bit(CharClass::Ain) | Bit(CharClass::Qaf),
     Bit(CharClass::Sad) | Bit(CharClass::Tah), 3643, kFlagA},
    // dal (final); ain (medial): 3643 `mmim_sad_1` SA
    {Bit(CharClass::Dal),
     Bit(CharClass::Ain), 3643, kFlagA | kFlagS},
    // waw (final): 3650 `mmim_waw_1` A
    {Bit(CharClass::Waw),
     0, 3650, kFlagA},
    // yeh (final); heh (medial): 3653 `mmim_ya_1` A
    {Bit(CharClass::Yeh),
     Bit(CharClass::Heh), 3653, kFlagA},
    // reh (final): 3653 `mmim_ya_1` SA
    {Bit(CharClass::Reh),
     0, 3653, kFlagA | kFlagS},
    // Medial heh.
    // feh, kaf, gaf or noon (final): 3485 `mh_alef_1` A
    {Bit(CharClass::Feh) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Noon),
     0, 3485, kFlagA},
    // lam (final or medial); alef (final); feh, qaf, kaf or gaf (medial): 3485 `mh_alef_1` SA
    {Bit(CharClass::Alef) | Bit(CharClass::Lam),
     Bit(CharClass::Feh) | Bit(CharClass::Qaf) | Bit(CharClass::Kaf) | Bit(CharClass::Gaf) | Bit(CharClass::Lam), 3485, kFlagA | kFlagS},
    // beh or heh (final); seen (medial): 3488 `mh_be_1` A
    {Bit(CharClass::Beh) | Bit(CharClass::Heh),
     Bit(CharClass::Seen), 3488, kFlagA},
    // seen (final); beh, noon or yeh (medial): 3488 `mh_be_1` SA
    {Bit(CharClass::Seen),
     Bit(CharClass::Beh) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), 3488, kFlagA | kFlagS},
    // jeem (final or medial): 3491 `mh_he_1` A
    {Bit(CharClass::Jeem),
     Bit(CharClass::Jeem), 3491, kFlagA},
    // meem (final or medial): 3494 `mh_mim_1` SA
    {Bit(CharClass::Meem),
     Bit(CharClass::Meem), 3494, kFlagA | kFlagS},
    // heh (medial): 3496 `mh_re_1` A
    {0,
     Bit(CharClass::Heh), 3496, kFlagA},
    // reh (final): 3496 `mh_re_1` SA
    {Bit(CharClass::Reh),
     0, 3496, kFlagA | kFlagS},
    // sad or tah (final or medial); ain or qaf (final): 3499 `mh_sad_1` A
    {Bit(CharClass::Sad) | Bit(CharClass::Tah) | Bit(CharClass::Ain) | Bit(CharClass::Qaf),
     Bit(CharClass::Sad) | Bit(CharClass::Tah), 3499, kFlagA},
    // dal (final); ain (medial): 3499 `mh_sad_1` SA
    {Bit(CharClass::Dal),
     Bit(CharClass::Ain), 3499, kFlagA | kFlagS},
    // waw (final): 3502 `mh_waw_1` A
    {Bit(CharClass::Waw),
     0, 3502, kFlagA},
    // yeh (final): 3505 `mh_ya_1` A
    {Bit(CharClass::Yeh),
     0, 3505, kFlagA},
}};

// Medial tables: the classes of the letter chosen, the first row and the row count.
const std::array<JoinedTable, 11> kPen10MedialTables = {{
    {Bit(CharClass::Beh) | Bit(CharClass::Noon) | Bit(CharClass::Yeh), 0, 13},  // beh, noon and yeh
    {Bit(CharClass::Jeem), 13, 11},  // jeem
    {Bit(CharClass::Seen), 24, 11},  // seen
    {Bit(CharClass::Sad), 35, 11},  // sad
    {Bit(CharClass::Tah), 46, 9},  // tah
    {Bit(CharClass::Ain), 55, 11},  // ain
    {Bit(CharClass::Feh) | Bit(CharClass::Qaf), 66, 11},  // feh and qaf
    {Bit(CharClass::Kaf) | Bit(CharClass::Gaf), 77, 9},  // kaf and gaf
    {Bit(CharClass::Lam), 86, 8},  // lam
    {Bit(CharClass::Meem), 94, 11},  // meem
    {Bit(CharClass::Heh), 105, 12},  // heh
}};

}  // namespace shaper
