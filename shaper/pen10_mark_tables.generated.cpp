// Converted mechanically from the pen-10 mark tables of the pens' design tables
// by a converter kept outside this project. Do not edit by hand.
//
// 20 rows of single letters, 19 of first, 20 of middle and 18 of last letters.
// Each coordinate is the corner (x or y) and one or two terms, left to right;
// a term's flags say which of its operations are double precision.
// Checked by tests/shaper/pen10_tables_test.cpp (the counts, every kind with its
// mark glyph, the kaf and gaf rows by key) and the cases of
// tests/shaper/data/pen10_marks.tests.

#include "shaper/pen10_mark_tables.h"

namespace shaper {

// Single letters: codes, code count, key rule, key, kind, mark key, mark x, mark y.
const std::array<Pen10MarkRow, 20> kPen10SingleMarkRows = {{
    // U+0622 (alef with madda): 1510, 4272 z_kolah_1; x − mh × 0.34 | y −d mh ×d 1.5
    {{0x0622}, 1, KeyRule::Any, -1, 1510, 4272,
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {0.34f, 0.34}}}}},
     {1, {{{true, true, MarkOperand::MarkHeight, SizeScale::Times, true, {1.5f, 1.5}}}}}},
    // U+0628 (beh): 2, 4263 z_dot_1; x + w × 0.5 − mw × 0.5 | y + h + mh × 3
    {{0x0628}, 1, KeyRule::Any, -1, 2, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {2, {{{false, false, MarkOperand::Height, SizeScale::None, false, {}}, {false, false, MarkOperand::MarkHeight, SizeScale::Times, false, {3.0f, 3.0}}}}}},
    // U+062A (teh): 4, 4242 z_2dot_1; x + w × 0.5 − mw × 0.5 | y − mh × 2
    {{0x062A}, 1, KeyRule::Any, -1, 4, 4242,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {2.0f, 2.0}}}}}},
    // U+062B (theh): 6, 4254 z_3dotup_1; x + w × 0.5 − mw × 0.5 | y −d mh ×d 1.6
    {{0x062B}, 1, KeyRule::Any, -1, 6, 4254,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {1, {{{true, true, MarkOperand::MarkHeight, SizeScale::Times, true, {1.6f, 1.6}}}}}},
    // U+062C (jeem): 2, 4263 z_dot_1; x + w × 0.5 −d mw ×d 0.5 | y + mh × 6
    {{0x062C}, 1, KeyRule::Any, -1, 2, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, true, MarkOperand::MarkWidth, SizeScale::Times, true, {0.5f, 0.5}}}}},
     {1, {{{false, false, MarkOperand::MarkHeight, SizeScale::Times, false, {6.0f, 6.0}}}}}},
    // U+062E (khah): 1, 4263 z_dot_1; x + w × 0.5 − mw × 4 | y − mh × 3.1
    {{0x062E}, 1, KeyRule::Any, -1, 1, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {4.0f, 4.0}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {3.1f, 3.1}}}}}},
    // U+0630 (thal): 1, 4263 z_dot_1; x + w × 0.5 − mw × 0.5 | y − mh × 3
    {{0x0630}, 1, KeyRule::Any, -1, 1, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {3.0f, 3.0}}}}}},
    // U+0632 (zain): 1, 4263 z_dot_1; x + w − mw × 0.5 | y − mh × 2
    {{0x0632}, 1, KeyRule::Any, -1, 1, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::None, false, {}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {2.0f, 2.0}}}}}},
    // U+0634 (sheen): 6, 4254 z_3dotup_1; x + w − mw | y −d mh ×d 1.5
    {{0x0634}, 1, KeyRule::Any, -1, 6, 4254,
     {2, {{{false, false, MarkOperand::Width, SizeScale::None, false, {}}, {true, false, MarkOperand::MarkWidth, SizeScale::None, false, {}}}}},
     {1, {{{true, true, MarkOperand::MarkHeight, SizeScale::Times, true, {1.5f, 1.5}}}}}},
    // U+0636 (dad): 1, 4263 z_dot_1; x + w −d mw ×d 2.5 | y − mh × 2.8
    {{0x0636}, 1, KeyRule::Any, -1, 1, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::None, false, {}}, {true, true, MarkOperand::MarkWidth, SizeScale::Times, true, {2.5f, 2.5}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {2.8f, 2.8}}}}}},
    // U+0638 (zah): 1, 4263 z_dot_1; x + w − mw × 2 | y − mh
    {{0x0638}, 1, KeyRule::Any, -1, 1, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::None, false, {}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {2.0f, 2.0}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::None, false, {}}}}}},
    // U+063A (ghain): 1, 4263 z_dot_1; x + w × 0.5 − mw × 3 | y − mh × 3.1
    {{0x063A}, 1, KeyRule::Any, -1, 1, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {3.0f, 3.0}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {3.1f, 3.1}}}}}},
    // U+0641 (feh): 1, 4263 z_dot_1; x + w − mw × 2 | y − mh × 3.2
    {{0x0641}, 1, KeyRule::Any, -1, 1, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::None, false, {}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {2.0f, 2.0}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {3.2f, 3.2}}}}}},
    // U+0642 (qaf): 4, 4242 z_2dot_1; x + w − mw | y − mh × 1.5
    {{0x0642}, 1, KeyRule::Any, -1, 4, 4242,
     {2, {{{false, false, MarkOperand::Width, SizeScale::None, false, {}}, {true, false, MarkOperand::MarkWidth, SizeScale::None, false, {}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {1.5f, 1.5}}}}}},
    // U+0643 (kaf), U+06A9 (keheh): 16, 4290 z_sarkesh_kaf_2; x + w − w ÷ 10 | y − mh × 1.3
    {{0x0643, 0x06A9}, 2, KeyRule::Any, -1, 16, 4290,
     {2, {{{false, false, MarkOperand::Width, SizeScale::None, false, {}}, {true, false, MarkOperand::Width, SizeScale::Over, false, {10.0f, 10.0}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {1.3f, 1.3}}}}}},
    // U+0646 (noon): 1, 4263 z_dot_1; x + w × 0.5 − mw × 0.5 | y + mh × 4.2
    {{0x0646}, 1, KeyRule::Any, -1, 1, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {1, {{{false, false, MarkOperand::MarkHeight, SizeScale::Times, false, {4.2f, 4.2}}}}}},
    // U+067E (peh): 7, 4248 z_3dotdowm_1; x + w × 0.5 − mw × 0.5 | y + h + mh
    {{0x067E}, 1, KeyRule::Any, -1, 7, 4248,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {2, {{{false, false, MarkOperand::Height, SizeScale::None, false, {}}, {false, false, MarkOperand::MarkHeight, SizeScale::None, false, {}}}}}},
    // U+0686 (tcheh): 7, 4248 z_3dotdowm_1; x + w × 0.5 −d mw ÷d 1.5 | y + mh
    {{0x0686}, 1, KeyRule::Any, -1, 7, 4248,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, true, MarkOperand::MarkWidth, SizeScale::Over, true, {1.5f, 1.5}}}}},
     {1, {{{false, false, MarkOperand::MarkHeight, SizeScale::None, false, {}}}}}},
    // U+0698 (jeh): 6, 4254 z_3dotup_1; x + w − mw × 0.5 | y −d mh ×d 1.6
    {{0x0698}, 1, KeyRule::Any, -1, 6, 4254,
     {2, {{{false, false, MarkOperand::Width, SizeScale::None, false, {}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {1, {{{true, true, MarkOperand::MarkHeight, SizeScale::Times, true, {1.6f, 1.6}}}}}},
    // U+06AF (gaf): 17, 4281 z_sarkesh_gaf_2; x + w − w ÷ 10 | y − mh × 1.3
    {{0x06AF}, 1, KeyRule::Any, -1, 17, 4281,
     {2, {{{false, false, MarkOperand::Width, SizeScale::None, false, {}}, {true, false, MarkOperand::Width, SizeScale::Over, false, {10.0f, 10.0}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {1.3f, 1.3}}}}}},
}};

// First letters: codes, code count, key rule, key, kind, mark key, mark x, mark y.
const std::array<Pen10MarkRow, 19> kPen10FirstMarkRows = {{
    // U+0626 (yeh with hamza), U+0649 (alef maksura), U+064A (yeh), U+06CC (Farsi yeh): 5, 4242 z_2dot_1; x + w × 0.5 − mw × 0.5 | y + h + mh × 2
    {{0x0626, 0x0649, 0x064A, 0x06CC}, 4, KeyRule::Any, -1, 5, 4242,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {2, {{{false, false, MarkOperand::Height, SizeScale::None, false, {}}, {false, false, MarkOperand::MarkHeight, SizeScale::Times, false, {2.0f, 2.0}}}}}},
    // U+0628 (beh): 2, 4263 z_dot_1; x + w × 0.5 − mw × 0.5 | y + h + mh × 2
    {{0x0628}, 1, KeyRule::Any, -1, 2, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {2, {{{false, false, MarkOperand::Height, SizeScale::None, false, {}}, {false, false, MarkOperand::MarkHeight, SizeScale::Times, false, {2.0f, 2.0}}}}}},
    // U+062A (teh): 4, 4242 z_2dot_1; x +d w ÷d 1.5 −d mw ÷d 2.5 | y − mh × 3
    {{0x062A}, 1, KeyRule::Any, -1, 4, 4242,
     {2, {{{false, true, MarkOperand::Width, SizeScale::Over, true, {1.5f, 1.5}}, {true, true, MarkOperand::MarkWidth, SizeScale::Over, true, {2.5f, 2.5}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {3.0f, 3.0}}}}}},
    // U+062B (theh): 6, 4254 z_3dotup_1; x + w × 0.5 −d mw ÷d 2.5 | y − mh × 2
    {{0x062B}, 1, KeyRule::Any, -1, 6, 4254,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, true, MarkOperand::MarkWidth, SizeScale::Over, true, {2.5f, 2.5}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {2.0f, 2.0}}}}}},
    // U+062C (jeem): 2, 4263 z_dot_1; x + w × 0.5 − mw × 0.5 | y + mh × 5.9
    {{0x062C}, 1, KeyRule::Any, -1, 2, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {1, {{{false, false, MarkOperand::MarkHeight, SizeScale::Times, false, {5.9f, 5.9}}}}}},
    // U+062E (khah): 1, 4263 z_dot_1; x +d w ×d 0.4 | y − mh × 3.1
    {{0x062E}, 1, KeyRule::Any, -1, 1, 4263,
     {1, {{{false, true, MarkOperand::Width, SizeScale::Times, true, {0.4f, 0.4}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {3.1f, 3.1}}}}}},
    // U+0634 (sheen): 6, 4254 z_3dotup_1; x + w − mw | y −d mh ×d 2.5
    {{0x0634}, 1, KeyRule::Any, -1, 6, 4254,
     {2, {{{false, false, MarkOperand::Width, SizeScale::None, false, {}}, {true, false, MarkOperand::MarkWidth, SizeScale::None, false, {}}}}},
     {1, {{{true, true, MarkOperand::MarkHeight, SizeScale::Times, true, {2.5f, 2.5}}}}}},
    // U+0636 (dad): 1, 4263 z_dot_1; x + w −d mw ×d 1.5 | y − mh × 2.3
    {{0x0636}, 1, KeyRule::Any, -1, 1, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::None, false, {}}, {true, true, MarkOperand::MarkWidth, SizeScale::Times, true, {1.5f, 1.5}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {2.3f, 2.3}}}}}},
    // U+0638 (zah): 1, 4263 z_dot_1; x + w − mw | y − mh
    {{0x0638}, 1, KeyRule::Any, -1, 1, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::None, false, {}}, {true, false, MarkOperand::MarkWidth, SizeScale::None, false, {}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::None, false, {}}}}}},
    // U+063A (ghain): 1, 4263 z_dot_1; x + w × 0.5 − mw | y − mh × 2.1
    {{0x063A}, 1, KeyRule::Any, -1, 1, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::None, false, {}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {2.1f, 2.1}}}}}},
    // U+0641 (feh): 1, 4263 z_dot_1; x + w − mw × 1.2 | y − mh × 2.2
    {{0x0641}, 1, KeyRule::Any, -1, 1, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::None, false, {}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {1.2f, 1.2}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {2.2f, 2.2}}}}}},
    // U+0642 (qaf): 4, 4242 z_2dot_1; x +d w ×d 1.3 −d mw | y − mh × 2.2
    {{0x0642}, 1, KeyRule::Any, -1, 4, 4242,
     {2, {{{false, true, MarkOperand::Width, SizeScale::Times, true, {1.3f, 1.3}}, {true, true, MarkOperand::MarkWidth, SizeScale::None, false, {}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {2.2f, 2.2}}}}}},
    // U+0643 (kaf), U+06A9 (keheh) with any other key: 12, 4289 z_sarkesh_kaf_1; x + w × 0.92 | y − mh × 1.17
    {{0x0643, 0x06A9}, 2, KeyRule::Other, 3970, 12, 4289,
     {1, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.92f, 0.92}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {1.17f, 1.17}}}}}},
    // U+0643 (kaf), U+06A9 (keheh) with its key 3970 `skaf_alef`: 14, 4290 z_sarkesh_kaf_2; x + w ÷ 1.7 | y − mh − w ÷ 1.5
    {{0x0643, 0x06A9}, 2, KeyRule::Equals, 3970, 14, 4290,
     {1, {{{false, false, MarkOperand::Width, SizeScale::Over, false, {1.7f, 1.7}}}}},
     {2, {{{true, false, MarkOperand::MarkHeight, SizeScale::None, false, {}}, {true, false, MarkOperand::Width, SizeScale::Over, false, {1.5f, 1.5}}}}}},
    // U+0646 (noon): 1, 4263 z_dot_1; x + w × 0.5 − mw × 0.5 | y − mh × 3.1
    {{0x0646}, 1, KeyRule::Any, -1, 1, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {3.1f, 3.1}}}}}},
    // U+067E (peh): 7, 4248 z_3dotdowm_1; x + w × 0.5 − mw × 0.5 | y + h + mh × 0.7
    {{0x067E}, 1, KeyRule::Any, -1, 7, 4248,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {2, {{{false, false, MarkOperand::Height, SizeScale::None, false, {}}, {false, false, MarkOperand::MarkHeight, SizeScale::Times, false, {0.7f, 0.7}}}}}},
    // U+0686 (tcheh): 7, 4248 z_3dotdowm_1; x + w × 0.5 − mw × 0.5 | y + mh × 1.7
    {{0x0686}, 1, KeyRule::Any, -1, 7, 4248,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {1, {{{false, false, MarkOperand::MarkHeight, SizeScale::Times, false, {1.7f, 1.7}}}}}},
    // U+06AF (gaf) with any other key: 11, 4280 z_sarkesh_gaf_1; x + w × 0.92 | y − mh × 1.17
    {{0x06AF}, 1, KeyRule::Other, 3970, 11, 4280,
     {1, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.92f, 0.92}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {1.17f, 1.17}}}}}},
    // U+06AF (gaf) with its key 3970 `skaf_alef`: 15, 4281 z_sarkesh_gaf_2; x + w ÷ 1.7 | y − mh − w ÷ 1.5
    {{0x06AF}, 1, KeyRule::Equals, 3970, 15, 4281,
     {1, {{{false, false, MarkOperand::Width, SizeScale::Over, false, {1.7f, 1.7}}}}},
     {2, {{{true, false, MarkOperand::MarkHeight, SizeScale::None, false, {}}, {true, false, MarkOperand::Width, SizeScale::Over, false, {1.5f, 1.5}}}}}},
}};

