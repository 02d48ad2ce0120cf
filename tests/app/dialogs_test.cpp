/*
 * Drives the enter-text, export-quality and export-progress dialogs with real Qt events inside
 * their modal loops. Each test queues its actions on a zero timer so they run once DoModal shows
 * the dialog. Afterwards it reads the widgets, the dialog's members, and a settings file in a
 * fresh temporary directory. Covered are the pen list and its stored index under font_id/Font_q,
 * line-break conversion, the paste limit, how OK handles focus and keys, placement at an anchor
 * and on screen, and the export quality slider under kvl/exprt_q.
 */
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QTextCursor>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "app/enter_text_dlg.h"
#include "app/export_progress_dlg.h"
#include "app/export_quality_dlg.h"
#include "platform/base/profile.h"
#include "resources/command_ids.h"
#include "resources/dialogs.h"
#include "shaper/pens.h"
#include "tests/support/temp_dir.h"

namespace {

// Runs the dialog modally; `act` works on it once it shows, then `finish`
// ends it (accepting by default).
int RunDialog(platform::Dialog& dialog, std::function<void()> act, bool accept = true) {
    // The zero timer fires inside DoModal's event loop, after the dialog has shown. `act` is
    // copied into the lambda, so it lives until the timer runs.
    QTimer::singleShot(0, &dialog, [&dialog, act, accept] {
        act();
        accept ? dialog.accept() : dialog.reject();
    });
    return dialog.DoModal();
}

void Pick(QComboBox& combo, int index) {
    combo.setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so it
    // is emitted here to make the dialog react as if the user had picked.
    emit combo.activated(index);
}

QStringList Entries(const QComboBox& combo) {
    QStringList entries;
    for (int i = 0; i < combo.count(); ++i) entries << combo.itemText(i);
    return entries;
}

// These are the entry labels as the dialog lists them: pen 01, pen 10, and the entry that stands
// in pen 10's place when it is unavailable.
const QString kPen01 = QString::fromUtf8(shaper::Pen01().label);
const QString kPen10 = QString::fromUtf8(shaper::FindPen(shaper::kPen10Number)->label);
const QString kPen10Missing = QString::fromUtf8(res::kPen10MissingEntry);

class DialogTest : public ::testing::Test {
protected:
    TempDir dir;
    // Each test gets its own settings file in a fresh temporary directory, so stored indices never
    // leak between tests.
    platform::Profile settings{(dir / "Kelvasha.conf").string()};
};

}  // namespace

using EnterText = DialogTest;

TEST_F(EnterText, ListsThePensByAvailabilityAndStartsOnTheStoredIndex) {
    // With pen 10 available it is listed first; without it, the missing entry comes second. Either
    // way index 1 is selected when nothing is stored, and the missing entry yields no pen number.
    const struct {
        bool pen10;
        QStringList entries;
        QString selected;
        std::optional<int> pen;
    } cases[] = {{true, {kPen10, kPen01}, kPen01, shaper::kPen01Number},
                 {false, {kPen01, kPen10Missing}, kPen10Missing, std::nullopt}};
    for (const auto& c : cases) {
        EnetrTextDlg dialog(c.pen10, settings);
        RunDialog(dialog, [] {});
        EXPECT_EQ(Entries(*dialog.m_penCombo), c.entries);
        EXPECT_EQ(dialog.m_penIndex, 1);
        EXPECT_EQ(dialog.m_penCombo->itemText(dialog.m_penIndex), c.selected);
        EXPECT_EQ(dialog.ChosenPenNumber(), c.pen);
    }
}

