// Runs on a fresh X server (tests/app/CMakeLists.txt starts one), whose
// clipboard and selection hold nothing, as a desktop's do after login.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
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

// Pastes the way the standard context menu does, by triggering its action named "edit-paste". The
// menu is owned here and deleted on return.
void PasteFromContextMenu(QPlainTextEdit& edit) {
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    for (QAction* action : menu->actions())
        if (action->objectName() == QStringLiteral("edit-paste")) action->trigger();
}

// Fills both the clipboard and the X selection, so every way of pasting below finds the text.
void CopyEverywhere(const QString& text) {
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
}

// True only when neither the clipboard nor the selection offers any format.
bool NothingCopied() {
    const QClipboard& clipboard = *QGuiApplication::clipboard();
    return clipboard.mimeData(QClipboard::Clipboard)->formats().isEmpty() &&
           clipboard.mimeData(QClipboard::Selection)->formats().isEmpty();
}

// Each way of pasting, with nothing copied, leaves the dialog's text box as
// it was; a text copied then pastes, and typing goes on after it.
TEST(EnterTextUnderX, PastingWhenNothingIsCopiedLeavesTheTextBoxWorking) {
    // Middle-button paste from the selection exists under X, so the test requires the xcb
    // platform.
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const struct {
        const char* what;
        std::function<void(QPlainTextEdit&)> paste;
    } pastes[] = {
        {"Ctrl+V", [](QPlainTextEdit& edit) { QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", [](QPlainTextEdit& edit) { QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"the middle button", [](QPlainTextEdit& edit) { QTest::mouseClick(edit.viewport(), Qt::MiddleButton); }},
        {"the context menu", PasteFromContextMenu},
    };
    TempDir dir;
    platform::Profile settings((dir / "Kelvasha.conf").string());
    for (const auto& p : pastes) {
        // Both are cleared before each way of pasting, so each one starts with nothing copied.
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
        ASSERT_TRUE(NothingCopied()) << p.what;
        EnetrTextDlg dialog(false, settings);
        QString afterEmptyPaste;
        // DoModal blocks, so the steps are queued with a zero timer and run once the dialog's
        // event loop is running.
        QTimer::singleShot(0, &dialog, [&] {
            auto* edit = static_cast<QPlainTextEdit*>(dialog.GetDlgItem(IDC_TEXT_EDIT));
            edit->setFocus();
            p.paste(*edit);
            afterEmptyPaste = edit->toPlainText();
            CopyEverywhere(QStringLiteral("cd"));
            p.paste(*edit);
            // Typing comes after the pasted text, which shows the cursor followed the paste.
            QTest::keyClicks(edit, "ab");
            dialog.accept();
        });
        dialog.DoModal();
        EXPECT_EQ(afterEmptyPaste, QString()) << p.what;
        // The expected "cdab" is the empty paste adding nothing, then "cd" pasted, then "ab"
        // typed.
        EXPECT_EQ(dialog.GetEnteredText(), u"cdab") << p.what;
    }
}

}  // namespace