// Middle letters: codes, code count, key rule, key, kind, mark key, mark x, mark y.
const std::array<Pen10MarkRow, 20> kPen10MiddleMarkRows = {{
    // U+0626 (yeh with hamza): 5, 4271 z_hamzeh; x + w × 0.5 − mw × 0.5 | y −d mh ×d 2.5
    {{0x0626}, 1, KeyRule::Any, -1, 5, 4271,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {1, {{{true, true, MarkOperand::MarkHeight, SizeScale::Times, true, {2.5f, 2.5}}}}}},
    // U+0628 (beh): 2, 4263 z_dot_1; x + w × 0.5 − mw × 0.5 | y + h + mh × 2
    {{0x0628}, 1, KeyRule::Any, -1, 2, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {2, {{{false, false, MarkOperand::Height, SizeScale::None, false, {}}, {false, false, MarkOperand::MarkHeight, SizeScale::Times, false, {2.0f, 2.0}}}}}},
    // U+062A (teh): 4, 4242 z_2dot_1; x + w × 0.5 − mw × 0.5 | y −d mh ×d 3.5
    {{0x062A}, 1, KeyRule::Any, -1, 4, 4242,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {1, {{{true, true, MarkOperand::MarkHeight, SizeScale::Times, true, {3.5f, 3.5}}}}}},
    // U+062B (theh): 6, 4254 z_3dotup_1; x + w × 0.5 − mw × 0.5 | y −d mh ×d 2.1
    {{0x062B}, 1, KeyRule::Any, -1, 6, 4254,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {1, {{{true, true, MarkOperand::MarkHeight, SizeScale::Times, true, {2.1f, 2.1}}}}}},
    // U+062C (jeem): 2, 4263 z_dot_1; x + w × 0.5 − mw × 0.5 | y +d mh ×d 3.5
    {{0x062C}, 1, KeyRule::Any, -1, 2, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {1, {{{false, true, MarkOperand::MarkHeight, SizeScale::Times, true, {3.5f, 3.5}}}}}},
    // U+062E (khah): 1, 4263 z_dot_1; x + w × 0.5 − mw | y − mh × 4
    {{0x062E}, 1, KeyRule::Any, -1, 1, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::None, false, {}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {4.0f, 4.0}}}}}},
    // U+0634 (sheen): 6, 4254 z_3dotup_1; x + w × 0.5 − mw × 0.5 | y −d mh ×d 1.8
    {{0x0634}, 1, KeyRule::Any, -1, 6, 4254,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {1, {{{true, true, MarkOperand::MarkHeight, SizeScale::Times, true, {1.8f, 1.8}}}}}},
    // U+0636 (dad): 1, 4263 z_dot_1; x + w −d mw ×d 1.5 | y − mh × 2.8
    {{0x0636}, 1, KeyRule::Any, -1, 1, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::None, false, {}}, {true, true, MarkOperand::MarkWidth, SizeScale::Times, true, {1.5f, 1.5}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {2.8f, 2.8}}}}}},
    // U+0638 (zah): 1, 4263 z_dot_1; x + w − mw × 2 | y − mh
    {{0x0638}, 1, KeyRule::Any, -1, 1, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::None, false, {}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {2.0f, 2.0}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::None, false, {}}}}}},
    // U+063A (ghain): 1, 4263 z_dot_1; x + w × 0.5 − mw × 0.5 | y − mh × 2.1
    {{0x063A}, 1, KeyRule::Any, -1, 1, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {2.1f, 2.1}}}}}},
    // U+0641 (feh): 1, 4263 z_dot_1; x + w − mw × 1.2 | y − mh × 2.2
    {{0x0641}, 1, KeyRule::Any, -1, 1, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::None, false, {}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {1.2f, 1.2}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {2.2f, 2.2}}}}}},
    // U+0642 (qaf): 4, 4242 z_2dot_1; x + w − mw × 0.5 | y − mh × 2.2
    {{0x0642}, 1, KeyRule::Any, -1, 4, 4242,
     {2, {{{false, false, MarkOperand::Width, SizeScale::None, false, {}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {2.2f, 2.2}}}}}},
    // U+0643 (kaf), U+06A9 (keheh) with any other key: 12, 4289 z_sarkesh_kaf_1; x + w × 0.5 | y − mh × 1.17
    {{0x0643, 0x06A9}, 2, KeyRule::Other, 3548, 12, 4289,
     {1, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {1.17f, 1.17}}}}}},
    // U+0643 (kaf), U+06A9 (keheh) with its key 3548 `mkaf_alef`: 14, 4290 z_sarkesh_kaf_2; x + w ÷ 1.7 | y − mh − w ÷ 1.5
    {{0x0643, 0x06A9}, 2, KeyRule::Equals, 3548, 14, 4290,
     {1, {{{false, false, MarkOperand::Width, SizeScale::Over, false, {1.7f, 1.7}}}}},
     {2, {{{true, false, MarkOperand::MarkHeight, SizeScale::None, false, {}}, {true, false, MarkOperand::Width, SizeScale::Over, false, {1.5f, 1.5}}}}}},
    // U+0646 (noon): 1, 4263 z_dot_1; x + w × 0.5 − mw × 0.5 | y − mh × 5
    {{0x0646}, 1, KeyRule::Any, -1, 1, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {5.0f, 5.0}}}}}},
    // U+0649 (alef maksura), U+064A (yeh), U+06CC (Farsi yeh): 5, 4242 z_2dot_1; x + w × 0.5 − mw × 0.5 | y + h + mh
    {{0x0649, 0x064A, 0x06CC}, 3, KeyRule::Any, -1, 5, 4242,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {2, {{{false, false, MarkOperand::Height, SizeScale::None, false, {}}, {false, false, MarkOperand::MarkHeight, SizeScale::None, false, {}}}}}},
    // U+067E (peh): 7, 4248 z_3dotdowm_1; x + w × 0.5 − mw × 0.5 | y + h +d mh ÷d 1.5
    {{0x067E}, 1, KeyRule::Any, -1, 7, 4248,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {2, {{{false, false, MarkOperand::Height, SizeScale::None, false, {}}, {false, true, MarkOperand::MarkHeight, SizeScale::Over, true, {1.5f, 1.5}}}}}},
    // U+0686 (tcheh): 7, 4248 z_3dotdowm_1; x + w × 0.5 − mw × 0.5 | y +d mh ×d 1.1
    {{0x0686}, 1, KeyRule::Any, -1, 7, 4248,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {1, {{{false, true, MarkOperand::MarkHeight, SizeScale::Times, true, {1.1f, 1.1}}}}}},
    // U+06AF (gaf) with any other key: 14, 4280 z_sarkesh_gaf_1; x + w × 0.5 | y − mh × 1.17
    {{0x06AF}, 1, KeyRule::Other, 3548, 14, 4280,
     {1, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {1.17f, 1.17}}}}}},
    // U+06AF (gaf) with its key 3548 `mkaf_alef`: 15, 4281 z_sarkesh_gaf_2; x + w ÷ 1.7 | y − mh − w ÷ 1.5
    {{0x06AF}, 1, KeyRule::Equals, 3548, 15, 4281,
     {1, {{{false, false, MarkOperand::Width, SizeScale::Over, false, {1.7f, 1.7}}}}},
     {2, {{{true, false, MarkOperand::MarkHeight, SizeScale::None, false, {}}, {true, false, MarkOperand::Width, SizeScale::Over, false, {1.5f, 1.5}}}}}},
}};