TEST_F(EnterText, PickingStoresTheIndexAtOnceAndTheMissingPenAsZero) {
    {
        EnetrTextDlg dialog(false, settings);
        // The dialog is rejected, which shows the index is written when picked, not on OK.
        RunDialog(dialog, [&] { Pick(*dialog.m_penCombo, 1); }, false);
    }
    // With pen 10 missing, picking the missing entry at index 1 stores 0, not its index.
    EXPECT_EQ(settings.GetProfileInt("font_id", "Font_q", -1), 0);
    {
        EnetrTextDlg dialog(true, settings);
        RunDialog(dialog, [&] { Pick(*dialog.m_penCombo, 1); }, false);
        EXPECT_EQ(dialog.ChosenPenNumber(), shaper::kPen01Number);
    }
    // With pen 10 available, index 1 is pen 01 and is stored as 1.
    EXPECT_EQ(settings.GetProfileInt("font_id", "Font_q", -1), 1);
    EnetrTextDlg dialog(true, settings);
    RunDialog(dialog, [&] {
        // Typing into the list's own field picks nothing.
        dialog.m_penCombo->setEditText(QStringLiteral("10"));
        // Only the pick counts: index 0 is pen 10 and is stored as 0.
        Pick(*dialog.m_penCombo, 0);
    });
    EXPECT_EQ(dialog.m_penCombo->itemText(dialog.m_penIndex), kPen10);
    EXPECT_EQ(dialog.ChosenPenNumber(), shaper::kPen10Number);
    EXPECT_EQ(settings.GetProfileInt("font_id", "Font_q", -1), 0);
}

TEST_F(EnterText, AStoredIndexNamingNoEntrySelectsPenOneWithoutWriting) {
    // With two entries, 2 lies past the end, and -1 and 57 lie outside the list too; each must
    // stay stored as it was.
    for (int stored : {2, -1, 57}) {
        settings.WriteProfileInt("font_id", "Font_q", stored);
        EnetrTextDlg dialog(true, settings);
        RunDialog(dialog, [] {});
        EXPECT_EQ(dialog.m_penCombo->currentText(), kPen01);
        EXPECT_EQ(dialog.m_penCombo->itemText(dialog.m_penIndex), kPen01);
        EXPECT_EQ(settings.GetProfileInt("font_id", "Font_q", 0), stored);
    }
}

TEST_F(EnterText, ItsTopEdgeSitsAtTheAnchorAndItIsCentredOnIt) {
    // An anchor far enough from the screen's edges for the whole dialog.
    EnetrTextDlg anchored(false, settings);
    anchored.m_anchorX = 400;
    anchored.m_anchorY = 300;
    QPoint where;
    RunDialog(anchored, [&] { where = anchored.frameGeometry().topLeft(); });
    // The frame is centred on the anchor's x with its top at the anchor's y. For example, a dialog
    // 300 wide anchored at 400,300 gets its top-left at 250,300.
    EXPECT_EQ(where, QPoint(400 - anchored.width() / 2, 300));

    // These anchors, with x at 0 or below, are not followed, so the dialog's top does not land on
    // the anchor's y.
    for (QPoint anchor : {QPoint(0, 5), QPoint(-1, 300)}) {
        EnetrTextDlg free(false, settings);
        free.m_anchorX = anchor.x();
        free.m_anchorY = anchor.y();
        QPoint placed;
        RunDialog(free, [&] { placed = free.frameGeometry().topLeft(); });
        EXPECT_NE(placed.y(), anchor.y());
    }
}

TEST_F(EnterText, LineBreaksAreLineFeedsInTheBoxAndCarriageReturnLineFeedsOutside) {
    EnetrTextDlg dialog(false, settings);
    dialog.m_text = u"سلام\r\nدنیا";
    QString shown;
    RunDialog(dialog, [&] {
        // Control 1005 is the text box.
        auto* edit = static_cast<QPlainTextEdit*>(dialog.GetDlgItem(1005));
        shown = edit->toPlainText();
        edit->setPlainText(QStringLiteral("a\nb"));
    });
    EXPECT_EQ(shown, QString::fromUtf8("سلام\nدنیا"));
    EXPECT_EQ(dialog.GetEnteredText(), u"a\r\nb");

    // Cancelling leaves the text behind as well.
    EnetrTextDlg cancelled(false, settings);
    RunDialog(cancelled, [&] { static_cast<QPlainTextEdit*>(cancelled.GetDlgItem(1005))->setPlainText("x"); }, false);
    EXPECT_EQ(cancelled.m_text, u"x");
}

