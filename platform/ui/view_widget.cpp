#include "platform/ui/view_widget.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <sys/mman.h>

#include "platform/gfx/jobs/store_surface.h"
#include "platform/view/virtual_keys.h"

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

// Pixels mapped apart from the heap, so that letting them go returns them to
// the system at once (the heap would keep a freed block of a window's size
// for later), and mapped in one call rather than a page fault at a time. Null
// when no memory is left.
std::shared_ptr<uchar> MappedPixels(size_t bytes) {
    void* pixels = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (pixels == MAP_FAILED) return {};
    return std::shared_ptr<uchar>(static_cast<uchar*>(pixels), [bytes](uchar* mapped) { ::munmap(mapped, bytes); });
}

// An RGB32 image of `size` on `pixels`, which it holds while it lives.
QImage ImageOn(const std::shared_ptr<uchar>& pixels, QSize size) {
    const QImageCleanupFunction letGo = [](void* held) { delete static_cast<std::shared_ptr<uchar>*>(held); };
    return QImage(pixels.get(), size.width(), size.height(), qsizetype(size.width()) * qsizetype(sizeof(QRgb)),
                  QImage::Format_RGB32, letGo, new std::shared_ptr<uchar>(pixels));
}

// A surface on the backing image whose drawing shows when it is done with.
class ClientSurface : public gfx::StoreSurface {
public:
    ClientSurface(QImage& image, gfx::ImageStore& store, std::function<void()> show)
        : StoreSurface(image, store), show_(std::move(show)) {}
    ~ClientSurface() override { show_(); }

private:
    std::function<void()> show_;
};

}  // namespace

ViewWidget::ViewWidget(View& view, QWidget* parent) : QAbstractScrollArea(parent), view_(view) {
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    idle_.setSingleShot(true);
    idle_.setInterval(kIdleMilliseconds);
    connect(&idle_, &QTimer::timeout, this, [this] { ReleaseBacking(); });
    store_.RepaintWhenLanded([this](const QRegion& landed) {
        const QRect box = landed.boundingRect();
        InvalidateRect({box.left(), box.top(), box.right() + 1, box.bottom() + 1}, false);
    });
    view_.AttachWindow(this);
}

ViewWidget::~ViewWidget() { view_.AttachWindow(nullptr); }

Rect ViewWidget::GetClientRect() const { return {0, 0, viewport()->width(), viewport()->height()}; }

Size ViewWidget::GetTrueClientSize() const {
    // The room without bars, whether or not bars are shown, and also while
    // the window is hidden behind another tab.
    QSize room = maximumViewportSize();
    return {room.width(), room.height()};
}

Point ViewWidget::GetScrollBarPosition() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void ViewWidget::ScrollToPosition(Point position) {
    horizontalScrollBar()->setValue(position.x);
    verticalScrollBar()->setValue(position.y);
}

void ViewWidget::SetScrollSizes(Size total, Size page, Size line) {
    total_ = total;
    page_ = page;
    line_ = line;
    // Bars change the viewport's size, which must not happen inside a paint.
    if (painting_)
        QMetaObject::invokeMethod(this, [this] { UpdateScrollBars(); }, Qt::QueuedConnection);
    else
        UpdateScrollBars();
}

void ViewWidget::UpdateScrollBars() {
    QScrollBar* horizontal = horizontalScrollBar();
    QScrollBar* vertical = verticalScrollBar();
    if (page_.cx > 0) horizontal->setPageStep(page_.cx);
    if (page_.cy > 0) vertical->setPageStep(page_.cy);
    if (line_.cx > 0) horizontal->setSingleStep(line_.cx);
    if (line_.cy > 0) vertical->setSingleStep(line_.cy);
    // A page that fits the client area without bars needs none, even while
    // bars shown for an earlier size still narrow the viewport.
    const Size room = GetTrueClientSize();
    const bool fits = total_.cx <= room.cx && total_.cy <= room.cy;
    horizontal->setRange(0, fits ? 0 : std::max(0, total_.cx - viewport()->width()));
    vertical->setRange(0, fits ? 0 : std::max(0, total_.cy - viewport()->height()));
}

void ViewWidget::RequestPaint() {
    if (painting_)
        QMetaObject::invokeMethod(viewport(), [this] { viewport()->update(); }, Qt::QueuedConnection);
    else
        viewport()->update();
}

// The whole view is drawn again for any invalid part: the drawing is quick,
// and the backing image then never holds parts of two states.
void ViewWidget::Invalidate(bool) {
    redrawPending_ = true;
    RequestPaint();
}

void ViewWidget::InvalidateRect(const Rect& rect, bool erase) {
    if (rect.IsEmpty()) return;
    Invalidate(erase);
}

// Inside a paint its calls take their turn among the paint's, and show
// when the paint ends.
std::unique_ptr<gfx::Surface> ViewWidget::GetClientDC() {
    if (paint_) return paint_->ClientSurface();
    if (backing_.size() != viewport()->size()) RedrawBacking();
    keepBacking_ = true;
    return std::make_unique<ClientSurface>(backing_, store_, [this] { viewport()->update(); });
}

