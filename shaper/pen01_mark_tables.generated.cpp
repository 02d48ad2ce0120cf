// Converted mechanically from the pen-01 glyph rules of the pens' design tables
// by a converter kept outside this project. Do not edit by hand.
//
// 18 rows of isolated letters, 19 of first, 18 of middle and 17 of last
// letters. No test counts them; tests/shaper/glyph_tables_test.cpp checks that
// every row's mark kind has its mark glyph and one double-precision cell, and
// the cases of tests/shaper/data/marks.tests check marks placed from each of
// the four tables.

#include "shaper/pen01_mark_tables.h"

namespace shaper {

// Isolated letters: letter, kind, mark key, mark x, mark y.
const std::array<MarkRow, 18> kIsolatedMarkRows = {{
    // U+0622 alef with madda: kind 8, 1720 z_kolah_1; x − mw / 3.7 | y − mh × 1.5
    {0x0622, 8, 1720, {false, {SizeScale::None, {}}, -1, {SizeScale::Over, {3.7f, 3.7}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {1.5f, 1.5}}, false}},
    // U+0628 beh: kind 2, 1710 z_dot_1; x + w × 0.5 − mw × 0.5 | y + h + mh
    {0x0628, 2, 1710, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {true, {SizeScale::None, {}}, +1, {SizeScale::None, {}}, false}},
    // U+067E peh: kind 7, 1692 z_3dotdown_1; x + w × 0.5 − mw × 0.5 | y + h + mh × 0.5
    {0x067E, 7, 1692, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {true, {SizeScale::None, {}}, +1, {SizeScale::Times, {0.5f, 0.5}}, false}},
    // U+062A teh: kind 4, 1680 z_2dot_1; x + w × 0.5 − mw × 0.5 | y − mh × 2
    {0x062A, 4, 1680, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {2.0f, 2.0}}, false}},
    // U+062B theh: kind 6, 1698 z_3dotup_1; x + w × 0.5 − mw × 0.5 | y − mh × 1.6 (d)
    {0x062B, 6, 1698, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {1.6f, 1.6}}, true}},
    // U+062C jeem: kind 2, 1710 z_dot_1; x + w × 0.5 − mw × 0.5 | y + mh × 2
    {0x062C, 2, 1710, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {false, {SizeScale::None, {}}, +1, {SizeScale::Times, {2.0f, 2.0}}, false}},
    // U+0686 tcheh: kind 7, 1692 z_3dotdown_1; x + w × 0.5 − mw × 0.5 | y + mh / 1.2
    {0x0686, 7, 1692, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {false, {SizeScale::None, {}}, +1, {SizeScale::Over, {1.2f, 1.2}}, false}},
    // U+062E khah: kind 1, 1710 z_dot_1; x + w × 0.5 − mw | y − mh × 2.1
    {0x062E, 1, 1710, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::None, {}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {2.1f, 2.1}}, false}},
    // U+0630 thal: kind 1, 1710 z_dot_1; x + w × 0.5 − mw × 0.5 | y − mh × 2
    {0x0630, 1, 1710, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {2.0f, 2.0}}, false}},
    // U+0632 zain: kind 1, 1710 z_dot_1; x + w − mw × 0.5 | y − mh × 2
    {0x0632, 1, 1710, {true, {SizeScale::None, {}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {2.0f, 2.0}}, false}},
    // U+0698 jeh: kind 6, 1698 z_3dotup_1; x + w − mw × 0.5 | y − mh × 1.6 (d)
    {0x0698, 6, 1698, {true, {SizeScale::None, {}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {1.6f, 1.6}}, true}},
    // U+0634 sheen: kind 6, 1698 z_3dotup_1; x + w − mw / 1.3 | y − mh × 1.5 (d)
    {0x0634, 6, 1698, {true, {SizeScale::None, {}}, -1, {SizeScale::Over, {1.3f, 1.3}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {1.5f, 1.5}}, true}},
    // U+0636 dad: kind 1, 1710 z_dot_1; x + w − mw × 1.5 (d) | y − mh × 1.8
    {0x0636, 1, 1710, {true, {SizeScale::None, {}}, -1, {SizeScale::Times, {1.5f, 1.5}}, true},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {1.8f, 1.8}}, false}},
    // U+0638 zah: kind 1, 1710 z_dot_1; x + w − mw | y − mh
    {0x0638, 1, 1710, {true, {SizeScale::None, {}}, -1, {SizeScale::None, {}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::None, {}}, false}},
    // U+063A ghain: kind 1, 1710 z_dot_1; x + w × 0.5 − mw | y − mh × 2.1
    {0x063A, 1, 1710, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::None, {}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {2.1f, 2.1}}, false}},
    // U+0641 feh: kind 1, 1710 z_dot_1; x + w − mw × 1.2 | y − mh × 2.2
    {0x0641, 1, 1710, {true, {SizeScale::None, {}}, -1, {SizeScale::Times, {1.2f, 1.2}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {2.2f, 2.2}}, false}},
    // U+0642 qaf: kind 4, 1680 z_2dot_1; x + w − mw | y − mh × 2.2
    {0x0642, 4, 1680, {true, {SizeScale::None, {}}, -1, {SizeScale::None, {}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {2.2f, 2.2}}, false}},
    // U+0646 noon: kind 1, 1710 z_dot_1; x + w / 2.1 − mw / 3 | y + mh × 0.8
    {0x0646, 1, 1710, {true, {SizeScale::Over, {2.1f, 2.1}}, -1, {SizeScale::Over, {3.0f, 3.0}}, false},
     {false, {SizeScale::None, {}}, +1, {SizeScale::Times, {0.8f, 0.8}}, false}},
}};

