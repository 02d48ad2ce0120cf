/*
 * Implements the application object. The constructor routes the framework's commands to their
 * handlers. SetUi passes the template its host: the current dialog UI, the main window, and a
 * callback that adds opened paths to the recent-file list. AddDocTemplate and SetMainWnd both call
 * SetUi again, so the template and the main window can be set in either order and the host stays
 * current.
 */
#include "platform/ui/win_app.h"

#include "platform/base/profile.h"
#include "platform/ui/app_ui.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/mdi_frame.h"
#include "platform/ui/recent_file_list.h"
#include "resources/command_ids.h"

namespace platform {

namespace {
// The framework's open dialog: the document string names no filter.
const OpenDialogRequest kOpenDialog{"Open", "All Files", "*"};
}  // namespace

// Skips argument 0, every argument starting with '-', and every positional argument after the
// first. For example, {"app", "-x", "a.txt", "b.txt"} gives FileOpen of "a.txt". With no
// positional argument the command stays FileNew.
CommandLineInfo ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLineInfo info;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument.starts_with('-') || !info.m_strFileName.empty()) continue;
        info.m_strFileName = argument;
        info.m_nShellCommand = CommandLineInfo::FileOpen;
    }
    return info;
}

// A null profile is replaced by a default Profile, and the UI starts as the Qt one.
WinApp::WinApp(std::unique_ptr<Profile> profile)
    : profile_(profile ? std::move(profile) : std::make_unique<Profile>()),
      qtUi_(std::make_unique<QtAppUi>()),
      ui_(qtUi_.get()) {
    OnCommand(ID_FILE_NEW, [this] { OnFileNew(); });
    OnCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
    OnCommandRange(ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST, [this](int id) { OnOpenRecentFile(id); });
    OnUpdateRange(ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST, [this](CmdUI& ui, int id) { OnUpdateRecentFile(ui, id); });
    OnCommand(ID_APP_EXIT, [this] {
        if (mainWnd_) mainWnd_->close();
    });
}

WinApp::~WinApp() {
    // The main window is destroyed before the flush, so any settings it writes while going away
    // are flushed too.
    mainWnd_.reset();
    profile_->Flush();
}

int WinApp::ExitInstance() {
    profile_->Flush();
    return 0;
}

void WinApp::SetUi(AppUi* ui) {
    // A null UI puts the Qt UI back.
    ui_ = ui ? ui : qtUi_.get();
    if (template_) template_->SetHost({ui_, mainWnd_.get(), [this](const auto& p) { AddToRecentFileList(p); }});
}

void WinApp::LoadStdProfileSettings(int recentFiles) {
    recentFiles_ = std::make_unique<RecentFileList>(*profile_, recentFiles);
}

void WinApp::AddToRecentFileList(const std::filesystem::path& path) {
    if (recentFiles_) recentFiles_->Add(path.string());
}

void WinApp::AddDocTemplate(std::unique_ptr<MultiDocTemplate> docTemplate) {
    template_ = std::move(docTemplate);
    SetUi(ui_);
}

void WinApp::SetMainWnd(std::unique_ptr<MdiFrameWnd> frame) {
    mainWnd_ = std::move(frame);
    qtUi_->SetOwner(mainWnd_.get());
    SetUi(ui_);
}

void WinApp::OnFileNew() {
    if (template_) template_->OpenDocumentFile(std::nullopt);
}

void WinApp::OnFileOpen() {
    if (auto path = ui_->AskOpenPath(kOpenDialog)) OpenDocumentFile(*path);
}

Document* WinApp::OpenDocumentFile(const std::filesystem::path& path) {
    return template_ ? template_->OpenDocumentFile(path) : nullptr;
}

void WinApp::OnOpenRecentFile(int id) {
    // For example, the third recent-file command gives index 2. An index past the list's end does
    // nothing.
    int index = id - ID_FILE_MRU_FILE1;
    if (!recentFiles_ || index >= recentFiles_->Size()) return;
    // A file that no longer opens leaves the list.
    if (!OpenDocumentFile(recentFiles_->Paths()[index])) recentFiles_->Remove(index);
}

void WinApp::OnUpdateRecentFile(CmdUI& cmdUI, int id) {
    // Enabled only for entries the list holds.
    cmdUI.Enable(recentFiles_ && id - ID_FILE_MRU_FILE1 < recentFiles_->Size());
}

bool WinApp::ProcessShellCommand(const CommandLineInfo& info) {
    switch (info.m_nShellCommand) {
        case CommandLineInfo::FileNew: OnFileNew(); return true;
        // Fails when no template is set or the file did not open.
        case CommandLineInfo::FileOpen: return OpenDocumentFile(info.m_strFileName) != nullptr;
        case CommandLineInfo::FileNothing: return true;
    }
    // Reached only for a value outside the enum.
    return false;
}

bool WinApp::SaveAllModified() {
    if (!template_) return true;
    // Stops at the first cancel, so later documents are not asked about.
    for (Document* document : template_->Documents())
        if (!template_->SaveModified(*document)) return false;
    return true;
}

// Null when the running application is not a WinApp.
WinApp* AfxGetWinApp() { return dynamic_cast<WinApp*>(AfxGetApp()); }

}  // namespace platform
