#pragma once
// The framework's application object: the settings store, the recent-file
// list, the document template, the main window and the framework's own
// commands (New, Open, the recent files, Exit). The program's application
// class derives from it and supplies InitInstance.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/app_base.h"

namespace platform {

class AppUi;
class Document;
class MdiFrameWnd;
class MultiDocTemplate;
class Profile;
class QtAppUi;
class RecentFileList;

// What the command line asks for at start-up.
struct CommandLineInfo {
    enum ShellCommand { FileNew, FileOpen, FileNothing };
    ShellCommand m_nShellCommand = FileNew;
    std::string m_strFileName;
};

// One positional argument names a document to open; options are ignored.
// The arguments are the bytes the program was given, so a file name passes
// through as it is, whatever the locale makes of it.
CommandLineInfo ParseCommandLine(const std::vector<std::string>& arguments);

class WinApp : public AppBase {
public:
    // With no store given, the program's own settings store is used.
    explicit WinApp(std::unique_ptr<Profile> profile = nullptr);
    ~WinApp() override;

    virtual bool InitInstance() = 0;
    virtual int ExitInstance();

    Profile& GetProfile() override { return *profile_; }
    AppUi& GetUi() const { return *ui_; }
    // Puts other dialogs and message boxes in place of Qt's (tests script them).
    void SetUi(AppUi* ui);

    void LoadStdProfileSettings(int recentFiles);
    RecentFileList* GetRecentFileList() const { return recentFiles_.get(); }
    void AddToRecentFileList(const std::filesystem::path& path);

    void AddDocTemplate(std::unique_ptr<MultiDocTemplate> docTemplate);

    void SetMainWnd(std::unique_ptr<MdiFrameWnd> frame);
    MdiFrameWnd* GetMainWnd() const { return mainWnd_.get(); }

    // The framework's commands.
    void OnFileNew();
    void OnFileOpen();
    Document* OpenDocumentFile(const std::filesystem::path& path);
    void OnOpenRecentFile(int id);
    bool ProcessShellCommand(const CommandLineInfo& info);
    // Asks about every modified document; false when the user cancels.
    bool SaveAllModified();

private:
    void OnUpdateRecentFile(CmdUI& cmdUI, int id);

    std::unique_ptr<Profile> profile_;
    std::unique_ptr<QtAppUi> qtUi_;
    AppUi* ui_ = nullptr;
    std::unique_ptr<RecentFileList> recentFiles_;
    std::unique_ptr<MultiDocTemplate> template_;
    std::unique_ptr<MdiFrameWnd> mainWnd_;
};

// The running application as the framework's application object.
WinApp* AfxGetWinApp();

}  // namespace platform
