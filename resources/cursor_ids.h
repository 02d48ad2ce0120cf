#pragma once
// The cursors the canvas shows, by resource id.

inline constexpr int IDC_SYMBOL_TOOL = 314;
inline constexpr int IDC_CANVAS = 315;
inline constexpr int IDC_ZOOM_IN = 335;
inline constexpr int IDC_ZOOM_OUT = 336;
