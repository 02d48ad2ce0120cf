#pragma once
// The program's own icons: the application icon and the pictures of the
// commands. A command's picture is drawn at whatever size it is shown, in
// the ink of the look in use; disabled, it is faint.

#include <QIcon>

QIcon ApplicationIcon();

// The picture of command `id`, none for a command without one; the symbol
// tools show their number.
QIcon CommandIcon(int id);

// A picture of `shape`, whatever its colours, in the ink of the look in use.
QIcon InkedShapeIcon(QImage shape);
