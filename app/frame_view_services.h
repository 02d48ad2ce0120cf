#pragma once
// What the canvas views get from the application: the main frame's glyph
// catalogue, letter-size combo and word clipboard, the text-entry dialog, the
// settings, the wait cursor, notes in passing, the desktop's file manager and
// the exports' progress dialog.

#include <optional>

#include "platform/ui/wait_cursor.h"
#include "view/view_services.h"

class CMyApp;

class FrameViewServices : public ViewServices {
public:
    explicit FrameViewServices(CMyApp& app) : app_(app) {}

    platform::Profile& GetProfile() override;
    const GlyphSet& Glyphs() const override;
    platform::Size FirstLaunchSize() const override;
    void StoreFirstLaunchSize(platform::Size size) override;
    const shaper::LetterSizeSelector* FindLetterSizeCombo() override;
    void SelectLetterSizeItem(int item) override;
    std::optional<EnteredText> AskForText(const TextRequest& request) override;
    void ReportUndrawable(int count) override;
    WordList& WordClipboard() override;
    void SetBusy(bool busy) override;
    bool OpenFolder(const std::filesystem::path& folder) override;
    void ShowStatus(const std::string& text, int timeoutMs) override;
    void ShowStatusAfterPaint(const std::string& text, int timeoutMs) override;
    std::unique_ptr<ProgressDialog> ShowProgress(const std::string& text) override;
    std::optional<std::string> AskSavePath(const platform::SaveDialogRequest& request) override;
    void ShowError(const std::string& text) override;
    void ShowNotice(const std::string& text) override;
    platform::Answer AskYesNo(const std::string& text) override;

private:
    CMyApp& app_;
    WordList noFrameClipboard_;  // stands in while there is no main frame
    std::optional<platform::WaitCursor> waitCursor_;
};
