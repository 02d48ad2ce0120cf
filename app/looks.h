#pragma once
// The application looks, commands 205 to 219: each names a widget style, a
// palette and whether docking is smart. The Office 2007 looks share one
// colour style, which looks 211 to 214 leave as it is.

#include <QPalette>
#include <QString>

inline constexpr int kDefaultLook = 210;

enum class LookColours { Classic, OfficeXP, Office2003, VS2005, VS2008, Blue, Black, Silver, Aqua, Windows7 };

struct Look {
    QString styleName;
    LookColours colours;
    bool smartDocking;
};

// The Office 2007 colour styles.
enum class OfficeStyle { Blue = 0, Black = 1, Aqua = 2, Silver = 3 };

// The look of command `id`; an Office 2007 look with a colour of its own
// sets `officeStyle`, the others of that family take it. An id outside
// 205 to 219 gives the default look.
Look ChooseLook(int id, OfficeStyle& officeStyle);

QPalette PaletteOf(LookColours colours);

// Applies the look to the whole application.
void ApplyLook(const Look& look);
