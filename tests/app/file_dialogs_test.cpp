// The file dialogs of the program's own interface: where they open.

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include "platform/ui/app_ui.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace {

// Runs `ask` while the file dialog it opens is answered by `answer`; gives the
// folder the dialog opened in.
QString OpenedIn(const std::function<void()>& ask, const std::function<void(QFileDialog&)>& answer) {
    QString folder;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        folder = dialog->directory().absolutePath();
        answer(*dialog);
    });
    ask();
    return folder;
}

void Cancel(QFileDialog& dialog) { dialog.reject(); }

std::function<void(QFileDialog&)> Choose(const std::filesystem::path& file) {
    return [file](QFileDialog& dialog) {
        dialog.selectFile(QString::fromStdString(file.string()));
        static_cast<QDialog&>(dialog).accept();  // QFileDialog::accept, which checks the choice
    };
}

}  // namespace

// The current folder holds the pens: the dialogs open in the user's home,
// then in the folder of the last file chosen in any of them.
TEST(FileDialogs, OpenInTheHomeFolderThenInTheLastFolderUsed) {
    TempDir dir;
    const auto home = dir / "home", work = dir / "home/work";
    std::filesystem::create_directories(work);
    WriteBytes(work / "piece.kelv", {0, 0, 0, 0});
    ScopedEnv homeVariable("HOME", home.string());
    // Qt's own dialog keeps its state in the configuration folder.
    ScopedEnv config("XDG_CONFIG_HOME", (dir / "config").string());
    const QString homeFolder = QString::fromStdString(home.string());
    const QString workFolder = QString::fromStdString(work.string());

    platform::QtAppUi ui;
    const platform::OpenDialogRequest open{"Open", "KelvFile(*.kelv)", "*.kelv"};
    const platform::SaveDialogRequest save{"Save", "KelvFile(*.kelv)", "*.kelv", "Kelvasha"};
    std::optional<std::string> chosen;

    EXPECT_EQ(OpenedIn([&] { chosen = ui.AskSavePath(save); }, Cancel), homeFolder);
    EXPECT_EQ(OpenedIn([&] { chosen = ui.AskOpenPath(open); }, Cancel), homeFolder);
    EXPECT_EQ(OpenedIn([&] { chosen = ui.AskOpenPath(open); }, Choose(work / "piece.kelv")), homeFolder);
    EXPECT_EQ(chosen, (work / "piece.kelv").string());
    EXPECT_EQ(OpenedIn([&] { chosen = ui.AskSavePath(save); }, Cancel), workFolder);
    EXPECT_EQ(OpenedIn([&] { chosen = ui.AskSavePath(save); }, Choose(home / "copy.kelv")), workFolder);
    EXPECT_EQ(chosen, (home / "copy.kelv").string());
    EXPECT_EQ(OpenedIn([&] { chosen = ui.AskOpenPath(open); }, Cancel), homeFolder);
}