// Initial letters: letter, kind, mark key, mark x, mark y.
const std::array<MarkRow, 19> kFirstMarkRows = {{
    // U+0628 beh: kind 2, 1710 z_dot_1; x + w × 0.5 − mw × 0.5 | y + h + mh × 2
    {0x0628, 2, 1710, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {true, {SizeScale::None, {}}, +1, {SizeScale::Times, {2.0f, 2.0}}, false}},
    // U+067E peh: kind 7, 1692 z_3dotdown_1; x + w × 0.5 − mw × 0.5 | y + h + mh
    {0x067E, 7, 1692, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {true, {SizeScale::None, {}}, +1, {SizeScale::None, {}}, false}},
    // U+062A teh: kind 4, 1680 z_2dot_1; x + w × 0.5 − mw × 0.5 | y − mh × 3
    {0x062A, 4, 1680, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {3.0f, 3.0}}, false}},
    // U+062B theh: kind 6, 1698 z_3dotup_1; x + w × 0.5 − mw × 0.5 | y − mh × 2
    {0x062B, 6, 1698, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {2.0f, 2.0}}, false}},
    // U+062C jeem: kind 2, 1710 z_dot_1; x + w × 0.5 − mw × 0.5 | y + mh × 3.5 (d)
    {0x062C, 2, 1710, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {false, {SizeScale::None, {}}, +1, {SizeScale::Times, {3.5f, 3.5}}, true}},
    // U+0686 tcheh: kind 7, 1692 z_3dotdown_1; x + w × 0.5 − mw × 0.5 | y + mh × 2
    {0x0686, 7, 1692, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {false, {SizeScale::None, {}}, +1, {SizeScale::Times, {2.0f, 2.0}}, false}},
    // U+062E khah: kind 1, 1710 z_dot_1; x + w × 0.5 − mw | y − mh × 2.1
    {0x062E, 1, 1710, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::None, {}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {2.1f, 2.1}}, false}},
    // U+0634 sheen: kind 6, 1698 z_3dotup_1; x + w − mw | y − mh × 1.5 (d)
    {0x0634, 6, 1698, {true, {SizeScale::None, {}}, -1, {SizeScale::None, {}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {1.5f, 1.5}}, true}},
    // U+0636 dad: kind 1, 1710 z_dot_1; x + w − mw × 1.5 (d) | y − mh × 1.8
    {0x0636, 1, 1710, {true, {SizeScale::None, {}}, -1, {SizeScale::Times, {1.5f, 1.5}}, true},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {1.8f, 1.8}}, false}},
    // U+0638 zah: kind 1, 1710 z_dot_1; x + w − mw | y − mh
    {0x0638, 1, 1710, {true, {SizeScale::None, {}}, -1, {SizeScale::None, {}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::None, {}}, false}},
    // U+063A ghain: kind 1, 1710 z_dot_1; x + w / 1.1 − mw (d) | y − mh × 2.1
    {0x063A, 1, 1710, {true, {SizeScale::Over, {1.1f, 1.1}}, -1, {SizeScale::None, {}}, true},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {2.1f, 2.1}}, false}},
    // U+0641 feh: kind 1, 1710 z_dot_1; x + w − mw × 1.2 | y − mh × 2.2
    {0x0641, 1, 1710, {true, {SizeScale::None, {}}, -1, {SizeScale::Times, {1.2f, 1.2}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {2.2f, 2.2}}, false}},
    // U+0642 qaf: kind 4, 1680 z_2dot_1; x + w × 1.2 − mw (d) | y − mh × 2.2
    {0x0642, 4, 1680, {true, {SizeScale::Times, {1.2f, 1.2}}, -1, {SizeScale::None, {}}, true},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {2.2f, 2.2}}, false}},
    // U+0646 noon: kind 1, 1710 z_dot_1; x + w × 0.5 − mw × 0.5 | y − mh × 3.5
    {0x0646, 1, 1710, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {3.5f, 3.5}}, false}},
    // U+0647 heh: kind 9, 1719 z_hvirgul; x + w × 0.5 − mw / 3 | y + h + mh × 0.5
    {0x0647, 9, 1719, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Over, {3.0f, 3.0}}, false},
     {true, {SizeScale::None, {}}, +1, {SizeScale::Times, {0.5f, 0.5}}, false}},
    // U+0626 yeh with hamza: kind 5, 1680 z_2dot_1; x + w × 0.5 − mw × 0.5 | y + h + mh × 1.3
    {0x0626, 5, 1680, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {true, {SizeScale::None, {}}, +1, {SizeScale::Times, {1.3f, 1.3}}, false}},
    // U+0649 alef maksura: kind 5, 1680 z_2dot_1; x + w × 0.5 − mw × 0.5 | y + h + mh × 1.3
    {0x0649, 5, 1680, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {true, {SizeScale::None, {}}, +1, {SizeScale::Times, {1.3f, 1.3}}, false}},
    // U+064A yeh: kind 5, 1680 z_2dot_1; x + w × 0.5 − mw × 0.5 | y + h + mh × 1.3
    {0x064A, 5, 1680, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {true, {SizeScale::None, {}}, +1, {SizeScale::Times, {1.3f, 1.3}}, false}},
    // U+06CC farsi yeh: kind 5, 1680 z_2dot_1; x + w × 0.5 − mw × 0.5 | y + h + mh × 1.3
    {0x06CC, 5, 1680, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {true, {SizeScale::None, {}}, +1, {SizeScale::Times, {1.3f, 1.3}}, false}},
}};

