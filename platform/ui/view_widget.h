#pragma once
// The window of a view: a scrolling widget that forwards paint, mouse, wheel
// and key events to the view's handlers and serves the view's requests for
// its client area, scrolling, repaints, mouse capture and cursor.

#include <QAbstractScrollArea>
#include <functional>

#include "platform/ui/view.h"

namespace platform {

class ViewWidget : public QAbstractScrollArea, public ViewWindow {
public:
    using Painter = std::function<void(QPainter& painter, const QRect& dirty)>;
    using PopupShower = std::function<void(int menuId, QPoint screen)>;

    ViewWidget(View& view, QWidget* parent);
    ~ViewWidget() override;

    // Draws the view; without one the client area is white.
    void SetPainter(Painter painter) { painter_ = std::move(painter); }
    void SetPopupShower(PopupShower shower) { popups_ = std::move(shower); }

    Rect GetClientRect() const override;
    Point GetScrollPosition() const override;
    void ScrollToPosition(Point position) override;
    void SetScrollSizes(Size total, Size page, Size line) override;
    void Invalidate(bool erase) override;
    void InvalidateRect(const Rect& rect, bool erase) override;
    void SetCapture() override;
    void ReleaseCapture() override;
    bool HasCapture() const override;
    void SetCursor(int cursorId) override;
    Point ClientToScreen(Point client) const override;
    void SetFrameTitle(const std::string& title) override;
    void ShowContextMenu(int menuId, Point screen) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void UpdateScrollBars();

    View& view_;
    Painter painter_;
    PopupShower popups_;
    Size total_{};
    bool captured_ = false;
};

}  // namespace platform
