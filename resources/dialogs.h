#pragma once
// Dialog templates: size, caption and controls, in dialog units, with the
// dialogs' own texts.

#include <span>

namespace res {

struct DialogControl {
    int id;  // -1 for a label nobody addresses
    int x;
    int y;
    int cx;
    int cy;
    const char* text;  // nullptr when the control has none
};

struct DialogTemplate {
    int cx;
    int cy;
    const char* caption;
    std::span<const DialogControl> controls;
};

// Dialog 310 (text entry), 342 (export quality) or 100 (about); an empty
// template for any other id.
DialogTemplate LoadDialog(int id);

// The text-entry dialog's entry for pen "10" while it is not installed; the
// entries of the pens themselves are in the pen table (shaper/pens.cpp).
inline constexpr const char* kPen10MissingEntry = "قلم زنوار - نصب نشده";

}  // namespace res
