// Converted mechanically from the pen-01 glyph rules of the pens' design tables
// by a converter kept outside this project. Do not edit by hand.
//
// 12 tables of 19 rows by 2 columns. Checked by tests/shaper/glyph_tables_test.cpp
// (no class in two tables; 48 cells without a key, 94 clauses, 12 of them
// rewriting the next key, 1 cell clearing the next letter's S), by
// tests/shaper/choice_sweep_test.cpp (a key exactly where a table holds one)
// and by the cases of tests/shaper/data/joined_forms.tests and words.tests.

#include "shaper/pen01_initial_tables.h"

namespace shaper {

// One table per initial class; rows by the next letter's class, alef to yeh;
// cells {key, flags, clears the next letter's S, clause count, clauses},
// for a medial and a final next letter. A clause {condition, next keys,
// key, flags, next key becomes} overrides the cell when its condition holds.
const std::array<InitialTable, 12> kInitialTables = {{
    // Initial gaf.
    {Bit(CharClass::Gaf),
     {{
         // next alef: medial - | final 1260 sgaf_alef
         {{{},
           {1260, 0, false, 0, {}}}},
         // next beh: medial 1277 sgaf_mbe_1 A; next key 420, 453 or 454: 1285 sgaf_shakhes_1 A | final 1277 sgaf_mbe_1 A
         {{{1277, kFlagA, false, 1, {{{InitialCondition::NextKeyIn, {420, 453, 454}, 1285, kFlagA, -1}}}},
           {1277, kFlagA, false, 0, {}}}},
         // next jeem: medial 1274 sgaf_he_1 A | final 1274 sgaf_he_1 A
         {{{1274, kFlagA, false, 0, {}},
           {1274, kFlagA, false, 0, {}}}},
         // next dal: medial - | final 1261 sgaf_dal_1 A
         {{{},
           {1261, kFlagA, false, 0, {}}}},
         // next reh: medial - | final 1270 sgaf_ere_1 A
         {{{},
           {1270, kFlagA, false, 0, {}}}},
         // next seen: medial 1277 sgaf_mbe_1 A | final 1277 sgaf_mbe_1 A
         {{{1277, kFlagA, false, 0, {}},
           {1277, kFlagA, false, 0, {}}}},
         // next sad: medial 1283 sgaf_sad_1 A | final 1283 sgaf_sad_1 A
         {{{1283, kFlagA, false, 0, {}},
           {1283, kFlagA, false, 0, {}}}},
         // next tah: medial 1283 sgaf_sad_1 A | final 1283 sgaf_sad_1 A
         {{{1283, kFlagA, false, 0, {}},
           {1283, kFlagA, false, 0, {}}}},
         // next ain: medial 1258 sgaf_ain_1 A | final 1258 sgaf_ain_1 A
         {{{1258, kFlagA, false, 0, {}},
           {1258, kFlagA, false, 0, {}}}},
         // next feh: medial 1258 sgaf_ain_1 A | final 1258 sgaf_ain_1 A
         {{{1258, kFlagA, false, 0, {}},
           {1258, kFlagA, false, 0, {}}}},
         // next qaf: medial 1258 sgaf_ain_1 A | final 1258 sgaf_ain_1 A
         {{{1258, kFlagA, false, 0, {}},
           {1258, kFlagA, false, 0, {}}}},
         // next kaf: medial 1276 sgaf_kaf; letter after next alef, kaf, gaf or lam: 1259 sgaf_ain_2 A | final 1276 sgaf_kaf
         {{{1276, 0, false, 1, {{{InitialCondition::AfterNextAlefKafGafLam, {0, 0, 0}, 1259, kFlagA, -1}}}},
           {1276, 0, false, 0, {}}}},
         // next gaf: medial 1276 sgaf_kaf; letter after next alef, kaf, gaf or lam: 1259 sgaf_ain_2 A | final 1276 sgaf_kaf
         {{{1276, 0, false, 1, {{{InitialCondition::AfterNextAlefKafGafLam, {0, 0, 0}, 1259, kFlagA, -1}}}},
           {1276, 0, false, 0, {}}}},
         // next lam: medial 1260 sgaf_alef | final 1265 sgaf_elam
         {{{1260, 0, false, 0, {}},
           {1265, 0, false, 0, {}}}},
         // next meem: medial 1281 sgaf_mmim_1 A | final 1266 sgaf_emim_1 A
         {{{1281, kFlagA, false, 0, {}},
           {1266, kFlagA, false, 0, {}}}},
         // next noon: medial 1277 sgaf_mbe_1 A; next key 420, 453 or 454: 1285 sgaf_shakhes_1 A | final 1268 sgaf_enoon_1 A
         {{{1277, kFlagA, false, 1, {{{InitialCondition::NextKeyIn, {420, 453, 454}, 1285, kFlagA, -1}}}},
           {1268, kFlagA, false, 0, {}}}},
         // next waw: medial - | final 1258 sgaf_ain_1 A
         {{{},
           {1258, kFlagA, false, 0, {}}}},
         // next heh: medial 1279 sgaf_mh_1 A | final 1263 sgaf_eh_1 A
         {{{1279, kFlagA, false, 0, {}},
           {1263, kFlagA, false, 0, {}}}},
         // next yeh: medial 1277 sgaf_mbe_1 A; next key 420, 453 or 454: 1285 sgaf_shakhes_1 A | final 1272 sgaf_eya_1 A
         {{{1277, kFlagA, false, 1, {{{InitialCondition::NextKeyIn, {420, 453, 454}, 1285, kFlagA, -1}}}},
           {1272, kFlagA, false, 0, {}}}},
     }}},
    // Initial lam.
    {Bit(CharClass::Lam),
     {{
         // next alef: medial - | final 1463 slam_alef
         {{{},
           {1463, 0, false, 0, {}}}},
         // next beh: medial 1480 slam_mbe_1 A; next key 420, 453 or 454: 1469 slam_elam_1 A | final 1480 slam_mbe_1 A
         {{{1480, kFlagA, false, 1, {{{InitialCondition::NextKeyIn, {420, 453, 454}, 1469, kFlagA, -1}}}},
           {1480, kFlagA, false, 0, {}}}},
         // next jeem: medial 1479 slam_he | final 1479 slam_he
         {{{1479, 0, false, 0, {}},
           {1479, 0, false, 0, {}}}},
         // next dal: medial - | final 1465 slam_dal_1 A
         {{{},
           {1465, kFlagA, false, 0, {}}}},
         // next reh: medial - | final 1475 slam_ere_1 A
         {{{},
           {1475, kFlagA, false, 0, {}}}},
         // next seen: medial 1480 slam_mbe_1 A | final 1480 slam_mbe_1 A
         {{{1480, kFlagA, false, 0, {}},
           {1480, kFlagA, false, 0, {}}}},
         // next sad: medial 1489 slam_sad_1 A | final 1489 slam_sad_1 A
         {{{1489, kFlagA, false, 0, {}},
           {1489, kFlagA, false, 0, {}}}},
         // next tah: medial 1489 slam_sad_1 A | final 1489 slam_sad_1 A
         {{{1489, kFlagA, false, 0, {}},
           {1489, kFlagA, false, 0, {}}}},
         // next ain: medial 1460 slam_ain_1 A | final 1460 slam_ain_1 A
         {{{1460, kFlagA, false, 0, {}},
           {1460, kFlagA, false, 0, {}}}},
         // next feh: medial 1460 slam_ain_1 A | final 1460 slam_ain_1 A
         {{{1460, kFlagA, false, 0, {}},
           {1460, kFlagA, false, 0, {}}}},
         // next qaf: medial 1460 slam_ain_1 A | final 1460 slam_ain_1 A
         {{{1460, kFlagA, false, 0, {}},
           {1460, kFlagA, false, 0, {}}}},
         // next kaf: medial 1465 slam_dal_1 A; letter after next alef, kaf, gaf or lam: 1462 slam_ain_3 A | final 1465 slam_dal_1 A
         {{{1465, kFlagA, false, 1, {{{InitialCondition::AfterNextAlefKafGafLam, {0, 0, 0}, 1462, kFlagA, -1}}}},
           {1465, kFlagA, false, 0, {}}}},
         // next gaf: medial 1465 slam_dal_1 A; letter after next alef, kaf, gaf or lam: 1462 slam_ain_3 A | final 1465 slam_dal_1 A
         {{{1465, kFlagA, false, 1, {{{InitialCondition::AfterNextAlefKafGafLam, {0, 0, 0}, 1462, kFlagA, -1}}}},
           {1465, kFlagA, false, 0, {}}}},
         // next lam: medial 1485 slam_mlam; the second Allah mark: 1464 slam_allah | final 1469 slam_elam_1 A
         {{{1485, 0, false, 1, {{{InitialCondition::SecondAllahMark, {0, 0, 0}, 1464, 0, -1}}}},
           {1469, kFlagA, false, 0, {}}}},
         // next meem: medial 1486 slam_mmim_1 A | final 1471 slam_emim_1 A
         {{{1486, kFlagA, false, 0, {}},
           {1471, kFlagA, false, 0, {}}}},
         // next noon: medial 1480 slam_mbe_1 A; next key 420, 453 or 454: 1469 slam_elam_1 A | final 1473 slam_enoon_1 A
         {{{1480, kFlagA, false, 1, {{{InitialCondition::NextKeyIn, {420, 453, 454}, 1469, kFlagA, -1}}}},
           {1473, kFlagA, false, 0, {}}}},
         // next waw: medial - | final 1460 slam_ain_1 A
         {{{},
           {1460, kFlagA, false, 0, {}}}},
         // next heh: medial 1483 slam_mh_1 A | final 1467 slam_eh_1 A
         {{{1483, kFlagA, false, 0, {}},
           {1467, kFlagA, false, 0, {}}}},
         // next yeh: medial 1480 slam_mbe_1 A; next key 420, 453 or 454: 1469 slam_elam_1 A | final 1477 slam_eya_1
         {{{1480, kFlagA, false, 1, {{{InitialCondition::NextKeyIn, {420, 453, 454}, 1469, kFlagA, -1}}}},
           {1477, 0, false, 0, {}}}},
     }}},
    // Initial meem.
    {Bit(CharClass::Meem),
     {{
         // next alef: medial - | final 1504 smim_alef S
         {{{},
           {1504, kFlagS, false, 0, {}}}},
         // next beh: medial 1514 smim_mbe_1 A; next key 453: 1521 smim_monir (next becomes 455 mbe_shakhes_monir); next key 420: 1736 smim_alef_2 (next becomes 1735 mbe_shakhes_b_enoon); next key 1734: 1521 smim_monir | final 1514 smim_mbe_1 A
         {{{1514, kFlagA, false, 3, {{{InitialCondition::NextKeyIn, {453, 0, 0}, 1521, 0, 455}, {InitialCondition::NextKeyIn, {420, 0, 0}, 1736, 0, 1735}, {InitialCondition::NextKeyIn, {1734, 0, 0}, 1521, 0, -1}}}},
           {1514, kFlagA, false, 0, {}}}},
         // next jeem: medial 1513 smim_he | final 1513 smim_he
         {{{1513, 0, false, 0, {}},
           {1513, 0, false, 0, {}}}},
         // next dal: medial - | final 1750 smim_edal S
         {{{},
           {1750, kFlagS, false, 0, {}}}},
         // next reh: medial - | final 1511 smim_ere S
         {{{},
           {1511, kFlagS, false, 0, {}}}},
         // next seen: medial 1514 smim_mbe_1 A | final 1514 smim_mbe_1 A+S
         {{{1514, kFlagA, false, 0, {}},
           {1514, kFlagA | kFlagS, false, 0, {}}}},
         // next sad: medial 1522 smim_sad_1 A | final 1522 smim_sad_1 A
         {{{1522, kFlagA, false, 0, {}},
           {1522, kFlagA, false, 0, {}}}},
         // next tah: medial 1522 smim_sad_1 A | final 1522 smim_sad_1 A
         {{{1522, kFlagA, false, 0, {}},
           {1522, kFlagA, false, 0, {}}}},
         // next ain: medial 1500 smim_ain_1 A | final 1500 smim_ain_1 A
         {{{1500, kFlagA, false, 0, {}},
           {1500, kFlagA, false, 0, {}}}},
         // next feh: medial 1500 smim_ain_1 A | final 1500 smim_ain_1 A
         {{{1500, kFlagA, false, 0, {}},
           {1500, kFlagA, false, 0, {}}}},
         // next qaf: medial 1500 smim_ain_1 A | final 1500 smim_ain_1 A
         {{{1500, kFlagA, false, 0, {}},
           {1500, kFlagA, false, 0, {}}}},
         // next kaf: medial 1504 smim_alef; letter after next alef, kaf, gaf or lam: 1514 smim_mbe_1 A | final 1504 smim_alef
         {{{1504, 0, false, 1, {{{InitialCondition::AfterNextAlefKafGafLam, {0, 0, 0}, 1514, kFlagA, -1}}}},
           {1504, 0, false, 0, {}}}},
         // next gaf: medial 1504 smim_alef; letter after next alef, kaf, gaf or lam: 1514 smim_mbe_1 A | final 1504 smim_alef
         {{{1504, 0, false, 1, {{{InitialCondition::AfterNextAlefKafGafLam, {0, 0, 0}, 1514, kFlagA, -1}}}},
           {1504, 0, false, 0, {}}}},
         // next lam: medial 1504 smim_alef | final 1508 smim_elam
         {{{1504, 0, false, 0, {}},
           {1508, 0, false, 0, {}}}},
         // next meem: medial 1520 smim_mmim | final 1509 smim_emim
         {{{1520, 0, false, 0, {}},
           {1509, 0, false, 0, {}}}},
         // next noon: medial 1514 smim_mbe_1 A; next key 453: 1521 smim_monir (next becomes 455 mbe_shakhes_monir); next key 420: 1736 smim_alef_2 (next becomes 1735 mbe_shakhes_b_enoon); next key 1734: 1521 smim_monir | final 1510 smim_enoon
         {{{1514, kFlagA, false, 3, {{{InitialCondition::NextKeyIn, {453, 0, 0}, 1521, 0, 455}, {InitialCondition::NextKeyIn, {420, 0, 0}, 1736, 0, 1735}, {InitialCondition::NextKeyIn, {1734, 0, 0}, 1521, 0, -1}}}},
           {1510, 0, false, 0, {}}}},
         // next waw: medial - | final 1500 smim_ain_1 A
         {{{},
           {1500, kFlagA, false, 0, {}}}},
         // next heh: medial 1519 smim_mh | final 1505 smim_eh_1 A
         {{{1519, 0, false, 0, {}},
           {1505, kFlagA, false, 0, {}}}},
         // next yeh: medial 1514 smim_mbe_1 A; next key 453: 1521 smim_monir (next becomes 455 mbe_shakhes_monir); next key 420: 1736 smim_alef_2 (next becomes 1735 mbe_shakhes_b_enoon); next key 1734: 1521 smim_monir | final 1512 smim_eya
         {{{1514, kFlagA, false, 3, {{{InitialCondition::NextKeyIn, {453, 0, 0}, 1521, 0, 455}, {InitialCondition::NextKeyIn, {420, 0, 0}, 1736, 0, 1735}, {InitialCondition::NextKeyIn, {1734, 0, 0}, 1521, 0, -1}}}},
           {1512, 0, false, 0, {}}}},
     }}},
    // Initial tah.
    {Bit(CharClass::Tah),
     {{
         // next alef: medial - | final 1603 sta_alef_1 A+S
         {{{},
           {1603, kFlagA | kFlagS, false, 0, {}}}},
         // next beh: medial 1607 sta_elam_1 A+S; next key 454: 1607 sta_elam_1 A | final 1627 sta_sad_1 A
         {{{1607, kFlagA | kFlagS, false, 1, {{{InitialCondition::NextKeyIn, {454, 0, 0}, 1607, kFlagA, -1}}}},
           {1627, kFlagA, false, 0, {}}}},
         // next jeem: medial 1615 sta_he_1 A | final 1615 sta_he_1 A
         {{{1615, kFlagA, false, 0, {}},
           {1615, kFlagA, false, 0, {}}}},
         // next dal: medial - | final 1603 sta_alef_1 A+S
         {{{},
           {1603, kFlagA | kFlagS, false, 0, {}}}},
         // next reh: medial - | final 1612 sta_ere_1 A+S
         {{{},
           {1612, kFlagA | kFlagS, false, 0, {}}}},
         // next seen: medial 1623 sta_mbe_1 A | final 1623 sta_mbe_1 A+S
         {{{1623, kFlagA, false, 0, {}},
           {1623, kFlagA | kFlagS, false, 0, {}}}},
         // next sad: medial 1627 sta_sad_1 A | final 1627 sta_sad_1 A
         {{{1627, kFlagA, false, 0, {}},
           {1627, kFlagA, false, 0, {}}}},
         // next tah: medial 1627 sta_sad_1 A | final 1627 sta_sad_1 A
         {{{1627, kFlagA, false, 0, {}},
           {1627, kFlagA, false, 0, {}}}},
         // next ain: medial 1601 sta_ain_1 A | final 1601 sta_ain_1 A
         {{{1601, kFlagA, false, 0, {}},
           {1601, kFlagA, false, 0, {}}}},
         // next feh: medial 1601 sta_ain_1 A+S | final 1601 sta_ain_1 A
         {{{1601, kFlagA | kFlagS, false, 0, {}},
           {1601, kFlagA, false, 0, {}}}},
         // next qaf: medial 1601 sta_ain_1 A+S | final 1601 sta_ain_1 A
         {{{1601, kFlagA | kFlagS, false, 0, {}},
           {1601, kFlagA, false, 0, {}}}},
         // next kaf: medial 1603 sta_alef_1 A+S; letter after next alef, kaf, gaf or lam: 1623 sta_mbe_1 A+S | final 1603 sta_alef_1 A
         {{{1603, kFlagA | kFlagS, false, 1, {{{InitialCondition::AfterNextAlefKafGafLam, {0, 0, 0}, 1623, kFlagA | kFlagS, -1}}}},
           {1603, kFlagA, false, 0, {}}}},
         // next gaf: medial 1603 sta_alef_1 A+S; letter after next alef, kaf, gaf or lam: 1623 sta_mbe_1 A+S | final 1603 sta_alef_1 A
         {{{1603, kFlagA | kFlagS, false, 1, {{{InitialCondition::AfterNextAlefKafGafLam, {0, 0, 0}, 1623, kFlagA | kFlagS, -1}}}},
           {1603, kFlagA, false, 0, {}}}},
         // next lam: medial 1603 sta_alef_1 A+S | final 1607 sta_elam_1 A+S
         {{{1603, kFlagA | kFlagS, false, 0, {}},
           {1607, kFlagA | kFlagS, false, 0, {}}}},
         // next meem: medial 1626 sta_mmim S | final 1609 sta_emim S
         {{{1626, kFlagS, false, 0, {}},
           {1609, kFlagS, false, 0, {}}}},
         // next noon: medial 1607 sta_elam_1 A+S; next key 454: 1607 sta_elam_1 A | final 1610 sta_enoon_1 A
         {{{1607, kFlagA | kFlagS, false, 1, {{{InitialCondition::NextKeyIn, {454, 0, 0}, 1607, kFlagA, -1}}}},
           {1610, kFlagA, false, 0, {}}}},
         // next waw: medial - | final 1601 sta_ain_1 A
         {{{},
           {1601, kFlagA, false, 0, {}}}},
         // next heh: medial 1625 sta_mh | final 1605 sta_eh_1 A+S
         {{{1625, 0, false, 0, {}},
           {1605, kFlagA | kFlagS, false, 0, {}}}},
         // next yeh: medial 1607 sta_elam_1 A+S; next key 454: 1607 sta_elam_1 A | final 1614 sta_eya
         {{{1607, kFlagA | kFlagS, false, 1, {{{InitialCondition::NextKeyIn, {454, 0, 0}, 1607, kFlagA, -1}}}},
           {1614, 0, false, 0, {}}}},
     }}},
    // Initial seen.
    {Bit(CharClass::Seen),
     {{
         // next alef: medial - | final 1563 ssin_alef_1 A+S
         {{{},
           {1563, kFlagA | kFlagS, false, 0, {}}}},
         // next beh: medial 1588 ssin_mbe_1 A+S; next key 420 or 453: 1570 ssin_elam_1 A+S; next key 454: 1570 ssin_elam_1 A | final 1566 ssin_ebe
         {{{1588, kFlagA | kFlagS, false, 2, {{{InitialCondition::NextKeyIn, {420, 453, 0}, 1570, kFlagA | kFlagS, -1}, {InitialCondition::NextKeyIn, {454, 0, 0}, 1570, kFlagA, -1}}}},
           {1566, 0, false, 0, {}}}},
         // next jeem: medial 1578 ssin_he_1 A | final 1578 ssin_he_1 A
         {{{1578, kFlagA, false, 0, {}},
           {1578, kFlagA, false, 0, {}}}},
         // next dal: medial - | final 1563 ssin_alef_1 A+S
         {{{},
           {1563, kFlagA | kFlagS, false, 0, {}}}},
         // next reh: medial - | final 1575 ssin_ere_1 A+S
         {{{},
           {1575, kFlagA | kFlagS, false, 0, {}}}},
         // next seen: medial 1599 ssin_shakhes (clears S of next) | final 1599 ssin_shakhes
         {{{1599, 0, true, 0, {}},
           {1599, 0, false, 0, {}}}},
         // next sad: medial 1596 ssin_sad_1 A | final 1596 ssin_sad_1 A
         {{{1596, kFlagA, false, 0, {}},
           {1596, kFlagA, false, 0, {}}}},
         // next tah: medial 1596 ssin_sad_1 A | final 1596 ssin_sad_1 A
         {{{1596, kFlagA, false, 0, {}},
           {1596, kFlagA, false, 0, {}}}},
         // next ain: medial 1560 ssin_ain_1 A | final 1560 ssin_ain_1 A
         {{{1560, kFlagA, false, 0, {}},
           {1560, kFlagA, false, 0, {}}}},
         // next feh: medial 1560 ssin_ain_1 A+S | final 1560 ssin_ain_1 A
         {{{1560, kFlagA | kFlagS, false, 0, {}},
           {1560, kFlagA, false, 0, {}}}},
         // next qaf: medial 1560 ssin_ain_1 A+S | final 1560 ssin_ain_1 A
         {{{1560, kFlagA | kFlagS, false, 0, {}},
           {1560, kFlagA, false, 0, {}}}},
         // next kaf: medial 1563 ssin_alef_1 A+S; letter after next alef, kaf, gaf or lam: 1588 ssin_mbe_1 A+S | final 1563 ssin_alef_1 A
         {{{1563, kFlagA | kFlagS, false, 1, {{{InitialCondition::AfterNextAlefKafGafLam, {0, 0, 0}, 1588, kFlagA | kFlagS, -1}}}},
           {1563, kFlagA, false, 0, {}}}},
         // next gaf: medial 1563 ssin_alef_1 A+S; letter after next alef, kaf, gaf or lam: 1588 ssin_mbe_1 A+S | final 1563 ssin_alef_1 A
         {{{1563, kFlagA | kFlagS, false, 1, {{{InitialCondition::AfterNextAlefKafGafLam, {0, 0, 0}, 1588, kFlagA | kFlagS, -1}}}},
           {1563, kFlagA, false, 0, {}}}},
         // next lam: medial 1563 ssin_alef_1 A+S | final 1570 ssin_elam_1 A+S
         {{{1563, kFlagA | kFlagS, false, 0, {}},
           {1570, kFlagA | kFlagS, false, 0, {}}}},
         // next meem: medial 1594 ssin_mmim_1 A+S | final 1573 ssin_emim S
         {{{1594, kFlagA | kFlagS, false, 0, {}},
           {1573, kFlagS, false, 0, {}}}},
         // next noon: medial 1588 ssin_mbe_1 A+S; next key 420 or 453: 1570 ssin_elam_1 A+S; next key 454: 1570 ssin_elam_1 A | final 1574 ssin_enoon
         {{{1588, kFlagA | kFlagS, false, 2, {{{InitialCondition::NextKeyIn, {420, 453, 0}, 1570, kFlagA | kFlagS, -1}, {InitialCondition::NextKeyIn, {454, 0, 0}, 1570, kFlagA, -1}}}},
           {1574, 0, false, 0, {}}}},
         // next waw: medial - | final 1560 ssin_ain_1 A
         {{{},
           {1560, kFlagA, false, 0, {}}}},
         // next heh: medial 1591 ssin_mh | final 1567 ssin_eh_1 A+S
         {{{1591, 0, false, 0, {}},
           {1567, kFlagA | kFlagS, false, 0, {}}}},
         // next yeh: medial 1588 ssin_mbe_1 A+S; next key 420 or 453: 1570 ssin_elam_1 A+S; next key 454: 1570 ssin_elam_1 A | final 1577 ssin_eya
         {{{1588, kFlagA | kFlagS, false, 2, {{{InitialCondition::NextKeyIn, {420, 453, 0}, 1570, kFlagA | kFlagS, -1}, {InitialCondition::NextKeyIn, {454, 0, 0}, 1570, kFlagA, -1}}}},
           {1577, 0, false, 0, {}}}},
     }}},
    // Initial kaf.
    {Bit(CharClass::Kaf),
     {{
         // next alef: medial - | final 1425 skaf_alef
         {{{},
           {1425, 0, false, 0, {}}}},
         // next beh: medial 1442 skaf_mbe_1 A; next key 420, 453 or 454: 1450 skaf_shakhes_1 A | final 1442 skaf_mbe_1 A
         {{{1442, kFlagA, false, 1, {{{InitialCondition::NextKeyIn, {420, 453, 454}, 1450, kFlagA, -1}}}},
           {1442, kFlagA, false, 0, {}}}},
         // next jeem: medial 1439 skaf_he_1 A | final 1439 skaf_he_1 A
         {{{1439, kFlagA, false, 0, {}},
           {1439, kFlagA, false, 0, {}}}},
         // next dal: medial - | final 1426 skaf_dal_1 A
         {{{},
           {1426, kFlagA, false, 0, {}}}},
         // next reh: medial - | final 1435 skaf_ere_1 A
         {{{},
           {1435, kFlagA, false, 0, {}}}},
         // next seen: medial 1442 skaf_mbe_1 A | final 1442 skaf_mbe_1 A
         {{{1442, kFlagA, false, 0, {}},
           {1442, kFlagA, false, 0, {}}}},
         // next sad: medial 1448 skaf_sad_1 A | final 1448 skaf_sad_1 A
         {{{1448, kFlagA, false, 0, {}},
           {1448, kFlagA, false, 0, {}}}},
         // next tah: medial 1448 skaf_sad_1 A | final 1448 skaf_sad_1 A
         {{{1448, kFlagA, false, 0, {}},
           {1448, kFlagA, false, 0, {}}}},
         // next ain: medial 1423 skaf_ain_1 A | final 1423 skaf_ain_1 A
         {{{1423, kFlagA, false, 0, {}},
           {1423, kFlagA, false, 0, {}}}},
         // next feh: medial 1423 skaf_ain_1 A | final 1423 skaf_ain_1 A
         {{{1423, kFlagA, false, 0, {}},
           {1423, kFlagA, false, 0, {}}}},
         // next qaf: medial 1423 skaf_ain_1 A | final 1423 skaf_ain_1 A
         {{{1423, kFlagA, false, 0, {}},
           {1423, kFlagA, false, 0, {}}}},
         // next kaf: medial 1441 skaf_kaf; letter after next alef, kaf, gaf or lam: 1424 skaf_ain_2 A | final 1441 skaf_kaf
         {{{1441, 0, false, 1, {{{InitialCondition::AfterNextAlefKafGafLam, {0, 0, 0}, 1424, kFlagA, -1}}}},
           {1441, 0, false, 0, {}}}},
         // next gaf: medial 1441 skaf_kaf; letter after next alef, kaf, gaf or lam: 1424 skaf_ain_2 A | final 1441 skaf_kaf
         {{{1441, 0, false, 1, {{{InitialCondition::AfterNextAlefKafGafLam, {0, 0, 0}, 1424, kFlagA, -1}}}},
           {1441, 0, false, 0, {}}}},
         // next lam: medial 1425 skaf_alef | final 1430 skaf_elam
         {{{1425, 0, false, 0, {}},
           {1430, 0, false, 0, {}}}},
         // next meem: medial 1446 skaf_mmim_1 A | final 1431 skaf_emim_1 A
         {{{1446, kFlagA, false, 0, {}},
           {1431, kFlagA, false, 0, {}}}},
         // next noon: medial 1442 skaf_mbe_1 A; next key 420, 453 or 454: 1450 skaf_shakhes_1 A | final 1433 skaf_enoon_1 A
         {{{1442, kFlagA, false, 1, {{{InitialCondition::NextKeyIn, {420, 453, 454}, 1450, kFlagA, -1}}}},
           {1433, kFlagA, false, 0, {}}}},
         // next waw: medial - | final 1423 skaf_ain_1 A
         {{{},
           {1423, kFlagA, false, 0, {}}}},
         // next heh: medial 1444 skaf_mh_1 A | final 1428 skaf_eh_1 A
         {{{1444, kFlagA, false, 0, {}},
           {1428, kFlagA, false, 0, {}}}},
         // next yeh: medial 1442 skaf_mbe_1 A; next key 420, 453 or 454: 1450 skaf_shakhes_1 A | final 1437 skaf_eya_1 A
         {{{1442, kFlagA, false, 1, {{{InitialCondition::NextKeyIn, {420, 453, 454}, 1450, kFlagA, -1}}}},
           {1437, kFlagA, false, 0, {}}}},
     }}},
    // Initial sad.
    {Bit(CharClass::Sad),
     {{
         // next alef: medial - | final 1535 ssad_alef S
         {{{},
           {1535, kFlagS, false, 0, {}}}},
         // next beh: medial 1549 ssad_mbe S; next key 420 or 453: 1537 ssad_elam S; next key 454: 1537 ssad_elam | final 1549 ssad_mbe
         {{{1549, kFlagS, false, 2, {{{InitialCondition::NextKeyIn, {420, 453, 0}, 1537, kFlagS, -1}, {InitialCondition::NextKeyIn, {454, 0, 0}, 1537, 0, -1}}}},
           {1549, 0, false, 0, {}}}},
         // next jeem: medial 1542 ssad_he | final 1542 ssad_he
         {{{1542, 0, false, 0, {}},
           {1542, 0, false, 0, {}}}},
         // next dal: medial - | final 1535 ssad_alef S
         {{{},
           {1535, kFlagS, false, 0, {}}}},
         // next reh: medial - | final 1540 ssad_ere S
         {{{},
           {1540, kFlagS, false, 0, {}}}},
         // next seen: medial 1549 ssad_mbe | final 1549 ssad_mbe S
         {{{1549, 0, false, 0, {}},
           {1549, kFlagS, false, 0, {}}}},
         // next sad: medial 1552 ssad_sad | final 1552 ssad_sad
         {{{1552, 0, false, 0, {}},
           {1552, 0, false, 0, {}}}},
         // next tah: medial 1552 ssad_sad | final 1552 ssad_sad
         {{{1552, 0, false, 0, {}},
           {1552, 0, false, 0, {}}}},
         // next ain: medial 1534 ssad_ain | final 1534 ssad_ain
         {{{1534, 0, false, 0, {}},
           {1534, 0, false, 0, {}}}},
         // next feh: medial 1534 ssad_ain S | final 1534 ssad_ain
         {{{1534, kFlagS, false, 0, {}},
           {1534, 0, false, 0, {}}}},
         // next qaf: medial 1534 ssad_ain S | final 1534 ssad_ain
         {{{1534, kFlagS, false, 0, {}},
           {1534, 0, false, 0, {}}}},
         // next kaf: medial 1535 ssad_alef S; letter after next alef, kaf, gaf or lam: 1549 ssad_mbe S | final 1535 ssad_alef
         {{{1535, kFlagS, false, 1, {{{InitialCondition::AfterNextAlefKafGafLam, {0, 0, 0}, 1549, kFlagS, -1}}}},
           {1535, 0, false, 0, {}}}},
         // next gaf: medial 1535 ssad_alef S; letter after next alef, kaf, gaf or lam: 1549 ssad_mbe S | final 1535 ssad_alef
         {{{1535, kFlagS, false, 1, {{{InitialCondition::AfterNextAlefKafGafLam, {0, 0, 0}, 1549, kFlagS, -1}}}},
           {1535, 0, false, 0, {}}}},
         // next lam: medial 1535 ssad_alef S | final 1537 ssad_elam S
         {{{1535, kFlagS, false, 0, {}},
           {1537, kFlagS, false, 0, {}}}},
         // next meem: medial 1551 ssad_mmim S | final 1538 ssad_emim S
         {{{1551, kFlagS, false, 0, {}},
           {1538, kFlagS, false, 0, {}}}},
         // next noon: medial 1549 ssad_mbe S; next key 420 or 453: 1537 ssad_elam S; next key 454: 1537 ssad_elam | final 1539 ssad_enoon
         {{{1549, kFlagS, false, 2, {{{InitialCondition::NextKeyIn, {420, 453, 0}, 1537, kFlagS, -1}, {InitialCondition::NextKeyIn, {454, 0, 0}, 1537, 0, -1}}}},
           {1539, 0, false, 0, {}}}},
         // next waw: medial - | final 1534 ssad_ain
         {{{},
           {1534, 0, false, 0, {}}}},
         // next heh: medial 1550 ssad_mh | final 1536 ssad_eh S
         {{{1550, 0, false, 0, {}},
           {1536, kFlagS, false, 0, {}}}},
         // next yeh: medial 1549 ssad_mbe S; next key 420 or 453: 1537 ssad_elam S; next key 454: 1537 ssad_elam | final 1541 ssad_eya
         {{{1549, kFlagS, false, 2, {{{InitialCondition::NextKeyIn, {420, 453, 0}, 1537, kFlagS, -1}, {InitialCondition::NextKeyIn, {454, 0, 0}, 1537, 0, -1}}}},
           {1541, 0, false, 0, {}}}},
     }}},
    // Initial feh and qaf.
    {Bit(CharClass::Feh) | Bit(CharClass::Qaf),
     {{
         // next alef: medial - | final 1232 sfe_alef S
         {{{},
           {1232, kFlagS, false, 0, {}}}},
         // next beh: medial 1247 sfe_mbe S; next key 420 or 453: 1235 sfe_elam S; next key 454: 1235 sfe_elam | final 1233 sfe_ebe
         {{{1247, kFlagS, false, 2, {{{InitialCondition::NextKeyIn, {420, 453, 0}, 1235, kFlagS, -1}, {InitialCondition::NextKeyIn, {454, 0, 0}, 1235, 0, -1}}}},
           {1233, 0, false, 0, {}}}},
         // next jeem: medial 1240 sfe_he | final 1240 sfe_he
         {{{1240, 0, false, 0, {}},
           {1240, 0, false, 0, {}}}},
         // next dal: medial - | final 1232 sfe_alef S
         {{{},
           {1232, kFlagS, false, 0, {}}}},
         // next reh: medial - | final 1238 sfe_ere S
         {{{},
           {1238, kFlagS, false, 0, {}}}},
         // next seen: medial 1247 sfe_mbe | final 1247 sfe_mbe S
         {{{1247, 0, false, 0, {}},
           {1247, kFlagS, false, 0, {}}}},
         // next sad: medial 1250 sfe_sad | final 1250 sfe_sad
         {{{1250, 0, false, 0, {}},
           {1250, 0, false, 0, {}}}},
         // next tah: medial 1250 sfe_sad | final 1250 sfe_sad
         {{{1250, 0, false, 0, {}},
           {1250, 0, false, 0, {}}}},
         // next ain: medial 1231 sfe_ain | final 1231 sfe_ain
         {{{1231, 0, false, 0, {}},
           {1231, 0, false, 0, {}}}},
         // next feh: medial 1231 sfe_ain S | final 1231 sfe_ain
         {{{1231, kFlagS, false, 0, {}},
           {1231, 0, false, 0, {}}}},
         // next qaf: medial 1231 sfe_ain S | final 1231 sfe_ain
         {{{1231, kFlagS, false, 0, {}},
           {1231, 0, false, 0, {}}}},
         // next kaf: medial 1232 sfe_alef S; letter after next alef, kaf, gaf or lam: 1247 sfe_mbe S | final 1232 sfe_alef
         {{{1232, kFlagS, false, 1, {{{InitialCondition::AfterNextAlefKafGafLam, {0, 0, 0}, 1247, kFlagS, -1}}}},
           {1232, 0, false, 0, {}}}},
         // next gaf: medial 1232 sfe_alef S; letter after next alef, kaf, gaf or lam: 1247 sfe_mbe S | final 1232 sfe_alef
         {{{1232, kFlagS, false, 1, {{{InitialCondition::AfterNextAlefKafGafLam, {0, 0, 0}, 1247, kFlagS, -1}}}},
           {1232, 0, false, 0, {}}}},
         // next lam: medial 1232 sfe_alef S | final 1235 sfe_elam S
         {{{1232, kFlagS, false, 0, {}},
           {1235, kFlagS, false, 0, {}}}},
         // next meem: medial 1249 sfe_mmim S | final 1236 sfe_emim S
         {{{1249, kFlagS, false, 0, {}},
           {1236, kFlagS, false, 0, {}}}},
         // next noon: medial 1247 sfe_mbe S; next key 420 or 453: 1235 sfe_elam S; next key 454: 1235 sfe_elam | final 1237 sfe_enoon
         {{{1247, kFlagS, false, 2, {{{InitialCondition::NextKeyIn, {420, 453, 0}, 1235, kFlagS, -1}, {InitialCondition::NextKeyIn, {454, 0, 0}, 1235, 0, -1}}}},
           {1237, 0, false, 0, {}}}},
         // next waw: medial - | final 1231 sfe_ain
         {{{},
           {1231, 0, false, 0, {}}}},
         // next heh: medial 1248 sfe_mh | final 1234 sfe_eh S
         {{{1248, 0, false, 0, {}},
           {1234, kFlagS, false, 0, {}}}},
         // next yeh: medial 1247 sfe_mbe S; next key 420 or 453: 1235 sfe_elam S; next key 454: 1235 sfe_elam | final 1239 sfe_eya
         {{{1247, kFlagS, false, 2, {{{InitialCondition::NextKeyIn, {420, 453, 0}, 1235, kFlagS, -1}, {InitialCondition::NextKeyIn, {454, 0, 0}, 1235, 0, -1}}}},
           {1239, 0, false, 0, {}}}},
     }}},
    // Initial ain.
    {Bit(CharClass::Ain),
     {{
         // next alef: medial - | final 1128 sain_alef_1 A+S
         {{{},
           {1128, kFlagA | kFlagS, false, 0, {}}}},
         // next beh: medial 1157 sain_mbe_1 A+S; next key 420 or 453: 1131 sain_elam_1 A+S; next key 454: 1131 sain_elam_1 A | final 1157 sain_mbe_1 A
         {{{1157, kFlagA | kFlagS, false, 2, {{{InitialCondition::NextKeyIn, {420, 453, 0}, 1131, kFlagA | kFlagS, -1}, {InitialCondition::NextKeyIn, {454, 0, 0}, 1131, kFlagA, -1}}}},
           {1157, kFlagA, false, 0, {}}}},
         // next jeem: medial 1147 sain_he_1 A | final 1147 sain_he_1 A
         {{{1147, kFlagA, false, 0, {}},
           {1147, kFlagA, false, 0, {}}}},
         // next dal: medial - | final 1128 sain_alef_1 A+S
         {{{},
           {1128, kFlagA | kFlagS, false, 0, {}}}},
         // next reh: medial - | final 1141 sain_ere_1 A+S
         {{{},
           {1141, kFlagA | kFlagS, false, 0, {}}}},
         // next seen: medial 1157 sain_mbe_1 A | final 1157 sain_mbe_1 A+S
         {{{1157, kFlagA, false, 0, {}},
           {1157, kFlagA | kFlagS, false, 0, {}}}},
         // next sad: medial 1169 sain_sad_1 A | final 1169 sain_sad_1 A
         {{{1169, kFlagA, false, 0, {}},
           {1169, kFlagA, false, 0, {}}}},
         // next tah: medial 1169 sain_sad_1 A | final 1169 sain_sad_1 A
         {{{1169, kFlagA, false, 0, {}},
           {1169, kFlagA, false, 0, {}}}},
         // next ain: medial 1124 sain_ain_1 A | final 1124 sain_ain_1 A
         {{{1124, kFlagA, false, 0, {}},
           {1124, kFlagA, false, 0, {}}}},
         // next feh: medial 1124 sain_ain_1 A+S | final 1124 sain_ain_1 A
         {{{1124, kFlagA | kFlagS, false, 0, {}},
           {1124, kFlagA, false, 0, {}}}},
         // next qaf: medial 1124 sain_ain_1 A+S | final 1124 sain_ain_1 A
         {{{1124, kFlagA | kFlagS, false, 0, {}},
           {1124, kFlagA, false, 0, {}}}},
         // next kaf: medial 1128 sain_alef_1 A+S; letter after next alef, kaf, gaf or lam: 1157 sain_mbe_1 A+S | final 1128 sain_alef_1 A
         {{{1128, kFlagA | kFlagS, false, 1, {{{InitialCondition::AfterNextAlefKafGafLam, {0, 0, 0}, 1157, kFlagA | kFlagS, -1}}}},
           {1128, kFlagA, false, 0, {}}}},
         // next gaf: medial 1128 sain_alef_1 A+S; letter after next alef, kaf, gaf or lam: 1157 sain_mbe_1 A+S | final 1128 sain_alef_1 A
         {{{1128, kFlagA | kFlagS, false, 1, {{{InitialCondition::AfterNextAlefKafGafLam, {0, 0, 0}, 1157, kFlagA | kFlagS, -1}}}},
           {1128, kFlagA, false, 0, {}}}},
         // next lam: medial 1128 sain_alef_1 A+S | final 1131 sain_elam_1 A+S
         {{{1128, kFlagA | kFlagS, false, 0, {}},
           {1131, kFlagA | kFlagS, false, 0, {}}}},
         // next meem: medial 1165 sain_mmim_1 A+S | final 1133 sain_emim_1 A+S
         {{{1165, kFlagA | kFlagS, false, 0, {}},
           {1133, kFlagA | kFlagS, false, 0, {}}}},
         // next noon: medial 1157 sain_mbe_1 A+S; next key 420 or 453: 1131 sain_elam_1 A+S; next key 454: 1131 sain_elam_1 A | final 1137 sain_enoon_1 A
         {{{1157, kFlagA | kFlagS, false, 2, {{{InitialCondition::NextKeyIn, {420, 453, 0}, 1131, kFlagA | kFlagS, -1}, {InitialCondition::NextKeyIn, {454, 0, 0}, 1131, kFlagA, -1}}}},
           {1137, kFlagA, false, 0, {}}}},
         // next waw: medial - | final 1124 sain_ain_1 A
         {{{},
           {1124, kFlagA, false, 0, {}}}},
         // next heh: medial 1161 sain_mh_1 A | final 1130 sain_eh S
         {{{1161, kFlagA, false, 0, {}},
           {1130, kFlagS, false, 0, {}}}},
         // next yeh: medial 1157 sain_mbe_1 A+S; next key 420 or 453: 1131 sain_elam_1 A+S; next key 454: 1131 sain_elam_1 A | final 1143 sain_eya_1 A
         {{{1157, kFlagA | kFlagS, false, 2, {{{InitialCondition::NextKeyIn, {420, 453, 0}, 1131, kFlagA | kFlagS, -1}, {InitialCondition::NextKeyIn, {454, 0, 0}, 1131, kFlagA, -1}}}},
           {1143, kFlagA, false, 0, {}}}},
     }}},
    // Initial heh.
    {Bit(CharClass::Heh),
     {{
         // next alef: medial - | final 1296 sh1_alef A+S+N
         {{{},
           {1296, kFlagA | kFlagS | kFlagN, false, 0, {}}}},
         // next beh: medial 1310 sh1_mbe A+S+N; next key 420 or 453: 1298 sh1_elam A+S+N; next key 454: 1298 sh1_elam A+N | final 1310 sh1_mbe A+N
         {{{1310, kFlagA | kFlagS | kFlagN, false, 2, {{{InitialCondition::NextKeyIn, {420, 453, 0}, 1298, kFlagA | kFlagS | kFlagN, -1}, {InitialCondition::NextKeyIn, {454, 0, 0}, 1298, kFlagA | kFlagN, -1}}}},
           {1310, kFlagA | kFlagN, false, 0, {}}}},
         // next jeem: medial 1303 sh1_he A+N | final 1303 sh1_he A+N
         {{{1303, kFlagA | kFlagN, false, 0, {}},
           {1303, kFlagA | kFlagN, false, 0, {}}}},
         // next dal: medial - | final 1296 sh1_alef A+S+N
         {{{},
           {1296, kFlagA | kFlagS | kFlagN, false, 0, {}}}},
         // next reh: medial - | final 1301 sh1_ere A+S+N
         {{{},
           {1301, kFlagA | kFlagS | kFlagN, false, 0, {}}}},
         // next seen: medial 1310 sh1_mbe A+N | final 1310 sh1_mbe A+S+N
         {{{1310, kFlagA | kFlagN, false, 0, {}},
           {1310, kFlagA | kFlagS | kFlagN, false, 0, {}}}},
         // next sad: medial 1313 sh1_sad A+N | final 1313 sh1_sad A+N
         {{{1313, kFlagA | kFlagN, false, 0, {}},
           {1313, kFlagA | kFlagN, false, 0, {}}}},
         // next tah: medial 1313 sh1_sad A+N | final 1313 sh1_sad A+N
         {{{1313, kFlagA | kFlagN, false, 0, {}},
           {1313, kFlagA | kFlagN, false, 0, {}}}},
         // next ain: medial 1295 sh1_ain A+N | final 1295 sh1_ain A+N
         {{{1295, kFlagA | kFlagN, false, 0, {}},
           {1295, kFlagA | kFlagN, false, 0, {}}}},
         // next feh: medial 1295 sh1_ain A+S+N | final 1295 sh1_ain A+N
         {{{1295, kFlagA | kFlagS | kFlagN, false, 0, {}},
           {1295, kFlagA | kFlagN, false, 0, {}}}},
         // next qaf: medial 1295 sh1_ain A+S+N | final 1295 sh1_ain A+N
         {{{1295, kFlagA | kFlagS | kFlagN, false, 0, {}},
           {1295, kFlagA | kFlagN, false, 0, {}}}},
         // next kaf: medial 1296 sh1_alef A+S+N; letter after next alef, kaf, gaf or lam: 1310 sh1_mbe A+S+N | final 1296 sh1_alef A+N
         {{{1296, kFlagA | kFlagS | kFlagN, false, 1, {{{InitialCondition::AfterNextAlefKafGafLam, {0, 0, 0}, 1310, kFlagA | kFlagS | kFlagN, -1}}}},
           {1296, kFlagA | kFlagN, false, 0, {}}}},
         // next gaf: medial 1296 sh1_alef A+S+N; letter after next alef, kaf, gaf or lam: 1310 sh1_mbe A+S+N | final 1296 sh1_alef A+N
         {{{1296, kFlagA | kFlagS | kFlagN, false, 1, {{{InitialCondition::AfterNextAlefKafGafLam, {0, 0, 0}, 1310, kFlagA | kFlagS | kFlagN, -1}}}},
           {1296, kFlagA | kFlagN, false, 0, {}}}},
         // next lam: medial 1296 sh1_alef A+S+N | final 1298 sh1_elam A+S+N
         {{{1296, kFlagA | kFlagS | kFlagN, false, 0, {}},
           {1298, kFlagA | kFlagS | kFlagN, false, 0, {}}}},
         // next meem: medial 1312 sh1_mmim A+S+N | final 1299 sh1_emim A+S+N
         {{{1312, kFlagA | kFlagS | kFlagN, false, 0, {}},
           {1299, kFlagA | kFlagS | kFlagN, false, 0, {}}}},
         // next noon: medial 1310 sh1_mbe A+S+N; next key 420 or 453: 1298 sh1_elam A+S+N; next key 454: 1298 sh1_elam A+N | final 1300 sh1_enoon A+N
         {{{1310, kFlagA | kFlagS | kFlagN, false, 2, {{{InitialCondition::NextKeyIn, {420, 453, 0}, 1298, kFlagA | kFlagS | kFlagN, -1}, {InitialCondition::NextKeyIn, {454, 0, 0}, 1298, kFlagA | kFlagN, -1}}}},
           {1300, kFlagA | kFlagN, false, 0, {}}}},
         // next waw: medial - | final 1295 sh1_ain A+N
         {{{},
           {1295, kFlagA | kFlagN, false, 0, {}}}},
         // next heh: medial 1311 sh1_mh A+N | final 1297 sh1_eh A+S+N
         {{{1311, kFlagA | kFlagN, false, 0, {}},
           {1297, kFlagA | kFlagS | kFlagN, false, 0, {}}}},
         // next yeh: medial 1310 sh1_mbe A+S+N; next key 420 or 453: 1298 sh1_elam A+S+N; next key 454: 1298 sh1_elam A+N | final 1302 sh1_eya A+N
         {{{1310, kFlagA | kFlagS | kFlagN, false, 2, {{{InitialCondition::NextKeyIn, {420, 453, 0}, 1298, kFlagA | kFlagS | kFlagN, -1}, {InitialCondition::NextKeyIn, {454, 0, 0}, 1298, kFlagA | kFlagN, -1}}}},
           {1302, kFlagA | kFlagN, false, 0, {}}}},
     }}},
    // Initial jeem.
    {Bit(CharClass::Jeem),
     {{
         // next alef: medial - | final 1378 she_alef_1 A+S
         {{{},
           {1378, kFlagA | kFlagS, false, 0, {}}}},
         // next beh: medial 1404 she_mbe_1 A+S; next key 420 or 453: 1385 she_elam_1 A+S; next key 454: 1385 she_elam_1 A | final 1404 she_mbe_1 A
         {{{1404, kFlagA | kFlagS, false, 2, {{{InitialCondition::NextKeyIn, {420, 453, 0}, 1385, kFlagA | kFlagS, -1}, {InitialCondition::NextKeyIn, {454, 0, 0}, 1385, kFlagA, -1}}}},
           {1404, kFlagA, false, 0, {}}}},
         // next jeem: medial 1395 she_he_1 A | final 1395 she_he_1 A
         {{{1395, kFlagA, false, 0, {}},
           {1395, kFlagA, false, 0, {}}}},
         // next dal: medial - | final 1378 she_alef_1 A+S
         {{{},
           {1378, kFlagA | kFlagS, false, 0, {}}}},
         // next reh: medial - | final 1392 she_ere S
         {{{},
           {1392, kFlagS, false, 0, {}}}},
         // next seen: medial 1404 she_mbe_1 A | final 1404 she_mbe_1 A+S
         {{{1404, kFlagA, false, 0, {}},
           {1404, kFlagA | kFlagS, false, 0, {}}}},
         // next sad: medial 1411 she_sad_1 A | final 1411 she_sad_1 A
         {{{1411, kFlagA, false, 0, {}},
           {1411, kFlagA, false, 0, {}}}},
         // next tah: medial 1411 she_sad_1 A | final 1411 she_sad_1 A
         {{{1411, kFlagA, false, 0, {}},
           {1411, kFlagA, false, 0, {}}}},
         // next ain: medial 1374 she_ain_1 A | final 1374 she_ain_1 A
         {{{1374, kFlagA, false, 0, {}},
           {1374, kFlagA, false, 0, {}}}},
         // next feh: medial 1374 she_ain_1 A+S | final 1374 she_ain_1 A
         {{{1374, kFlagA | kFlagS, false, 0, {}},
           {1374, kFlagA, false, 0, {}}}},
         // next qaf: medial 1374 she_ain_1 A+S | final 1421 she_waw_1 A
         {{{1374, kFlagA | kFlagS, false, 0, {}},
           {1421, kFlagA, false, 0, {}}}},
         // next kaf: medial 1378 she_alef_1 A+S; letter after next alef, kaf, gaf or lam: 1404 she_mbe_1 A+S | final 1378 she_alef_1 A
         {{{1378, kFlagA | kFlagS, false, 1, {{{InitialCondition::AfterNextAlefKafGafLam, {0, 0, 0}, 1404, kFlagA | kFlagS, -1}}}},
           {1378, kFlagA, false, 0, {}}}},
         // next gaf: medial 1378 she_alef_1 A+S; letter after next alef, kaf, gaf or lam: 1404 she_mbe_1 A+S | final 1378 she_alef_1 A
         {{{1378, kFlagA | kFlagS, false, 1, {{{InitialCondition::AfterNextAlefKafGafLam, {0, 0, 0}, 1404, kFlagA | kFlagS, -1}}}},
           {1378, kFlagA, false, 0, {}}}},
         // next lam: medial 1378 she_alef_1 A+S | final 1385 she_elam_1 A+S
         {{{1378, kFlagA | kFlagS, false, 0, {}},
           {1385, kFlagA | kFlagS, false, 0, {}}}},
         // next meem: medial 1409 she_mmim_1 A+S | final 1387 she_emim_1 A+S
         {{{1409, kFlagA | kFlagS, false, 0, {}},
           {1387, kFlagA | kFlagS, false, 0, {}}}},
         // next noon: medial 1404 she_mbe_1 A+S; next key 420 or 453: 1385 she_elam_1 A+S; next key 454: 1385 she_elam_1 A | final 1389 she_enoon_1 A
         {{{1404, kFlagA | kFlagS, false, 2, {{{InitialCondition::NextKeyIn, {420, 453, 0}, 1385, kFlagA | kFlagS, -1}, {InitialCondition::NextKeyIn, {454, 0, 0}, 1385, kFlagA, -1}}}},
           {1389, kFlagA, false, 0, {}}}},
         // next waw: medial - | final 1421 she_waw_1 A
         {{{},
           {1421, kFlagA, false, 0, {}}}},
         // next heh: medial 1408 she_mh | final 1380 she_eh_1 A+S
         {{{1408, 0, false, 0, {}},
           {1380, kFlagA | kFlagS, false, 0, {}}}},
         // next yeh: medial 1404 she_mbe_1 A+S; next key 420 or 453: 1385 she_elam_1 A+S; next key 454: 1385 she_elam_1 A | final 1393 she_eya_1 A
         {{{1404, kFlagA | kFlagS, false, 2, {{{InitialCondition::NextKeyIn, {420, 453, 0}, 1385, kFlagA | kFlagS, -1}, {InitialCondition::NextKeyIn, {454, 0, 0}, 1385, kFlagA, -1}}}},
           {1393, kFlagA, false, 0, {}}}},
     }}},
    // Initial beh, noon and yeh.
    {Bit(CharClass::Beh) | Bit(CharClass::Noon) | Bit(CharClass::Yeh),
     {{
         // next alef: medial - | final 1187 sbe_alef_1 A
         {{{},
           {1187, kFlagA, false, 0, {}}}},
         // next beh: medial 1206 sbe_mbe_1 A; next key 421: 1213 sbe_pir; next key 453: 1212 sbe_panir (next becomes 455 mbe_shakhes_monir); next key 420: 1189 sbe_alef_3 (next becomes 1735 mbe_shakhes_b_enoon); next key 1734: 1212 sbe_panir | final 1197 sbe_ebe
         {{{1206, kFlagA, false, 4, {{{InitialCondition::NextKeyIn, {421, 0, 0}, 1213, 0, -1}, {InitialCondition::NextKeyIn, {453, 0, 0}, 1212, 0, 455}, {InitialCondition::NextKeyIn, {420, 0, 0}, 1189, 0, 1735}, {InitialCondition::NextKeyIn, {1734, 0, 0}, 1212, 0, -1}}}},
           {1197, 0, false, 0, {}}}},
         // next jeem: medial 1204 sbe_he_1 A | final 1205 sbe_he_2 A
         {{{1204, kFlagA, false, 0, {}},
           {1205, kFlagA, false, 0, {}}}},
         // next dal: medial - | final 1194 sbe_dal_1 A
         {{{},
           {1194, kFlagA, false, 0, {}}}},
         // next reh: medial - | final 1190 sbe_bar_1 A
         {{{},
           {1190, kFlagA, false, 0, {}}}},
         // next seen: medial 1218 sbe_sin_1 A | final 1218 sbe_sin_1 A+S
         {{{1218, kFlagA, false, 0, {}},
           {1218, kFlagA | kFlagS, false, 0, {}}}},
         // next sad: medial 1214 sbe_sad_1 A | final 1214 sbe_sad_1 A
         {{{1214, kFlagA, false, 0, {}},
           {1214, kFlagA, false, 0, {}}}},
         // next tah: medial 1214 sbe_sad_1 A | final 1214 sbe_sad_1 A
         {{{1214, kFlagA, false, 0, {}},
           {1214, kFlagA, false, 0, {}}}},
         // next ain: medial 1183 sbe_ain_1 A | final 1183 sbe_ain_1 A
         {{{1183, kFlagA, false, 0, {}},
           {1183, kFlagA, false, 0, {}}}},
         // next feh: medial 1228 sbe_waw_1 A | final 1228 sbe_waw_1 A
         {{{1228, kFlagA, false, 0, {}},
           {1228, kFlagA, false, 0, {}}}},
         // next qaf: medial 1228 sbe_waw_1 A | final 1228 sbe_waw_1 A
         {{{1228, kFlagA, false, 0, {}},
           {1228, kFlagA, false, 0, {}}}},
         // next kaf: medial 1187 sbe_alef_1 A; letter after next alef, kaf, gaf or lam: 1206 sbe_mbe_1 A | final 1187 sbe_alef_1 A
         {{{1187, kFlagA, false, 1, {{{InitialCondition::AfterNextAlefKafGafLam, {0, 0, 0}, 1206, kFlagA, -1}}}},
           {1187, kFlagA, false, 0, {}}}},
         // next gaf: medial 1187 sbe_alef_1 A; letter after next alef, kaf, gaf or lam: 1206 sbe_mbe_1 A | final 1187 sbe_alef_1 A
         {{{1187, kFlagA, false, 1, {{{InitialCondition::AfterNextAlefKafGafLam, {0, 0, 0}, 1206, kFlagA, -1}}}},
           {1187, kFlagA, false, 0, {}}}},
         // next lam: medial 1187 sbe_alef_1 A | final 1199 sbe_elam_1 A
         {{{1187, kFlagA, false, 0, {}},
           {1199, kFlagA, false, 0, {}}}},
         // next meem: medial 1210 sbe_mmim_1 A | final 1201 sbe_emim
         {{{1210, kFlagA, false, 0, {}},
           {1201, 0, false, 0, {}}}},
         // next noon: medial 1206 sbe_mbe_1 A; next key 421: 1213 sbe_pir; next key 453: 1212 sbe_panir (next becomes 455 mbe_shakhes_monir); next key 420: 1189 sbe_alef_3 (next becomes 1735 mbe_shakhes_b_enoon); next key 1734: 1212 sbe_panir | final 1202 sbe_enoon
         {{{1206, kFlagA, false, 4, {{{InitialCondition::NextKeyIn, {421, 0, 0}, 1213, 0, -1}, {InitialCondition::NextKeyIn, {453, 0, 0}, 1212, 0, 455}, {InitialCondition::NextKeyIn, {420, 0, 0}, 1189, 0, 1735}, {InitialCondition::NextKeyIn, {1734, 0, 0}, 1212, 0, -1}}}},
           {1202, 0, false, 0, {}}}},
         // next waw: medial - | final 1228 sbe_waw_1 A
         {{{},
           {1228, kFlagA, false, 0, {}}}},
         // next heh: medial 1209 sbe_mh | final 1198 sbe_eh
         {{{1209, 0, false, 0, {}},
           {1198, 0, false, 0, {}}}},
         // next yeh: medial 1206 sbe_mbe_1 A; next key 421: 1213 sbe_pir; next key 453: 1212 sbe_panir (next becomes 455 mbe_shakhes_monir); next key 420: 1189 sbe_alef_3 (next becomes 1735 mbe_shakhes_b_enoon); next key 1734: 1212 sbe_panir | final 1203 sbe_eya
         {{{1206, kFlagA, false, 4, {{{InitialCondition::NextKeyIn, {421, 0, 0}, 1213, 0, -1}, {InitialCondition::NextKeyIn, {453, 0, 0}, 1212, 0, 455}, {InitialCondition::NextKeyIn, {420, 0, 0}, 1189, 0, 1735}, {InitialCondition::NextKeyIn, {1734, 0, 0}, 1212, 0, -1}}}},
           {1203, 0, false, 0, {}}}},
     }}},
}};

}  // namespace shaper
