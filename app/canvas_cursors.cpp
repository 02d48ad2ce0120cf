#include "app/canvas_cursors.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include "resources/cursor_ids.h"

namespace {

constexpr int kCursorSize = 32;
const QColor kOutline(Qt::white);
const QColor kInk(Qt::black);
constexpr int kOutlineWidth = 3;
constexpr int kInkWidth = 1;

// The hot spots: where each cursor points.
const QPoint kSymbolHotSpot(12, 3);
const QPoint kCanvasHotSpot(0, 0);
const QPoint kZoomInHotSpot(12, 11);
const QPoint kZoomOutHotSpot(12, 12);

constexpr int kLensRadius = 8;
constexpr int kSignHalf = 4;
constexpr int kHandleLength = 9;

// Draws a shape twice, wide in white and then thin in black, so that the
// cursor shows on light and dark ground alike.
template <class Draw>
QCursor Outlined(QPoint hotSpot, Draw draw) {
    QPixmap pixmap(kCursorSize, kCursorSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto& [color, width] : {std::pair{kOutline, kOutlineWidth}, std::pair{kInk, kInkWidth}}) {
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        draw(painter);
    }
    painter.end();
    return QCursor(pixmap, hotSpot.x(), hotSpot.y());
}

// An arrow whose tip is the hot spot.
QCursor CanvasCursor() {
    return Outlined(kCanvasHotSpot, [](QPainter& painter) {
        painter.drawPolygon(QPolygon({{0, 0}, {0, 17}, {4, 13}, {7, 20}, {10, 19}, {7, 12}, {12, 12}}));
    });
}

// A pointer down to the hot spot with a four-pointed star, the symbol it
// places, beside it.
QCursor SymbolCursor() {
    const QPoint tip = kSymbolHotSpot;
    return Outlined(tip, [tip](QPainter& painter) {
        painter.drawLine(tip, tip + QPoint(0, 12));
        painter.drawLine(tip + QPoint(-4, 4), tip);
        painter.drawLine(tip + QPoint(4, 4), tip);
        const QPoint star = tip + QPoint(8, 18);
        painter.drawPolygon(QPolygon({star + QPoint(0, -7), star + QPoint(2, -2), star + QPoint(7, 0),
                                      star + QPoint(2, 2), star + QPoint(0, 7), star + QPoint(-2, 2),
                                      star + QPoint(-7, 0), star + QPoint(-2, -2)}));
    });
}

// A magnifying glass centred on the hot spot, with a plus or a minus.
QCursor ZoomCursor(QPoint center, bool plus) {
    return Outlined(center, [center, plus](QPainter& painter) {
        painter.drawEllipse(center, kLensRadius, kLensRadius);
        const QPoint rim = center + QPoint(kLensRadius * 7 / 10, kLensRadius * 7 / 10);
        painter.drawLine(rim, rim + QPoint(kHandleLength, kHandleLength));
        painter.drawLine(center - QPoint(kSignHalf, 0), center + QPoint(kSignHalf, 0));
        if (plus) painter.drawLine(center - QPoint(0, kSignHalf), center + QPoint(0, kSignHalf));
    });
}

}  // namespace

std::map<int, QCursor> DrawCanvasCursors() {
    return {
        {IDC_SYMBOL_TOOL, SymbolCursor()},
        {IDC_CANVAS, CanvasCursor()},
        {IDC_ZOOM_IN, ZoomCursor(kZoomInHotSpot, true)},
        {IDC_ZOOM_OUT, ZoomCursor(kZoomOutHotSpot, false)},
    };
}
