#include "platform/ui/view_widget.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "platform/ui/virtual_keys.h"

namespace platform {

namespace {

uint32_t FlagsOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    uint32_t flags = 0;
    if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
    if (modifiers & Qt::AltModifier) flags |= MK_ALT;
    return flags;
}

Point PointOf(const QPointF& p) { return {static_cast<int32_t>(p.x()), static_cast<int32_t>(p.y())}; }

// Qt's key codes as virtual-key codes; 0 for keys the views never see.
int VirtualKeyOf(int key) {
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VK_F1 + (key - Qt::Key_F1);
    switch (key) {
        case Qt::Key_Backspace: return VK_BACK;
        case Qt::Key_Tab: return VK_TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter: return VK_RETURN;
        case Qt::Key_Shift: return VK_SHIFT;
        case Qt::Key_Control: return VK_CONTROL;
        case Qt::Key_Alt: return VK_MENU;
        case Qt::Key_Escape: return VK_ESCAPE;
        case Qt::Key_Space: return VK_SPACE;
        case Qt::Key_PageUp: return VK_PRIOR;
        case Qt::Key_PageDown: return VK_NEXT;
        case Qt::Key_End: return VK_END;
        case Qt::Key_Home: return VK_HOME;
        case Qt::Key_Left: return VK_LEFT;
        case Qt::Key_Up: return VK_UP;
        case Qt::Key_Right: return VK_RIGHT;
        case Qt::Key_Down: return VK_DOWN;
        case Qt::Key_Insert: return VK_INSERT;
        case Qt::Key_Delete: return VK_DELETE;
        default: return 0;
    }
}

}  // namespace

ViewWidget::ViewWidget(View& view, QWidget* parent) : QAbstractScrollArea(parent), view_(view) {
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    view_.AttachWindow(this);
}

ViewWidget::~ViewWidget() { view_.AttachWindow(nullptr); }

Rect ViewWidget::GetClientRect() const { return {0, 0, viewport()->width(), viewport()->height()}; }

Point ViewWidget::GetScrollPosition() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void ViewWidget::ScrollToPosition(Point position) {
    horizontalScrollBar()->setValue(position.x);
    verticalScrollBar()->setValue(position.y);
}

void ViewWidget::SetScrollSizes(Size total, Size page, Size line) {
    total_ = total;
    if (page.cx > 0) horizontalScrollBar()->setPageStep(page.cx);
    if (page.cy > 0) verticalScrollBar()->setPageStep(page.cy);
    if (line.cx > 0) horizontalScrollBar()->setSingleStep(line.cx);
    if (line.cy > 0) verticalScrollBar()->setSingleStep(line.cy);
    UpdateScrollBars();
}

void ViewWidget::UpdateScrollBars() {
    horizontalScrollBar()->setRange(0, std::max(0, total_.cx - viewport()->width()));
    verticalScrollBar()->setRange(0, std::max(0, total_.cy - viewport()->height()));
}

void ViewWidget::Invalidate(bool) { viewport()->update(); }

void ViewWidget::InvalidateRect(const Rect& rect, bool) {
    viewport()->update(QRect(rect.left, rect.top, rect.Width(), rect.Height()));
}

void ViewWidget::SetCapture() {
    captured_ = true;
    viewport()->grabMouse();
}

void ViewWidget::ReleaseCapture() {
    if (!captured_) return;
    captured_ = false;
    viewport()->releaseMouse();
    view_.OnCaptureChanged();
}

bool ViewWidget::HasCapture() const { return captured_; }

void ViewWidget::SetCursor(int cursorId) {
    // The program's own cursors come with the canvas; until then every id shows a cross.
    viewport()->setCursor(cursorId == 0 ? Qt::ArrowCursor : Qt::CrossCursor);
}

Point ViewWidget::ClientToScreen(Point client) const {
    QPoint p = viewport()->mapToGlobal(QPoint(client.x, client.y));
    return {p.x(), p.y()};
}

void ViewWidget::SetFrameTitle(const std::string& title) {
    if (QWidget* frame = parentWidget()) frame->setWindowTitle(QString::fromStdString(title));
}

void ViewWidget::ShowContextMenu(int menuId, Point screen) {
    if (popups_) popups_(menuId, QPoint(screen.x, screen.y));
}

void ViewWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), Qt::white);
    if (painter_) painter_(painter, event->rect());
}

void ViewWidget::mousePressEvent(QMouseEvent* event) {
    uint32_t flags = FlagsOf(event->buttons(), event->modifiers());
    Point p = PointOf(event->position());
    switch (event->button()) {
        case Qt::LeftButton: view_.OnLButtonDown(flags, p); break;
        case Qt::RightButton: view_.OnRButtonDown(flags, p); break;
        case Qt::MiddleButton: view_.OnMButtonDown(flags, p); break;
        default: break;
    }
}

void ViewWidget::mouseReleaseEvent(QMouseEvent* event) {
    uint32_t flags = FlagsOf(event->buttons(), event->modifiers());
    Point p = PointOf(event->position());
    switch (event->button()) {
        case Qt::LeftButton: view_.OnLButtonUp(flags, p); break;
        case Qt::RightButton: view_.OnRButtonUp(flags, p); break;
        case Qt::MiddleButton: view_.OnMButtonUp(flags, p); break;
        default: break;
    }
}

void ViewWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        view_.OnLButtonDblClk(FlagsOf(event->buttons(), event->modifiers()), PointOf(event->position()));
    else
        mousePressEvent(event);
}

void ViewWidget::mouseMoveEvent(QMouseEvent* event) {
    view_.OnMouseMove(FlagsOf(event->buttons(), event->modifiers()), PointOf(event->position()));
}

void ViewWidget::wheelEvent(QWheelEvent* event) {
    uint32_t flags = FlagsOf(event->buttons(), event->modifiers());
    if (!view_.OnMouseWheel(flags, event->angleDelta().y(), PointOf(event->position())))
        QAbstractScrollArea::wheelEvent(event);
}

void ViewWidget::keyPressEvent(QKeyEvent* event) {
    int key = VirtualKeyOf(event->key());
    if (key == 0) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    view_.OnKeyDown(key, event->isAutoRepeat() ? 2 : 1);
}

void ViewWidget::contextMenuEvent(QContextMenuEvent* event) {
    bool fromKeyboard = event->reason() == QContextMenuEvent::Keyboard;
    view_.OnContextMenu(fromKeyboard ? Point{-1, -1} : Point{event->globalPos().x(), event->globalPos().y()});
}

void ViewWidget::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
    view_.OnSize(viewport()->width(), viewport()->height());
}

void ViewWidget::scrollContentsBy(int, int) { viewport()->update(); }

}  // namespace platform
