#pragma once
// The canvas's own cursors, drawn for this program: the symbol tool's, the
// plain canvas's and the two zoom tools'.

#include <QCursor>
#include <map>

// The four cursors by their resource ids.
std::map<int, QCursor> DrawCanvasCursors();