// Medial letters: letter, kind, mark key, mark x, mark y.
const std::array<MarkRow, 18> kMiddleMarkRows = {{
    // U+0628 beh: kind 2, 1710 z_dot_1; x + w × 0.5 − mw × 0.5 | y + h + mh
    {0x0628, 2, 1710, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {true, {SizeScale::None, {}}, +1, {SizeScale::None, {}}, false}},
    // U+067E peh: kind 7, 1692 z_3dotdown_1; x + w × 0.5 − mw × 0.5 | y + h + mh / 3
    {0x067E, 7, 1692, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {true, {SizeScale::None, {}}, +1, {SizeScale::Over, {3.0f, 3.0}}, false}},
    // U+062A teh: kind 4, 1680 z_2dot_1; x + w × 0.5 − mw × 0.5 | y − mh × 2.5 (d)
    {0x062A, 4, 1680, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {2.5f, 2.5}}, true}},
    // U+062B theh: kind 6, 1698 z_3dotup_1; x + w × 0.5 − mw × 0.5 | y − mh × 2.1 (d)
    {0x062B, 6, 1698, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {2.1f, 2.1}}, true}},
    // U+062C jeem: kind 2, 1710 z_dot_1; x + w × 0.5 − mw × 0.5 | y + mh × 3.5 (d)
    {0x062C, 2, 1710, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {false, {SizeScale::None, {}}, +1, {SizeScale::Times, {3.5f, 3.5}}, true}},
    // U+0686 tcheh: kind 7, 1692 z_3dotdown_1; x + w × 0.5 − mw × 0.5 | y + mh × 2.1 (d)
    {0x0686, 7, 1692, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {false, {SizeScale::None, {}}, +1, {SizeScale::Times, {2.1f, 2.1}}, true}},
    // U+062E khah: kind 1, 1710 z_dot_1; x + w × 0.5 − mw | y − mh × 2.4
    {0x062E, 1, 1710, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::None, {}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {2.4f, 2.4}}, false}},
    // U+0634 sheen: kind 6, 1698 z_3dotup_1; x + w − mw × 1.5 (d) | y − mh × 1.8 (d)
    {0x0634, 6, 1698, {true, {SizeScale::None, {}}, -1, {SizeScale::Times, {1.5f, 1.5}}, true},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {1.8f, 1.8}}, true}},
    // U+0636 dad: kind 1, 1710 z_dot_1; x + w − mw × 1.5 (d) | y − mh × 1.8
    {0x0636, 1, 1710, {true, {SizeScale::None, {}}, -1, {SizeScale::Times, {1.5f, 1.5}}, true},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {1.8f, 1.8}}, false}},
    // U+0638 zah: kind 1, 1710 z_dot_1; x + w − mw | y − mh
    {0x0638, 1, 1710, {true, {SizeScale::None, {}}, -1, {SizeScale::None, {}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::None, {}}, false}},
    // U+063A ghain: kind 1, 1710 z_dot_1; x + w × 0.5 − mw × 0.5 | y − mh × 2.1
    {0x063A, 1, 1710, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {2.1f, 2.1}}, false}},
    // U+0641 feh: kind 1, 1710 z_dot_1; x + w − mw × 1.2 | y − mh × 2.2
    {0x0641, 1, 1710, {true, {SizeScale::None, {}}, -1, {SizeScale::Times, {1.2f, 1.2}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {2.2f, 2.2}}, false}},
    // U+0642 qaf: kind 4, 1680 z_2dot_1; x + w − mw | y − mh × 2.2
    {0x0642, 4, 1680, {true, {SizeScale::None, {}}, -1, {SizeScale::None, {}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {2.2f, 2.2}}, false}},
    // U+0646 noon: kind 1, 1710 z_dot_1; x + w × 0.5 − mw × 0.5 | y − mh × 3
    {0x0646, 1, 1710, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {3.0f, 3.0}}, false}},
    // U+0626 yeh with hamza: kind 5, 1680 z_2dot_1; x + w × 0.5 − mw × 0.5 | y + h + mh
    {0x0626, 5, 1680, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {true, {SizeScale::None, {}}, +1, {SizeScale::None, {}}, false}},
    // U+0649 alef maksura: kind 5, 1680 z_2dot_1; x + w × 0.5 − mw × 0.5 | y + h + mh
    {0x0649, 5, 1680, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {true, {SizeScale::None, {}}, +1, {SizeScale::None, {}}, false}},
    // U+064A yeh: kind 5, 1680 z_2dot_1; x + w × 0.5 − mw × 0.5 | y + h + mh
    {0x064A, 5, 1680, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {true, {SizeScale::None, {}}, +1, {SizeScale::None, {}}, false}},
    // U+06CC farsi yeh: kind 5, 1680 z_2dot_1; x + w × 0.5 − mw × 0.5 | y + h + mh
    {0x06CC, 5, 1680, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {true, {SizeScale::None, {}}, +1, {SizeScale::None, {}}, false}},
}};

