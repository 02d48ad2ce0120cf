#include "app/my_app.h"

#include <QFontDatabase>
#include <QThreadPool>
#include <climits>

#include "app/about_dlg.h"
#include "app/child_frame.h"
#include "app/main_frame.h"
#include "document/my_doc.h"
#include "glyphs/glyph_catalogue.h"
#include "platform/base/profile.h"
#include "platform/ui/doc_template.h"
#include "resources/command_ids.h"
#include "resources/settings_names.h"
#include "view/my_view.h"

namespace {

// Fills Qt's font database on another thread while the window is built, so
// that the window's first text finds it filled instead of reading every
// installed font's description first. QFontDatabase is thread-safe, and the
// application waits for the global thread pool when it ends.
void FillFontDatabaseAside() {
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
}

}  // namespace

CMyApp::CMyApp(std::vector<std::string> arguments, std::unique_ptr<platform::Profile> profile)
    : WinApp(std::move(profile)), arguments_(std::move(arguments)) {
    OnCommand(ID_APP_ABOUT, [this] { OnShowAbout(); });
}

CMainFrame* CMyApp::MainFrame() const { return static_cast<CMainFrame*>(GetMainWnd()); }

bool CMyApp::InitInstance() {
    FillFontDatabaseAside();
    LoadStdProfileSettings(kRecentFileCount);
    AddDocumentTemplate();

    SetMainWnd(std::make_unique<CMainFrame>(*this));
    if (!MainFrame()->LoadFrame(IDR_MAINFRAME)) {
        SetMainWnd(nullptr);
        return false;
    }

    platform::CommandLineInfo info = platform::ParseCommandLine(arguments_);
    ApplyLaunchCount(info);
    // A document that does not open has been reported; the program runs on without it.
    ProcessShellCommand(info);

    MainFrame()->showMaximized();
    MainFrame()->Catalogue().m_bPen10Available = GlyphCatalogue::IsPen10Installed();
    MainFrame()->LoadPen10Glyphs();
    return true;
}

void CMyApp::AddDocumentTemplate() {
    platform::MultiDocTemplate::Factories factories;
    factories.document = [] { return std::make_unique<CMyDoc>(); };
    factories.view = [this](platform::Document& document) {
        return std::make_unique<CMyView>(static_cast<CMyDoc&>(document), viewServices_);
    };
    factories.frame = [] { return new CChildFrame; };
    AddDocTemplate(std::make_unique<platform::MultiDocTemplate>(IDR_MYKELV_TYPE, std::move(factories)));
}

void CMyApp::ApplyLaunchCount(platform::CommandLineInfo& info) {
    int count = GetProfile().GetProfileInt(res::kProgramSection, res::kLaunchCountEntry, 1);
    if (count < kFirstStartWithDocument && info.m_nShellCommand == platform::CommandLineInfo::FileNew)
        info.m_nShellCommand = platform::CommandLineInfo::FileNothing;
    // The count stops at its largest value.
    GetProfile().WriteProfileInt(res::kProgramSection, res::kLaunchCountEntry, count == INT_MAX ? count : count + 1);
}

void CMyApp::OnShowAbout() {
    CAboutDlg dialog;
    dialog.DoModal();
}