void ViewWidget::WaitForDrawings() {
    if (!store_.WaitForJobs().isEmpty()) Invalidate(true);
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

void ViewWidget::ReportLostCapture() {
    if (!captured_) return;
    captured_ = false;
    if (QWidget::mouseGrabber() == viewport()) viewport()->releaseMouse();
    view_.OnCaptureChanged();
}

bool ViewWidget::IsKeyDown(int virtualKey) const {
    // Inside a key press its own modifiers count, the pressed one included.
    const Qt::KeyboardModifiers held = keyModifiers_ ? *keyModifiers_ : QGuiApplication::keyboardModifiers();
    switch (virtualKey) {
        case VK_CONTROL: return held & Qt::ControlModifier;
        case VK_SHIFT: return held & Qt::ShiftModifier;
        case VK_MENU: return held & Qt::AltModifier;
        default: return false;
    }
}

void ViewWidget::SetCursor(int cursorId) {
    // Without a cursor of the program's own every id but the arrow shows a cross.
    const std::optional<QCursor> own = cursors_ ? cursors_(cursorId) : std::nullopt;
    viewport()->setCursor(own ? *own : QCursor(cursorId == 0 ? Qt::ArrowCursor : Qt::CrossCursor));
}

Point ViewWidget::ClientToScreen(Point client) const {
    QPoint p = viewport()->mapToGlobal(QPoint(client.x, client.y));
    return {p.x(), p.y()};
}

void ViewWidget::ShowContextMenu(int menuId, Point screen) {
    if (popups_) popups_(menuId, QPoint(screen.x, screen.y));
}

bool ViewWidget::viewportEvent(QEvent* event) {
    // Scroll bars that come or go resize the viewport, not this widget.
    if (event->type() == QEvent::Resize) {
        UpdateScrollBars();
        redrawPending_ = true;
        view_.OnSize(viewport()->width(), viewport()->height());
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void ViewWidget::RedrawBacking() {
    if (backing_.size() != viewport()->size()) backing_ = BackingOf(viewport()->size());
    redrawPending_ = false;
    keepBacking_ = false;
    if (backing_.isNull()) return;
    backing_.fill(Qt::white);
    painting_ = true;
    gfx::StorePaint paint(store_, backing_);
    paint_ = &paint;
    view_.OnPaint(paint.PaintSurface());
    paint_ = nullptr;
    paint.Finish();
    painting_ = false;
}

void ViewWidget::paintEvent(QPaintEvent* event) {
    if (redrawPending_ || backing_.size() != viewport()->size()) RedrawBacking();
    QPainter painter(viewport());
    painter.drawImage(event->rect(), backing_, event->rect());
    idle_.start();
}

// Pixels written for the first time cost far more than writing them again:
// scroll bars that come and go keep the pixels mapped.
QImage ViewWidget::BackingOf(QSize size) {
    const size_t bytes = size_t(std::max(0, size.width())) * size_t(std::max(0, size.height())) * sizeof(QRgb);
    if (bytes == 0) return {};
    if (bytes > mappedBytes_) {
        backing_ = QImage();
        pixels_ = MappedPixels(bytes);
        mappedBytes_ = pixels_ ? bytes : 0;
    }
    return pixels_ ? ImageOn(pixels_, size) : QImage();
}

// Drawings under way repaint when they land, on the pixels kept: pixels
// mapped anew would cost each of those paints far more (BackingOf).
void ViewWidget::ReleaseBacking() {
    if (keepBacking_) return;
    if (store_.Drawing()) {
        idle_.start();
        return;
    }
    backing_ = QImage();
    pixels_.reset();
    mappedBytes_ = 0;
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
    if (captured_ && QWidget::mouseGrabber() != viewport()) ReportLostCapture();
    view_.OnSetCursor();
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
    keyModifiers_ = event->modifiers();
    view_.OnKeyDown(key, event->isAutoRepeat() ? 2 : 1);
    keyModifiers_.reset();
}

void ViewWidget::keyReleaseEvent(QKeyEvent* event) {
    int key = VirtualKeyOf(event->key());
    if (key == 0 || event->isAutoRepeat()) {
        QAbstractScrollArea::keyReleaseEvent(event);
        return;
    }
    view_.OnKeyUp(key);
}

void ViewWidget::contextMenuEvent(QContextMenuEvent* event) {
    // Qt asks for a menu on a right press too; only the keyboard's request counts.
    if (event->reason() == QContextMenuEvent::Keyboard) view_.OnContextMenu({-1, -1});
}

// Whatever took the focus (a dialog, a menu, another window) ends the drag,
// which gives the mouse back.
void ViewWidget::focusOutEvent(QFocusEvent* event) {
    view_.OnKillFocus();
    QAbstractScrollArea::focusOutEvent(event);
}

void ViewWidget::scrollContentsBy(int, int) { Invalidate(true); }

}  // namespace platform