// A paste that would leave the box holding more than any text OK can lay
// out is refused: the box keeps its text, a message says why, and the
// dialog goes on.
TEST_F(EnterText, APasteFarPastWhatOkCanTakeIsRefusedWithAMessage) {
    EnetrTextDlg dialog(false, settings);
    dialog.m_text = u"سلام";
    QString told;
    RunDialog(dialog, [&] {
        auto* edit = static_cast<QPlainTextEdit*>(dialog.GetDlgItem(1005));
        edit->setFocus();
        edit->moveCursor(QTextCursor::End);
        // kMostTextCharacters x's after the four letters already there would make 120004, four
        // past the limit of 120000 quoted in the message.
        QGuiApplication::clipboard()->setText(QString(kMostTextCharacters, QLatin1Char('x')));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        // The message box is found as a child of the dialog and must already show when the paste
        // key returns.
        auto* box = dialog.findChild<QMessageBox*>();
        ASSERT_TRUE(box && box->isVisible());
        told = box->text();
        box->accept();
        // A key typed after the message is dismissed still reaches the box, which shows the dialog
        // went on.
        QTest::keyClicks(edit, "x");
    });
    EXPECT_EQ(told, QStringLiteral("The text pasted is too long.\nWith it the text box would hold 120004 characters, "
                                   "and it takes at most 120000: a composition holds at most 15000 letters. Nothing "
                                   "was pasted; copy a shorter part of the text."));
    // Nothing of the paste arrived: only the typed x follows the old text.
    EXPECT_EQ(dialog.GetEnteredText(), u"سلامx");
}

TEST_F(EnterText, EnterInTheTextBoxBreaksTheLineInsteadOfClosing) {
    EnetrTextDlg dialog(false, settings);
    int result = RunDialog(dialog, [&] {
        auto* edit = static_cast<QPlainTextEdit*>(dialog.GetDlgItem(1005));
        edit->setFocus();
        QTest::keyClicks(edit, "a");
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, "b");
        // Checked before RunDialog accepts, so this sees the state right after Return.
        EXPECT_TRUE(dialog.isVisible());
    });
    // IDOK here comes from RunDialog's accept, not from the Return key.
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.GetEnteredText(), u"a\r\nb");
}

TEST_F(EnterText, EnterOnTheOkButtonThatHasTheFocusAcceptsTheDialog) {
    EnetrTextDlg dialog(false, settings);
    QWidget* focused = nullptr;
    // The timer is set by hand so the key itself must close the dialog. Reject runs only if it did
    // not, so IDOK proves Return pressed OK.
    QTimer::singleShot(0, &dialog, [&] {
        focused = dialog.focusWidget();
        QTest::keyClick(focused, Qt::Key_Return);
        if (dialog.isVisible()) dialog.reject();
    });
    int result = dialog.DoModal();
    // The dialog opens with the focus on OK.
    EXPECT_EQ(focused, dialog.GetDlgItem(IDOK));
    EXPECT_EQ(result, IDOK);
}

// The dialog opens on OK; typing there starts a new text in the box instead
// of pressing OK, and the blanks typed after it go into the text.
TEST_F(EnterText, TypingWhileOkHasTheFocusReplacesTheOldText) {
    // The empty case types nothing, so the old text stays; any typed key, a blank included,
    // replaces it.
    const struct {
        const char* keys;
        std::u16string text;
    } cases[] = {{"a b", u"a b"}, {"xy", u"xy"}, {"", u"old"}};
    for (const auto& c : cases) {
        EnetrTextDlg dialog(false, settings);
        dialog.m_text = u"old";
        bool open = false;
        QTimer::singleShot(0, &dialog, [&] {
            // The focus is looked up again for each key, because after the first key the text goes
            // on in the box; otherwise the space in "a b" would press OK.
            for (const char* key = c.keys; *key; ++key) QTest::keyClick(dialog.focusWidget(), *key);
            open = dialog.isVisible();
            // Clicking OK ends every case with IDOK, and `open` shows that no typed key closed the
            // dialog first.
            static_cast<QPushButton*>(dialog.GetDlgItem(IDOK))->click();
        });
        EXPECT_EQ(dialog.DoModal(), IDOK) << c.keys;
        EXPECT_TRUE(open) << c.keys;
        EXPECT_EQ(dialog.GetEnteredText(), c.text) << c.keys;
    }
}