// Last letters: codes, code count, key rule, key, kind, mark key, mark x, mark y.
const std::array<Pen10MarkRow, 18> kPen10LastMarkRows = {{
    // U+0628 (beh): 2, 4263 z_dot_1; x + w × 0.5 − mw × 0.5 | y + h × 1.5 + mh
    {{0x0628}, 1, KeyRule::Any, -1, 2, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {2, {{{false, false, MarkOperand::Height, SizeScale::Times, false, {1.5f, 1.5}}, {false, false, MarkOperand::MarkHeight, SizeScale::None, false, {}}}}}},
    // U+062A (teh): 4, 4242 z_2dot_1; x + w × 0.5 − mw × 0.5 | y − mh × 2
    {{0x062A}, 1, KeyRule::Any, -1, 4, 4242,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {2.0f, 2.0}}}}}},
    // U+062B (theh): 6, 4254 z_3dotup_1; x + w × 0.5 − mw × 0.5 | y −d mh ×d 1.6
    {{0x062B}, 1, KeyRule::Any, -1, 6, 4254,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {1, {{{true, true, MarkOperand::MarkHeight, SizeScale::Times, true, {1.6f, 1.6}}}}}},
    // U+062C (jeem): 2, 4263 z_dot_1; x + w × 0.5 − mw × 0.5 | y + mh × 5
    {{0x062C}, 1, KeyRule::Any, -1, 2, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {1, {{{false, false, MarkOperand::MarkHeight, SizeScale::Times, false, {5.0f, 5.0}}}}}},
    // U+062E (khah): 1, 4263 z_dot_1; x +d w ÷d 2.6 −d mw × 2 | y − mh × 6
    {{0x062E}, 1, KeyRule::Any, -1, 1, 4263,
     {2, {{{false, true, MarkOperand::Width, SizeScale::Over, true, {2.6f, 2.6}}, {true, true, MarkOperand::MarkWidth, SizeScale::Times, false, {2.0f, 2.0}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {6.0f, 6.0}}}}}},
    // U+0630 (thal), U+0636 (dad): 1, 4263 z_dot_1; x + w − mw × 2 | y − mh × 4
    {{0x0630, 0x0636}, 2, KeyRule::Any, -1, 1, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::None, false, {}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {2.0f, 2.0}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {4.0f, 4.0}}}}}},
    // U+0632 (zain): 1, 4263 z_dot_1; x + w − mw × 2 | y −d mh ×d 4.5
    {{0x0632}, 1, KeyRule::Any, -1, 1, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::None, false, {}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {2.0f, 2.0}}}}},
     {1, {{{true, true, MarkOperand::MarkHeight, SizeScale::Times, true, {4.5f, 4.5}}}}}},
    // U+0634 (sheen): 6, 4254 z_3dotup_1; x + w − mw | y −d mh ×d 1.7
    {{0x0634}, 1, KeyRule::Any, -1, 6, 4254,
     {2, {{{false, false, MarkOperand::Width, SizeScale::None, false, {}}, {true, false, MarkOperand::MarkWidth, SizeScale::None, false, {}}}}},
     {1, {{{true, true, MarkOperand::MarkHeight, SizeScale::Times, true, {1.7f, 1.7}}}}}},
    // U+0638 (zah): 1, 4263 z_dot_1; x + w − mw × 3 | y − mh
    {{0x0638}, 1, KeyRule::Any, -1, 1, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::None, false, {}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {3.0f, 3.0}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::None, false, {}}}}}},
    // U+063A (ghain): 1, 4263 z_dot_1; x + w ÷ 6 − mw | y − mh × 5
    {{0x063A}, 1, KeyRule::Any, -1, 1, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Over, false, {6.0f, 6.0}}, {true, false, MarkOperand::MarkWidth, SizeScale::None, false, {}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {5.0f, 5.0}}}}}},
    // U+0641 (feh): 1, 4263 z_dot_1; x + w − mw × 1.3 | y − mh × 3.5
    {{0x0641}, 1, KeyRule::Any, -1, 1, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::None, false, {}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {1.3f, 1.3}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {3.5f, 3.5}}}}}},
    // U+0642 (qaf): 4, 4242 z_2dot_1; x + w − mw | y − mh × 2.2
    {{0x0642}, 1, KeyRule::Any, -1, 4, 4242,
     {2, {{{false, false, MarkOperand::Width, SizeScale::None, false, {}}, {true, false, MarkOperand::MarkWidth, SizeScale::None, false, {}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {2.2f, 2.2}}}}}},
    // U+0643 (kaf), U+06A9 (keheh): 14, 4293 z_sarkesh_kaf_5; x +d w ×d 0.84 | y − mh − w × 0.0625
    {{0x0643, 0x06A9}, 2, KeyRule::Any, -1, 14, 4293,
     {1, {{{false, true, MarkOperand::Width, SizeScale::Times, true, {0.84f, 0.84}}}}},
     {2, {{{true, false, MarkOperand::MarkHeight, SizeScale::None, false, {}}, {true, false, MarkOperand::Width, SizeScale::Times, false, {0.0625f, 0.0625}}}}}},
    // U+0646 (noon): 1, 4263 z_dot_1; x + w × 0.5 − mw × 0.5 | y +d mh ×d 4.5
    {{0x0646}, 1, KeyRule::Any, -1, 1, 4263,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {1, {{{false, true, MarkOperand::MarkHeight, SizeScale::Times, true, {4.5f, 4.5}}}}}},
    // U+067E (peh): 7, 4248 z_3dotdowm_1; x + w × 0.5 − mw × 0.5 | y + h + mh
    {{0x067E}, 1, KeyRule::Any, -1, 7, 4248,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {2, {{{false, false, MarkOperand::Height, SizeScale::None, false, {}}, {false, false, MarkOperand::MarkHeight, SizeScale::None, false, {}}}}}},
    // U+0686 (tcheh): 7, 4248 z_3dotdowm_1; x + w × 0.5 − mw × 0.5 | y + mh
    {{0x0686}, 1, KeyRule::Any, -1, 7, 4248,
     {2, {{{false, false, MarkOperand::Width, SizeScale::Times, false, {0.5f, 0.5}}, {true, false, MarkOperand::MarkWidth, SizeScale::Times, false, {0.5f, 0.5}}}}},
     {1, {{{false, false, MarkOperand::MarkHeight, SizeScale::None, false, {}}}}}},
    // U+0698 (jeh): 6, 4254 z_3dotup_1; x + w − mw | y − mh × 2.2
    {{0x0698}, 1, KeyRule::Any, -1, 6, 4254,
     {2, {{{false, false, MarkOperand::Width, SizeScale::None, false, {}}, {true, false, MarkOperand::MarkWidth, SizeScale::None, false, {}}}}},
     {1, {{{true, false, MarkOperand::MarkHeight, SizeScale::Times, false, {2.2f, 2.2}}}}}},
    // U+06AF (gaf): 15, 4284 z_sarkesh_gaf_5; x +d w ×d 0.84 | y − mh − w × 0.0625
    {{0x06AF}, 1, KeyRule::Any, -1, 15, 4284,
     {1, {{{false, true, MarkOperand::Width, SizeScale::Times, true, {0.84f, 0.84}}}}},
     {2, {{{true, false, MarkOperand::MarkHeight, SizeScale::None, false, {}}, {true, false, MarkOperand::Width, SizeScale::Times, false, {0.0625f, 0.0625}}}}}},
}};

}  // namespace shaper
