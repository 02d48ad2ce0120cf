// Generated from the pen "01" stretched-join key tables; do not edit by hand.
//
// Stretch: table 1 (26 rows, 298 clicked keys), table 2 (101 rows, 232 next
// keys), table 3 (34 rows, 58 keys before a medial seen). Restore: table 4 (100
// rows, 119 next keys, 27 rows that depend on the clicked character), table 5
// (26 rows by 13 columns, 272 cells of the first 12 filled, column 13 for 149
// alone; 128 column keys), the medial seen restore list (10 rows, 100 keys) and
// table 6 (34 rows, 204 keys). No key is corrected, odd ones such as 332 in
// row 361-366 column 3 included. tests/variants/tables_test.cpp checks every
// count.

#include "variants/pen01_stretch_tables.h"

namespace variants {

// Table 1, the clicked letter's stretched key. Columns: first and last key, the key they take.
const std::array<KeyMapEntry, 179> kStretchClicked = {{
    {319, 319, 355, false, FlagWrite::None},  // 319 main_ain_he_1 → 355 main_ksh_he_1
    {320, 320, 355, false, FlagWrite::None},  // 320 main_ain_he_2 → 355 main_ksh_he_1
    {323, 323, 355, false, FlagWrite::None},  // 323 main_alef_he_1 → 355 main_ksh_he_1
    {324, 324, 355, false, FlagWrite::None},  // 324 main_alef_he_2 → 355 main_ksh_he_1
    {327, 327, 355, false, FlagWrite::None},  // 327 main_eh_he_1 → 355 main_ksh_he_1
    {328, 328, 355, false, FlagWrite::None},  // 328 main_eh_he_2 → 355 main_ksh_he_1
    {331, 331, 355, false, FlagWrite::None},  // 331 main_elam_he_1 → 355 main_ksh_he_1
    {332, 332, 355, false, FlagWrite::None},  // 332 main_elam_he_2 → 355 main_ksh_he_1
    {335, 335, 355, false, FlagWrite::None},  // 335 main_emim_he_1 → 355 main_ksh_he_1
    {336, 336, 355, false, FlagWrite::None},  // 336 main_emim_he_2 → 355 main_ksh_he_1
    {343, 343, 355, false, FlagWrite::None},  // 343 main_ere_he_1 → 355 main_ksh_he_1
    {344, 344, 355, false, FlagWrite::None},  // 344 main_ere_he_2 → 355 main_ksh_he_1
    {367, 367, 355, false, FlagWrite::None},  // 367 main_mbe_he_1 → 355 main_ksh_he_1
    {368, 368, 355, false, FlagWrite::None},  // 368 main_mbe_he_2 → 355 main_ksh_he_1
    {375, 375, 355, false, FlagWrite::None},  // 375 main_mmim_he_1 → 355 main_ksh_he_1
    {376, 376, 355, false, FlagWrite::None},  // 376 main_mmim_he_2 → 355 main_ksh_he_1
    {321, 321, 361, false, FlagWrite::None},  // 321 main_ain_tasin_1 → 361 main_ksh_tasin_1
    {322, 322, 361, false, FlagWrite::None},  // 322 main_ain_tasin_2 → 361 main_ksh_tasin_1
    {325, 325, 361, false, FlagWrite::None},  // 325 main_alef_tasin_1 → 361 main_ksh_tasin_1
    {326, 326, 361, false, FlagWrite::None},  // 326 main_alef_tasin_2 → 361 main_ksh_tasin_1
    {329, 329, 361, false, FlagWrite::None},  // 329 main_eh_tasin_1 → 361 main_ksh_tasin_1
    {330, 330, 361, false, FlagWrite::None},  // 330 main_eh_tasin_2 → 361 main_ksh_tasin_1
    {333, 333, 361, false, FlagWrite::None},  // 333 main_elam_tasin_1 → 361 main_ksh_tasin_1
    {334, 334, 361, false, FlagWrite::None},  // 334 main_elam_tasin_2 → 361 main_ksh_tasin_1
    {337, 337, 361, false, FlagWrite::None},  // 337 main_emim_tasin_1 → 361 main_ksh_tasin_1
    {338, 338, 361, false, FlagWrite::None},  // 338 main_emim_tasin_2 → 361 main_ksh_tasin_1
    {345, 345, 361, false, FlagWrite::None},  // 345 main_ere_tasin_1 → 361 main_ksh_tasin_1
    {346, 346, 361, false, FlagWrite::None},  // 346 main_ere_tasin_2 → 361 main_ksh_tasin_1
    {369, 369, 361, false, FlagWrite::None},  // 369 main_mbe_tasin_1 → 361 main_ksh_tasin_1
    {370, 370, 361, false, FlagWrite::None},  // 370 main_mbe_tasin_2 → 361 main_ksh_tasin_1
    {377, 377, 361, false, FlagWrite::None},  // 377 main_mmim_tasin_1 → 361 main_ksh_tasin_1
    {378, 378, 361, false, FlagWrite::None},  // 378 main_mmim_tasin_2 → 361 main_ksh_tasin_1
    {399, 401, 430, false, FlagWrite::None},  // 399–401 mbe_ain_he_1 to mbe_ain_he_3 → 430 mbe_ksh_he_1
    {403, 406, 430, false, FlagWrite::None},  // 403–406 mbe_alef_he_1 to mbe_alef_he_4 → 430 mbe_ksh_he_1
    {408, 410, 430, false, FlagWrite::None},  // 408–410 mbe_eh_he_1 to mbe_eh_he_3 → 430 mbe_ksh_he_1
    {412, 415, 430, false, FlagWrite::None},  // 412–415 mbe_elam_he_1 to mbe_elam_he_4 → 430 mbe_ksh_he_1
    {417, 417, 430, false, FlagWrite::None},  // 417 mbe_emim_he_1 → 430 mbe_ksh_he_1
    {418, 418, 430, false, FlagWrite::None},  // 418 mbe_emim_he_2 → 430 mbe_ksh_he_1
    {421, 421, 430, false, FlagWrite::None},  // 421 mbe_ere_he → 430 mbe_ksh_he_1
    {442, 444, 430, false, FlagWrite::None},  // 442–444 mbe_mbe_he_1 to mbe_mbe_he_3 → 430 mbe_ksh_he_1
    {447, 447, 430, false, FlagWrite::None},  // 447 mbe_mmim_he → 430 mbe_ksh_he_1
    {402, 402, 436, false, FlagWrite::None},  // 402 mbe_ain_ta → 436 mbe_ksh_ta_1
    {407, 407, 436, false, FlagWrite::None},  // 407 mbe_alef_ta → 436 mbe_ksh_ta_1
    {411, 411, 436, false, FlagWrite::None},  // 411 mbe_eh_ta → 436 mbe_ksh_ta_1
    {416, 416, 436, false, FlagWrite::None},  // 416 mbe_elam_ta → 436 mbe_ksh_ta_1
    {419, 419, 436, false, FlagWrite::None},  // 419 mbe_emim_ta → 436 mbe_ksh_ta_1
    {448, 448, 436, false, FlagWrite::None},  // 448 mbe_mmim_ta → 436 mbe_ksh_ta_1
    {453, 453, 436, false, FlagWrite::None},  // 453 mbe_shakhes → 436 mbe_ksh_ta_1
    {484, 484, 502, false, FlagWrite::None},  // 484 mfe_ain_he → 502 mfe_ksh_he_1
    {486, 486, 502, false, FlagWrite::None},  // 486 mfe_alef_he → 502 mfe_ksh_he_1
    {488, 488, 502, false, FlagWrite::None},  // 488 mfe_eh_he → 502 mfe_ksh_he_1
    {490, 490, 502, false, FlagWrite::None},  // 490 mfe_elam_he → 502 mfe_ksh_he_1
    {492, 492, 502, false, FlagWrite::None},  // 492 mfe_emim_he → 502 mfe_ksh_he_1
    {496, 496, 502, false, FlagWrite::None},  // 496 mfe_ere_he → 502 mfe_ksh_he_1
    {514, 514, 502, false, FlagWrite::None},  // 514 mfe_mbe_he → 502 mfe_ksh_he_1
    {518, 518, 502, false, FlagWrite::None},  // 518 mfe_mmim_he → 502 mfe_ksh_he_1
    {485, 485, 508, false, FlagWrite::None},  // 485 mfe_ain_tasin → 508 mfe_ksh_tasin_1
    {487, 487, 508, false, FlagWrite::None},  // 487 mfe_alef_tasin → 508 mfe_ksh_tasin_1
    {489, 489, 508, false, FlagWrite::None},  // 489 mfe_eh_tasin → 508 mfe_ksh_tasin_1
    {491, 491, 508, false, FlagWrite::None},  // 491 mfe_elam_tasin → 508 mfe_ksh_tasin_1
    {493, 493, 508, false, FlagWrite::None},  // 493 mfe_emim_tasin → 508 mfe_ksh_tasin_1
    {497, 497, 508, false, FlagWrite::None},  // 497 mfe_ere_tasin → 508 mfe_ksh_tasin_1
    {515, 515, 508, false, FlagWrite::None},  // 515 mfe_mbe_tasin → 508 mfe_ksh_tasin_1
    {519, 519, 508, false, FlagWrite::None},  // 519 mfe_mmim_tasin → 508 mfe_ksh_tasin_1
    {641, 645, 650, false, FlagWrite::None},  // 641–645 mh1_ain to mh1_emim → 650 mh1_ksh_1
    {647, 647, 650, false, FlagWrite::None},  // 647 mh1_ere → 650 mh1_ksh_1
    {656, 656, 650, false, FlagWrite::None},  // 656 mh1_mbe → 650 mh1_ksh_1
    {658, 658, 650, false, FlagWrite::None},  // 658 mh1_mmim → 650 mh1_ksh_1
    {667, 671, 676, false, FlagWrite::None},  // 667–671 mh2_ain to mh2_emim → 676 mh2_ksh_1
    {673, 673, 676, false, FlagWrite::None},  // 673 mh2_ere → 676 mh2_ksh_1
    {682, 682, 676, false, FlagWrite::None},  // 682 mh2_mbe → 676 mh2_ksh_1
    {684, 684, 676, false, FlagWrite::None},  // 684 mh2_mmim → 676 mh2_ksh_1
    {693, 697, 702, false, FlagWrite::None},  // 693–697 mh3_ain to mh3_emim → 702 mh3_ksh_1
    {699, 699, 702, false, FlagWrite::None},  // 699 mh3_ere → 702 mh3_ksh_1
    {708, 708, 702, false, FlagWrite::None},  // 708 mh3_mbe → 702 mh3_ksh_1
    {710, 710, 702, false, FlagWrite::None},  // 710 mh3_mmim → 702 mh3_ksh_1
    {719, 723, 728, false, FlagWrite::None},  // 719–723 mhe_ain to mhe_emim → 728 mhe_ksh_1
    {725, 725, 728, false, FlagWrite::None},  // 725 mhe_ere → 728 mhe_ksh_1
    {734, 734, 728, false, FlagWrite::None},  // 734 mhe_mbe → 728 mhe_ksh_1
    {736, 736, 728, false, FlagWrite::None},  // 736 mhe_mmim → 728 mhe_ksh_1
    {921, 929, 934, false, FlagWrite::None},  // 921–929 mmim_ain to mmim_emim → 934 mmim_ksh_1
    {931, 931, 934, false, FlagWrite::None},  // 931 mmim_ere → 934 mmim_ksh_1
    {940, 940, 934, false, FlagWrite::None},  // 940 mmim_mbe → 934 mmim_ksh_1
    {942, 942, 934, false, FlagWrite::None},  // 942 mmim_mmim → 934 mmim_ksh_1
    {965, 965, 983, false, FlagWrite::None},  // 965 msad_ain_he → 983 msad_ksh_he_1
    {967, 967, 983, false, FlagWrite::None},  // 967 msad_alef_he → 983 msad_ksh_he_1
    {969, 969, 983, false, FlagWrite::None},  // 969 msad_eh_he → 983 msad_ksh_he_1
    {971, 971, 983, false, FlagWrite::None},  // 971 msad_elam_he → 983 msad_ksh_he_1
    {973, 973, 983, false, FlagWrite::None},  // 973 msad_emim_he → 983 msad_ksh_he_1
    {977, 977, 983, false, FlagWrite::None},  // 977 msad_ere_he → 983 msad_ksh_he_1
    {995, 995, 983, false, FlagWrite::None},  // 995 msad_mbe_he → 983 msad_ksh_he_1
    {999, 999, 983, false, FlagWrite::None},  // 999 msad_mmim_he → 983 msad_ksh_he_1
    {966, 966, 989, false, FlagWrite::None},  // 966 msad_ain_tasin → 989 msad_ksh_tasin_1
    {968, 968, 989, false, FlagWrite::None},  // 968 msad_alef_tasin → 989 msad_ksh_tasin_1
    {970, 970, 989, false, FlagWrite::None},  // 970 msad_eh_tasin → 989 msad_ksh_tasin_1
    {972, 972, 989, false, FlagWrite::None},  // 972 msad_elam_tasin → 989 msad_ksh_tasin_1
    {974, 974, 989, false, FlagWrite::None},  // 974 msad_emim_tasin → 989 msad_ksh_tasin_1
    {978, 978, 989, false, FlagWrite::None},  // 978 msad_ere_tasin → 989 msad_ksh_tasin_1
    {996, 996, 989, false, FlagWrite::None},  // 996 msad_mbe_tasin → 989 msad_ksh_tasin_1
    {1000, 1000, 989, false, FlagWrite::None},  // 1000 msad_mmim_tasin → 989 msad_ksh_tasin_1
    {1050, 1050, 1082, false, FlagWrite::None},  // 1050 mta_ain_he_1 → 1082 mta_ksh_he_1
    {1051, 1051, 1082, false, FlagWrite::None},  // 1051 mta_ain_he_2 → 1082 mta_ksh_he_1
    {1054, 1054, 1082, false, FlagWrite::None},  // 1054 mta_alef_he_1 → 1082 mta_ksh_he_1
    {1055, 1055, 1082, false, FlagWrite::None},  // 1055 mta_alef_he_2 → 1082 mta_ksh_he_1
    {1058, 1058, 1082, false, FlagWrite::None},  // 1058 mta_eh_he_1 → 1082 mta_ksh_he_1
    {1059, 1059, 1082, false, FlagWrite::None},  // 1059 mta_eh_he_2 → 1082 mta_ksh_he_1
    {1062, 1062, 1082, false, FlagWrite::None},  // 1062 mta_elam_he_1 → 1082 mta_ksh_he_1
    {1063, 1063, 1082, false, FlagWrite::None},  // 1063 mta_elam_he_2 → 1082 mta_ksh_he_1
    {1066, 1066, 1082, false, FlagWrite::None},  // 1066 mta_emim_he → 1082 mta_ksh_he_1
    {1072, 1072, 1082, false, FlagWrite::None},  // 1072 mta_ere_he_1 → 1082 mta_ksh_he_1
    {1073, 1073, 1082, false, FlagWrite::None},  // 1073 mta_ere_he_2 → 1082 mta_ksh_he_1
    {1094, 1094, 1082, false, FlagWrite::None},  // 1094 mta_mbe_he_1 → 1082 mta_ksh_he_1
    {1095, 1095, 1082, false, FlagWrite::None},  // 1095 mta_mbe_he_2 → 1082 mta_ksh_he_1
    {1100, 1100, 1082, false, FlagWrite::None},  // 1100 mta_mmim_he → 1082 mta_ksh_he_1
    {1052, 1052, 1088, false, FlagWrite::None},  // 1052 mta_ain_tasin_1 → 1088 mta_ksh_tasin_1
    {1053, 1053, 1088, false, FlagWrite::None},  // 1053 mta_ain_tasin_2 → 1088 mta_ksh_tasin_1
    {1056, 1056, 1088, false, FlagWrite::None},  // 1056 mta_alef_tasin_1 → 1088 mta_ksh_tasin_1
    {1057, 1057, 1088, false, FlagWrite::None},  // 1057 mta_alef_tasin_2 → 1088 mta_ksh_tasin_1
    {1060, 1060, 1088, false, FlagWrite::None},  // 1060 mta_eh_tasin_1 → 1088 mta_ksh_tasin_1
    {1061, 1061, 1088, false, FlagWrite::None},  // 1061 mta_eh_tasin_2 → 1088 mta_ksh_tasin_1
    {1064, 1064, 1088, false, FlagWrite::None},  // 1064 mta_elam_tasin_1 → 1088 mta_ksh_tasin_1
    {1065, 1065, 1088, false, FlagWrite::None},  // 1065 mta_elam_tasin_2 → 1088 mta_ksh_tasin_1
    {1067, 1067, 1088, false, FlagWrite::None},  // 1067 mta_emim_tasin → 1088 mta_ksh_tasin_1
    {1070, 1070, 1088, false, FlagWrite::None},  // 1070 mta_enoon_tasin_1 → 1088 mta_ksh_tasin_1
    {1071, 1071, 1088, false, FlagWrite::None},  // 1071 mta_enoon_tasin_2 → 1088 mta_ksh_tasin_1
    {1074, 1074, 1088, false, FlagWrite::None},  // 1074 mta_ere_tasin_1 → 1088 mta_ksh_tasin_1
    {1075, 1075, 1088, false, FlagWrite::None},  // 1075 mta_ere_tasin_2 → 1088 mta_ksh_tasin_1
    {1096, 1096, 1088, false, FlagWrite::None},  // 1096 mta_mbe_tasin_1 → 1088 mta_ksh_tasin_1
    {1097, 1097, 1088, false, FlagWrite::None},  // 1097 mta_mbe_tasin_2 → 1088 mta_ksh_tasin_1
    {1101, 1101, 1088, false, FlagWrite::None},  // 1101 mta_mmim_tasin → 1088 mta_ksh_tasin_1
    {1124, 1136, 1151, false, FlagWrite::None},  // 1124–1136 sain_ain_1 to sain_emim_4 → 1151 sain_ksh_1
    {1141, 1141, 1151, false, FlagWrite::None},  // 1141 sain_ere_1 → 1151 sain_ksh_1
    {1142, 1142, 1151, false, FlagWrite::None},  // 1142 sain_ere_2 → 1151 sain_ksh_1
    {1157, 1160, 1151, false, FlagWrite::None},  // 1157–1160 sain_mbe_1 to sain_mbe_4 → 1151 sain_ksh_1
    {1165, 1168, 1151, false, FlagWrite::None},  // 1165–1168 sain_mmim_1 to sain_mmim_4 → 1151 sain_ksh_1
    {1231, 1231, 1241, false, FlagWrite::None},  // 1231 sfe_ain → 1241 sfe_ksh_1
    {1232, 1232, 1241, false, FlagWrite::None},  // 1232 sfe_alef → 1241 sfe_ksh_1
    {1234, 1236, 1241, false, FlagWrite::None},  // 1234–1236 sfe_eh to sfe_emim → 1241 sfe_ksh_1
    {1238, 1238, 1241, false, FlagWrite::None},  // 1238 sfe_ere → 1241 sfe_ksh_1
    {1247, 1247, 1241, false, FlagWrite::None},  // 1247 sfe_mbe → 1241 sfe_ksh_1
    {1249, 1249, 1241, false, FlagWrite::None},  // 1249 sfe_mmim → 1241 sfe_ksh_1
    {1295, 1299, 1304, false, FlagWrite::None},  // 1295–1299 sh1_ain to sh1_emim → 1304 sh1_ksh_1
    {1301, 1301, 1304, false, FlagWrite::None},  // 1301 sh1_ere → 1304 sh1_ksh_1
    {1310, 1310, 1304, false, FlagWrite::None},  // 1310 sh1_mbe → 1304 sh1_ksh_1
    {1312, 1312, 1304, false, FlagWrite::None},  // 1312 sh1_mmim → 1304 sh1_ksh_1
    {1321, 1325, 1330, false, FlagWrite::None},  // 1321–1325 sh2_ain to sh2_emim → 1330 sh2_ksh_1
    {1327, 1327, 1330, false, FlagWrite::None},  // 1327 sh2_ere → 1330 sh2_ksh_1
    {1336, 1336, 1330, false, FlagWrite::None},  // 1336 sh2_mbe → 1330 sh2_ksh_1
    {1338, 1338, 1330, false, FlagWrite::None},  // 1338 sh2_mmim → 1330 sh2_ksh_1
    {1347, 1352, 1357, false, FlagWrite::None},  // 1347–1352 sh3_ain to sh3_emim → 1357 sh3_ksh_1
    {1354, 1354, 1357, false, FlagWrite::None},  // 1354 sh3_ere → 1357 sh3_ksh_1
    {1363, 1363, 1357, false, FlagWrite::None},  // 1363 sh3_mbe → 1357 sh3_ksh_1
    {1365, 1365, 1357, false, FlagWrite::None},  // 1365 sh3_mmim → 1357 sh3_ksh_1
    {1374, 1388, 1398, false, FlagWrite::None},  // 1374–1388 she_ain_1 to she_emim_2 → 1398 she_ksh_1
    {1392, 1392, 1398, false, FlagWrite::None},  // 1392 she_ere → 1398 she_ksh_1
    {1404, 1407, 1398, false, FlagWrite::None},  // 1404–1407 she_mbe_1 to she_mbe_4 → 1398 she_ksh_1
    {1409, 1409, 1398, false, FlagWrite::None},  // 1409 she_mmim_1 → 1398 she_ksh_1
    {1410, 1410, 1398, false, FlagWrite::None},  // 1410 she_mmim_2 → 1398 she_ksh_1
    {1534, 1538, 1543, false, FlagWrite::None},  // 1534–1538 ssad_ain to ssad_emim → 1543 ssad_ksh_1
    {1540, 1540, 1543, false, FlagWrite::None},  // 1540 ssad_ere → 1543 ssad_ksh_1
    {1549, 1549, 1543, false, FlagWrite::None},  // 1549 ssad_mbe → 1543 ssad_ksh_1
    {1551, 1551, 1543, false, FlagWrite::None},  // 1551 ssad_mmim → 1543 ssad_ksh_1
    {1560, 1565, 1582, false, FlagWrite::None},  // 1560–1565 ssin_ain_1 to ssin_alef_3 → 1582 ssin_ksh_1
    {1567, 1573, 1582, false, FlagWrite::None},  // 1567–1573 ssin_eh_1 to ssin_emim → 1582 ssin_ksh_1
    {1575, 1575, 1582, false, FlagWrite::None},  // 1575 ssin_ere_1 → 1582 ssin_ksh_1
    {1576, 1576, 1582, false, FlagWrite::None},  // 1576 ssin_ere_2 → 1582 ssin_ksh_1
    {1588, 1590, 1582, false, FlagWrite::None},  // 1588–1590 ssin_mbe_1 to ssin_mbe_3 → 1582 ssin_ksh_1
    {1594, 1596, 1582, false, FlagWrite::None},  // 1594–1596 ssin_mmim_1 to ssin_sad_1 → 1582 ssin_ksh_1
    {1601, 1609, 1617, false, FlagWrite::None},  // 1601–1609 sta_ain_1 to sta_emim → 1617 sta_ksh_1
    {1612, 1612, 1617, false, FlagWrite::None},  // 1612 sta_ere_1 → 1617 sta_ksh_1
    {1613, 1613, 1617, false, FlagWrite::None},  // 1613 sta_ere_2 → 1617 sta_ksh_1
    {1623, 1623, 1617, false, FlagWrite::None},  // 1623 sta_mbe_1 → 1617 sta_ksh_1
    {1624, 1624, 1617, false, FlagWrite::None},  // 1624 sta_mbe_2 → 1617 sta_ksh_1
    {1626, 1626, 1617, false, FlagWrite::None},  // 1626 sta_mmim → 1617 sta_ksh_1
    {1218, 1221, 1738, false, FlagWrite::None},  // 1218–1221 sbe_sin_1 to sbe_sin_4 → 1738 sbe_ksh_1
    {1504, 1504, 1744, false, FlagWrite::None},  // 1504 smim_alef → 1744 smim_ksh_1
    {1511, 1511, 1744, false, FlagWrite::None},  // 1511 smim_ere → 1744 smim_ksh_1
    {1514, 1517, 1744, false, FlagWrite::None},  // 1514–1517 smim_mbe_1 to smim_mbe_4 → 1744 smim_ksh_1
    {1750, 1750, 1744, false, FlagWrite::None},  // 1750 smim_edal → 1744 smim_ksh_1
}};

// Table 2, the next letter's stretched key. Columns: first and last key, the key they take.
const std::array<KeyMapEntry, 172> kStretchNext = {{
    {116, 120, 129, false, FlagWrite::None},  // 116–120 ealef_be_1 to ealef_be_5 → 129 ealef_ksh_1
    {122, 126, 129, false, FlagWrite::None},  // 122–126 ealef_he_1 to ealef_he_5 → 129 ealef_ksh_1
    {149, 151, 156, false, FlagWrite::None},  // 149–151 edal_be_1 to edal_be_3 → 156 edal_ksh_1
    {153, 153, 156, false, FlagWrite::None},  // 153 edal_he_1 → 156 edal_ksh_1
    {154, 154, 156, false, FlagWrite::None},  // 154 edal_he_2 → 156 edal_ksh_1
    {204, 208, 200, false, FlagWrite::None},  // 204–208 eghaf_tasin_1 to eghaf_tasin_5 → 200 eghaf_ksh_1
    {211, 211, 212, false, FlagWrite::None},  // 211 eh_he_1 → 212 eh_ksh_1
    {239, 243, 249, false, FlagWrite::None},  // 239–243 elam_he_1 to elam_he_5 → 249 elam_ksh_1
    {254, 257, 258, false, FlagWrite::None},  // 254–257 emim_1 to emim_4 → 258 emim_ksh_1
    {262, 264, 268, false, FlagWrite::None},  // 262–264 enoon_1 to enoon_3 → 268 enoon_ksh_1
    {265, 267, 270, false, FlagWrite::None},  // 265–267 enoon_4 to enoon_6 → 270 enoon_ksh_3
    {272, 272, 277, false, FlagWrite::None},  // 272 ere_ain → 277 ere_ksh_1
    {287, 287, 288, false, FlagWrite::None},  // 287 esin_he → 288 esin_ksh_1
    {399, 402, 470, false, FlagWrite::None},  // 399–402 mbe_ain_he_1 to mbe_ain_ta → 470 mbeksh_ain
    {403, 407, 471, false, FlagWrite::None},  // 403–407 mbe_alef_he_1 to mbe_alef_ta → 471 mbeksh_alef
    {408, 411, 472, false, FlagWrite::None},  // 408–411 mbe_eh_he_1 to mbe_eh_ta → 472 mbeksh_eh
    {412, 416, 473, false, FlagWrite::None},  // 412–416 mbe_elam_he_1 to mbe_elam_ta → 473 mbeksh_elam
    {417, 419, 474, false, FlagWrite::None},  // 417–419 mbe_emim_he_1 to mbe_emim_ta → 474 mbeksh_emim
    {420, 420, 475, false, FlagWrite::None},  // 420 mbe_enoon → 475 mbeksh_enoon
    {421, 421, 476, false, FlagWrite::None},  // 421 mbe_ere_he → 476 mbeksh_ere
    {422, 422, 476, false, FlagWrite::None},  // 422 mbe_ere_ta → 476 mbeksh_ere
    {423, 427, 477, false, FlagWrite::None},  // 423–427 mbe_eya_he_1 to mbe_eya_ta → 477 mbeksh_eya
    {428, 428, 478, false, FlagWrite::None},  // 428 mbe_he_he_1 → 478 mbeksh_he
    {429, 429, 478, false, FlagWrite::None},  // 429 mbe_he_ta → 478 mbeksh_he
    {442, 444, 479, false, FlagWrite::None},  // 442–444 mbe_mbe_he_1 to mbe_mbe_he_3 → 479 mbeksh_mbe
    {453, 453, 479, false, FlagWrite::None},  // 453 mbe_shakhes → 479 mbeksh_mbe
    {445, 445, 480, false, FlagWrite::None},  // 445 mbe_mh_he → 480 mbeksh_mh
    {446, 446, 480, false, FlagWrite::None},  // 446 mbe_mh_ta → 480 mbeksh_mh
    {447, 447, 481, false, FlagWrite::None},  // 447 mbe_mmim_he → 481 mbeksh_mmim
    {448, 448, 481, false, FlagWrite::None},  // 448 mbe_mmim_ta → 481 mbeksh_mmim
    {449, 452, 482, false, FlagWrite::None},  // 449–452 mbe_sad_he_1 to mbe_sad_ta → 482 mbeksh_sad
    {468, 468, 483, false, FlagWrite::None},  // 468 mbe_yalong_he → 483 mbeksh_yalong
    {469, 469, 483, false, FlagWrite::None},  // 469 mbe_yalong_ta → 483 mbeksh_yalong
    {484, 484, 536, false, FlagWrite::None},  // 484 mfe_ain_he → 536 mfeksh_ain
    {485, 485, 536, false, FlagWrite::None},  // 485 mfe_ain_tasin → 536 mfeksh_ain
    {486, 486, 537, false, FlagWrite::None},  // 486 mfe_alef_he → 537 mfeksh_alef
    {487, 487, 537, false, FlagWrite::None},  // 487 mfe_alef_tasin → 537 mfeksh_alef
    {488, 488, 538, false, FlagWrite::None},  // 488 mfe_eh_he → 538 mfeksh_eh
    {489, 489, 538, false, FlagWrite::None},  // 489 mfe_eh_tasin → 538 mfeksh_eh
    {490, 490, 539, false, FlagWrite::None},  // 490 mfe_elam_he → 539 mfeksh_elam
    {491, 491, 539, false, FlagWrite::None},  // 491 mfe_elam_tasin → 539 mfeksh_elam
    {492, 492, 540, false, FlagWrite::None},  // 492 mfe_emim_he → 540 mfeksh_emim
    {493, 493, 540, false, FlagWrite::None},  // 493 mfe_emim_tasin → 540 mfeksh_emim
    {494, 494, 541, false, FlagWrite::None},  // 494 mfe_enoon_he → 541 mfeksh_enoon
    {495, 495, 541, false, FlagWrite::None},  // 495 mfe_enoon_tasin → 541 mfeksh_enoon
    {496, 496, 542, false, FlagWrite::None},  // 496 mfe_ere_he → 542 mfeksh_ere
    {497, 497, 542, false, FlagWrite::None},  // 497 mfe_ere_tasin → 542 mfeksh_ere
    {498, 498, 543, false, FlagWrite::None},  // 498 mfe_eya_he → 543 mfeksh_eya
    {499, 499, 543, false, FlagWrite::None},  // 499 mfe_eya_tasin → 543 mfeksh_eya
    {500, 500, 544, false, FlagWrite::None},  // 500 mfe_he_he → 544 mfeksh_he
    {501, 501, 544, false, FlagWrite::None},  // 501 mfe_he_tasin → 544 mfeksh_he
    {514, 514, 545, false, FlagWrite::None},  // 514 mfe_mbe_he → 545 mfeksh_mbe
    {515, 515, 545, false, FlagWrite::None},  // 515 mfe_mbe_tasin → 545 mfeksh_mbe
    {516, 516, 546, false, FlagWrite::None},  // 516 mfe_mh_he → 546 mfeksh_mh
    {517, 517, 546, false, FlagWrite::None},  // 517 mfe_mh_tasin → 546 mfeksh_mh
    {518, 518, 547, false, FlagWrite::None},  // 518 mfe_mmim_he → 547 mfeksh_mmim
    {519, 519, 547, false, FlagWrite::None},  // 519 mfe_mmim_tasin → 547 mfeksh_mmim
    {520, 520, 548, false, FlagWrite::None},  // 520 mfe_sad_he → 548 mfeksh_sad
    {521, 521, 548, false, FlagWrite::None},  // 521 mfe_sad_tasin → 548 mfeksh_sad
    {534, 534, 549, false, FlagWrite::None},  // 534 mfe_yalong_he → 549 mfeksh_yalong
    {535, 535, 549, false, FlagWrite::None},  // 535 mfe_yalong_tasin → 549 mfeksh_yalong
    {550, 550, 624, false, FlagWrite::None},  // 550 mgaf_ain_be → 624 mgafksh_ain
    {551, 551, 624, false, FlagWrite::None},  // 551 mgaf_ain_he → 624 mgafksh_ain
    {553, 553, 625, false, FlagWrite::None},  // 553 mgaf_alef_1 → 625 mgafksh_alef
    {554, 554, 625, false, FlagWrite::None},  // 554 mgaf_alef_2 → 625 mgafksh_alef
    {555, 555, 626, false, FlagWrite::None},  // 555 mgaf_dal_be → 626 mgafksh_dal
    {556, 556, 626, false, FlagWrite::None},  // 556 mgaf_dal_he → 626 mgafksh_dal
    {558, 558, 627, false, FlagWrite::None},  // 558 mgaf_eh_be → 627 mgafksh_eh
    {559, 559, 627, false, FlagWrite::None},  // 559 mgaf_eh_he → 627 mgafksh_eh
    {561, 561, 628, false, FlagWrite::None},  // 561 mgaf_elam_1 → 628 mgafksh_elam
    {562, 562, 628, false, FlagWrite::None},  // 562 mgaf_elam_2 → 628 mgafksh_elam
    {563, 563, 629, false, FlagWrite::None},  // 563 mgaf_emim_be → 629 mgafksh_emim
    {564, 564, 629, false, FlagWrite::None},  // 564 mgaf_emim_he → 629 mgafksh_emim
    {566, 566, 630, false, FlagWrite::None},  // 566 mgaf_enoon_be → 630 mgafksh_enoon
    {567, 567, 630, false, FlagWrite::None},  // 567 mgaf_enoon_he → 630 mgafksh_enoon
    {569, 569, 631, false, FlagWrite::None},  // 569 mgaf_ere_be → 631 mgafksh_ere
    {570, 570, 631, false, FlagWrite::None},  // 570 mgaf_ere_he → 631 mgafksh_ere
    {572, 572, 632, false, FlagWrite::None},  // 572 mgaf_eya_be → 632 mgafksh_eya
    {573, 573, 632, false, FlagWrite::None},  // 573 mgaf_eya_he → 632 mgafksh_eya
    {575, 575, 633, false, FlagWrite::None},  // 575 mgaf_he_be → 633 mgafksh_he
    {576, 576, 633, false, FlagWrite::None},  // 576 mgaf_he_he → 633 mgafksh_he
    {578, 578, 634, false, FlagWrite::None},  // 578 mgaf_kaf_1 → 634 mgafksh_kaf
    {579, 579, 634, false, FlagWrite::None},  // 579 mgaf_kaf_2 → 634 mgafksh_kaf
    {580, 580, 635, false, FlagWrite::None},  // 580 mgaf_mbe_be → 635 mgafksh_mbe
    {581, 581, 635, false, FlagWrite::None},  // 581 mgaf_mbe_he → 635 mgafksh_mbe
    {583, 583, 636, false, FlagWrite::None},  // 583 mgaf_mh_be → 636 mgafksh_mh
    {584, 584, 636, false, FlagWrite::None},  // 584 mgaf_mh_he → 636 mgafksh_mh
    {586, 586, 637, false, FlagWrite::None},  // 586 mgaf_mmim_be → 637 mgafksh_mmim
    {587, 587, 637, false, FlagWrite::None},  // 587 mgaf_mmim_he → 637 mgafksh_mmim
    {589, 589, 638, false, FlagWrite::None},  // 589 mgaf_sad_be → 638 mgafksh_sad
    {590, 590, 638, false, FlagWrite::None},  // 590 mgaf_sad_he → 638 mgafksh_sad
    {592, 592, 639, false, FlagWrite::None},  // 592 mgaf_shakhes_be → 639 mgafksh_shakhes
    {593, 593, 639, false, FlagWrite::None},  // 593 mgaf_shakhes_he → 639 mgafksh_shakhes
    {607, 607, 640, false, FlagWrite::None},  // 607 mgaf_yalong_be → 640 mgafksh_yalong
    {608, 608, 640, false, FlagWrite::None},  // 608 mgaf_yalong_he → 640 mgafksh_yalong
    {746, 746, 820, false, FlagWrite::None},  // 746 mkaf_ain_be → 820 mkafksh_ain
    {747, 747, 820, false, FlagWrite::None},  // 747 mkaf_ain_he → 820 mkafksh_ain
    {749, 749, 821, false, FlagWrite::None},  // 749 mkaf_alef_1 → 821 mkafksh_alef
    {750, 750, 821, false, FlagWrite::None},  // 750 mkaf_alef_2 → 821 mkafksh_alef
    {751, 751, 822, false, FlagWrite::None},  // 751 mkaf_dal_be → 822 mkafksh_dal
    {752, 752, 822, false, FlagWrite::None},  // 752 mkaf_dal_he → 822 mkafksh_dal
    {754, 754, 823, false, FlagWrite::None},  // 754 mkaf_eh_be → 823 mkafksh_eh
    {755, 755, 823, false, FlagWrite::None},  // 755 mkaf_eh_he → 823 mkafksh_eh
    {757, 757, 824, false, FlagWrite::None},  // 757 mkaf_elam_1 → 824 mkafksh_elam
    {758, 758, 824, false, FlagWrite::None},  // 758 mkaf_elam_2 → 824 mkafksh_elam
    {759, 759, 825, false, FlagWrite::None},  // 759 mkaf_emim_be → 825 mkafksh_emim
    {760, 760, 825, false, FlagWrite::None},  // 760 mkaf_emim_he → 825 mkafksh_emim
    {762, 762, 826, false, FlagWrite::None},  // 762 mkaf_enoon_be → 826 mkafksh_enoon
    {763, 763, 826, false, FlagWrite::None},  // 763 mkaf_enoon_he → 826 mkafksh_enoon
    {765, 765, 827, false, FlagWrite::None},  // 765 mkaf_ere_be → 827 mkafksh_ere
    {766, 766, 827, false, FlagWrite::None},  // 766 mkaf_ere_he → 827 mkafksh_ere
    {768, 768, 828, false, FlagWrite::None},  // 768 mkaf_eya_be → 828 mkafksh_eya
    {769, 769, 828, false, FlagWrite::None},  // 769 mkaf_eya_he → 828 mkafksh_eya
    {771, 771, 829, false, FlagWrite::None},  // 771 mkaf_he_be → 829 mkafksh_he
    {772, 772, 829, false, FlagWrite::None},  // 772 mkaf_he_he → 829 mkafksh_he
    {774, 774, 830, false, FlagWrite::None},  // 774 mkaf_kaf_1 → 830 mkafksh_kaf
    {775, 775, 830, false, FlagWrite::None},  // 775 mkaf_kaf_2 → 830 mkafksh_kaf
    {776, 776, 831, false, FlagWrite::None},  // 776 mkaf_mbe_be → 831 mkafksh_mbe
    {777, 777, 831, false, FlagWrite::None},  // 777 mkaf_mbe_he → 831 mkafksh_mbe
    {779, 779, 832, false, FlagWrite::None},  // 779 mkaf_mh_be → 832 mkafksh_mh
    {780, 780, 832, false, FlagWrite::None},  // 780 mkaf_mh_he → 832 mkafksh_mh
    {782, 782, 833, false, FlagWrite::None},  // 782 mkaf_mmim_be → 833 mkafksh_mmim
    {783, 783, 833, false, FlagWrite::None},  // 783 mkaf_mmim_he → 833 mkafksh_mmim
    {785, 785, 834, false, FlagWrite::None},  // 785 mkaf_sad_be → 834 mkafksh_sad
    {786, 786, 834, false, FlagWrite::None},  // 786 mkaf_sad_he → 834 mkafksh_sad
    {788, 788, 835, false, FlagWrite::None},  // 788 mkaf_shakhes_be → 835 mkafksh_shakhes
    {789, 789, 835, false, FlagWrite::None},  // 789 mkaf_shakhes_he → 835 mkafksh_shakhes
    {803, 803, 836, false, FlagWrite::None},  // 803 mkaf_yalong_be → 836 mkafksh_yalong
    {804, 804, 836, false, FlagWrite::None},  // 804 mkaf_yalong_he → 836 mkafksh_yalong
    {837, 837, 903, false, FlagWrite::None},  // 837 mlam_ain_be → 903 mlamksh_ain
    {838, 838, 903, false, FlagWrite::None},  // 838 mlam_ain_he → 903 mlamksh_ain
    {840, 840, 904, false, FlagWrite::None},  // 840 mlam_alef_be → 904 mlamksh_alef
    {841, 841, 904, false, FlagWrite::None},  // 841 mlam_alef_he → 904 mlamksh_alef
    {844, 844, 905, false, FlagWrite::None},  // 844 mlam_dal_be → 905 mlamksh_dal
    {845, 845, 905, false, FlagWrite::None},  // 845 mlam_dal_he → 905 mlamksh_dal
    {847, 847, 906, false, FlagWrite::None},  // 847 mlam_eh_be → 906 mlamksh_eh
    {848, 848, 906, false, FlagWrite::None},  // 848 mlam_eh_he → 906 mlamksh_eh
    {850, 850, 907, false, FlagWrite::None},  // 850 mlam_elam_be → 907 mlamksh_elam
    {851, 851, 907, false, FlagWrite::None},  // 851 mlam_elam_he → 907 mlamksh_elam
    {853, 853, 908, false, FlagWrite::None},  // 853 mlam_emim_be → 908 mlamksh_emim
    {854, 854, 908, false, FlagWrite::None},  // 854 mlam_emim_he → 908 mlamksh_emim
    {856, 856, 909, false, FlagWrite::None},  // 856 mlam_enoon_be → 909 mlamksh_enoon
    {857, 857, 909, false, FlagWrite::None},  // 857 mlam_enoon_he → 909 mlamksh_enoon
    {859, 859, 910, false, FlagWrite::None},  // 859 mlam_ere_be → 910 mlamksh_ere
    {860, 860, 910, false, FlagWrite::None},  // 860 mlam_ere_he → 910 mlamksh_ere
    {862, 862, 911, false, FlagWrite::None},  // 862 mlam_eya_be → 911 mlamksh_eya
    {863, 863, 911, false, FlagWrite::None},  // 863 mlam_eya_he → 911 mlamksh_eya
    {865, 868, 912, false, FlagWrite::None},  // 865–868 mlam_he_be_1 to mlam_he_he_2 → 912 mlamksh_he_1
    {871, 871, 914, false, FlagWrite::None},  // 871 mlam_mbe_be → 914 mlamksh_mbe
    {872, 872, 914, false, FlagWrite::None},  // 872 mlam_mbe_he → 914 mlamksh_mbe
    {874, 874, 915, false, FlagWrite::None},  // 874 mlam_mh_be → 915 mlamksh_mh
    {875, 875, 915, false, FlagWrite::None},  // 875 mlam_mh_he → 915 mlamksh_mh
    {877, 882, 916, false, FlagWrite::None},  // 877–882 mlam_mmim_be_1 to mlam_mmim_he_3 → 916 mlamksh_mmim_1
    {885, 885, 919, false, FlagWrite::None},  // 885 mlam_sad_be → 919 mlamksh_sad
    {886, 886, 919, false, FlagWrite::None},  // 886 mlam_sad_he → 919 mlamksh_sad
    {900, 900, 920, false, FlagWrite::None},  // 900 mlam_yalong_be → 920 mlamksh_yalong
    {901, 901, 920, false, FlagWrite::None},  // 901 mlam_yalong_he → 920 mlamksh_yalong
    {921, 921, 951, false, FlagWrite::None},  // 921 mmim_ain → 951 mmimksh_ain
    {922, 924, 952, false, FlagWrite::None},  // 922–924 mmim_alef_1 to mmim_alef_3 → 952 mmimksh_alef
    {925, 925, 953, false, FlagWrite::None},  // 925 mmim_eh → 953 mmimksh_eh
    {926, 926, 954, false, FlagWrite::None},  // 926 mmim_elam_1 → 954 mmimksh_elam
    {927, 927, 954, false, FlagWrite::None},  // 927 mmim_elam_2 → 954 mmimksh_elam
    {929, 929, 955, false, FlagWrite::None},  // 929 mmim_emim → 955 mmimksh_emim
    {930, 930, 956, false, FlagWrite::None},  // 930 mmim_enoon → 956 mmimksh_enoon
    {931, 931, 957, false, FlagWrite::None},  // 931 mmim_ere → 957 mmimksh_ere
    {932, 932, 958, false, FlagWrite::None},  // 932 mmim_eya → 958 mmimksh_eya
    {933, 933, 959, false, FlagWrite::None},  // 933 mmim_he → 959 mmimksh_he
    {940, 940, 960, false, FlagWrite::None},  // 940 mmim_mbe → 960 mmimksh_mbe
    {941, 941, 961, false, FlagWrite::None},  // 941 mmim_mh → 961 mmimksh_mh
    {942, 942, 962, false, FlagWrite::None},  // 942 mmim_mmim → 962 mmimksh_mmim
    {943, 943, 963, false, FlagWrite::None},  // 943 mmim_sad → 963 mmimksh_sad
    {950, 950, 964, false, FlagWrite::None},  // 950 mmim_yalong → 964 mmimksh_yalong
}};

// Table 3, the letter before a medial seen. Columns: first and last key, the key they take.
const std::array<KeyMapEntry, 41> kStretchBeforeSeen = {{
    {367, 367, 383, false, FlagWrite::None},  // 367 main_mbe_he_1 → 383 main_sinksh_he_1
    {368, 368, 383, false, FlagWrite::None},  // 368 main_mbe_he_2 → 383 main_sinksh_he_1
    {369, 369, 389, false, FlagWrite::None},  // 369 main_mbe_tasin_1 → 389 main_sinksh_tasin_1
    {370, 370, 389, false, FlagWrite::None},  // 370 main_mbe_tasin_2 → 389 main_sinksh_tasin_1
    {442, 444, 456, false, FlagWrite::None},  // 442–444 mbe_mbe_he_1 to mbe_mbe_he_3 → 456 mbe_sinksh_he_1
    {453, 453, 462, false, FlagWrite::None},  // 453 mbe_shakhes → 462 mbe_sinksh_ta_1
    {514, 514, 522, false, FlagWrite::None},  // 514 mfe_mbe_he → 522 mfe_sinksh_he_1
    {515, 515, 528, false, FlagWrite::None},  // 515 mfe_mbe_tasin → 528 mfe_sinksh_tasin_1
    {580, 580, 595, false, FlagWrite::None},  // 580 mgaf_mbe_be → 595 mgaf_sinksh_be_1
    {581, 581, 601, false, FlagWrite::None},  // 581 mgaf_mbe_he → 601 mgaf_sinksh_he_1
    {656, 656, 660, false, FlagWrite::None},  // 656 mh1_mbe → 660 mh1_sinksh_1
    {682, 682, 686, false, FlagWrite::None},  // 682 mh2_mbe → 686 mh2_sinksh_1
    {708, 708, 712, false, FlagWrite::None},  // 708 mh3_mbe → 712 mh3_sinksh_1
    {734, 734, 738, false, FlagWrite::None},  // 734 mhe_mbe → 738 mhe_sinksh_1
    {776, 776, 791, false, FlagWrite::None},  // 776 mkaf_mbe_be → 791 mkaf_sinksh_be_1
    {777, 777, 797, false, FlagWrite::None},  // 777 mkaf_mbe_he → 797 mkaf_sinksh_he_1
    {871, 871, 888, false, FlagWrite::None},  // 871 mlam_mbe_be → 888 mlam_sinksh_be_1
    {872, 872, 894, false, FlagWrite::None},  // 872 mlam_mbe_he → 894 mlam_sinksh_he_1
    {940, 940, 944, false, FlagWrite::None},  // 940 mmim_mbe → 944 mmim_sinksh_1
    {995, 995, 1003, false, FlagWrite::None},  // 995 msad_mbe_he → 1003 msad_sinksh_he_1
    {996, 996, 1009, false, FlagWrite::None},  // 996 msad_mbe_tasin → 1009 msad_sinksh_tasin_1
    {1094, 1094, 1110, false, FlagWrite::None},  // 1094 mta_mbe_he_1 → 1110 mta_sinksh_he_1
    {1095, 1095, 1110, false, FlagWrite::None},  // 1095 mta_mbe_he_2 → 1110 mta_sinksh_he_1
    {1096, 1096, 1116, false, FlagWrite::None},  // 1096 mta_mbe_tasin_1 → 1116 mta_sinksh_tasin_1
    {1097, 1097, 1116, false, FlagWrite::None},  // 1097 mta_mbe_tasin_2 → 1116 mta_sinksh_tasin_1
    {1157, 1160, 1173, false, FlagWrite::None},  // 1157–1160 sain_mbe_1 to sain_mbe_4 → 1173 sain_sinksh_1
    {1218, 1221, 1222, false, FlagWrite::None},  // 1218–1221 sbe_sin_1 to sbe_sin_4 → 1222 sbe_sinksh_1
    {1247, 1247, 1251, false, FlagWrite::None},  // 1247 sfe_mbe → 1251 sfe_sinksh_1
    {1277, 1277, 1287, false, FlagWrite::None},  // 1277 sgaf_mbe_1 → 1287 sgaf_sinksh_1
    {1278, 1278, 1287, false, FlagWrite::None},  // 1278 sgaf_mbe_2 → 1287 sgaf_sinksh_1
    {1310, 1310, 1314, false, FlagWrite::None},  // 1310 sh1_mbe → 1314 sh1_sinksh_1
    {1336, 1336, 1340, false, FlagWrite::None},  // 1336 sh2_mbe → 1340 sh2_sinksh_1
    {1363, 1363, 1367, false, FlagWrite::None},  // 1363 sh3_mbe → 1367 sh3_sinksh_1
    {1404, 1407, 1415, false, FlagWrite::None},  // 1404–1407 she_mbe_1 to she_mbe_4 → 1415 she_sinksh_1
    {1442, 1442, 1452, false, FlagWrite::None},  // 1442 skaf_mbe_1 → 1452 skaf_sinksh_1
    {1443, 1443, 1452, false, FlagWrite::None},  // 1443 skaf_mbe_2 → 1452 skaf_sinksh_1
    {1480, 1482, 1492, false, FlagWrite::None},  // 1480–1482 slam_mbe_1 to slam_mbe_3 → 1492 slam_sinksh_1
    {1514, 1518, 1526, false, FlagWrite::None},  // 1514–1518 smim_mbe_1 to smim_mbe_5 → 1526 smim_sinksh_1
    {1549, 1549, 1553, false, FlagWrite::None},  // 1549 ssad_mbe → 1553 ssad_sinksh_1
    {1623, 1623, 1631, false, FlagWrite::None},  // 1623 sta_mbe_1 → 1631 sta_sinksh_1
    {1624, 1624, 1631, false, FlagWrite::None},  // 1624 sta_mbe_2 → 1631 sta_sinksh_1
}};

// Table 4, the next letter's restored key. Columns: first and last key, the
// restored key, the one taken instead after a clicked letter of `when`.
const std::array<RestoreNextRow, 105> kRestoreNext = {{
    {156, 156, 153, -1, ClickedCharacter::Never},  // 156 edal_ksh_1 → 153 edal_he_1
    {157, 157, 153, -1, ClickedCharacter::Never},  // 157 edal_ksh_2 → 153 edal_he_1
    {200, 203, 195, 204, ClickedCharacter::SeenOrTah},  // 200–203 eghaf_ksh_1 to eghaf_ksh_4 → 195 eghaf_he_1; 204 eghaf_tasin_1 after a seen or tah
    {212, 212, 211, -1, ClickedCharacter::Never},  // 212 eh_ksh_1 → 211 eh_he_1
    {249, 253, 239, -1, ClickedCharacter::Never},  // 249–253 elam_ksh_1 to elam_ksh_5 → 239 elam_he_1
    {258, 261, 254, -1, ClickedCharacter::Never},  // 258–261 emim_ksh_1 to emim_ksh_4 → 254 emim_1
    {268, 268, 262, -1, ClickedCharacter::Never},  // 268 enoon_ksh_1 → 262 enoon_1
    {269, 269, 262, -1, ClickedCharacter::Never},  // 269 enoon_ksh_2 → 262 enoon_1
    {270, 270, 265, -1, ClickedCharacter::Never},  // 270 enoon_ksh_3 → 265 enoon_4
    {271, 271, 265, -1, ClickedCharacter::Never},  // 271 enoon_ksh_4 → 265 enoon_4
    {277, 277, 272, -1, ClickedCharacter::Never},  // 277 ere_ksh_1 → 272 ere_ain
    {278, 278, 272, -1, ClickedCharacter::Never},  // 278 ere_ksh_2 → 272 ere_ain
    {288, 290, 287, -1, ClickedCharacter::Never},  // 288–290 esin_ksh_1 to esin_ksh_3 → 287 esin_he
    {470, 470, 399, 402, ClickedCharacter::Tah},  // 470 mbeksh_ain → 399 mbe_ain_he_1; 402 mbe_ain_ta after a tah
    {471, 471, 403, 407, ClickedCharacter::Tah},  // 471 mbeksh_alef → 403 mbe_alef_he_1; 407 mbe_alef_ta after a tah
    {472, 472, 408, 411, ClickedCharacter::Tah},  // 472 mbeksh_eh → 408 mbe_eh_he_1; 411 mbe_eh_ta after a tah
    {473, 473, 412, 416, ClickedCharacter::Tah},  // 473 mbeksh_elam → 412 mbe_elam_he_1; 416 mbe_elam_ta after a tah
    {474, 474, 417, 419, ClickedCharacter::Tah},  // 474 mbeksh_emim → 417 mbe_emim_he_1; 419 mbe_emim_ta after a tah
    {475, 475, 420, -1, ClickedCharacter::Never},  // 475 mbeksh_enoon → 420 mbe_enoon
    {476, 476, 421, 422, ClickedCharacter::Tah},  // 476 mbeksh_ere → 421 mbe_ere_he; 422 mbe_ere_ta after a tah
    {477, 477, 423, 427, ClickedCharacter::Tah},  // 477 mbeksh_eya → 423 mbe_eya_he_1; 427 mbe_eya_ta after a tah
    {478, 478, 428, 429, ClickedCharacter::Tah},  // 478 mbeksh_he → 428 mbe_he_he_1; 429 mbe_he_ta after a tah
    {479, 479, 453, -1, ClickedCharacter::Never},  // 479 mbeksh_mbe → 453 mbe_shakhes
    {480, 480, 445, 446, ClickedCharacter::Tah},  // 480 mbeksh_mh → 445 mbe_mh_he; 446 mbe_mh_ta after a tah
    {481, 481, 447, 448, ClickedCharacter::Tah},  // 481 mbeksh_mmim → 447 mbe_mmim_he; 448 mbe_mmim_ta after a tah
    {482, 482, 449, 452, ClickedCharacter::Tah},  // 482 mbeksh_sad → 449 mbe_sad_he_1; 452 mbe_sad_ta after a tah
    {483, 483, 468, 469, ClickedCharacter::Tah},  // 483 mbeksh_yalong → 468 mbe_yalong_he; 469 mbe_yalong_ta after a tah
    {536, 536, 484, 485, ClickedCharacter::SeenOrTah},  // 536 mfeksh_ain → 484 mfe_ain_he; 485 mfe_ain_tasin after a seen or tah
    {537, 537, 486, 487, ClickedCharacter::SeenOrTah},  // 537 mfeksh_alef → 486 mfe_alef_he; 487 mfe_alef_tasin after a seen or tah
    {538, 538, 488, 489, ClickedCharacter::SeenOrTah},  // 538 mfeksh_eh → 488 mfe_eh_he; 489 mfe_eh_tasin after a seen or tah
    {539, 539, 490, 491, ClickedCharacter::SeenOrTah},  // 539 mfeksh_elam → 490 mfe_elam_he; 491 mfe_elam_tasin after a seen or tah
    {540, 540, 492, 493, ClickedCharacter::SeenOrTah},  // 540 mfeksh_emim → 492 mfe_emim_he; 493 mfe_emim_tasin after a seen or tah
    {541, 541, 494, 495, ClickedCharacter::SeenOrTah},  // 541 mfeksh_enoon → 494 mfe_enoon_he; 495 mfe_enoon_tasin after a seen or tah
    {542, 542, 496, 497, ClickedCharacter::SeenOrTah},  // 542 mfeksh_ere → 496 mfe_ere_he; 497 mfe_ere_tasin after a seen or tah
    {543, 543, 498, 499, ClickedCharacter::SeenOrTah},  // 543 mfeksh_eya → 498 mfe_eya_he; 499 mfe_eya_tasin after a seen or tah
    {544, 544, 500, 501, ClickedCharacter::SeenOrTah},  // 544 mfeksh_he → 500 mfe_he_he; 501 mfe_he_tasin after a seen or tah
    {545, 545, 514, 515, ClickedCharacter::SeenOrTah},  // 545 mfeksh_mbe → 514 mfe_mbe_he; 515 mfe_mbe_tasin after a seen or tah
    {546, 546, 516, 517, ClickedCharacter::SeenOrTah},  // 546 mfeksh_mh → 516 mfe_mh_he; 517 mfe_mh_tasin after a seen or tah
    {547, 547, 518, 519, ClickedCharacter::SeenOrTah},  // 547 mfeksh_mmim → 518 mfe_mmim_he; 519 mfe_mmim_tasin after a seen or tah
    {548, 548, 520, 521, ClickedCharacter::SeenOrTah},  // 548 mfeksh_sad → 520 mfe_sad_he; 521 mfe_sad_tasin after a seen or tah
    {549, 549, 534, 535, ClickedCharacter::SeenOrTah},  // 549 mfeksh_yalong → 534 mfe_yalong_he; 535 mfe_yalong_tasin after a seen or tah
    {624, 624, 551, -1, ClickedCharacter::Never},  // 624 mgafksh_ain → 551 mgaf_ain_he
    {625, 625, 553, -1, ClickedCharacter::Never},  // 625 mgafksh_alef → 553 mgaf_alef_1
    {626, 626, 556, -1, ClickedCharacter::Never},  // 626 mgafksh_dal → 556 mgaf_dal_he
    {627, 627, 559, -1, ClickedCharacter::Never},  // 627 mgafksh_eh → 559 mgaf_eh_he
    {628, 628, 561, -1, ClickedCharacter::Never},  // 628 mgafksh_elam → 561 mgaf_elam_1
    {629, 629, 564, -1, ClickedCharacter::Never},  // 629 mgafksh_emim → 564 mgaf_emim_he
    {630, 630, 567, -1, ClickedCharacter::Never},  // 630 mgafksh_enoon → 567 mgaf_enoon_he
    {631, 631, 570, -1, ClickedCharacter::Never},  // 631 mgafksh_ere → 570 mgaf_ere_he
    {632, 632, 573, -1, ClickedCharacter::Never},  // 632 mgafksh_eya → 573 mgaf_eya_he
    {633, 633, 576, -1, ClickedCharacter::Never},  // 633 mgafksh_he → 576 mgaf_he_he
    {634, 634, 578, -1, ClickedCharacter::Never},  // 634 mgafksh_kaf → 578 mgaf_kaf_1
    {635, 635, 581, -1, ClickedCharacter::Never},  // 635 mgafksh_mbe → 581 mgaf_mbe_he
    {636, 636, 584, -1, ClickedCharacter::Never},  // 636 mgafksh_mh → 584 mgaf_mh_he
    {637, 637, 587, -1, ClickedCharacter::Never},  // 637 mgafksh_mmim → 587 mgaf_mmim_he
    {638, 638, 590, -1, ClickedCharacter::Never},  // 638 mgafksh_sad → 590 mgaf_sad_he
    {639, 639, 593, -1, ClickedCharacter::Never},  // 639 mgafksh_shakhes → 593 mgaf_shakhes_he
    {640, 640, 608, -1, ClickedCharacter::Never},  // 640 mgafksh_yalong → 608 mgaf_yalong_he
    {820, 820, 747, -1, ClickedCharacter::Never},  // 820 mkafksh_ain → 747 mkaf_ain_he
    {821, 821, 749, -1, ClickedCharacter::Never},  // 821 mkafksh_alef → 749 mkaf_alef_1
    {822, 822, 752, -1, ClickedCharacter::Never},  // 822 mkafksh_dal → 752 mkaf_dal_he
    {823, 823, 755, -1, ClickedCharacter::Never},  // 823 mkafksh_eh → 755 mkaf_eh_he
    {824, 824, 757, -1, ClickedCharacter::Never},  // 824 mkafksh_elam → 757 mkaf_elam_1
    {825, 825, 760, -1, ClickedCharacter::Never},  // 825 mkafksh_emim → 760 mkaf_emim_he
    {826, 826, 763, -1, ClickedCharacter::Never},  // 826 mkafksh_enoon → 763 mkaf_enoon_he
    {827, 827, 766, -1, ClickedCharacter::Never},  // 827 mkafksh_ere → 766 mkaf_ere_he
    {828, 828, 769, -1, ClickedCharacter::Never},  // 828 mkafksh_eya → 769 mkaf_eya_he
    {829, 829, 772, -1, ClickedCharacter::Never},  // 829 mkafksh_he → 772 mkaf_he_he
    {830, 830, 774, -1, ClickedCharacter::Never},  // 830 mkafksh_kaf → 774 mkaf_kaf_1
    {831, 831, 777, -1, ClickedCharacter::Never},  // 831 mkafksh_mbe → 777 mkaf_mbe_he
    {832, 832, 780, -1, ClickedCharacter::Never},  // 832 mkafksh_mh → 780 mkaf_mh_he
    {833, 833, 783, -1, ClickedCharacter::Never},  // 833 mkafksh_mmim → 783 mkaf_mmim_he
    {834, 834, 786, -1, ClickedCharacter::Never},  // 834 mkafksh_sad → 786 mkaf_sad_he
    {835, 835, 789, -1, ClickedCharacter::Never},  // 835 mkafksh_shakhes → 789 mkaf_shakhes_he
    {836, 836, 804, -1, ClickedCharacter::Never},  // 836 mkafksh_yalong → 804 mkaf_yalong_he
    {903, 903, 838, -1, ClickedCharacter::Never},  // 903 mlamksh_ain → 838 mlam_ain_he
    {904, 904, 841, -1, ClickedCharacter::Never},  // 904 mlamksh_alef → 841 mlam_alef_he
    {905, 905, 845, -1, ClickedCharacter::Never},  // 905 mlamksh_dal → 845 mlam_dal_he
    {906, 906, 848, -1, ClickedCharacter::Never},  // 906 mlamksh_eh → 848 mlam_eh_he
    {907, 907, 851, -1, ClickedCharacter::Never},  // 907 mlamksh_elam → 851 mlam_elam_he
    {908, 908, 854, -1, ClickedCharacter::Never},  // 908 mlamksh_emim → 854 mlam_emim_he
    {909, 909, 857, -1, ClickedCharacter::Never},  // 909 mlamksh_enoon → 857 mlam_enoon_he
    {910, 910, 860, -1, ClickedCharacter::Never},  // 910 mlamksh_ere → 860 mlam_ere_he
    {911, 911, 863, -1, ClickedCharacter::Never},  // 911 mlamksh_eya → 863 mlam_eya_he
    {912, 912, 867, -1, ClickedCharacter::Never},  // 912 mlamksh_he_1 → 867 mlam_he_he_1
    {913, 913, 867, -1, ClickedCharacter::Never},  // 913 mlamksh_he_2 → 867 mlam_he_he_1
    {914, 914, 872, -1, ClickedCharacter::Never},  // 914 mlamksh_mbe → 872 mlam_mbe_he
    {915, 915, 875, -1, ClickedCharacter::Never},  // 915 mlamksh_mh → 875 mlam_mh_he
    {916, 918, 880, -1, ClickedCharacter::Never},  // 916–918 mlamksh_mmim_1 to mlamksh_mmim_3 → 880 mlam_mmim_he_1
    {919, 919, 886, -1, ClickedCharacter::Never},  // 919 mlamksh_sad → 886 mlam_sad_he
    {920, 920, 901, -1, ClickedCharacter::Never},  // 920 mlamksh_yalong → 901 mlam_yalong_he
    {951, 951, 921, -1, ClickedCharacter::Never},  // 951 mmimksh_ain → 921 mmim_ain
    {952, 952, 922, -1, ClickedCharacter::Never},  // 952 mmimksh_alef → 922 mmim_alef_1
    {953, 953, 925, -1, ClickedCharacter::Never},  // 953 mmimksh_eh → 925 mmim_eh
    {954, 954, 926, -1, ClickedCharacter::Never},  // 954 mmimksh_elam → 926 mmim_elam_1
    {955, 955, 929, -1, ClickedCharacter::Never},  // 955 mmimksh_emim → 929 mmim_emim
    {956, 956, 930, -1, ClickedCharacter::Never},  // 956 mmimksh_enoon → 930 mmim_enoon
    {957, 957, 931, -1, ClickedCharacter::Never},  // 957 mmimksh_ere → 931 mmim_ere
    {958, 958, 932, -1, ClickedCharacter::Never},  // 958 mmimksh_eya → 932 mmim_eya
    {959, 959, 933, -1, ClickedCharacter::Never},  // 959 mmimksh_he → 933 mmim_he
    {960, 960, 940, -1, ClickedCharacter::Never},  // 960 mmimksh_mbe → 940 mmim_mbe
    {961, 961, 941, -1, ClickedCharacter::Never},  // 961 mmimksh_mh → 941 mmim_mh
    {962, 962, 942, -1, ClickedCharacter::Never},  // 962 mmimksh_mmim → 942 mmim_mmim
    {963, 963, 943, -1, ClickedCharacter::Never},  // 963 mmimksh_sad → 943 mmim_sad
    {964, 964, 950, -1, ClickedCharacter::Never},  // 964 mmimksh_yalong → 950 mmim_yalong
}};

// Table 5's columns: a restored next key and its column.
const std::array<RestoreColumnKey, 128> kRestoreColumns = {{
    {116, 1},  // ealef_be_1
    {122, 1},  // ealef_he_1
    {153, 1},  // edal_he_1
    {211, 2},  // eh_he_1
    {239, 3},  // elam_he_1
    {402, 3},  // mbe_ain_ta
    {407, 3},  // mbe_alef_ta
    {411, 3},  // mbe_eh_ta
    {416, 3},  // mbe_elam_ta
    {419, 3},  // mbe_emim_ta
    {420, 3},  // mbe_enoon
    {422, 3},  // mbe_ere_ta
    {427, 3},  // mbe_eya_ta
    {429, 3},  // mbe_he_ta
    {446, 3},  // mbe_mh_ta
    {448, 3},  // mbe_mmim_ta
    {452, 3},  // mbe_sad_ta
    {453, 3},  // mbe_shakhes
    {469, 3},  // mbe_yalong_ta
    {254, 4},  // emim_1
    {262, 5},  // enoon_1
    {265, 5},  // enoon_4
    {272, 6},  // ere_ain
    {287, 7},  // esin_he
    {399, 8},  // mbe_ain_he_1
    {403, 8},  // mbe_alef_he_1
    {408, 8},  // mbe_eh_he_1
    {412, 8},  // mbe_elam_he_1
    {417, 8},  // mbe_emim_he_1
    {421, 8},  // mbe_ere_he
    {423, 8},  // mbe_eya_he_1
    {428, 8},  // mbe_he_he_1
    {445, 8},  // mbe_mh_he
    {447, 8},  // mbe_mmim_he
    {449, 8},  // mbe_sad_he_1
    {468, 8},  // mbe_yalong_he
    {553, 8},  // mgaf_alef_1
    {561, 8},  // mgaf_elam_1
    {578, 8},  // mgaf_kaf_1
    {749, 8},  // mkaf_alef_1
    {757, 8},  // mkaf_elam_1
    {774, 8},  // mkaf_kaf_1
    {484, 9},  // mfe_ain_he
    {486, 9},  // mfe_alef_he
    {488, 9},  // mfe_eh_he
    {490, 9},  // mfe_elam_he
    {492, 9},  // mfe_emim_he
    {494, 9},  // mfe_enoon_he
    {496, 9},  // mfe_ere_he
    {498, 9},  // mfe_eya_he
    {500, 9},  // mfe_he_he
    {514, 9},  // mfe_mbe_he
    {516, 9},  // mfe_mh_he
    {518, 9},  // mfe_mmim_he
    {520, 9},  // mfe_sad_he
    {534, 9},  // mfe_yalong_he
    {485, 10},  // mfe_ain_tasin
    {487, 10},  // mfe_alef_tasin
    {489, 10},  // mfe_eh_tasin
    {491, 10},  // mfe_elam_tasin
    {493, 10},  // mfe_emim_tasin
    {495, 10},  // mfe_enoon_tasin
    {497, 10},  // mfe_ere_tasin
    {499, 10},  // mfe_eya_tasin
    {501, 10},  // mfe_he_tasin
    {515, 10},  // mfe_mbe_tasin
    {517, 10},  // mfe_mh_tasin
    {519, 10},  // mfe_mmim_tasin
    {521, 10},  // mfe_sad_tasin
    {535, 10},  // mfe_yalong_tasin
    {551, 11},  // mgaf_ain_he
    {556, 11},  // mgaf_dal_he
    {559, 11},  // mgaf_eh_he
    {564, 11},  // mgaf_emim_he
    {567, 11},  // mgaf_enoon_he
    {570, 11},  // mgaf_ere_he
    {573, 11},  // mgaf_eya_he
    {576, 11},  // mgaf_he_he
    {581, 11},  // mgaf_mbe_he
    {584, 11},  // mgaf_mh_he
    {587, 11},  // mgaf_mmim_he
    {590, 11},  // mgaf_sad_he
    {593, 11},  // mgaf_shakhes_he
    {608, 11},  // mgaf_yalong_he
    {747, 11},  // mkaf_ain_he
    {752, 11},  // mkaf_dal_he
    {755, 11},  // mkaf_eh_he
    {760, 11},  // mkaf_emim_he
    {763, 11},  // mkaf_enoon_he
    {766, 11},  // mkaf_ere_he
    {769, 11},  // mkaf_eya_he
    {772, 11},  // mkaf_he_he
    {777, 11},  // mkaf_mbe_he
    {780, 11},  // mkaf_mh_he
    {783, 11},  // mkaf_mmim_he
    {786, 11},  // mkaf_sad_he
    {789, 11},  // mkaf_shakhes_he
    {804, 11},  // mkaf_yalong_he
    {838, 11},  // mlam_ain_he
    {841, 11},  // mlam_alef_he
    {845, 11},  // mlam_dal_he
    {848, 11},  // mlam_eh_he
    {851, 11},  // mlam_elam_he
    {854, 11},  // mlam_emim_he
    {857, 11},  // mlam_enoon_he
    {860, 11},  // mlam_ere_he
    {863, 11},  // mlam_eya_he
    {867, 11},  // mlam_he_he_1
    {872, 11},  // mlam_mbe_he
    {875, 11},  // mlam_mh_he
    {880, 11},  // mlam_mmim_he_1
    {886, 11},  // mlam_sad_he
    {901, 11},  // mlam_yalong_he
    {921, 12},  // mmim_ain
    {922, 12},  // mmim_alef_1
    {925, 12},  // mmim_eh
    {926, 12},  // mmim_elam_1
    {929, 12},  // mmim_emim
    {930, 12},  // mmim_enoon
    {931, 12},  // mmim_ere
    {932, 12},  // mmim_eya
    {933, 12},  // mmim_he
    {940, 12},  // mmim_mbe
    {941, 12},  // mmim_mh
    {942, 12},  // mmim_mmim
    {943, 12},  // mmim_sad
    {950, 12},  // mmim_yalong
    {149, 13},  // edal_be_1
}};

// Table 5, the clicked letter's restored key. Columns: first and last clicked
// key, then its key in columns 1 to 13; -1 for none.
const std::array<RestoreClickedRow, 26> kRestoreClicked = {{
    {355, 360, {323, 327, 331, 335, 339, 343, 367, 367, 319, -1, 323, 375, -1}},  // main_ksh_he_1 to main_ksh_he_6
    {361, 366, {325, 329, 332, 337, 341, 345, 369, 369, 321, -1, 325, 377, -1}},  // main_ksh_tasin_1 to main_ksh_tasin_6
    {430, 435, {403, 408, 412, 417, 420, 421, 453, 453, 399, -1, 403, 447, -1}},  // mbe_ksh_he_1 to mbe_ksh_he_6
    {436, 441, {407, 411, 416, 419, -1, 422, -1, 453, 402, -1, 407, 448, -1}},  // mbe_ksh_ta_1 to mbe_ksh_ta_6
    {502, 507, {486, 488, 490, 492, 494, 496, 514, 514, 484, -1, 486, 518, -1}},  // mfe_ksh_he_1 to mfe_ksh_he_6
    {508, 513, {487, 489, 491, 493, 495, 497, 515, 515, 485, -1, 487, 519, -1}},  // mfe_ksh_tasin_1 to mfe_ksh_tasin_6
    {650, 655, {642, 643, 644, 645, 646, 647, 656, 656, 641, -1, 642, 658, -1}},  // mh1_ksh_1 to mh1_ksh_6
    {676, 681, {668, 669, 670, 671, 672, 673, 682, 682, 667, -1, 668, 684, -1}},  // mh2_ksh_1 to mh2_ksh_6
    {702, 707, {694, 695, 696, 697, 698, 699, 708, 708, 693, -1, 694, 710, -1}},  // mh3_ksh_1 to mh3_ksh_6
    {728, 733, {720, 721, 722, 723, 724, 725, 734, 734, 719, -1, 720, 736, -1}},  // mhe_ksh_1 to mhe_ksh_6
    {934, 939, {922, 925, 926, 929, 930, 931, 940, 940, 921, -1, 922, 942, -1}},  // mmim_ksh_1 to mmim_ksh_6
    {983, 988, {967, 969, 971, 973, 975, 977, 995, 995, 965, -1, 967, 999, -1}},  // msad_ksh_he_1 to msad_ksh_he_6
    {989, 994, {968, 970, 972, 974, 976, 978, 996, 996, 966, -1, 968, 1000, -1}},  // msad_ksh_tasin_1 to msad_ksh_tasin_6
    {1082, 1087, {1054, 1058, 1062, 1066, 1068, 1072, 1094, 1094, 1050, 1050, 1054, 1100, -1}},  // mta_ksh_he_1 to mta_ksh_he_6
    {1088, 1093, {1056, 1060, 1064, 1067, 1070, 1074, 1096, 1096, 1052, 1052, 1056, 1101, -1}},  // mta_ksh_tasin_1 to mta_ksh_tasin_6
    {1151, 1156, {1128, 1130, 1131, 1133, 1137, 1141, 1157, 1157, 1124, -1, 1128, 1165, -1}},  // sain_ksh_1 to sain_ksh_6
    {1241, 1246, {1232, 1234, 1235, 1236, 1237, 1238, 1247, 1247, 1231, -1, 1232, 1249, -1}},  // sfe_ksh_1 to sfe_ksh_6
    {1304, 1309, {1296, 1297, 1298, 1299, 1300, 1301, 1310, 1310, 1295, -1, 1296, 1312, -1}},  // sh1_ksh_1 to sh1_ksh_6
    {1330, 1335, {1322, 1323, 1324, 1325, 1326, 1327, 1336, 1336, 1321, -1, 1322, 1338, -1}},  // sh2_ksh_1 to sh2_ksh_6
    {1357, 1362, {-1, 1350, 1351, 1352, 1353, 1354, 1363, 1363, 1347, -1, -1, 1365, -1}},  // sh3_ksh_1 to sh3_ksh_6
    {1398, 1403, {1378, 1380, 1385, 1387, 1389, 1392, 1404, 1404, 1374, -1, 1378, 1409, -1}},  // she_ksh_1 to she_ksh_6
    {1543, 1548, {1535, 1536, 1537, 1538, 1539, 1540, 1549, 1549, 1534, -1, 1535, 1551, -1}},  // ssad_ksh_1 to ssad_ksh_6
    {1582, 1587, {1563, 1567, 1570, 1573, 1574, 1575, -1, 1588, -1, 1560, 1563, 1594, -1}},  // ssin_ksh_1 to ssin_ksh_6
    {1617, 1622, {1603, 1605, 1607, 1609, 1610, 1612, 1623, 1623, 1601, 1601, 1603, 1626, -1}},  // sta_ksh_1 to sta_ksh_6
    {1738, 1743, {-1, -1, -1, -1, -1, -1, 1218, -1, -1, -1, -1, -1, -1}},  // sbe_ksh_1 to sbe_ksh_6
    {1744, 1749, {1504, 1505, 1508, 1509, -1, 1511, 1514, 1514, 1500, -1, -1, 1520, 1750}},  // smim_ksh_1 to smim_ksh_6
}};

// The medial seen restore list. Columns: the restored next key, the seen's key.
const std::array<KeyPair, 100> kRestoreMedialSeen = {{
    {122, 1019},  // ealef_he_1 → msin_alef_1
    {153, 1019},  // edal_he_1 → msin_alef_1
    {204, 1017},  // eghaf_tasin_1 → msin_ain_1
    {211, 1023},  // eh_he_1 → msin_eh
    {239, 1024},  // elam_he_1 → msin_elam_1
    {420, 1024},  // mbe_enoon → msin_elam_1
    {453, 1024},  // mbe_shakhes → msin_elam_1
    {254, 1027},  // emim_1 → msin_emim_1
    {262, 1030},  // enoon_1 → msin_enoon
    {265, 1030},  // enoon_4 → msin_enoon
    {272, 1031},  // ere_ain → msin_ere
    {399, 1017},  // mbe_ain_he_1 → msin_ain_1
    {403, 1017},  // mbe_alef_he_1 → msin_ain_1
    {408, 1017},  // mbe_eh_he_1 → msin_ain_1
    {412, 1017},  // mbe_elam_he_1 → msin_ain_1
    {417, 1017},  // mbe_emim_he_1 → msin_ain_1
    {421, 1017},  // mbe_ere_he → msin_ain_1
    {423, 1017},  // mbe_eya_he_1 → msin_ain_1
    {428, 1017},  // mbe_he_he_1 → msin_ain_1
    {445, 1017},  // mbe_mh_he → msin_ain_1
    {447, 1017},  // mbe_mmim_he → msin_ain_1
    {449, 1017},  // mbe_sad_he_1 → msin_ain_1
    {468, 1017},  // mbe_yalong_he → msin_ain_1
    {553, 1017},  // mgaf_alef_1 → msin_ain_1
    {561, 1017},  // mgaf_elam_1 → msin_ain_1
    {578, 1017},  // mgaf_kaf_1 → msin_ain_1
    {749, 1017},  // mkaf_alef_1 → msin_ain_1
    {757, 1017},  // mkaf_elam_1 → msin_ain_1
    {774, 1017},  // mkaf_kaf_1 → msin_ain_1
    {485, 1017},  // mfe_ain_tasin → msin_ain_1
    {487, 1017},  // mfe_alef_tasin → msin_ain_1
    {489, 1017},  // mfe_eh_tasin → msin_ain_1
    {491, 1017},  // mfe_elam_tasin → msin_ain_1
    {493, 1017},  // mfe_emim_tasin → msin_ain_1
    {495, 1017},  // mfe_enoon_tasin → msin_ain_1
    {497, 1017},  // mfe_ere_tasin → msin_ain_1
    {499, 1017},  // mfe_eya_tasin → msin_ain_1
    {501, 1017},  // mfe_he_tasin → msin_ain_1
    {515, 1017},  // mfe_mbe_tasin → msin_ain_1
    {517, 1017},  // mfe_mh_tasin → msin_ain_1
    {519, 1017},  // mfe_mmim_tasin → msin_ain_1
    {521, 1017},  // mfe_sad_tasin → msin_ain_1
    {535, 1017},  // mfe_yalong_tasin → msin_ain_1
    {551, 1019},  // mgaf_ain_he → msin_alef_1
    {556, 1019},  // mgaf_dal_he → msin_alef_1
    {559, 1019},  // mgaf_eh_he → msin_alef_1
    {564, 1019},  // mgaf_emim_he → msin_alef_1
    {567, 1019},  // mgaf_enoon_he → msin_alef_1
    {570, 1019},  // mgaf_ere_he → msin_alef_1
    {573, 1019},  // mgaf_eya_he → msin_alef_1
    {576, 1019},  // mgaf_he_he → msin_alef_1
    {581, 1019},  // mgaf_mbe_he → msin_alef_1
    {584, 1019},  // mgaf_mh_he → msin_alef_1
    {587, 1019},  // mgaf_mmim_he → msin_alef_1
    {590, 1019},  // mgaf_sad_he → msin_alef_1
    {593, 1019},  // mgaf_shakhes_he → msin_alef_1
    {608, 1019},  // mgaf_yalong_he → msin_alef_1
    {747, 1019},  // mkaf_ain_he → msin_alef_1
    {752, 1019},  // mkaf_dal_he → msin_alef_1
    {755, 1019},  // mkaf_eh_he → msin_alef_1
    {760, 1019},  // mkaf_emim_he → msin_alef_1
    {763, 1019},  // mkaf_enoon_he → msin_alef_1
    {766, 1019},  // mkaf_ere_he → msin_alef_1
    {769, 1019},  // mkaf_eya_he → msin_alef_1
    {772, 1019},  // mkaf_he_he → msin_alef_1
    {777, 1019},  // mkaf_mbe_he → msin_alef_1
    {780, 1019},  // mkaf_mh_he → msin_alef_1
    {783, 1019},  // mkaf_mmim_he → msin_alef_1
    {786, 1019},  // mkaf_sad_he → msin_alef_1
    {789, 1019},  // mkaf_shakhes_he → msin_alef_1
    {804, 1019},  // mkaf_yalong_he → msin_alef_1
    {838, 1019},  // mlam_ain_he → msin_alef_1
    {841, 1019},  // mlam_alef_he → msin_alef_1
    {845, 1019},  // mlam_dal_he → msin_alef_1
    {848, 1019},  // mlam_eh_he → msin_alef_1
    {851, 1019},  // mlam_elam_he → msin_alef_1
    {854, 1019},  // mlam_emim_he → msin_alef_1
    {857, 1019},  // mlam_enoon_he → msin_alef_1
    {860, 1019},  // mlam_ere_he → msin_alef_1
    {863, 1019},  // mlam_eya_he → msin_alef_1
    {867, 1019},  // mlam_he_he_1 → msin_alef_1
    {872, 1019},  // mlam_mbe_he → msin_alef_1
    {875, 1019},  // mlam_mh_he → msin_alef_1
    {880, 1019},  // mlam_mmim_he_1 → msin_alef_1
    {886, 1019},  // mlam_sad_he → msin_alef_1
    {901, 1019},  // mlam_yalong_he → msin_alef_1
    {921, 1037},  // mmim_ain → msin_mmim
    {922, 1037},  // mmim_alef_1 → msin_mmim
    {925, 1037},  // mmim_eh → msin_mmim
    {926, 1037},  // mmim_elam_1 → msin_mmim
    {929, 1037},  // mmim_emim → msin_mmim
    {930, 1037},  // mmim_enoon → msin_mmim
    {931, 1037},  // mmim_ere → msin_mmim
    {932, 1037},  // mmim_eya → msin_mmim
    {933, 1037},  // mmim_he → msin_mmim
    {940, 1037},  // mmim_mbe → msin_mmim
    {941, 1037},  // mmim_mh → msin_mmim
    {942, 1037},  // mmim_mmim → msin_mmim
    {943, 1037},  // mmim_sad → msin_mmim
    {950, 1037},  // mmim_yalong → msin_mmim
}};

// Table 6, the letter before a stretched medial seen. Columns: first and last key, the key they take.
const std::array<KeyMapEntry, 34> kRestoreBeforeSeen = {{
    {383, 388, 367, false, FlagWrite::None},  // 383–388 main_sinksh_he_1 to main_sinksh_he_6 → 367 main_mbe_he_1
    {389, 394, 369, false, FlagWrite::None},  // 389–394 main_sinksh_tasin_1 to main_sinksh_tasin_6 → 369 main_mbe_tasin_1
    {456, 461, 442, false, FlagWrite::None},  // 456–461 mbe_sinksh_he_1 to mbe_sinksh_he_6 → 442 mbe_mbe_he_1
    {462, 467, 453, false, FlagWrite::None},  // 462–467 mbe_sinksh_ta_1 to mbe_sinksh_ta_6 → 453 mbe_shakhes
    {522, 527, 514, false, FlagWrite::None},  // 522–527 mfe_sinksh_he_1 to mfe_sinksh_he_6 → 514 mfe_mbe_he
    {528, 533, 515, false, FlagWrite::None},  // 528–533 mfe_sinksh_tasin_1 to mfe_sinksh_tasin_6 → 515 mfe_mbe_tasin
    {595, 600, 580, false, FlagWrite::None},  // 595–600 mgaf_sinksh_be_1 to mgaf_sinksh_be_6 → 580 mgaf_mbe_be
    {601, 606, 581, false, FlagWrite::None},  // 601–606 mgaf_sinksh_he_1 to mgaf_sinksh_he_6 → 581 mgaf_mbe_he
    {660, 665, 656, false, FlagWrite::None},  // 660–665 mh1_sinksh_1 to mh1_sinksh_6 → 656 mh1_mbe
    {686, 691, 682, false, FlagWrite::None},  // 686–691 mh2_sinksh_1 to mh2_sinksh_6 → 682 mh2_mbe
    {712, 717, 708, false, FlagWrite::None},  // 712–717 mh3_sinksh_1 to mh3_sinksh_6 → 708 mh3_mbe
    {738, 743, 734, false, FlagWrite::None},  // 738–743 mhe_sinksh_1 to mhe_sinksh_6 → 734 mhe_mbe
    {791, 796, 776, false, FlagWrite::None},  // 791–796 mkaf_sinksh_be_1 to mkaf_sinksh_be_6 → 776 mkaf_mbe_be
    {797, 802, 777, false, FlagWrite::None},  // 797–802 mkaf_sinksh_he_1 to mkaf_sinksh_he_6 → 777 mkaf_mbe_he
    {888, 893, 871, false, FlagWrite::None},  // 888–893 mlam_sinksh_be_1 to mlam_sinksh_be_6 → 871 mlam_mbe_be
    {894, 899, 872, false, FlagWrite::None},  // 894–899 mlam_sinksh_he_1 to mlam_sinksh_he_6 → 872 mlam_mbe_he
    {944, 949, 940, false, FlagWrite::None},  // 944–949 mmim_sinksh_1 to mmim_sinksh_6 → 940 mmim_mbe
    {1003, 1008, 995, false, FlagWrite::None},  // 1003–1008 msad_sinksh_he_1 to msad_sinksh_he_6 → 995 msad_mbe_he
    {1009, 1014, 996, false, FlagWrite::None},  // 1009–1014 msad_sinksh_tasin_1 to msad_sinksh_tasin_6 → 996 msad_mbe_tasin
    {1110, 1115, 1094, false, FlagWrite::None},  // 1110–1115 mta_sinksh_he_1 to mta_sinksh_he_6 → 1094 mta_mbe_he_1
    {1116, 1121, 1096, false, FlagWrite::None},  // 1116–1121 mta_sinksh_tasin_1 to mta_sinksh_tasin_6 → 1096 mta_mbe_tasin_1
    {1173, 1178, 1157, false, FlagWrite::None},  // 1173–1178 sain_sinksh_1 to sain_sinksh_6 → 1157 sain_mbe_1
    {1222, 1227, 1218, false, FlagWrite::None},  // 1222–1227 sbe_sinksh_1 to sbe_sinksh_6 → 1218 sbe_sin_1
    {1251, 1256, 1247, false, FlagWrite::None},  // 1251–1256 sfe_sinksh_1 to sfe_sinksh_6 → 1247 sfe_mbe
    {1287, 1292, 1277, false, FlagWrite::None},  // 1287–1292 sgaf_sinksh_1 to sgaf_sinksh_6 → 1277 sgaf_mbe_1
    {1314, 1319, 1310, false, FlagWrite::None},  // 1314–1319 sh1_sinksh_1 to sh1_sinksh_6 → 1310 sh1_mbe
    {1340, 1345, 1336, false, FlagWrite::None},  // 1340–1345 sh2_sinksh_1 to sh2_sinksh_6 → 1336 sh2_mbe
    {1367, 1372, 1363, false, FlagWrite::None},  // 1367–1372 sh3_sinksh_1 to sh3_sinksh_6 → 1363 sh3_mbe
    {1415, 1420, 1404, false, FlagWrite::None},  // 1415–1420 she_sinksh_1 to she_sinksh_6 → 1404 she_mbe_1
    {1452, 1457, 1442, false, FlagWrite::None},  // 1452–1457 skaf_sinksh_1 to skaf_sinksh_6 → 1442 skaf_mbe_1
    {1492, 1497, 1480, false, FlagWrite::None},  // 1492–1497 slam_sinksh_1 to slam_sinksh_6 → 1480 slam_mbe_1
    {1526, 1531, 1514, false, FlagWrite::None},  // 1526–1531 smim_sinksh_1 to smim_sinksh_6 → 1514 smim_mbe_1
    {1553, 1558, 1549, false, FlagWrite::None},  // 1553–1558 ssad_sinksh_1 to ssad_sinksh_6 → 1549 ssad_mbe
    {1631, 1636, 1623, false, FlagWrite::None},  // 1631–1636 sta_sinksh_1 to sta_sinksh_6 → 1623 sta_mbe_1
}};

}  // namespace variants