// Space is the key of the button that has the focus, also when Tab has
// brought the focus back to OK (text box, pen list, OK).
TEST_F(EnterText, SpaceOnTheFocusedOkPressesIt) {
    for (int tabs : {0, 3}) {
        EnetrTextDlg dialog(false, settings);
        dialog.m_text = u"old";
        QWidget* focused = nullptr;
        QTimer::singleShot(0, &dialog, [&] {
            for (int i = 0; i < tabs; ++i) QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            focused = dialog.focusWidget();
            QTest::keyClick(focused, Qt::Key_Space);
            // This runs only if Space failed to close the dialog; DoModal then returns a rejection
            // and the test fails.
            if (dialog.isVisible()) dialog.reject();
        });
        EXPECT_EQ(dialog.DoModal(), IDOK) << tabs << " tabs";
        EXPECT_EQ(focused, dialog.GetDlgItem(IDOK)) << tabs << " tabs";
        // The text stays "old", so Space pressed OK and typed nothing.
        EXPECT_EQ(dialog.GetEnteredText(), u"old") << tabs << " tabs";
    }
}

// While OK has the focus its focus frame shows, and the text that a typed
// key would replace shows selected.
TEST_F(EnterText, WhileOkHasTheFocusItShowsSoAndTheTextShowsSelected) {
    EnetrTextDlg dialog(false, settings);
    dialog.m_text = u"old";
    RunDialog(dialog, [&] {
        auto* ok = dialog.GetDlgItem(IDOK);
        auto* edit = static_cast<QPlainTextEdit*>(dialog.GetDlgItem(1005));
        // Only the active window draws the focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        ASSERT_EQ(dialog.focusWidget(), ok);
        // The box is read from its viewport: the old text counts as selected if any pixel shows
        // the inactive highlight colour, since the box lacks the focus.
        const QImage box = edit->viewport()->grab().toImage();
        const QColor selected = edit->palette().color(QPalette::Inactive, QPalette::Highlight);
        int selectedPixels = 0;
        for (int y = 0; y < box.height(); ++y)
            for (int x = 0; x < box.width(); ++x) selectedPixels += box.pixelColor(x, y) == selected;
        EXPECT_GT(selectedPixels, 0) << "the old text is not shown selected";

        // OK's look while it has the focus, compared after Tab has moved the focus to the box.
        const QImage focusedOk = ok->grab().toImage();
        QTest::keyClick(ok, Qt::Key_Tab);
        ASSERT_EQ(dialog.focusWidget(), edit);
        EXPECT_NE(ok->grab().toImage(), focusedOk) << "OK looks the same with and without the focus";

        // A new text typed in the box shows selected once the focus is back on OK.
        edit->setPlainText("new");
        QTest::keyClick(edit, Qt::Key_Tab);
        // Two tabs go from the box through the pen list and back to OK.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(dialog.focusWidget(), ok);
        EXPECT_EQ(edit->textCursor().selectedText(), "new");
    });
}

