/*
 * Holds the three dialog templates as constant control tables and hands one out by dialog id
 * through LoadDialog. Each row gives a control's id, position, size and text in dialog units.
 */
#include "resources/dialogs.h"

#include "resources/command_ids.h"

namespace res {

namespace {

// id, x, y, width, height, text
constexpr DialogControl kEnterText[] = {
    {IDOK, 7, 135, 83, 19, "OK"},
    {IDC_TEXT_EDIT, 7, 7, 352, 89, nullptr},
    {IDC_PEN_COMBO, 135, 139, 145, 30, nullptr},
    {-1, 298, 141, 55, 11, ":انتخاب نوع قلم"},
};

constexpr DialogControl kExportQuality[] = {
    {IDOK, 127, 53, 50, 14, "OK"},
    {IDC_QUALITY_SLIDER, 7, 34, 244, 18, nullptr},
    {IDC_QUALITY_TEXT, 264, 36, 29, 10, "Static"},
    {-1, 7, 9, 302, 11, "با احتیاط عدد زیر را زیاد کنید. خروجی کیفیت بالا امکان کمبود رم را را بوجود می آورد"},
};

constexpr DialogControl kAbout[] = {
    {IDOK, 113, 41, 50, 14, "OK"},
    {-1, 42, 14, 114, 8, "Kelvasha, Version 2.0"},
    {-1, 42, 26, 114, 8, "Persian Nastaliq calligraphy"},
};

}  // namespace

// Each returned template points at a static array, so its span stays valid for the program's life.
// An unknown id gives zero size and an empty control span.
DialogTemplate LoadDialog(int id) {
    switch (id) {
        case IDD_ENTER_TEXT: return {377, 162, "متن خود را وارد کنید", kEnterText};
        case IDD_EXPORT_QUALITY: return {316, 74, "تنظیم کیفیت خروجی", kExportQuality};
        case IDD_ABOUTBOX: return {170, 62, "About Kelvasha", kAbout};
        default: return {0, 0, "", {}};
    }
}

}  // namespace res
