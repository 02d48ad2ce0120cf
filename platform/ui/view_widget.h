#pragma once
// The window of a view: a scrolling widget that forwards paint, mouse, wheel
// and key events to the view's handlers and serves the view's requests for
// its client area, scrolling, repaints, mouse capture and cursor.
//
// A paint draws the view into a backing image of the client area when the
// view asked for a repaint, and shows the image. Glyphs are laid from the
// window's image store, whose jobs draw them on worker threads (store_paint.h);
// a job that lands after its paint repaints the window. Surfaces from
// GetClientDC draw straight into the image (inverting pens included); the
// image is then kept, and every paint shows it, until the view is drawn
// again. Otherwise it is let go once the window has had no paint for a
// while: Qt's own backing store holds what the window shows, and a later
// paint draws the view anew.

#include <QAbstractScrollArea>
#include <QCursor>
#include <QImage>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "platform/gfx/jobs/image_store.h"
#include "platform/gfx/jobs/store_paint.h"
#include "platform/view/view.h"

namespace platform {

class ViewWidget : public QAbstractScrollArea, public ViewWindow {
public:
    using PopupShower = std::function<void(int menuId, QPoint screen)>;
    using CursorSource = std::function<std::optional<QCursor>(int cursorId)>;

    // A window without a paint for this long is at rest: a drag or a scroll
    // paints many times a second and keeps its backing image.
    static constexpr int kIdleMilliseconds = 500;

    ViewWidget(View& view, QWidget* parent);
    ~ViewWidget() override;

    void SetPopupShower(PopupShower shower) { popups_ = std::move(shower); }
    void SetCursorSource(CursorSource source) { cursors_ = std::move(source); }
    // The client area as last drawn; a null image once let go.
    const QImage& BackingImage() const { return backing_; }
    // Waits for the drawings of the glyphs shown and paints them: for tests.
    void WaitForDrawings();

    Rect GetClientRect() const override;
    Size GetTrueClientSize() const override;
    Point GetScrollBarPosition() const override;
    void ScrollToPosition(Point position) override;
    void SetScrollSizes(Size total, Size page, Size line) override;
    void Invalidate(bool erase) override;
    void InvalidateRect(const Rect& rect, bool erase) override;
    std::unique_ptr<gfx::Surface> GetClientDC() override;
    void SetCapture() override;
    void ReleaseCapture() override;
    bool HasCapture() const override;
    bool IsKeyDown(int virtualKey) const override;
    void SetCursor(int cursorId) override;
    Point ClientToScreen(Point client) const override;
    void ShowContextMenu(int menuId, Point screen) override;

protected:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void UpdateScrollBars();
    // Draws the view into the backing image when a repaint is pending.
    void RedrawBacking();
    // Schedules a paint event; during a paint, after it.
    void RequestPaint();
    // A backing image of `size` on the pixels mapped, mapped anew when they
    // are too few; null when the size is empty or no memory is left.
    QImage BackingOf(QSize size);
    // Lets the backing image and its pixels go unless drawing made outside a
    // paint is on it; once its glyphs' drawings under way have landed.
    void ReleaseBacking();
    // Tells the view that the mouse it held was taken from it by another
    // window.
    void ReportLostCapture();

    View& view_;
    gfx::ImageStore store_;
    gfx::StorePaint* paint_ = nullptr;  // while the view paints
    PopupShower popups_;
    CursorSource cursors_;
    QImage backing_;
    std::shared_ptr<uchar> pixels_;  // under the backing image, while it lives
    size_t mappedBytes_ = 0;
    bool redrawPending_ = true;
    bool keepBacking_ = false;  // the backing image holds drawing made outside a paint
    QTimer idle_;               // runs out when the window has had no paint for a while
    bool painting_ = false;
    Size total_{};
    Size page_{};
    Size line_{};
    bool captured_ = false;
    std::optional<Qt::KeyboardModifiers> keyModifiers_;  // while a key press is handled
};

}  // namespace platform
