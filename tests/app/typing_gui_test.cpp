// The canvas's window in the running program: a right click, a Persian word
// typed into the text dialog, its glyphs drawn inside their boxes, Undo and
// Redo; inverted outlines drawn on the window outside a paint; and the
// window's own picture, kept only while it is needed.

#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTest>

#include <condition_variable>
#include <limits>
#include <mutex>
#include <set>

#include "app/enter_text_dlg.h"
#include "glyphs/glyph_catalogue.h"
#include "platform/gfx/jobs/worker_pool.h"
#include "platform/ui/view_widget.h"
#include "resources/command_ids.h"
#include "shaper/shape_text_pen01.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/inked_glyph.h"
#include "view/my_view.h"

namespace {

const std::u16string kWord = u"کلمه";

// The glyph keys of the word's letters and marks.
std::set<int> KeysOf(const std::u16string& text) {
    WordList words;
    shaper::ShapeTextPen01({text, 500.0f, 200.0f, 0.04f, shaper::WordGapAt(0.04f)}, words);
    std::set<int> keys;
    for (const auto& word : words)
        for (const auto& letter : word->m_letters) {
            keys.insert(letter->m_glyphKey);
            if (letter->m_hasMark) keys.insert(letter->m_markKey);
        }
    return keys;
}

bool IsInk(QRgb pixel) { return qGray(pixel) < 64; }

class CanvasWindow : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        StartWithDocument();
        for (int key : KeysOf(kWord)) Frame().Catalogue().StoreGlyphImage(key, InkedGlyph());
        ui.modal = [](QDialog& dialog) {
            auto& entry = dynamic_cast<EnetrTextDlg&>(dialog);
            dynamic_cast<QPlainTextEdit*>(entry.GetDlgItem(IDC_TEXT_EDIT))->setPlainText(QString::fromStdU16String(kWord));
            entry.accept();
            return IDOK;
        };
        widget = Frame().GetActiveChild()->findChild<platform::ViewWidget*>();
        ASSERT_NE(widget, nullptr);
        view = dynamic_cast<CMyView*>(Frame().GetActiveView());
        Settle();
    }

    // Lets the window lay itself out and finish its first paints, the glyphs
    // drawn.
    void Settle() {
        for (int round = 0; round < 5; ++round) {
            QCoreApplication::processEvents();
            widget->viewport()->repaint();
            widget->WaitForDrawings();
        }
        widget->viewport()->repaint();
    }

    QImage Shown() { return widget->viewport()->grab().toImage(); }

    // Whether the window lets its own picture go within `waitMilliseconds`.
    bool LetsItsPictureGo(int waitMilliseconds) {
        return QTest::qWaitFor([this] { return widget->BackingImage().isNull(); }, waitMilliseconds);
    }
    static constexpr int kLongWait = 20 * platform::ViewWidget::kIdleMilliseconds;

    // An inverted band drawn on the window outside a paint.
    void DrawBand() {
        auto dc = widget->GetClientDC();
        CZoomView::DrawRubberBand(*dc, {20, 30, 220, 130});
    }

    // The client-pixel centres of the letters' boxes.
    std::vector<QPoint> LetterCentres() const {
        std::vector<QPoint> centres;
        for (const auto& word : view->GetComposition().m_words)
            for (const auto& letter : word->m_letters) {
                if (letter->m_deleted || letter->m_glyphKey < 0) continue;
                const float x = letter->m_x + letter->m_metrics.boxWidth * 0.5f;
                const float y = letter->m_y + letter->m_metrics.boxHeight * 0.5f;
                centres.emplace_back(int(view->LogicalToClientX(x)), int(view->LogicalToClientY(y)));
            }
        return centres;
    }

    platform::ViewWidget* widget = nullptr;
    CMyView* view = nullptr;
};

