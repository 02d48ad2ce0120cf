// Runs on a fresh X server (tests/app/CMakeLists.txt starts one), whose
// clipboard and selection hold nothing, as a desktop's do after login.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "app/enter_text_dlg.h"
#include "platform/base/profile.h"
#include "resources/command_ids.h"
#include "tests/support/temp_dir.h"

namespace {

using PasteAction = std::function<void(QPlainTextEdit&)>;

void PasteFromContextMenu(QPlainTextEdit& edit) {
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    for (QAction* action : menu->actions())
        if (action->objectName() == QStringLiteral("edit-paste")) action->trigger();
}

// Each way of pasting, and where it takes its data from.
const struct PasteRoute {
    const char* what;
    QClipboard::Mode source;
    PasteAction paste;
} kPasteRoutes[] = {
    {"Ctrl+V", QClipboard::Clipboard,
     [](QPlainTextEdit& edit) { QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier); }},
    {"Shift+Insert", QClipboard::Clipboard,
     [](QPlainTextEdit& edit) { QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier); }},
    {"the middle button", QClipboard::Selection,
     [](QPlainTextEdit& edit) { QTest::mouseClick(edit.viewport(), Qt::MiddleButton); }},
    {"the context menu", QClipboard::Clipboard, PasteFromContextMenu},
};

void CopyEverywhere(const QString& text) {
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
}

bool NothingOffered(QClipboard::Mode mode) {
    return QGuiApplication::clipboard()->mimeData(mode)->formats().isEmpty();
}

bool OwnedHere(QClipboard::Mode mode) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    return mode == QClipboard::Clipboard ? clipboard->ownsClipboard() : clipboard->ownsSelection();
}

// Another program takes the clipboard or the X selection, offers its text as
// the X target named, hands it out for one paste and quits, as a program
// closed during a paste does.
void OfferForOnePasteAndQuit(QClipboard::Mode mode, const char* target, const QString& text) {
    const QString selection = mode == QClipboard::Clipboard ? QStringLiteral("clipboard") : QStringLiteral("primary");
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-loops"), QStringLiteral("1"), QStringLiteral("-selection"),
                                          selection, QStringLiteral("-target"), QString::fromLatin1(target)});
    ASSERT_TRUE(xclip.waitForStarted()) << "xclip is missing: scripts/install-deps.sh installs it";
    xclip.write(text.toUtf8());
    xclip.closeWriteChannel();
    // xclip takes the selection and leaves a process of its own to answer;
    // this program holds it until it hears so, which a loaded machine delays.
    ASSERT_TRUE(xclip.waitForFinished());
    ASSERT_TRUE(QTest::qWaitFor([mode] { return !OwnedHere(mode) && !NothingOffered(mode); }))
        << "xclip took no selection";
}

// Runs the text dialog with `inTextBox` done on its text box; returns the
// text the box held when the dialog closed.
std::u16string EnterText(platform::Profile& settings, const PasteAction& inTextBox) {
    EnetrTextDlg dialog(false, settings);
    QTimer::singleShot(0, &dialog, [&] {
        auto* edit = static_cast<QPlainTextEdit*>(dialog.GetDlgItem(IDC_TEXT_EDIT));
        edit->setFocus();
        inTextBox(*edit);
        dialog.accept();
    });
    dialog.DoModal();
    return dialog.GetEnteredText();
}

// Each way of pasting, with nothing copied, leaves the dialog's text box as
// it was; a text copied then pastes, and typing goes on after it.
TEST(EnterTextUnderX, PastingWhenNothingIsCopiedLeavesTheTextBoxWorking) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    TempDir dir;
    platform::Profile settings((dir / "Kelvasha.conf").string());
    for (const PasteRoute& p : kPasteRoutes) {
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
        ASSERT_TRUE(NothingOffered(QClipboard::Clipboard) && NothingOffered(QClipboard::Selection)) << p.what;
        QString afterEmptyPaste;
        std::u16string entered = EnterText(settings, [&](QPlainTextEdit& edit) {
            p.paste(edit);
            afterEmptyPaste = edit.toPlainText();
            CopyEverywhere(QStringLiteral("cd"));
            p.paste(edit);
            QTest::keyClicks(&edit, "ab");
        });
        EXPECT_EQ(afterEmptyPaste, QString()) << p.what;
        EXPECT_EQ(entered, u"cdab") << p.what;
    }
}

// Each way of pasting takes the text of a program that answers one paste and
// quits, once, in either of the targets that X programs offer UTF-8 text as;
// the program has quit by the time the paste is done.
TEST(EnterTextUnderX, PastingFromAProgramThatQuitsTakesItsTextInOnce) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const QString text = QString::fromUtf8("سلام من");
    TempDir dir;
    platform::Profile settings((dir / "Kelvasha.conf").string());
    for (const char* target : {"UTF8_STRING", "text/plain;charset=utf-8"}) {
        for (const PasteRoute& p : kPasteRoutes) {
            OfferForOnePasteAndQuit(p.source, target, text);
            EXPECT_EQ(EnterText(settings, p.paste), text.toStdU16String()) << p.what << " from " << target;
            EXPECT_TRUE(QTest::qWaitFor([&] { return NothingOffered(p.source); }))
                << p.what << " from " << target << ": the owner is still there";
        }
    }
}

// A paste of megabytes from another program, far past any text OK can lay
// out, is refused: a message says why, the text box keeps what it held, and
// typing goes on.
TEST(EnterTextUnderX, APasteOfMegabytesIsRefusedAndTheTextBoxKeepsItsText) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    TempDir dir;
    platform::Profile settings((dir / "Kelvasha.conf").string());
    const QString megabytes = QString::fromUtf8("سلام من\n").repeated(400000);  // 5.6 MB of UTF-8
    OfferForOnePasteAndQuit(QClipboard::Clipboard, "UTF8_STRING", megabytes);
    QString told;
    const std::u16string entered = EnterText(settings, [&](QPlainTextEdit& edit) {
        QTest::keyClicks(&edit, "ab");
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        if (auto* box = edit.window()->findChild<QMessageBox*>()) told = box->text();
        QTest::keyClicks(&edit, "c");
    });
    EXPECT_EQ(entered, u"abc");
    EXPECT_TRUE(told.startsWith(QStringLiteral("The text pasted is too long."))) << told.toStdString();
}

}  // namespace
