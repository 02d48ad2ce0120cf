/*
 * Answers the canvas views' requests by passing them on to the application, its UI and, where one
 * exists, its main frame. Each frame-bound call first asks the application for the main frame.
 * When there is none yet, it falls back to an empty static catalogue, a default size, a null
 * combo, a word list kept here, or no action at all. Prompts, errors and save paths go straight to
 * the application's UI. The wait cursor is held in a member from SetBusy(true) until
 * SetBusy(false).
 */
#include "app/frame_view_services.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "app/enter_text_dlg.h"
#include "app/export_progress_dlg.h"
#include "app/letter_size_combo.h"
#include "app/main_frame.h"
#include "app/my_app.h"
#include "glyphs/glyph_catalogue.h"
#include "platform/ui/app_ui.h"
#include "resources/command_ids.h"

platform::Profile& FrameViewServices::GetProfile() { return app_.GetProfile(); }

const GlyphSet& FrameViewServices::Glyphs() const {
    // Before the main frame exists there are no glyphs to draw.
    static const GlyphCatalogue kNoGlyphs;
    CMainFrame* frame = app_.MainFrame();
    // Both branches are lvalues, so the caller gets a reference to the frame's catalogue or to the
    // function-local static, which lives until the program exits.
    return frame ? static_cast<const GlyphSet&>(frame->Catalogue()) : kNoGlyphs;
}

platform::Size FrameViewServices::FirstLaunchSize() const {
    CMainFrame* frame = app_.MainFrame();
    // Without a frame the size is a value-initialised platform::Size{}.
    return frame ? frame->CanvasSize().m_firstLaunchSize : platform::Size{};
}

void FrameViewServices::StoreFirstLaunchSize(platform::Size size) {
    // Without a main frame the size is dropped, not kept anywhere else.
    if (CMainFrame* frame = app_.MainFrame()) frame->CanvasSize().Write(app_.GetProfile(), size);
}

const shaper::LetterSizeSelector* FrameViewServices::FindLetterSizeCombo() {
    CMainFrame* frame = app_.MainFrame();
    return frame ? frame->FindLetterSizeCombo() : nullptr;
}

void FrameViewServices::SelectLetterSizeItem(int item) {
    if (CMainFrame* frame = app_.MainFrame()) frame->SelectLetterSizeItem(item);
}

std::optional<EnteredText> FrameViewServices::AskForText(const TextRequest& request) {
    CMainFrame* frame = app_.MainFrame();
    // Pen 10 is offered only when a frame exists and its catalogue flag equals 1; with no frame
    // the dialog opens without it.
    const bool pen10Available = frame && frame->Catalogue().m_bPen10Available == 1;
    EnetrTextDlg dialog(pen10Available, app_.GetProfile());
    dialog.m_anchorX = request.anchor.x;
    dialog.m_anchorY = request.anchor.y;
    dialog.m_text = request.text;
    dialog.m_openOnPen = request.penNumber;
    // Any result other than IDOK gives an empty optional, so nothing the user typed reaches the
    // caller.
    if (dialog.DoModal() != IDOK) return std::nullopt;
    return EnteredText{dialog.GetEnteredText(), dialog.ChosenPenNumber()};
}

void FrameViewServices::ReportUndrawable(int count) {
    if (CMainFrame* frame = app_.MainFrame()) frame->ShowUndrawable(count);
}

WordList& FrameViewServices::WordClipboard() {
    CMainFrame* frame = app_.MainFrame();
    // Without a frame, words go to noFrameClipboard_, a separate list; what is put there is not
    // seen through this method once a frame exists.
    return frame ? frame->m_wordClipboard : noFrameClipboard_;
}

void FrameViewServices::SetBusy(bool busy) {
    // emplace on a held cursor destroys the old one before making the new one, so repeated
    // SetBusy(true) calls are not counted: one SetBusy(false) ends the wait cursor.
    if (busy)
        waitCursor_.emplace();
    else
        waitCursor_.reset();
}

// The desktop's default program for folders, started with the folder as its
// argument: no command line is built, and nothing but a folder is opened.
bool FrameViewServices::OpenFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // The error_code overload does not throw; a missing or unreadable path gives false, as does a
    // path that is not a folder.
    if (!std::filesystem::is_directory(folder, ec)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(folder.string())));
}

void FrameViewServices::ShowStatus(const std::string& text, int timeoutMs) {
    if (CMainFrame* frame = app_.MainFrame()) frame->ShowStatus(QString::fromStdString(text), timeoutMs);
}

void FrameViewServices::ShowStatusAfterPaint(const std::string& text, int timeoutMs) {
    // Unlike ShowStatus, the frame queues the text, so it shows only after the events already
    // pending, such as a paint, are handled.
    if (CMainFrame* frame = app_.MainFrame()) frame->PostStatus(QString::fromStdString(text), timeoutMs);
}

std::unique_ptr<ProgressDialog> FrameViewServices::ShowProgress(const std::string& text) {
    // The dialog's parent is the main frame, which is null before one exists; the caller owns the
    // returned dialog.
    return std::make_unique<ExportProgressDlg>(app_.MainFrame(), QString::fromStdString(text));
}

std::optional<std::string> FrameViewServices::AskSavePath(const platform::SaveDialogRequest& request) {
    return app_.GetUi().AskSavePath(request);
}

void FrameViewServices::ShowError(const std::string& text) { app_.GetUi().ShowError(text); }

void FrameViewServices::ShowNotice(const std::string& text) { app_.GetUi().ShowNotice(text); }

platform::Answer FrameViewServices::AskYesNo(const std::string& text) { return app_.GetUi().AskYesNo(text); }
