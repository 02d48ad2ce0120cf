// Generated from the mark rings of both pens; do not edit by hand.
//
// 12 rings, 82 keys, no key in two rings: five of pen "01", seven of pen "10".
// tests/variants/tables_test.cpp checks the counts.

#include "variants/mark_rings.h"

namespace variants {

// Columns: size, keys in ring order, where the last key steps to.
const std::array<Ring, 12> kMarkRings = {{
    {6, {1710, 1711, 1712, 1713, 1714, 1715}, 1710},  // 1710–1715 z_dot_1 to z_dot_6
    {12, {1680, 1681, 1682, 1683, 1684, 1685, 1686, 1687, 1688, 1689, 1690, 1691}, 1680},  // 1680–1691 z_2dot_1 to z_2dotvertical_6
    {6, {1692, 1693, 1694, 1695, 1696, 1697}, 1692},  // 1692–1697 z_3dotdown_1 to z_3dotdown_6
    {12, {1698, 1699, 1700, 1701, 1702, 1703, 1704, 1705, 1706, 1707, 1708, 1709}, 1698},  // 1698–1709 z_3dotup_1 to z_3dotvertical_6
    {5, {1720, 1721, 1722, 1723, 1724}, 1720},  // 1720–1724 z_kolah_1 to z_kolah_5
    {2, {4272, 4273}, 4272},  // 4272–4273 f10_z_kolah_1 to f10_z_kolah_2
    {3, {4263, 4264, 4265}, 4263},  // 4263–4265 f10_z_dot_1 to f10_z_dot_3
    {6, {4242, 4244, 4243, 4245, 4246, 4247}, 4242},  // 4242 → 4244 → 4243 → 4245 → 4246 → 4247 f10_z_2dot_1 to f10_z_2dot_6
    {6, {4248, 4249, 4250, 4251, 4252, 4253}, 4248},  // 4248–4253 f10_z_3dotdowm_1 to f10_z_3dotdowm_6
    {6, {4254, 4255, 4256, 4257, 4258, 4259}, 4254},  // 4254–4259 f10_z_3dotup_1 to f10_z_3dotup_6
    {9, {4280, 4281, 4282, 4283, 4284, 4285, 4286, 4287, 4288}, 4280},  // 4280–4288 f10_z_sarkesh_gaf_1 to f10_z_sarkesh_gaf_9
    {9, {4289, 4290, 4291, 4292, 4293, 4294, 4295, 4296, 4297}, 4289},  // 4289–4297 f10_z_sarkesh_kaf_1 to f10_z_sarkesh_kaf_9
}};

}  // namespace variants
