#pragma once
// The sections and entries of the settings store, each named once.

namespace res {

// The canvas: the grid and the canvas size measured by the first view.
inline constexpr const char* kCanvasSection = "vdr";
inline constexpr const char* kGridEntry = "grid";
inline constexpr const char* kFirstLaunchWidthEntry = "first_launch_width";
inline constexpr const char* kFirstLaunchHeightEntry = "first_launch_height";

// The program: the export quality, with its value until one is chosen, and
// the count of starts.
inline constexpr const char* kProgramSection = "kvl";
inline constexpr const char* kExportQualityEntry = "exprt_q";
inline constexpr int kDefaultExportQuality = 400;
inline constexpr const char* kLaunchCountEntry = "launch_count";

// The text dialog's pen list position.
inline constexpr const char* kPenListSection = "font_id";
inline constexpr const char* kPenListEntry = "Font_q";

// The pen number of the last accepted text.
inline constexpr const char* kPenNumberSection = "font_name";
inline constexpr const char* kPenNumberEntry = "Font_n";

// The last accepted text, shown by the next text dialog.
inline constexpr const char* kLastTextSection = "last_typebox_value";
inline constexpr const char* kLastTextEntry = "typebox_value";

// The window's layout: the look, the user's toolbars, the standard toolbar's
// buttons and where every toolbar stands.
inline constexpr const char* kWorkspaceSection = "Workspace";
inline constexpr const char* kApplicationLookEntry = "ApplicationLook";
inline constexpr const char* kUserToolBarCountEntry = "UserToolbars";
inline constexpr const char* kStandardToolBarEntry = "StandardToolbarButtons";
inline constexpr const char* kToolBarLayoutEntry = "ToolbarLayout";

// The recent-file list, one entry per file ("File1", "File2" …).
inline constexpr const char* kRecentFileSection = "Recent File List";

}  // namespace res