TEST_F(CanvasWindow, ARightClickTypesTheWordInInkAndUndoTakesItAway) {
    const QSize client = widget->viewport()->size();
    ASSERT_GT(client.width(), 300);
    ASSERT_GT(client.height(), 200);
    const QPoint click(client.width() * 3 / 4, client.height() / 2);
    QTest::mouseClick(widget->viewport(), Qt::RightButton, Qt::NoModifier, click);
    Settle();

    ASSERT_FALSE(view->GetComposition().m_words.empty());
    const std::vector<QPoint> centres = LetterCentres();
    ASSERT_GE(centres.size(), 4u);
    QImage shown = Shown();
    for (const QPoint& centre : centres) EXPECT_TRUE(IsInk(shown.pixel(centre))) << centre.x() << "," << centre.y();
    EXPECT_FALSE(IsInk(shown.pixel(click.x() + 20, click.y() - 100))) << "the canvas around the text is bare";

    Frame().UpdateCommandUI();
    ASSERT_TRUE(Frame().ExecuteCommand(ID_UNDO));
    Settle();
    shown = Shown();
    for (const QPoint& centre : centres) EXPECT_FALSE(IsInk(shown.pixel(centre)));

    Frame().UpdateCommandUI();
    ASSERT_TRUE(Frame().ExecuteCommand(ID_REDO));
    Frame().UpdateCommandUI();
    ASSERT_TRUE(Frame().ExecuteCommand(ID_SHOW_FULL_PAGE));
    Settle();
    shown = Shown();
    for (const QPoint& centre : LetterCentres()) EXPECT_TRUE(IsInk(shown.pixel(centre)));
}

TEST_F(CanvasWindow, AnInvertedOutlineDrawnTwiceLeavesTheWindowAsItWas) {
    const QImage before = Shown();
    DrawBand();
    EXPECT_NE(Shown(), before);
    DrawBand();
    EXPECT_EQ(Shown(), before);
}

// A window at rest lets its own picture go, but not while drawing made
// outside a paint is on it: that drawing shows until the view is drawn again.
TEST_F(CanvasWindow, AWindowAtRestLetsItsPictureGoUnlessADrawingOutsideAPaintIsOnIt) {
    EXPECT_TRUE(LetsItsPictureGo(kLongWait)) << "a window at rest holds no picture";
    const QImage bare = Shown();
    DrawBand();
    Settle();
    EXPECT_FALSE(LetsItsPictureGo(2 * platform::ViewWidget::kIdleMilliseconds)) << "the band stays";
    EXPECT_NE(Shown(), bare);

    widget->Invalidate(true);
    Settle();
    EXPECT_EQ(Shown(), bare);
    EXPECT_TRUE(LetsItsPictureGo(kLongWait));
}

// Every worker of the shared pool held by a job of its own until let go,
// ahead of any job posted after.
class HeldWorkers {
public:
    HeldWorkers() {
        const auto hold = [this] {
            std::unique_lock lock(mutex_);
            free_.wait(lock, [this] { return letGo_; });
        };
        for (unsigned i = 0; i < pool_.Threads(); ++i) pool_.Post(hold, kFirst);
    }
    ~HeldWorkers() {
        LetGo();
        pool_.WaitUntilIdle();
    }
    void LetGo() {
        {
            const std::lock_guard lock(mutex_);
            letGo_ = true;
        }
        free_.notify_all();
    }

private:
    static constexpr int kFirst = std::numeric_limits<int>::max();  // a priority
    platform::gfx::WorkerPool& pool_ = platform::gfx::WorkerPool::Shared();
    std::mutex mutex_;
    std::condition_variable free_;
    bool letGo_ = false;
};

// Each drawing that lands repaints the window: while they are under way it
// keeps its picture, whose pixels a paint writes again far more cheaply
// than pixels mapped anew, and lets it go once they have landed.
TEST_F(CanvasWindow, AWindowKeepsItsPictureWhileItsGlyphsAreBeingDrawn) {
    const QPoint click = widget->viewport()->rect().center();
    QTest::mouseClick(widget->viewport(), Qt::RightButton, Qt::NoModifier, click);
    Settle();
    ASSERT_TRUE(LetsItsPictureGo(kLongWait));
    HeldWorkers held;
    view->ZoomIn(1.25f, platform::Point{click.x(), click.y()});
    widget->viewport()->repaint();
    EXPECT_FALSE(LetsItsPictureGo(4 * platform::ViewWidget::kIdleMilliseconds)) << "drawings are under way";
    held.LetGo();
    EXPECT_TRUE(LetsItsPictureGo(kLongWait)) << "drawings landed";
    for (const QPoint& centre : LetterCentres()) EXPECT_TRUE(IsInk(Shown().pixel(centre)));
}

}  // namespace
