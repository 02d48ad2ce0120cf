#pragma once
// The program's own icons: the application icon and the pictures of the
// toolbar buttons, drawn at start-up.

#include <QIcon>

QIcon ApplicationIcon();

// The picture of command `id` at the given size; the symbol tools show their
// number.
QIcon CommandIcon(int id, QSize size);
