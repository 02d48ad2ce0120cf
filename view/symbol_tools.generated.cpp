// Generated from the symbol tool table; do not edit by hand.
// Columns: the tool's command, the pen-01 glyph it places and that glyph's name.
// Entry i is tool i + 1; the glyph keys follow the order of the glyph names.

#include "view/symbol_tools.h"

namespace {

constexpr std::array<SymbolTool, kSymbolToolCount> kSymbolTools = {{
    {32787, 1650, "symbol1"},  // tool 1
    {32788, 1661, "symbol2"},  // tool 2
    {32789, 1672, "symbol3"},  // tool 3
    {32790, 1674, "symbol4"},  // tool 4
    {32791, 1675, "symbol5"},  // tool 5
    {32792, 1676, "symbol6"},  // tool 6
    {32793, 1677, "symbol7"},  // tool 7
    {32794, 1678, "symbol8"},  // tool 8
    {32795, 1679, "symbol9"},  // tool 9
    {32796, 1651, "symbol10"},  // tool 10
    {32797, 1652, "symbol11"},  // tool 11
    {32798, 1653, "symbol12"},  // tool 12
    {32799, 1654, "symbol13"},  // tool 13
    {32800, 1655, "symbol14"},  // tool 14
    {32801, 1656, "symbol15"},  // tool 15
    {32802, 1657, "symbol16"},  // tool 16
    {32803, 1658, "symbol17"},  // tool 17
    {32804, 1659, "symbol18"},  // tool 18
    {32805, 1660, "symbol19"},  // tool 19
    {32843, 1662, "symbol20"},  // tool 20
    {32844, 1663, "symbol21"},  // tool 21
    {32846, 1664, "symbol22"},  // tool 22
    {32847, 1665, "symbol23"},  // tool 23
    {32848, 1666, "symbol24"},  // tool 24
    {32849, 1667, "symbol25"},  // tool 25
    {32850, 1668, "symbol26"},  // tool 26
    {32851, 1669, "symbol27"},  // tool 27
    {32852, 1670, "symbol28"},  // tool 28
    {32853, 1671, "symbol29"},  // tool 29
    {32854, 1673, "symbol30"},  // tool 30
}};

}  // namespace

std::span<const SymbolTool> SymbolTools() { return kSymbolTools; }