TEST_F(EnterText, ThePenListReadsRightToLeftInItsFieldAsInItsList) {
    // Checked without showing the dialog, so the direction is already set once it is built.
    EnetrTextDlg dialog(true, settings);
    EXPECT_EQ(dialog.m_penCombo->lineEdit()->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(dialog.m_penCombo->view()->layoutDirection(), Qt::RightToLeft);
}

TEST_F(EnterText, TheTextBoxKeepsItsScrollBarAtTheRight) {
    EnetrTextDlg dialog(false, settings);
    int barLeft = 0;
    int boxWidth = 0;
    RunDialog(dialog, [&] {
        auto* edit = static_cast<QPlainTextEdit*>(dialog.GetDlgItem(1005));
        barLeft = edit->verticalScrollBar()->mapTo(edit, QPoint(0, 0)).x();
        boxWidth = edit->width();
    });
    // A left edge past the middle of the box can only put the bar on the right-hand side.
    EXPECT_GT(barLeft, boxWidth / 2);
}

TEST_F(EnterText, NearAScreenEdgeItStaysWhollyOnTheScreen) {
    // The anchors are a corner, a point far out at 5000,5000, and one 10000 down near the left
    // edge. Each must end with the frame inside the available area.
    for (QPoint anchor : {QPoint(1, 1), QPoint(5000, 5000), QPoint(3, 10000)}) {
        EnetrTextDlg dialog(false, settings);
        dialog.m_anchorX = anchor.x();
        dialog.m_anchorY = anchor.y();
        QRect placed;
        QRect screen;
        RunDialog(dialog, [&] {
            placed = dialog.frameGeometry();
            screen = dialog.screen()->availableGeometry();
        });
        // availableGeometry leaves out task bars and docks, so the frame must fit the usable area.
        EXPECT_TRUE(screen.contains(placed)) << anchor.x() << "," << anchor.y();
    }
}

using ExportQuality = DialogTest;

TEST_F(ExportQuality, ShowsTheStoredQualityOrFourHundred) {
    // Nothing stored gives 400. A stored 1500 puts the thumb at its top of 1000 but keeps the
    // quality at 1500, and -20 puts the thumb at 0 but keeps -20: the slider clamps, the quality
    // does not.
    const struct {
        int stored;  // 0: nothing stored
        int thumb;
        int quality;
    } cases[] = {{0, 400, 400}, {1500, 1000, 1500}, {-20, 0, -20}};
    for (const auto& c : cases) {
        // Each case writes over the previous one's value; the first case relies on nothing being
        // stored yet.
        if (c.stored) settings.WriteProfileInt("kvl", "exprt_q", c.stored);
        Eprt_Qualty_Dlg dialog(settings);
        QString label;
        // Control 1010 is the label that shows the quality as a number.
        RunDialog(dialog, [&] { label = static_cast<QLabel*>(dialog.GetDlgItem(1010))->text(); });
        EXPECT_EQ(dialog.m_slider->value(), c.thumb);
        EXPECT_EQ(dialog.m_quality, c.quality);
        EXPECT_EQ(label, QString::number(c.quality));
    }
}

TEST_F(ExportQuality, MovingTheThumbSetsTheQualityAndHomeAndEndReachTheEnds) {
    settings.WriteProfileInt("kvl", "exprt_q", 1500);
    Eprt_Qualty_Dlg dialog(settings);
    std::vector<int> seen;
    RunDialog(dialog, [&] {
        QTest::keyClick(dialog.m_slider, Qt::Key_End);
        seen.push_back(dialog.m_quality);
        QTest::keyClick(dialog.m_slider, Qt::Key_Home);
        seen.push_back(dialog.m_quality);
        // Setting the value from code also updates the quality and the label, just as a key move
        // does.
        dialog.m_slider->setValue(250);
        seen.push_back(dialog.m_quality);
        seen.push_back(static_cast<QLabel*>(dialog.GetDlgItem(1010))->text().toInt());
    });
    EXPECT_EQ(seen, (std::vector<int>{1000, 0, 250, 250}));
    EXPECT_EQ(settings.GetProfileInt("kvl", "exprt_q", 0), 1500) << "the dialog itself stores nothing";
}

// Reported to until it shows, once the export has taken a moment, it blocks
// the other windows and shows the glyphs done of all; its Cancel makes the
// next report say so.
TEST(ExportProgress, ShowsModalOnceTheExportTakesAMomentAndItsCancelStopsIt) {
    // The owner is the progress dialog's parent, which is why the dialog is found below as its
    // child.
    QWidget owner;
    ExportProgressDlg progress(&owner, "Exporting the image…");
    auto* dialog = owner.findChild<QProgressDialog*>();
    ASSERT_NE(dialog, nullptr);
    QElapsedTimer waited;
    waited.start();
    while (!dialog->isVisible() && waited.elapsed() < 10'000) EXPECT_TRUE(progress.Report(3, 10));
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(dialog->labelText(), "Exporting the image…");
    EXPECT_EQ(std::make_pair(dialog->value(), dialog->maximum()), std::make_pair(3, 10));
    auto* cancel = dialog->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_FALSE(progress.Report(4, 10));
}
