#pragma once
// The toolbar customisation dialog: shows or hides toolbars, makes, deletes
// and resets them, and adds commands to them, chosen by menu. It works on the
// main frame's toolbars directly and lives until the user closes it.

#include <QDialog>

class CMainFrame;
class QComboBox;
class QListWidget;

namespace platform {
class ToolBar;
}

class ToolbarCustomizeDlg : public QDialog {
public:
    explicit ToolbarCustomizeDlg(CMainFrame& frame);

private:
    QWidget* MakeToolBarsPage();
    QWidget* MakeCommandsPage();
    void FillToolBars();
    // Ticks a toolbar's entry as shown or not, without showing or hiding it.
    void ShowTick(const platform::ToolBar* toolBar, bool shown);
    void FillCommands(int category);
    void NewToolBar();
    void DeleteToolBar();
    void ResetToolBar();
    void AddCommand();

    CMainFrame& frame_;
    QListWidget* toolBars_ = nullptr;
    QComboBox* categories_ = nullptr;
    QListWidget* commands_ = nullptr;
    QComboBox* target_ = nullptr;
};