// Final letters: letter, kind, mark key, mark x, mark y.
const std::array<MarkRow, 17> kLastMarkRows = {{
    // U+0628 beh: kind 2, 1710 z_dot_1; x + w × 0.5 − mw × 0.5 | y + h + mh
    {0x0628, 2, 1710, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {true, {SizeScale::None, {}}, +1, {SizeScale::None, {}}, false}},
    // U+067E peh: kind 7, 1692 z_3dotdown_1; x + w × 0.5 − mw × 0.5 | y + h + mh
    {0x067E, 7, 1692, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {true, {SizeScale::None, {}}, +1, {SizeScale::None, {}}, false}},
    // U+062A teh: kind 4, 1680 z_2dot_1; x + w × 0.5 − mw × 0.5 | y − mh × 2
    {0x062A, 4, 1680, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {2.0f, 2.0}}, false}},
    // U+062B theh: kind 6, 1698 z_3dotup_1; x + w × 0.5 − mw × 0.5 | y − mh × 1.6 (d)
    {0x062B, 6, 1698, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {1.6f, 1.6}}, true}},
    // U+062C jeem: kind 2, 1710 z_dot_1; x + w × 0.5 − mw × 0.5 | y + mh × 2
    {0x062C, 2, 1710, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {false, {SizeScale::None, {}}, +1, {SizeScale::Times, {2.0f, 2.0}}, false}},
    // U+0686 tcheh: kind 7, 1692 z_3dotdown_1; x + w × 0.5 − mw × 0.5 | y + mh
    {0x0686, 7, 1692, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {false, {SizeScale::None, {}}, +1, {SizeScale::None, {}}, false}},
    // U+062E khah: kind 1, 1710 z_dot_1; x + w × 0.5 − mw × 2 | y − mh × 2.3
    {0x062E, 1, 1710, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {2.0f, 2.0}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {2.3f, 2.3}}, false}},
    // U+0630 thal: kind 1, 1710 z_dot_1; x + w × 0.5 − mw × 0.5 | y − mh × 2
    {0x0630, 1, 1710, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {2.0f, 2.0}}, false}},
    // U+0632 zain: kind 1, 1710 z_dot_1; x + w | y − mh × 5
    {0x0632, 1, 1710, {true, {SizeScale::None, {}}, 0, {SizeScale::None, {}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {5.0f, 5.0}}, false}},
    // U+0698 jeh: kind 6, 1698 z_3dotup_1; x + w − mw × 0.5 | y − mh × 3.6 (d)
    {0x0698, 6, 1698, {true, {SizeScale::None, {}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {3.6f, 3.6}}, true}},
    // U+0634 sheen: kind 6, 1698 z_3dotup_1; x + w − mw × 1.6 (d) | y − mh × 1.7 (d)
    {0x0634, 6, 1698, {true, {SizeScale::None, {}}, -1, {SizeScale::Times, {1.6f, 1.6}}, true},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {1.7f, 1.7}}, true}},
    // U+0636 dad: kind 1, 1710 z_dot_1; x + w − mw × 1.5 (d) | y − mh × 1.8
    {0x0636, 1, 1710, {true, {SizeScale::None, {}}, -1, {SizeScale::Times, {1.5f, 1.5}}, true},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {1.8f, 1.8}}, false}},
    // U+0638 zah: kind 1, 1710 z_dot_1; x + w − mw | y − mh
    {0x0638, 1, 1710, {true, {SizeScale::None, {}}, -1, {SizeScale::None, {}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::None, {}}, false}},
    // U+063A ghain: kind 1, 1710 z_dot_1; x + w × 0.5 − mw | y − mh × 2.1
    {0x063A, 1, 1710, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::None, {}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {2.1f, 2.1}}, false}},
    // U+0641 feh: kind 1, 1710 z_dot_1; x + w − mw × 1.3 | y − mh × 2.2
    {0x0641, 1, 1710, {true, {SizeScale::None, {}}, -1, {SizeScale::Times, {1.3f, 1.3}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {2.2f, 2.2}}, false}},
    // U+0642 qaf: kind 4, 1680 z_2dot_1; x + w − mw | y − mh × 2.2
    {0x0642, 4, 1680, {true, {SizeScale::None, {}}, -1, {SizeScale::None, {}}, false},
     {false, {SizeScale::None, {}}, -1, {SizeScale::Times, {2.2f, 2.2}}, false}},
    // U+0646 noon: kind 1, 1710 z_dot_1; x + w × 0.5 − mw × 0.5 | y + mh × 0.5
    {0x0646, 1, 1710, {true, {SizeScale::Times, {0.5f, 0.5}}, -1, {SizeScale::Times, {0.5f, 0.5}}, false},
     {false, {SizeScale::None, {}}, +1, {SizeScale::Times, {0.5f, 0.5}}, false}},
}};

}  // namespace shaper
