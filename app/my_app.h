#pragma once
// The application: start-up (settings, recent files, the document template,
// the main frame, the command line, the launch count, pen "10"), the About
// box and shut-down.

#include <memory>
#include <string>
#include <vector>

#include "app/frame_view_services.h"
#include "platform/base/profile.h"
#include "platform/ui/win_app.h"

class CMainFrame;

inline constexpr int kRecentFileCount = 4;
// Starts before this count open no empty document.
inline constexpr int kFirstStartWithDocument = 3;

class CMyApp : public platform::WinApp {
public:
    // The command line's arguments as their bytes, the program's name first.
    explicit CMyApp(std::vector<std::string> arguments, std::unique_ptr<platform::Profile> profile = nullptr);

    bool InitInstance() override;
    void OnShowAbout();

    CMainFrame* MainFrame() const;

    unsigned m_lookId = 0;  // the look's command id, 205 to 219

private:
    void AddDocumentTemplate();
    // Opens no empty document at the first starts, and counts this start.
    void ApplyLaunchCount(platform::CommandLineInfo& info);

    std::vector<std::string> arguments_;
    FrameViewServices viewServices_{*this};
};
