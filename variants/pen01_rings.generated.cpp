// Generated from the letter-variant tables of the pen "01" glyph catalogue; do
// not edit by hand.
//
// Alternate rings: final letters 17 character rows, 40 rings, 185 keys (and
// 310-312, the entry of the yeh ring); isolated 19 rows, 20 rings, 110 keys;
// initial 12 rows, 113 rings, 337 keys, with 13 three-form and one two-form heh
// ring; medial 14 rows, 92 rings, 270 keys, with 14 three-form heh rings and 28
// kaj triples. Previous-letter maps YF 60, YR 54, KF 54, KR 57, HF 54, HR 64
// keys; 22 previous keys before a long yeh; 33 stretched-seen families (1367,
// which tables 3 and 6 hold, is left out of the families, and stays out).
// tests/variants/tables_test.cpp checks every count and that no key is in two
// rings of one table.

#include "variants/pen01_rings.h"

namespace variants {

// Columns: character group, then size, keys in ring order, where the last key steps to.
const std::array<CharacterRing, 44> kFinalRings = {{
    {{0x0639, 0x063A}, {2, {112, 113}, 112}},  // ain: 112–113 eain_he_1 to eain_he_2
    {{0x0639, 0x063A}, {2, {114, 115}, 114}},  // ain: 114–115 eain_tasin_1 to eain_tasin_2
    {{0x0622, 0x0623, 0x0625, 0x0627}, {5, {116, 117, 118, 119, 120}, 116}},  // alef: 116–120 ealef_be_1 to ealef_be_5
    {{0x0622, 0x0623, 0x0625, 0x0627}, {5, {122, 123, 124, 125, 126}, 122}},  // alef: 122–126 ealef_he_1 to ealef_he_5
    {{0x0622, 0x0623, 0x0625, 0x0627}, {2, {127, 128}, 127}},  // alef: 127–128 ealef_ka_1 to ealef_ka_2
    {{0x0622, 0x0623, 0x0625, 0x0627}, {2, {129, 130}, 129}},  // alef: 129–130 ealef_ksh_1 to ealef_ksh_2
    {{0x0628, 0x062A, 0x062B, 0x067E}, {4, {132, 133, 134, 135}, 132}},  // beh: 132–135 ebe_febe_1 to ebe_febe_4
    {{0x0628, 0x062A, 0x062B, 0x067E}, {9, {136, 137, 138, 139, 140, 141, 142, 143, 144}, 136}},  // beh: 136–144 ebe_he_1 to ebe_he_9
    {{0x0628, 0x062A, 0x062B, 0x067E}, {4, {145, 146, 147, 148}, 145}},  // beh: 145–148 ebe_ta_1 to ebe_ta_4
    {{0x062F, 0x0630}, {3, {149, 150, 151}, 149}},  // dal: 149–151 edal_be_1 to edal_be_3
    {{0x062F, 0x0630}, {2, {153, 154}, 153}},  // dal: 153–154 edal_he_1 to edal_he_2
    {{0x062F, 0x0630}, {2, {156, 157}, 156}},  // dal: 156–157 edal_ksh_1 to edal_ksh_2
    {{0x0641}, {9, {158, 159, 160, 161, 162, 163, 164, 165, 166}, 158}},  // feh: 158–166 efe_he_1 to efe_he_9
    {{0x0641}, {10, {167, 168, 169, 170, 171, 172, 173, 174, 175, 176}, 167}},  // feh: 167–176 efe_tasin_1 to efe_tasin_9
    {{0x06AF}, {6, {177, 178, 179, 180, 181, 182}, 177}},  // gaf: 177–182 egaf_be_1 to egaf_be_6
    {{0x06AF}, {6, {183, 184, 185, 186, 187, 188}, 183}},  // gaf: 183–188 egaf_he_1 to egaf_he_6
    {{0x06AF}, {6, {189, 190, 191, 192, 193, 194}, 189}},  // gaf: 189–194 egaf_kaf_1 to egaf_kaf_6
    {{0x06AF}, {6, {216, 217, 218, 219, 220, 221}, 216}},  // gaf: 216–221 ekaf_be_1 to ekaf_be_6
    {{0x06AF}, {6, {222, 223, 224, 225, 226, 227}, 222}},  // gaf: 222–227 ekaf_he_1 to ekaf_he_6
    {{0x06AF}, {6, {228, 229, 230, 231, 232, 233}, 228}},  // gaf: 228–233 ekaf_kaf_1 to ekaf_kaf_6
    {{0x062C, 0x062D, 0x062E, 0x0686}, {2, {214, 215}, 214}},  // jeem: 214–215 ehe_1 to ehe_2
    {{0x0643, 0x06A9}, {6, {216, 217, 218, 219, 220, 221}, 216}},  // kaf: 216–221 ekaf_be_1 to ekaf_be_6
    {{0x0643, 0x06A9}, {6, {222, 223, 224, 225, 226, 227}, 222}},  // kaf: 222–227 ekaf_he_1 to ekaf_he_6
    {{0x0643, 0x06A9}, {6, {228, 229, 230, 231, 232, 233}, 228}},  // kaf: 228–233 ekaf_kaf_1 to ekaf_kaf_6
    {{0x0644}, {5, {234, 235, 236, 237, 238}, 234}},  // lam: 234–238 elam_be_1 to elam_be_5
    {{0x0644}, {5, {239, 240, 241, 242, 243}, 239}},  // lam: 239–243 elam_he_1 to elam_he_5
    {{0x0644}, {5, {244, 245, 246, 247, 248}, 244}},  // lam: 244–248 elam_kaf_1 to elam_kaf_5
    {{0x0644}, {5, {249, 250, 251, 252, 253}, 249}},  // lam: 249–253 elam_ksh_1 to elam_ksh_5
    {{0x0645}, {4, {254, 255, 256, 257}, 254}},  // meem: 254–257 emim_1 to emim_4
    {{0x0645}, {4, {258, 259, 260, 261}, 258}},  // meem: 258–261 emim_ksh_1 to emim_ksh_4
    {{0x0646}, {6, {262, 263, 264, 265, 266, 267}, 262}},  // noon: 262–267 enoon_1 to enoon_6
    {{0x0646}, {4, {268, 269, 270, 271}, 268}},  // noon: 268–271 enoon_ksh_1 to enoon_ksh_4
    {{0x0642}, {5, {195, 196, 197, 198, 199}, 195}},  // qaf: 195–199 eghaf_he_1 to eghaf_he_5
    {{0x0642}, {5, {204, 205, 206, 207, 208}, 204}},  // qaf: 204–208 eghaf_tasin_1 to eghaf_tasin_5
    {{0x0631, 0x0632, 0x0698}, {4, {273, 274, 275, 276}, 273}},  // reh: 273–276 ere_be_1 to ere_be_4
    {{0x0631, 0x0632, 0x0698}, {2, {277, 278}, 277}},  // reh: 277–278 ere_ksh_1 to ere_ksh_2
    {{0x0635, 0x0636}, {4, {279, 280, 281, 282}, 279}},  // sad: 279–282 esad_he_1 to esad_he_4
    {{0x0635, 0x0636}, {4, {283, 284, 285, 286}, 283}},  // sad: 283–286 esad_tasin_1 to esad_tasin_4
    {{0x0637, 0x0638}, {3, {292, 293, 294}, 292}},  // tah: 292–294 eta_he_1 to eta_he_3
    {{0x0637, 0x0638}, {3, {295, 296, 297}, 295}},  // tah: 295–297 eta_tasin_1 to eta_tasin_3
    {{0x0624, 0x0648}, {6, {298, 299, 300, 301, 302, 303}, 298}},  // waw: 298–303 ewaw_he_1 to ewaw_he_6
    {{0x0624, 0x0648}, {6, {304, 305, 306, 307, 308, 309}, 304}},  // waw: 304–309 ewaw_tasin_1 to ewaw_tasin_6
    {{0x0626, 0x0649, 0x064A, 0x06CC}, {6, {313, 314, 315, 316, 317, 318}, 313}},  // yeh: 313–318 eya_he_1 to eya_long_3
    {{0x0626, 0x0649, 0x064A, 0x06CC}, {3, {310, 311, 312}, 316}},  // yeh: 310–312 eya_be_1 to eya_be_3, then 316 eya_long_1
}};

// Columns: character group, then size, keys in ring order, where the last key steps to.
const std::array<CharacterRing, 20> kIsolatedRings = {{
    {{0x0639, 0x063A}, {4, {1, 2, 3, 4}, 1}},  // ain: 1–4 aain_1 to aain_4
    {{0x0622, 0x0627}, {5, {5, 6, 7, 8, 9}, 5}},  // alef: 5–9 aalef1 to aalef5
    {{0x0628, 0x062A, 0x062B, 0x067E}, {10, {10, 12, 13, 14, 15, 16, 17, 18, 19, 11}, 10}},  // beh: 10 → 12 → 13 → 14 → 15 → 16 → 17 → 18 → 19 → 11 abe_1 to abe_10
    {{0x062F, 0x0630}, {10, {20, 21, 22, 23, 24, 25, 26, 27, 28, 29}, 20}},  // dal: 20–29 adal_1 to adal_dar_4
    {{0x0641}, {9, {30, 31, 32, 33, 34, 35, 36, 37, 38}, 30}},  // feh: 30–38 afe_1 to afe_9
    {{0x06AF}, {5, {39, 40, 41, 42, 43}, 39}},  // gaf: 39–43 agaf_1 to agaf_5
    {{0x0629, 0x0647}, {3, {48, 49, 50}, 48}},  // heh: 48–50 ah_1 to ah_3
    {{0x062C, 0x062D, 0x062E, 0x0686}, {4, {51, 52, 53, 54}, 51}},  // jeem: 51–54 ahe_1 to ahe_4
    {{0x0643, 0x06A9}, {5, {55, 56, 57, 58, 59}, 55}},  // kaf: 55–59 akaf_1 to akaf_5
    {{0x0644}, {5, {60, 61, 62, 63, 64}, 60}},  // lam: 60–64 alam_1 to alam_5
    {{0x0645}, {4, {65, 66, 67, 68}, 65}},  // meem: 65–68 amim_1 to amim_4
    {{0x0646}, {4, {69, 70, 71, 72}, 69}},  // noon: 69–72 anoon_1 to anoon_4
    {{0x0642}, {4, {44, 45, 46, 47}, 44}},  // qaf: 44–47 aghaf_1 to aghaf_4
    {{0x0631, 0x0632, 0x0698}, {8, {73, 74, 75, 76, 77, 78, 79, 80}, 73}},  // reh: 73–80 are_1 to are_8
    {{0x0631, 0x0632, 0x0698}, {4, {81, 82, 83, 84}, 81}},  // reh: 81–84 are_dar_1 to are_dar_4
    {{0x0635, 0x0636}, {4, {86, 87, 88, 89}, 86}},  // sad: 86–89 asad_1 to asad_4
    {{0x0633, 0x0634}, {4, {90, 91, 92, 93}, 90}},  // seen: 90–93 asin_1 to asin_4
    {{0x0637, 0x0638}, {3, {94, 95, 96}, 94}},  // tah: 94–96 ata_1 to ata_3
    {{0x0624, 0x0648}, {6, {97, 98, 99, 100, 101, 102}, 97}},  // waw: 97–102 awaw_1 to awaw_6
    {{0x0626, 0x0649, 0x064A, 0x06CC}, {9, {103, 104, 105, 106, 107, 108, 109, 110, 111}, 103}},  // yeh: 103–111 aya_1 to aya_long_3
}};

// Columns: size, keys in ring order, where the last key steps to.
const std::array<Ring, 113> kInitialRings = {{
    {4, {1124, 1125, 1126, 1127}, 1124},  // 1124–1127 sain_ain_1 to sain_ain_4
    {2, {1128, 1129}, 1128},  // 1128–1129 sain_alef_1 to sain_alef_2
    {2, {1131, 1132}, 1131},  // 1131–1132 sain_elam_1 to sain_elam_2
    {4, {1133, 1134, 1135, 1136}, 1133},  // 1133–1136 sain_emim_1 to sain_emim_4
    {4, {1137, 1138, 1139, 1140}, 1137},  // 1137–1140 sain_enoon_1 to sain_enoon_4
    {2, {1141, 1142}, 1141},  // 1141–1142 sain_ere_1 to sain_ere_2
    {4, {1143, 1144, 1145, 1146}, 1143},  // 1143–1146 sain_eya_1 to sain_eya_4
    {4, {1147, 1148, 1149, 1150}, 1147},  // 1147–1150 sain_he_1 to sain_he_4
    {6, {1151, 1152, 1153, 1154, 1155, 1156}, 1151},  // 1151–1156 sain_ksh_1 to sain_ksh_6
    {4, {1157, 1158, 1159, 1160}, 1157},  // 1157–1160 sain_mbe_1 to sain_mbe_4
    {4, {1161, 1162, 1163, 1164}, 1161},  // 1161–1164 sain_mh_1 to sain_mh_4
    {4, {1165, 1166, 1167, 1168}, 1165},  // 1165–1168 sain_mmim_1 to sain_mmim_4
    {4, {1169, 1170, 1171, 1172}, 1169},  // 1169–1172 sain_sad_1 to sain_sad_4
    {4, {1179, 1180, 1181, 1182}, 1179},  // 1179–1182 sain_yalong_1 to sain_yalong_4
    {4, {1183, 1184, 1185, 1186}, 1183},  // 1183–1186 sbe_ain_1 to sbe_ain_4
    {3, {1187, 1188, 1189}, 1187},  // 1187–1189 sbe_alef_1 to sbe_alef_3
    {4, {1190, 1191, 1192, 1193}, 1190},  // 1190–1193 sbe_bar_1 to sbe_bar_4
    {3, {1194, 1195, 1196}, 1194},  // 1194–1196 sbe_dal_1 to sbe_dal_3
    {2, {1199, 1200}, 1199},  // 1199–1200 sbe_elam_1 to sbe_elam_2
    {2, {1204, 1205}, 1204},  // 1204–1205 sbe_he_1 to sbe_he_2
    {3, {1206, 1207, 1208}, 1206},  // 1206–1208 sbe_mbe_1 to sbe_mbe_3
    {2, {1210, 1211}, 1210},  // 1210–1211 sbe_mmim_1 to sbe_mmim_2
    {4, {1214, 1215, 1216, 1217}, 1214},  // 1214–1217 sbe_sad_1 to sbe_sad_4
    {4, {1218, 1219, 1220, 1221}, 1218},  // 1218–1221 sbe_sin_1 to sbe_sin_4
    {6, {1222, 1223, 1224, 1225, 1226, 1227}, 1222},  // 1222–1227 sbe_sinksh_1 to sbe_sinksh_6
    {2, {1228, 1229}, 1228},  // 1228–1229 sbe_waw_1 to sbe_waw_2
    {6, {1738, 1739, 1740, 1741, 1742, 1743}, 1738},  // 1738–1743 sbe_ksh_1 to sbe_ksh_6
    {6, {1241, 1242, 1243, 1244, 1245, 1246}, 1241},  // 1241–1246 sfe_ksh_1 to sfe_ksh_6
    {2, {1258, 1259}, 1258},  // 1258–1259 sgaf_ain_1 to sgaf_ain_2
    {2, {1261, 1262}, 1261},  // 1261–1262 sgaf_dal_1 to sgaf_dal_2
    {2, {1263, 1264}, 1263},  // 1263–1264 sgaf_eh_1 to sgaf_eh_2
    {2, {1266, 1267}, 1266},  // 1266–1267 sgaf_emim_1 to sgaf_emim_2
    {2, {1268, 1269}, 1268},  // 1268–1269 sgaf_enoon_1 to sgaf_enoon_2
    {2, {1270, 1271}, 1270},  // 1270–1271 sgaf_ere_1 to sgaf_ere_2
    {2, {1272, 1273}, 1272},  // 1272–1273 sgaf_eya_1 to sgaf_eya_2
    {2, {1274, 1275}, 1274},  // 1274–1275 sgaf_he_1 to sgaf_he_2
    {2, {1277, 1278}, 1277},  // 1277–1278 sgaf_mbe_1 to sgaf_mbe_2
    {2, {1279, 1280}, 1279},  // 1279–1280 sgaf_mh_1 to sgaf_mh_2
    {2, {1281, 1282}, 1281},  // 1281–1282 sgaf_mmim_1 to sgaf_mmim_2
    {2, {1283, 1284}, 1283},  // 1283–1284 sgaf_sad_1 to sgaf_sad_2
    {2, {1285, 1286}, 1285},  // 1285–1286 sgaf_shakhes_1 to sgaf_shakhes_2
    {2, {1293, 1294}, 1293},  // 1293–1294 sgaf_yalong_1 to sgaf_yalong_2
    {6, {1304, 1305, 1306, 1307, 1308, 1309}, 1304},  // 1304–1309 sh1_ksh_1 to sh1_ksh_6
    {6, {1330, 1331, 1332, 1333, 1334, 1335}, 1330},  // 1330–1335 sh2_ksh_1 to sh2_ksh_6
    {6, {1357, 1358, 1359, 1360, 1361, 1362}, 1357},  // 1357–1362 sh3_ksh_1 to sh3_ksh_6
    {4, {1374, 1375, 1376, 1377}, 1374},  // 1374–1377 she_ain_1 to she_ain_4
    {2, {1378, 1379}, 1378},  // 1378–1379 she_alef_1 to she_alef_2
    {5, {1380, 1381, 1382, 1383, 1384}, 1380},  // 1380–1384 she_eh_1 to she_eh_5
    {2, {1385, 1386}, 1385},  // 1385–1386 she_elam_1 to she_elam_2
    {2, {1387, 1388}, 1387},  // 1387–1388 she_emim_1 to she_emim_2
    {3, {1389, 1390, 1391}, 1389},  // 1389–1391 she_enoon_1 to she_enoon_3
    {2, {1393, 1394}, 1393},  // 1393–1394 she_eya_1 to she_eya_2
    {2, {1395, 1396}, 1395},  // 1395–1396 she_he_1 to she_he_2
    {6, {1398, 1399, 1400, 1401, 1402, 1403}, 1398},  // 1398–1403 she_ksh_1 to she_ksh_6
    {4, {1404, 1405, 1406, 1407}, 1404},  // 1404–1407 she_mbe_1 to she_mbe_4
    {2, {1409, 1410}, 1409},  // 1409–1410 she_mmim_1 to she_mmim_2
    {4, {1411, 1412, 1413, 1414}, 1411},  // 1411–1414 she_sad_1 to she_sad_4
    {2, {1421, 1422}, 1421},  // 1421–1422 she_waw_1 to she_waw_2
    {2, {1423, 1424}, 1423},  // 1423–1424 skaf_ain_1 to skaf_ain_2
    {2, {1426, 1427}, 1426},  // 1426–1427 skaf_dal_1 to skaf_dal_2
    {2, {1428, 1429}, 1428},  // 1428–1429 skaf_eh_1 to skaf_eh_2
    {2, {1431, 1432}, 1431},  // 1431–1432 skaf_emim_1 to skaf_emim_2
    {2, {1433, 1434}, 1433},  // 1433–1434 skaf_enoon_1 to skaf_enoon_2
    {2, {1435, 1436}, 1435},  // 1435–1436 skaf_ere_1 to skaf_ere_2
    {2, {1437, 1438}, 1437},  // 1437–1438 skaf_eya_1 to skaf_eya_2
    {2, {1439, 1440}, 1439},  // 1439–1440 skaf_he_1 to skaf_he_2
    {2, {1442, 1443}, 1442},  // 1442–1443 skaf_mbe_1 to skaf_mbe_2
    {2, {1444, 1445}, 1444},  // 1444–1445 skaf_mh_1 to skaf_mh_2
    {2, {1446, 1447}, 1446},  // 1446–1447 skaf_mmim_1 to skaf_mmim_2
    {2, {1448, 1449}, 1448},  // 1448–1449 skaf_sad_1 to skaf_sad_2
    {2, {1450, 1451}, 1450},  // 1450–1451 skaf_shakhes_1 to skaf_shakhes_2
    {2, {1458, 1459}, 1458},  // 1458–1459 skaf_yalong_1 to skaf_yalong_2
    {3, {1460, 1461, 1462}, 1460},  // 1460–1462 slam_ain_1 to slam_ain_3
    {2, {1465, 1466}, 1465},  // 1465–1466 slam_dal_1 to slam_dal_2
    {2, {1467, 1468}, 1467},  // 1467–1468 slam_eh_1 to slam_eh_2
    {2, {1469, 1470}, 1469},  // 1469–1470 slam_elam_1 to slam_elam_2
    {2, {1471, 1472}, 1471},  // 1471–1472 slam_emim_1 to slam_emim_2
    {2, {1473, 1474}, 1473},  // 1473–1474 slam_enoon_1 to slam_enoon_2
    {2, {1475, 1476}, 1475},  // 1475–1476 slam_ere_1 to slam_ere_2
    {2, {1477, 1478}, 1477},  // 1477–1478 slam_eya_1 to slam_eya_2
    {3, {1480, 1481, 1482}, 1480},  // 1480–1482 slam_mbe_1 to slam_mbe_3
    {2, {1483, 1484}, 1483},  // 1483–1484 slam_mh_1 to slam_mh_2
    {3, {1486, 1487, 1488}, 1486},  // 1486–1488 slam_mmim_1 to slam_mmim_3
    {3, {1489, 1490, 1491}, 1489},  // 1489–1491 slam_sad_1 to slam_sad_3
    {2, {1498, 1499}, 1498},  // 1498–1499 slam_yalong_1 to slam_yalong_2
    {4, {1500, 1501, 1502, 1503}, 1500},  // 1500–1503 smim_ain_1 to smim_ain_4
    {3, {1505, 1506, 1507}, 1505},  // 1505–1507 smim_eh_1 to smim_eh_3
    {5, {1514, 1515, 1516, 1517, 1518}, 1514},  // 1514–1518 smim_mbe_1 to smim_mbe_5
    {4, {1522, 1523, 1524, 1525}, 1522},  // 1522–1525 smim_sad_1 to smim_sad_4
    {2, {1532, 1533}, 1532},  // 1532–1533 smim_yalong_1 to smim_yalong_2
    {6, {1744, 1745, 1746, 1747, 1748, 1749}, 1744},  // 1744–1749 smim_ksh_1 to smim_ksh_6
    {6, {1543, 1544, 1545, 1546, 1547, 1548}, 1543},  // 1543–1548 ssad_ksh_1 to ssad_ksh_6
    {3, {1560, 1561, 1562}, 1560},  // 1560–1562 ssin_ain_1 to ssin_ain_3
    {3, {1563, 1564, 1565}, 1563},  // 1563–1565 ssin_alef_1 to ssin_alef_3
    {3, {1567, 1568, 1569}, 1567},  // 1567–1569 ssin_eh_1 to ssin_eh_3
    {3, {1570, 1571, 1572}, 1570},  // 1570–1572 ssin_elam_1 to ssin_elam_3
    {2, {1575, 1576}, 1575},  // 1575–1576 ssin_ere_1 to ssin_ere_2
    {4, {1578, 1579, 1580, 1581}, 1578},  // 1578–1581 ssin_he_1 to ssin_he_4
    {6, {1582, 1583, 1584, 1585, 1586, 1587}, 1582},  // 1582–1587 ssin_ksh_1 to ssin_ksh_6
    {3, {1588, 1589, 1590}, 1588},  // 1588–1590 ssin_mbe_1 to ssin_mbe_3
    {2, {1592, 1593}, 1592},  // 1592–1593 ssin_mkaf_1 to ssin_mkaf_2
    {2, {1594, 1595}, 1594},  // 1594–1595 ssin_mmim_1 to ssin_mmim_2
    {3, {1596, 1597, 1598}, 1596},  // 1596–1598 ssin_sad_1 to ssin_sad_3
    {2, {1601, 1602}, 1601},  // 1601–1602 sta_ain_1 to sta_ain_2
    {2, {1603, 1604}, 1603},  // 1603–1604 sta_alef_1 to sta_alef_2
    {2, {1605, 1606}, 1605},  // 1605–1606 sta_eh_1 to sta_eh_2
    {2, {1607, 1608}, 1607},  // 1607–1608 sta_elam_1 to sta_elam_2
    {2, {1610, 1611}, 1610},  // 1610–1611 sta_enoon_1 to sta_enoon_2
    {2, {1612, 1613}, 1612},  // 1612–1613 sta_ere_1 to sta_ere_2
    {2, {1615, 1616}, 1615},  // 1615–1616 sta_he_1 to sta_he_2
    {6, {1617, 1618, 1619, 1620, 1621, 1622}, 1617},  // 1617–1622 sta_ksh_1 to sta_ksh_6
    {2, {1623, 1624}, 1623},  // 1623–1624 sta_mbe_1 to sta_mbe_2
    {4, {1627, 1628, 1629, 1630}, 1627},  // 1627–1630 sta_sad_1 to sta_sad_4
}};

// Columns: size, keys in ring order, where the last key steps to.
const std::array<Ring, 92> kMedialRings = {{
    {2, {319, 320}, 319},  // 319–320 main_ain_he_1 to main_ain_he_2
    {2, {321, 322}, 321},  // 321–322 main_ain_tasin_1 to main_ain_tasin_2
    {2, {323, 324}, 323},  // 323–324 main_alef_he_1 to main_alef_he_2
    {2, {325, 326}, 325},  // 325–326 main_alef_tasin_1 to main_alef_tasin_2
    {2, {327, 328}, 327},  // 327–328 main_eh_he_1 to main_eh_he_2
    {2, {329, 330}, 329},  // 329–330 main_eh_tasin_1 to main_eh_tasin_2
    {2, {331, 332}, 331},  // 331–332 main_elam_he_1 to main_elam_he_2
    {2, {333, 334}, 333},  // 333–334 main_elam_tasin_1 to main_elam_tasin_2
    {2, {335, 336}, 335},  // 335–336 main_emim_he_1 to main_emim_he_2
    {2, {337, 338}, 337},  // 337–338 main_emim_tasin_1 to main_emim_tasin_2
    {2, {339, 340}, 339},  // 339–340 main_enoon_he_1 to main_enoon_he_2
    {2, {341, 342}, 341},  // 341–342 main_enoon_tasin_1 to main_enoon_tasin_2
    {2, {343, 344}, 343},  // 343–344 main_ere_he_1 to main_ere_he_2
    {2, {345, 346}, 345},  // 345–346 main_ere_tasin_1 to main_ere_tasin_2
    {2, {347, 348}, 347},  // 347–348 main_eya_he_1 to main_eya_he_2
    {2, {349, 350}, 349},  // 349–350 main_eya_tasin_1 to main_eya_tasin_2
    {2, {351, 352}, 351},  // 351–352 main_he_he_1 to main_he_he_2
    {2, {353, 354}, 353},  // 353–354 main_he_tasin_1 to main_he_tasin_2
    {6, {355, 356, 357, 358, 359, 360}, 355},  // 355–360 main_ksh_he_1 to main_ksh_he_6
    {6, {361, 362, 363, 364, 365, 366}, 361},  // 361–366 main_ksh_tasin_1 to main_ksh_tasin_6
    {2, {367, 368}, 367},  // 367–368 main_mbe_he_1 to main_mbe_he_2
    {2, {369, 370}, 369},  // 369–370 main_mbe_tasin_1 to main_mbe_tasin_2
    {2, {371, 372}, 371},  // 371–372 main_mh_he_1 to main_mh_he_2
    {2, {373, 374}, 373},  // 373–374 main_mh_tasin_1 to main_mh_tasin_2
    {2, {375, 376}, 375},  // 375–376 main_mmim_he_1 to main_mmim_he_2
    {2, {377, 378}, 377},  // 377–378 main_mmim_tasin_1 to main_mmim_tasin_2
    {2, {379, 380}, 379},  // 379–380 main_sad_he_1 to main_sad_he_2
    {2, {381, 382}, 381},  // 381–382 main_sad_tasin_1 to main_sad_tasin_2
    {2, {395, 396}, 395},  // 395–396 main_yalong_he_1 to main_yalong_he_2
    {2, {397, 398}, 397},  // 397–398 main_yalong_tasin_1 to main_yalong_tasin_2
    {3, {399, 400, 401}, 399},  // 399–401 mbe_ain_he_1 to mbe_ain_he_3
    {4, {403, 404, 405, 406}, 403},  // 403–406 mbe_alef_he_1 to mbe_alef_he_4
    {3, {408, 409, 410}, 408},  // 408–410 mbe_eh_he_1 to mbe_eh_he_3
    {4, {412, 413, 414, 415}, 412},  // 412–415 mbe_elam_he_1 to mbe_elam_he_4
    {2, {417, 418}, 417},  // 417–418 mbe_emim_he_1 to mbe_emim_he_2
    {4, {423, 424, 425, 426}, 423},  // 423–426 mbe_eya_he_1 to mbe_eya_he_4
    {6, {430, 431, 432, 433, 434, 435}, 430},  // 430–435 mbe_ksh_he_1 to mbe_ksh_he_6
    {6, {436, 437, 438, 439, 440, 441}, 436},  // 436–441 mbe_ksh_ta_1 to mbe_ksh_ta_6
    {3, {442, 443, 444}, 442},  // 442–444 mbe_mbe_he_1 to mbe_mbe_he_3
    {3, {449, 450, 451}, 449},  // 449–451 mbe_sad_he_1 to mbe_sad_he_3
    {6, {502, 503, 504, 505, 506, 507}, 502},  // 502–507 mfe_ksh_he_1 to mfe_ksh_he_6
    {6, {508, 509, 510, 511, 512, 513}, 508},  // 508–513 mfe_ksh_tasin_1 to mfe_ksh_tasin_6
    {2, {553, 554}, 553},  // 553–554 mgaf_alef_1 to mgaf_alef_2
    {2, {561, 562}, 561},  // 561–562 mgaf_elam_1 to mgaf_elam_2
    {2, {578, 579}, 578},  // 578–579 mgaf_kaf_1 to mgaf_kaf_2
    {6, {650, 651, 652, 653, 654, 655}, 650},  // 650–655 mh1_ksh_1 to mh1_ksh_6
    {6, {676, 677, 678, 679, 680, 681}, 676},  // 676–681 mh2_ksh_1 to mh2_ksh_6
    {6, {702, 703, 704, 705, 706, 707}, 702},  // 702–707 mh3_ksh_1 to mh3_ksh_6
    {6, {728, 729, 730, 731, 732, 733}, 728},  // 728–733 mhe_ksh_1 to mhe_ksh_6
    {2, {749, 750}, 749},  // 749–750 mkaf_alef_1 to mkaf_alef_2
    {2, {757, 758}, 757},  // 757–758 mkaf_elam_1 to mkaf_elam_2
    {2, {774, 775}, 774},  // 774–775 mkaf_kaf_1 to mkaf_kaf_2
    {2, {865, 866}, 865},  // 865–866 mlam_he_be_1 to mlam_he_be_2
    {2, {867, 868}, 867},  // 867–868 mlam_he_he_1 to mlam_he_he_2
    {2, {869, 870}, 869},  // 869–870 mlam_he_kaf_1 to mlam_he_kaf_2
    {3, {877, 878, 879}, 877},  // 877–879 mlam_mmim_be_1 to mlam_mmim_be_3
    {3, {880, 881, 882}, 880},  // 880–882 mlam_mmim_he_1 to mlam_mmim_he_3
    {2, {883, 884}, 883},  // 883–884 mlam_mmim_kaf_1 to mlam_mmim_kaf_2
    {2, {912, 913}, 912},  // 912–913 mlamksh_he_1 to mlamksh_he_2
    {3, {916, 917, 918}, 916},  // 916–918 mlamksh_mmim_1 to mlamksh_mmim_3
    {3, {922, 923, 924}, 922},  // 922–924 mmim_alef_1 to mmim_alef_3
    {3, {926, 927, 928}, 926},  // 926–928 mmim_elam_1 to mmim_elam_3
    {6, {934, 935, 936, 937, 938, 939}, 934},  // 934–939 mmim_ksh_1 to mmim_ksh_6
    {6, {983, 984, 985, 986, 987, 988}, 983},  // 983–988 msad_ksh_he_1 to msad_ksh_he_6
    {6, {989, 990, 991, 992, 993, 994}, 989},  // 989–994 msad_ksh_tasin_1 to msad_ksh_tasin_6
    {2, {1017, 1018}, 1017},  // 1017–1018 msin_ain_1 to msin_ain_2
    {3, {1019, 1020, 1021}, 1019},  // 1019–1021 msin_alef_1 to msin_alef_3
    {3, {1024, 1025, 1026}, 1024},  // 1024–1026 msin_elam_1 to msin_elam_3
    {3, {1027, 1028, 1029}, 1027},  // 1027–1029 msin_emim_1 to msin_emim_3
    {2, {1032, 1033}, 1032},  // 1032–1033 msin_eya_1 to msin_eya_2
    {2, {1038, 1039}, 1038},  // 1038–1039 msin_sad_1 to msin_sad_2
    {6, {1044, 1045, 1046, 1047, 1048, 1049}, 1044},  // 1044–1049 msinksh_1 to msinksh_6
    {2, {1050, 1051}, 1050},  // 1050–1051 mta_ain_he_1 to mta_ain_he_2
    {2, {1052, 1053}, 1052},  // 1052–1053 mta_ain_tasin_1 to mta_ain_tasin_2
    {2, {1054, 1055}, 1054},  // 1054–1055 mta_alef_he_1 to mta_alef_he_2
    {2, {1056, 1057}, 1056},  // 1056–1057 mta_alef_tasin_1 to mta_alef_tasin_2
    {2, {1058, 1059}, 1058},  // 1058–1059 mta_eh_he_1 to mta_eh_he_2
    {2, {1060, 1061}, 1060},  // 1060–1061 mta_eh_tasin_1 to mta_eh_tasin_2
    {2, {1062, 1063}, 1062},  // 1062–1063 mta_elam_he_1 to mta_elam_he_2
    {2, {1064, 1065}, 1064},  // 1064–1065 mta_elam_tasin_1 to mta_elam_tasin_2
    {2, {1068, 1069}, 1068},  // 1068–1069 mta_enoon_he_1 to mta_enoon_he_2
    {2, {1070, 1071}, 1070},  // 1070–1071 mta_enoon_tasin_1 to mta_enoon_tasin_2
    {2, {1072, 1073}, 1072},  // 1072–1073 mta_ere_he_1 to mta_ere_he_2
    {2, {1074, 1075}, 1074},  // 1074–1075 mta_ere_tasin_1 to mta_ere_tasin_2
    {2, {1078, 1079}, 1078},  // 1078–1079 mta_he_he_1 to mta_he_he_2
    {2, {1080, 1081}, 1080},  // 1080–1081 mta_he_tasin_1 to mta_he_tasin_2
    {6, {1082, 1083, 1084, 1085, 1086, 1087}, 1082},  // 1082–1087 mta_ksh_he_1 to mta_ksh_he_6
    {6, {1088, 1089, 1090, 1091, 1092, 1093}, 1088},  // 1088–1093 mta_ksh_tasin_1 to mta_ksh_tasin_6
    {2, {1094, 1095}, 1094},  // 1094–1095 mta_mbe_he_1 to mta_mbe_he_2
    {2, {1096, 1097}, 1096},  // 1096–1097 mta_mbe_tasin_1 to mta_mbe_tasin_2
    {4, {1102, 1103, 1104, 1105}, 1102},  // 1102–1105 mta_sad_he_1 to mta_sad_he_4
    {4, {1106, 1107, 1108, 1109}, 1106},  // 1106–1109 mta_sad_tasin_1 to mta_sad_tasin_4
}};

// Columns: first, second and third form.
const std::array<HehForms, 13> kInitialHehForms = {{
    {1295, 1321, 1347},  // sh1_ain, sh2_ain, sh3_ain
    {1297, 1323, 1350},  // sh1_eh, sh2_eh, sh3_eh
    {1298, 1324, 1351},  // sh1_elam, sh2_elam, sh3_elam
    {1299, 1325, 1352},  // sh1_emim, sh2_emim, sh3_emim
    {1300, 1326, 1353},  // sh1_enoon, sh2_enoon, sh3_enoon
    {1301, 1327, 1354},  // sh1_ere, sh2_ere, sh3_ere
    {1302, 1328, 1355},  // sh1_eya, sh2_eya, sh3_eya
    {1303, 1329, 1356},  // sh1_he, sh2_he, sh3_he
    {1310, 1336, 1363},  // sh1_mbe, sh2_mbe, sh3_mbe
    {1311, 1337, 1364},  // sh1_mh, sh2_mh, sh3_mh
    {1312, 1338, 1365},  // sh1_mmim, sh2_mmim, sh3_mmim
    {1313, 1339, 1366},  // sh1_sad, sh2_sad, sh3_sad
    {1320, 1346, 1373},  // sh1_yalong, sh2_yalong, sh3_yalong
}};

// The two-form initial heh ring: sh1_alef, sh2_alef.
const Ring kInitialHehTwoForms = {2, {1296, 1322}, 1296};

// Columns: first, second and third form.
const std::array<HehForms, 14> kMedialHehForms = {{
    {641, 667, 693},  // mh1_ain, mh2_ain, mh3_ain
    {642, 668, 694},  // mh1_alef, mh2_alef, mh3_alef
    {643, 669, 695},  // mh1_eh, mh2_eh, mh3_eh
    {644, 670, 696},  // mh1_elam, mh2_elam, mh3_elam
    {645, 671, 697},  // mh1_emim, mh2_emim, mh3_emim
    {646, 672, 698},  // mh1_enoon, mh2_enoon, mh3_enoon
    {647, 673, 699},  // mh1_ere, mh2_ere, mh3_ere
    {648, 674, 700},  // mh1_eya, mh2_eya, mh3_eya
    {649, 675, 701},  // mh1_he, mh2_he, mh3_he
    {656, 682, 708},  // mh1_mbe, mh2_mbe, mh3_mbe
    {657, 683, 709},  // mh1_mh, mh2_mh, mh3_mh
    {658, 684, 710},  // mh1_mmim, mh2_mmim, mh3_mmim
    {659, 685, 711},  // mh1_sad, mh2_sad, mh3_sad
    {666, 692, 718},  // mh1_yalong, mh2_yalong, mh3_yalong
}};

// Columns: the _be form, the _he form and the kaj form of one following letter.
const std::array<KajForms, 28> kKajForms = {{
    {550, 551, 610},  // gaf before ain: mgaf_ain_be, mgaf_ain_he, mgafkaj_ain
    {555, 556, 611},  // gaf before dal: mgaf_dal_be, mgaf_dal_he, mgafkaj_dal
    {558, 559, 612},  // gaf before eh: mgaf_eh_be, mgaf_eh_he, mgafkaj_eh
    {563, 564, 613},  // gaf before emim: mgaf_emim_be, mgaf_emim_he, mgafkaj_emim
    {566, 567, 614},  // gaf before enoon: mgaf_enoon_be, mgaf_enoon_he, mgafkaj_enoon
    {569, 570, 615},  // gaf before ere: mgaf_ere_be, mgaf_ere_he, mgafkaj_ere
    {572, 573, 616},  // gaf before eya: mgaf_eya_be, mgaf_eya_he, mgafkaj_eya
    {575, 576, 617},  // gaf before he: mgaf_he_be, mgaf_he_he, mgafkaj_he
    {580, 581, 618},  // gaf before mbe: mgaf_mbe_be, mgaf_mbe_he, mgafkaj_mbe
    {583, 584, 619},  // gaf before mh: mgaf_mh_be, mgaf_mh_he, mgafkaj_mh
    {586, 587, 620},  // gaf before mmim: mgaf_mmim_be, mgaf_mmim_he, mgafkaj_mmim
    {589, 590, 621},  // gaf before sad: mgaf_sad_be, mgaf_sad_he, mgafkaj_sad
    {592, 593, 622},  // gaf before shakhes: mgaf_shakhes_be, mgaf_shakhes_he, mgafkaj_shakhes
    {607, 608, 623},  // gaf before yalong: mgaf_yalong_be, mgaf_yalong_he, mgafkaj_yalong
    {746, 747, 806},  // kaf before ain: mkaf_ain_be, mkaf_ain_he, mkafkaj_ain
    {751, 752, 807},  // kaf before dal: mkaf_dal_be, mkaf_dal_he, mkafkaj_dal
    {754, 755, 808},  // kaf before eh: mkaf_eh_be, mkaf_eh_he, mkafkaj_eh
    {759, 760, 809},  // kaf before emim: mkaf_emim_be, mkaf_emim_he, mkafkaj_emim
    {762, 763, 810},  // kaf before enoon: mkaf_enoon_be, mkaf_enoon_he, mkafkaj_enoon
    {765, 766, 811},  // kaf before ere: mkaf_ere_be, mkaf_ere_he, mkafkaj_ere
    {768, 769, 812},  // kaf before eya: mkaf_eya_be, mkaf_eya_he, mkafkaj_eya
    {771, 772, 813},  // kaf before he: mkaf_he_be, mkaf_he_he, mkafkaj_he
    {776, 777, 814},  // kaf before mbe: mkaf_mbe_be, mkaf_mbe_he, mkafkaj_mbe
    {779, 780, 815},  // kaf before mh: mkaf_mh_be, mkaf_mh_he, mkafkaj_mh
    {782, 783, 816},  // kaf before mmim: mkaf_mmim_be, mkaf_mmim_he, mkafkaj_mmim
    {785, 786, 817},  // kaf before sad: mkaf_sad_be, mkaf_sad_he, mkafkaj_sad
    {788, 789, 818},  // kaf before shakhes: mkaf_shakhes_be, mkaf_shakhes_he, mkafkaj_shakhes
    {803, 804, 819},  // kaf before yalong: mkaf_yalong_be, mkaf_yalong_he, mkafkaj_yalong
}};

// Columns: first and last key, the first key it maps to, one to one or all to one, what it writes on the letter.
const std::array<KeyMapEntry, 37> kYFMap = {{
    {347, 350, 395, true, FlagWrite::None},  // 347–350 main_eya_he_1 to main_eya_tasin_2 → 395–398 main_yalong_he_1 to main_yalong_tasin_2
    {423, 426, 468, false, FlagWrite::ClearShapeAlternates},  // 423–426 mbe_eya_he_1 to mbe_eya_he_4 → 468 mbe_yalong_he
    {427, 427, 469, false, FlagWrite::None},  // 427 mbe_eya_ta → 469 mbe_yalong_ta
    {477, 477, 483, false, FlagWrite::None},  // 477 mbeksh_eya → 483 mbeksh_yalong
    {498, 499, 534, true, FlagWrite::None},  // 498–499 mfe_eya_he to mfe_eya_tasin → 534–535 mfe_yalong_he to mfe_yalong_tasin
    {543, 543, 549, false, FlagWrite::None},  // 543 mfeksh_eya → 549 mfeksh_yalong
    {572, 574, 607, true, FlagWrite::None},  // 572–574 mgaf_eya_be to mgaf_eya_kaf → 607–609 mgaf_yalong_be to mgaf_yalong_kaf
    {616, 616, 623, false, FlagWrite::None},  // 616 mgafkaj_eya → 623 mgafkaj_yalong
    {632, 632, 640, false, FlagWrite::None},  // 632 mgafksh_eya → 640 mgafksh_yalong
    {648, 648, 666, false, FlagWrite::None},  // 648 mh1_eya → 666 mh1_yalong
    {674, 674, 692, false, FlagWrite::None},  // 674 mh2_eya → 692 mh2_yalong
    {700, 700, 718, false, FlagWrite::None},  // 700 mh3_eya → 718 mh3_yalong
    {726, 726, 745, false, FlagWrite::None},  // 726 mhe_eya → 745 mhe_yalong
    {768, 770, 803, true, FlagWrite::None},  // 768–770 mkaf_eya_be to mkaf_eya_kaf → 803–805 mkaf_yalong_be to mkaf_yalong_kaf
    {812, 812, 819, false, FlagWrite::None},  // 812 mkafkaj_eya → 819 mkafkaj_yalong
    {828, 828, 836, false, FlagWrite::None},  // 828 mkafksh_eya → 836 mkafksh_yalong
    {862, 864, 900, true, FlagWrite::None},  // 862–864 mlam_eya_be to mlam_eya_kaf → 900–902 mlam_yalong_be to mlam_yalong_kaf
    {911, 911, 920, false, FlagWrite::None},  // 911 mlamksh_eya → 920 mlamksh_yalong
    {932, 932, 950, false, FlagWrite::None},  // 932 mmim_eya → 950 mmim_yalong
    {958, 958, 964, false, FlagWrite::None},  // 958 mmimksh_eya → 964 mmimksh_yalong
    {979, 980, 1015, true, FlagWrite::None},  // 979–980 msad_eya_he to msad_eya_tasin → 1015–1016 msad_yalong_he to msad_yalong_tasin
    {1032, 1033, 1043, false, FlagWrite::ClearShapeAlternates},  // 1032–1033 msin_eya_1 to msin_eya_2 → 1043 msin_yalong
    {1076, 1077, 1122, true, FlagWrite::None},  // 1076–1077 mta_eya_he to mta_eya_tasin → 1122–1123 mta_yalong_he to mta_yalong_tasin
    {1143, 1146, 1179, true, FlagWrite::None},  // 1143–1146 sain_eya_1 to sain_eya_4 → 1179–1182 sain_yalong_1 to sain_yalong_4
    {1203, 1203, 1230, false, FlagWrite::None},  // 1203 sbe_eya → 1230 sbe_yalong
    {1239, 1239, 1257, false, FlagWrite::None},  // 1239 sfe_eya → 1257 sfe_yalong
    {1272, 1273, 1293, true, FlagWrite::None},  // 1272–1273 sgaf_eya_1 to sgaf_eya_2 → 1293–1294 sgaf_yalong_1 to sgaf_yalong_2
    {1302, 1302, 1320, false, FlagWrite::None},  // 1302 sh1_eya → 1320 sh1_yalong
    {1328, 1328, 1346, false, FlagWrite::None},  // 1328 sh2_eya → 1346 sh2_yalong
    {1355, 1355, 1373, false, FlagWrite::None},  // 1355 sh3_eya → 1373 sh3_yalong
    {1393, 1394, 1737, false, FlagWrite::ClearShapeAlternates},  // 1393–1394 she_eya_1 to she_eya_2 → 1737 she_yalong
    {1437, 1438, 1458, true, FlagWrite::None},  // 1437–1438 skaf_eya_1 to skaf_eya_2 → 1458–1459 skaf_yalong_1 to skaf_yalong_2
    {1477, 1478, 1498, false, FlagWrite::None},  // 1477–1478 slam_eya_1 to slam_eya_2 → 1498 slam_yalong_1
    {1512, 1512, 1532, false, FlagWrite::SetShapeAlternates},  // 1512 smim_eya → 1532 smim_yalong_1
    {1541, 1541, 1559, false, FlagWrite::None},  // 1541 ssad_eya → 1559 ssad_yalong
    {1577, 1577, 1600, false, FlagWrite::None},  // 1577 ssin_eya → 1600 ssin_yalong
    {1614, 1614, 1637, false, FlagWrite::None},  // 1614 sta_eya → 1637 sta_yalong
}};

// Columns: first and last key, the first key it maps to, one to one or all to one, what it writes on the letter.
const std::array<KeyMapEntry, 37> kYRMap = {{
    {395, 398, 347, true, FlagWrite::None},  // 395–398 main_yalong_he_1 to main_yalong_tasin_2 → 347–350 main_eya_he_1 to main_eya_tasin_2
    {468, 468, 423, false, FlagWrite::SetShapeAlternates},  // 468 mbe_yalong_he → 423 mbe_eya_he_1
    {469, 469, 427, false, FlagWrite::None},  // 469 mbe_yalong_ta → 427 mbe_eya_ta
    {483, 483, 477, false, FlagWrite::None},  // 483 mbeksh_yalong → 477 mbeksh_eya
    {534, 535, 498, true, FlagWrite::None},  // 534–535 mfe_yalong_he to mfe_yalong_tasin → 498–499 mfe_eya_he to mfe_eya_tasin
    {549, 549, 543, false, FlagWrite::None},  // 549 mfeksh_yalong → 543 mfeksh_eya
    {607, 609, 572, true, FlagWrite::None},  // 607–609 mgaf_yalong_be to mgaf_yalong_kaf → 572–574 mgaf_eya_be to mgaf_eya_kaf
    {623, 623, 616, false, FlagWrite::None},  // 623 mgafkaj_yalong → 616 mgafkaj_eya
    {640, 640, 632, false, FlagWrite::None},  // 640 mgafksh_yalong → 632 mgafksh_eya
    {666, 666, 648, false, FlagWrite::None},  // 666 mh1_yalong → 648 mh1_eya
    {692, 692, 674, false, FlagWrite::None},  // 692 mh2_yalong → 674 mh2_eya
    {718, 718, 700, false, FlagWrite::None},  // 718 mh3_yalong → 700 mh3_eya
    {745, 745, 726, false, FlagWrite::None},  // 745 mhe_yalong → 726 mhe_eya
    {803, 805, 768, true, FlagWrite::None},  // 803–805 mkaf_yalong_be to mkaf_yalong_kaf → 768–770 mkaf_eya_be to mkaf_eya_kaf
    {819, 819, 812, false, FlagWrite::None},  // 819 mkafkaj_yalong → 812 mkafkaj_eya
    {836, 836, 828, false, FlagWrite::None},  // 836 mkafksh_yalong → 828 mkafksh_eya
    {900, 902, 862, true, FlagWrite::None},  // 900–902 mlam_yalong_be to mlam_yalong_kaf → 862–864 mlam_eya_be to mlam_eya_kaf
    {920, 920, 911, false, FlagWrite::None},  // 920 mlamksh_yalong → 911 mlamksh_eya
    {950, 950, 932, false, FlagWrite::None},  // 950 mmim_yalong → 932 mmim_eya
    {964, 964, 958, false, FlagWrite::None},  // 964 mmimksh_yalong → 958 mmimksh_eya
    {1015, 1016, 979, true, FlagWrite::None},  // 1015–1016 msad_yalong_he to msad_yalong_tasin → 979–980 msad_eya_he to msad_eya_tasin
    {1043, 1043, 1032, false, FlagWrite::SetShapeAlternates},  // 1043 msin_yalong → 1032 msin_eya_1
    {1122, 1123, 1076, true, FlagWrite::None},  // 1122–1123 mta_yalong_he to mta_yalong_tasin → 1076–1077 mta_eya_he to mta_eya_tasin
    {1179, 1182, 1143, true, FlagWrite::None},  // 1179–1182 sain_yalong_1 to sain_yalong_4 → 1143–1146 sain_eya_1 to sain_eya_4
    {1230, 1230, 1203, false, FlagWrite::None},  // 1230 sbe_yalong → 1203 sbe_eya
    {1257, 1257, 1239, false, FlagWrite::None},  // 1257 sfe_yalong → 1239 sfe_eya
    {1293, 1294, 1272, true, FlagWrite::None},  // 1293–1294 sgaf_yalong_1 to sgaf_yalong_2 → 1272–1273 sgaf_eya_1 to sgaf_eya_2
    {1320, 1320, 1302, false, FlagWrite::None},  // 1320 sh1_yalong → 1302 sh1_eya
    {1346, 1346, 1328, false, FlagWrite::None},  // 1346 sh2_yalong → 1328 sh2_eya
    {1373, 1373, 1355, false, FlagWrite::None},  // 1373 sh3_yalong → 1355 sh3_eya
    {1458, 1459, 1437, true, FlagWrite::None},  // 1458–1459 skaf_yalong_1 to skaf_yalong_2 → 1437–1438 skaf_eya_1 to skaf_eya_2
    {1498, 1498, 1477, false, FlagWrite::None},  // 1498 slam_yalong_1 → 1477 slam_eya_1
    {1532, 1532, 1512, false, FlagWrite::ClearShapeAlternates},  // 1532 smim_yalong_1 → 1512 smim_eya
    {1559, 1559, 1541, false, FlagWrite::None},  // 1559 ssad_yalong → 1541 ssad_eya
    {1600, 1600, 1577, false, FlagWrite::None},  // 1600 ssin_yalong → 1577 ssin_eya
    {1637, 1637, 1614, false, FlagWrite::None},  // 1637 sta_yalong → 1614 sta_eya
    {1737, 1737, 1393, false, FlagWrite::SetShapeAlternates},  // 1737 she_yalong → 1393 she_eya_1
}};

// Columns: first and last key, the first key it maps to, one to one or all to one, what it writes on the letter.
const std::array<KeyMapEntry, 29> kKFMap = {{
    {323, 326, 367, true, FlagWrite::None},  // 323–326 main_alef_he_1 to main_alef_tasin_2 → 367–370 main_mbe_he_1 to main_mbe_tasin_2
    {403, 406, 399, false, FlagWrite::None},  // 403–406 mbe_alef_he_1 to mbe_alef_he_4 → 399 mbe_ain_he_1
    {407, 407, 453, false, FlagWrite::None},  // 407 mbe_alef_ta → 453 mbe_shakhes
    {471, 471, 470, false, FlagWrite::None},  // 471 mbeksh_alef → 470 mbeksh_ain
    {486, 487, 514, true, FlagWrite::None},  // 486–487 mfe_alef_he to mfe_alef_tasin → 514–515 mfe_mbe_he to mfe_mbe_tasin
    {537, 537, 545, false, FlagWrite::None},  // 537 mfeksh_alef → 545 mfeksh_mbe
    {642, 642, 656, false, FlagWrite::None},  // 642 mh1_alef → 656 mh1_mbe
    {668, 668, 682, false, FlagWrite::None},  // 668 mh2_alef → 682 mh2_mbe
    {694, 694, 708, false, FlagWrite::None},  // 694 mh3_alef → 708 mh3_mbe
    {720, 720, 734, false, FlagWrite::None},  // 720 mhe_alef → 734 mhe_mbe
    {844, 846, 871, true, FlagWrite::None},  // 844–846 mlam_dal_be to mlam_dal_kaf → 871–873 mlam_mbe_be to mlam_mbe_kaf
    {905, 905, 914, false, FlagWrite::None},  // 905 mlamksh_dal → 914 mlamksh_mbe
    {922, 924, 940, false, FlagWrite::None},  // 922–924 mmim_alef_1 to mmim_alef_3 → 940 mmim_mbe
    {952, 952, 960, false, FlagWrite::None},  // 952 mmimksh_alef → 960 mmimksh_mbe
    {967, 968, 995, true, FlagWrite::None},  // 967–968 msad_alef_he to msad_alef_tasin → 995–996 msad_mbe_he to msad_mbe_tasin
    {1019, 1021, 1017, false, FlagWrite::None},  // 1019–1021 msin_alef_1 to msin_alef_3 → 1017 msin_ain_1
    {1054, 1057, 1094, true, FlagWrite::None},  // 1054–1057 mta_alef_he_1 to mta_alef_tasin_2 → 1094–1097 mta_mbe_he_1 to mta_mbe_tasin_2
    {1128, 1129, 1157, false, FlagWrite::None},  // 1128–1129 sain_alef_1 to sain_alef_2 → 1157 sain_mbe_1
    {1187, 1189, 1206, false, FlagWrite::None},  // 1187–1189 sbe_alef_1 to sbe_alef_3 → 1206 sbe_mbe_1
    {1232, 1232, 1247, false, FlagWrite::None},  // 1232 sfe_alef → 1247 sfe_mbe
    {1296, 1296, 1310, false, FlagWrite::None},  // 1296 sh1_alef → 1310 sh1_mbe
    {1322, 1322, 1336, false, FlagWrite::None},  // 1322 sh2_alef → 1336 sh2_mbe
    {1349, 1349, 1363, false, FlagWrite::None},  // 1349 sh3_dal → 1363 sh3_mbe
    {1378, 1379, 1404, false, FlagWrite::None},  // 1378–1379 she_alef_1 to she_alef_2 → 1404 she_mbe_1
    {1465, 1466, 1480, false, FlagWrite::None},  // 1465–1466 slam_dal_1 to slam_dal_2 → 1480 slam_mbe_1
    {1504, 1504, 1514, false, FlagWrite::None},  // 1504 smim_alef → 1514 smim_mbe_1
    {1535, 1535, 1549, false, FlagWrite::None},  // 1535 ssad_alef → 1549 ssad_mbe
    {1563, 1565, 1592, false, FlagWrite::None},  // 1563–1565 ssin_alef_1 to ssin_alef_3 → 1592 ssin_mkaf_1
    {1603, 1604, 1623, false, FlagWrite::None},  // 1603–1604 sta_alef_1 to sta_alef_2 → 1623 sta_mbe_1
}};

// Columns: first and last key, the first key it maps to, one to one or all to one, what it writes on the letter.
const std::array<KeyMapEntry, 29> kKRMap = {{
    {367, 370, 323, true, FlagWrite::None},  // 367–370 main_mbe_he_1 to main_mbe_tasin_2 → 323–326 main_alef_he_1 to main_alef_tasin_2
    {399, 401, 403, false, FlagWrite::None},  // 399–401 mbe_ain_he_1 to mbe_ain_he_3 → 403 mbe_alef_he_1
    {453, 453, 407, false, FlagWrite::None},  // 453 mbe_shakhes → 407 mbe_alef_ta
    {470, 470, 471, false, FlagWrite::None},  // 470 mbeksh_ain → 471 mbeksh_alef
    {514, 515, 486, true, FlagWrite::None},  // 514–515 mfe_mbe_he to mfe_mbe_tasin → 486–487 mfe_alef_he to mfe_alef_tasin
    {545, 545, 537, false, FlagWrite::None},  // 545 mfeksh_mbe → 537 mfeksh_alef
    {656, 656, 642, false, FlagWrite::None},  // 656 mh1_mbe → 642 mh1_alef
    {682, 682, 668, false, FlagWrite::None},  // 682 mh2_mbe → 668 mh2_alef
    {708, 708, 694, false, FlagWrite::None},  // 708 mh3_mbe → 694 mh3_alef
    {734, 734, 720, false, FlagWrite::None},  // 734 mhe_mbe → 720 mhe_alef
    {871, 873, 844, true, FlagWrite::None},  // 871–873 mlam_mbe_be to mlam_mbe_kaf → 844–846 mlam_dal_be to mlam_dal_kaf
    {914, 914, 905, false, FlagWrite::None},  // 914 mlamksh_mbe → 905 mlamksh_dal
    {940, 940, 922, false, FlagWrite::None},  // 940 mmim_mbe → 922 mmim_alef_1
    {960, 960, 952, false, FlagWrite::None},  // 960 mmimksh_mbe → 952 mmimksh_alef
    {995, 996, 967, true, FlagWrite::None},  // 995–996 msad_mbe_he to msad_mbe_tasin → 967–968 msad_alef_he to msad_alef_tasin
    {1017, 1018, 1019, false, FlagWrite::None},  // 1017–1018 msin_ain_1 to msin_ain_2 → 1019 msin_alef_1
    {1094, 1097, 1054, true, FlagWrite::None},  // 1094–1097 mta_mbe_he_1 to mta_mbe_tasin_2 → 1054–1057 mta_alef_he_1 to mta_alef_tasin_2
    {1157, 1159, 1128, false, FlagWrite::None},  // 1157–1159 sain_mbe_1 to sain_mbe_3 → 1128 sain_alef_1
    {1206, 1208, 1187, false, FlagWrite::None},  // 1206–1208 sbe_mbe_1 to sbe_mbe_3 → 1187 sbe_alef_1
    {1247, 1247, 1232, false, FlagWrite::None},  // 1247 sfe_mbe → 1232 sfe_alef
    {1310, 1310, 1296, false, FlagWrite::None},  // 1310 sh1_mbe → 1296 sh1_alef
    {1336, 1336, 1322, false, FlagWrite::None},  // 1336 sh2_mbe → 1322 sh2_alef
    {1363, 1363, 1296, false, FlagWrite::SetNoSeparateMark},  // 1363 sh3_mbe → 1296 sh1_alef
    {1404, 1407, 1378, false, FlagWrite::None},  // 1404–1407 she_mbe_1 to she_mbe_4 → 1378 she_alef_1
    {1480, 1482, 1465, false, FlagWrite::None},  // 1480–1482 slam_mbe_1 to slam_mbe_3 → 1465 slam_dal_1
    {1514, 1518, 1504, false, FlagWrite::None},  // 1514–1518 smim_mbe_1 to smim_mbe_5 → 1504 smim_alef
    {1549, 1549, 1535, false, FlagWrite::None},  // 1549 ssad_mbe → 1535 ssad_alef
    {1592, 1593, 1563, false, FlagWrite::None},  // 1592–1593 ssin_mkaf_1 to ssin_mkaf_2 → 1563 ssin_alef_1
    {1623, 1624, 1603, false, FlagWrite::None},  // 1623–1624 sta_mbe_1 to sta_mbe_2 → 1603 sta_alef_1
}};

// Columns: first and last key, the first key it maps to, one to one or all to one, what it writes on the letter.
const std::array<KeyMapEntry, 37> kHFMap = {{
    {371, 374, 375, true, FlagWrite::None},  // 371–374 main_mh_he_1 to main_mh_tasin_2 → 375–378 main_mmim_he_1 to main_mmim_tasin_2
    {445, 446, 447, true, FlagWrite::None},  // 445–446 mbe_mh_he to mbe_mh_ta → 447–448 mbe_mmim_he to mbe_mmim_ta
    {480, 480, 481, false, FlagWrite::None},  // 480 mbeksh_mh → 481 mbeksh_mmim
    {516, 517, 518, true, FlagWrite::None},  // 516–517 mfe_mh_he to mfe_mh_tasin → 518–519 mfe_mmim_he to mfe_mmim_tasin
    {546, 546, 547, false, FlagWrite::None},  // 546 mfeksh_mh → 547 mfeksh_mmim
    {583, 585, 586, true, FlagWrite::None},  // 583–585 mgaf_mh_be to mgaf_mh_kaf → 586–588 mgaf_mmim_be to mgaf_mmim_kaf
    {619, 619, 620, false, FlagWrite::None},  // 619 mgafkaj_mh → 620 mgafkaj_mmim
    {636, 636, 637, false, FlagWrite::None},  // 636 mgafksh_mh → 637 mgafksh_mmim
    {657, 657, 658, false, FlagWrite::None},  // 657 mh1_mh → 658 mh1_mmim
    {683, 683, 684, false, FlagWrite::None},  // 683 mh2_mh → 684 mh2_mmim
    {709, 709, 710, false, FlagWrite::None},  // 709 mh3_mh → 710 mh3_mmim
    {735, 735, 736, false, FlagWrite::None},  // 735 mhe_mh → 736 mhe_mmim
    {779, 781, 782, true, FlagWrite::None},  // 779–781 mkaf_mh_be to mkaf_mh_kaf → 782–784 mkaf_mmim_be to mkaf_mmim_kaf
    {815, 815, 816, false, FlagWrite::None},  // 815 mkafkaj_mh → 816 mkafkaj_mmim
    {832, 832, 833, false, FlagWrite::None},  // 832 mkafksh_mh → 833 mkafksh_mmim
    {874, 874, 877, false, FlagWrite::None},  // 874 mlam_mh_be → 877 mlam_mmim_be_1
    {875, 875, 880, false, FlagWrite::None},  // 875 mlam_mh_he → 880 mlam_mmim_he_1
    {876, 876, 883, false, FlagWrite::None},  // 876 mlam_mh_kaf → 883 mlam_mmim_kaf_1
    {915, 915, 916, false, FlagWrite::None},  // 915 mlamksh_mh → 916 mlamksh_mmim_1
    {941, 941, 942, false, FlagWrite::None},  // 941 mmim_mh → 942 mmim_mmim
    {997, 998, 999, true, FlagWrite::None},  // 997–998 msad_mh_he to msad_mh_tasin → 999–1000 msad_mmim_he to msad_mmim_tasin
    {1035, 1035, 1037, false, FlagWrite::None},  // 1035 msin_mh → 1037 msin_mmim
    {1098, 1099, 1100, true, FlagWrite::None},  // 1098–1099 mta_mh_he to mta_mh_tasin → 1100–1101 mta_mmim_he to mta_mmim_tasin
    {1161, 1164, 1165, true, FlagWrite::None},  // 1161–1164 sain_mh_1 to sain_mh_4 → 1165–1168 sain_mmim_1 to sain_mmim_4
    {1209, 1209, 1210, false, FlagWrite::None},  // 1209 sbe_mh → 1210 sbe_mmim_1
    {1248, 1248, 1249, false, FlagWrite::None},  // 1248 sfe_mh → 1249 sfe_mmim
    {1279, 1280, 1281, true, FlagWrite::None},  // 1279–1280 sgaf_mh_1 to sgaf_mh_2 → 1281–1282 sgaf_mmim_1 to sgaf_mmim_2
    {1311, 1311, 1312, false, FlagWrite::None},  // 1311 sh1_mh → 1312 sh1_mmim
    {1337, 1337, 1338, false, FlagWrite::None},  // 1337 sh2_mh → 1338 sh2_mmim
    {1364, 1364, 1365, false, FlagWrite::None},  // 1364 sh3_mh → 1365 sh3_mmim
    {1408, 1408, 1409, false, FlagWrite::None},  // 1408 she_mh → 1409 she_mmim_1
    {1444, 1445, 1446, true, FlagWrite::None},  // 1444–1445 skaf_mh_1 to skaf_mh_2 → 1446–1447 skaf_mmim_1 to skaf_mmim_2
    {1483, 1484, 1486, true, FlagWrite::None},  // 1483–1484 slam_mh_1 to slam_mh_2 → 1486–1487 slam_mmim_1 to slam_mmim_2
    {1519, 1519, 1520, false, FlagWrite::None},  // 1519 smim_mh → 1520 smim_mmim
    {1550, 1550, 1551, false, FlagWrite::None},  // 1550 ssad_mh → 1551 ssad_mmim
    {1591, 1591, 1594, false, FlagWrite::None},  // 1591 ssin_mh → 1594 ssin_mmim_1
    {1625, 1625, 1626, false, FlagWrite::None},  // 1625 sta_mh → 1626 sta_mmim
}};

// Columns: first and last key, the first key it maps to, one to one or all to one, what it writes on the letter.
const std::array<KeyMapEntry, 38> kHRMap = {{
    {375, 378, 371, true, FlagWrite::None},  // 375–378 main_mmim_he_1 to main_mmim_tasin_2 → 371–374 main_mh_he_1 to main_mh_tasin_2
    {447, 448, 445, true, FlagWrite::None},  // 447–448 mbe_mmim_he to mbe_mmim_ta → 445–446 mbe_mh_he to mbe_mh_ta
    {481, 481, 480, false, FlagWrite::None},  // 481 mbeksh_mmim → 480 mbeksh_mh
    {518, 519, 516, true, FlagWrite::None},  // 518–519 mfe_mmim_he to mfe_mmim_tasin → 516–517 mfe_mh_he to mfe_mh_tasin
    {547, 547, 546, false, FlagWrite::None},  // 547 mfeksh_mmim → 546 mfeksh_mh
    {586, 588, 583, true, FlagWrite::None},  // 586–588 mgaf_mmim_be to mgaf_mmim_kaf → 583–585 mgaf_mh_be to mgaf_mh_kaf
    {620, 620, 619, false, FlagWrite::None},  // 620 mgafkaj_mmim → 619 mgafkaj_mh
    {637, 637, 636, false, FlagWrite::None},  // 637 mgafksh_mmim → 636 mgafksh_mh
    {658, 658, 657, false, FlagWrite::None},  // 658 mh1_mmim → 657 mh1_mh
    {684, 684, 683, false, FlagWrite::None},  // 684 mh2_mmim → 683 mh2_mh
    {710, 710, 709, false, FlagWrite::None},  // 710 mh3_mmim → 709 mh3_mh
    {736, 736, 735, false, FlagWrite::None},  // 736 mhe_mmim → 735 mhe_mh
    {782, 784, 779, true, FlagWrite::None},  // 782–784 mkaf_mmim_be to mkaf_mmim_kaf → 779–781 mkaf_mh_be to mkaf_mh_kaf
    {816, 816, 815, false, FlagWrite::None},  // 816 mkafkaj_mmim → 815 mkafkaj_mh
    {833, 833, 832, false, FlagWrite::None},  // 833 mkafksh_mmim → 832 mkafksh_mh
    {877, 879, 874, false, FlagWrite::None},  // 877–879 mlam_mmim_be_1 to mlam_mmim_be_3 → 874 mlam_mh_be
    {880, 882, 875, false, FlagWrite::None},  // 880–882 mlam_mmim_he_1 to mlam_mmim_he_3 → 875 mlam_mh_he
    {883, 883, 876, false, FlagWrite::None},  // 883 mlam_mmim_kaf_1 → 876 mlam_mh_kaf
    {916, 918, 915, false, FlagWrite::None},  // 916–918 mlamksh_mmim_1 to mlamksh_mmim_3 → 915 mlamksh_mh
    {942, 942, 941, false, FlagWrite::None},  // 942 mmim_mmim → 941 mmim_mh
    {999, 1000, 997, true, FlagWrite::None},  // 999–1000 msad_mmim_he to msad_mmim_tasin → 997–998 msad_mh_he to msad_mh_tasin
    {1037, 1037, 1035, false, FlagWrite::None},  // 1037 msin_mmim → 1035 msin_mh
    {1100, 1101, 1098, true, FlagWrite::None},  // 1100–1101 mta_mmim_he to mta_mmim_tasin → 1098–1099 mta_mh_he to mta_mh_tasin
    {1165, 1168, 1161, true, FlagWrite::None},  // 1165–1168 sain_mmim_1 to sain_mmim_4 → 1161–1164 sain_mh_1 to sain_mh_4
    {1210, 1211, 1209, false, FlagWrite::None},  // 1210–1211 sbe_mmim_1 to sbe_mmim_2 → 1209 sbe_mh
    {1249, 1249, 1248, false, FlagWrite::None},  // 1249 sfe_mmim → 1248 sfe_mh
    {1281, 1282, 1279, true, FlagWrite::None},  // 1281–1282 sgaf_mmim_1 to sgaf_mmim_2 → 1279–1280 sgaf_mh_1 to sgaf_mh_2
    {1312, 1312, 1311, false, FlagWrite::None},  // 1312 sh1_mmim → 1311 sh1_mh
    {1338, 1338, 1337, false, FlagWrite::None},  // 1338 sh2_mmim → 1337 sh2_mh
    {1365, 1365, 1364, false, FlagWrite::None},  // 1365 sh3_mmim → 1364 sh3_mh
    {1409, 1410, 1408, false, FlagWrite::None},  // 1409–1410 she_mmim_1 to she_mmim_2 → 1408 she_mh
    {1446, 1447, 1444, true, FlagWrite::None},  // 1446–1447 skaf_mmim_1 to skaf_mmim_2 → 1444–1445 skaf_mh_1 to skaf_mh_2
    {1486, 1487, 1483, true, FlagWrite::None},  // 1486–1487 slam_mmim_1 to slam_mmim_2 → 1483–1484 slam_mh_1 to slam_mh_2
    {1488, 1488, 1484, false, FlagWrite::None},  // 1488 slam_mmim_3 → 1484 slam_mh_2
    {1520, 1520, 1519, false, FlagWrite::None},  // 1520 smim_mmim → 1519 smim_mh
    {1551, 1551, 1550, false, FlagWrite::None},  // 1551 ssad_mmim → 1550 ssad_mh
    {1594, 1595, 1591, false, FlagWrite::None},  // 1594–1595 ssin_mmim_1 to ssin_mmim_2 → 1591 ssin_mh
    {1626, 1626, 1625, false, FlagWrite::None},  // 1626 sta_mmim → 1625 sta_mh
}};

// Previous keys after which the yeh leaving 318 goes to 310 rather than 313.
const std::array<int16_t, 22> kBeforeYehBeKeys = {
    572, 573, 574, 616, 632, 768, 769, 770, 812, 828, 862, 863, 864, 911, 1203, 1239, 1272, 1273, 1437, 1438, 1477, 1478,
};

// First keys of the six-key families that step with a stretched medial seen.
const std::array<int16_t, 33> kStretchedSeenFamilies = {
    383, 389, 456, 462, 522, 528, 595, 601,
    660, 686, 712, 738, 791, 797, 888, 894,
    944, 1003, 1009, 1110, 1116, 1173, 1222, 1251,
    1287, 1314, 1340, 1415, 1452, 1492, 1526, 1553,
    1631,
};

}  // namespace variants
