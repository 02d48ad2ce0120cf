#pragma once
// A canvas view on a fake window and scripted services: the window records
// repaints, capture and cursors, emulates scroll bars, and hands out
// recording surfaces whose calls land in one log; the services hold the
// settings in a temporary file and answer the text dialog from a queue.

#include <gtest/gtest.h>
#include <algorithm>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/my_doc.h"
#include "glyphs/glyph_set.h"
#include "platform/base/profile.h"
#include "platform/gfx/image.h"
#include "platform/gfx/recording_surface.h"
#include "platform/view/virtual_keys.h"
#include "resources/cursor_ids.h"
#include "shaper/letter_size.h"
#include "tests/support/temp_dir.h"
#include "view/my_view.h"
#include "view/symbol_tools.h"

class FakeWindow : public platform::ViewWindow {
public:
    platform::Rect GetClientRect() const override { return {0, 0, client.cx, client.cy}; }
    platform::Size GetTrueClientSize() const override { return client; }
    platform::Point GetScrollBarPosition() const override { return scroll; }
    void ScrollToPosition(platform::Point position) override {
        scroll = {std::clamp(position.x, 0, std::max(0, total.cx - client.cx)),
                  std::clamp(position.y, 0, std::max(0, total.cy - client.cy))};
    }
    void SetScrollSizes(platform::Size totalSize, platform::Size page, platform::Size line) override {
        total = totalSize;
        pageStep = page;
        lineStep = line;
        ScrollToPosition(scroll);
    }
    void Invalidate(bool) override {
        ++invalidations;
        if (onInvalidate) onInvalidate();
    }
    void InvalidateRect(const platform::Rect& rect, bool) override { invalidatedRects.push_back(rect); }
    std::unique_ptr<platform::gfx::Surface> GetClientDC() override {
        return std::make_unique<ClientRecording>(clientCalls);
    }
    void SetCapture() override { captured = true; }
    // As the platform's window, tells the view that the capture ended.
    void ReleaseCapture() override {
        captured = false;
        if (view) view->OnCaptureChanged();
    }
    bool HasCapture() const override { return captured; }
    bool IsKeyDown(int key) const override { return key == platform::VK_CONTROL && ctrlHeld; }
    void SetCursor(int id) override { cursor = id; }
    platform::Point ClientToScreen(platform::Point p) const override { return {p.x + screenOrigin.x, p.y + screenOrigin.y}; }
    void ShowContextMenu(int, platform::Point) override {}

    platform::Size client{1000, 700};
    platform::Size total;
    platform::Size pageStep;
    platform::Size lineStep;
    platform::Point scroll;
    platform::Point screenOrigin{300, 200};
    int invalidations = 0;
    std::function<void()> onInvalidate;
    std::vector<platform::Rect> invalidatedRects;
    std::vector<std::string> clientCalls;  // every client surface's calls, in order
    bool captured = false;
    bool ctrlHeld = false;
    int cursor = -1;
    platform::View* view = nullptr;

private:
    // A client surface whose calls go to the window's log when released.
    class ClientRecording : public platform::gfx::RecordingSurface {
    public:
        explicit ClientRecording(std::vector<std::string>& log) : log_(log) {}
        ~ClientRecording() override { log_.insert(log_.end(), Calls().begin(), Calls().end()); }

    private:
        std::vector<std::string>& log_;
    };
};

class FixedLetterSize : public shaper::LetterSizeSelector {
public:
    int SelectedIndex() const override { return index; }
    int index = 3;  // "30": the scale a new view starts with
};

// The save dialog and the message boxes, answered from a script.
class ScriptedDialogs : public platform::UiServices {
public:
    std::optional<std::string> AskSavePath(const platform::SaveDialogRequest& request) override {
        requests.push_back(request);
        if (paths.empty()) return std::nullopt;
        auto path = paths.front();
        paths.pop_front();
        return path;
    }
    void ShowError(const std::string& text) override { errors.push_back(text); }
    void ShowNotice(const std::string& text) override { notices.push_back(text); }
    platform::Answer AskYesNo(const std::string& text) override {
        questions.push_back(text);
        return answer;
    }

    std::deque<std::optional<std::string>> paths;
    std::vector<platform::SaveDialogRequest> requests;
    std::vector<std::string> errors;
    std::vector<std::string> notices;
    std::vector<std::string> questions;
    platform::Answer answer = platform::Answer::No;
};

class ScriptedServices : public ViewServices, public GlyphSet {
public:
    explicit ScriptedServices(const std::string& iniPath) : profile(iniPath) {}

    platform::Profile& GetProfile() override { return profile; }
    const GlyphSet& Glyphs() const override { return glyphSet ? *glyphSet : *this; }
    const std::string* GetGlyphName(int) const override { return nullptr; }
    platform::Result<std::string_view> PathText() const override { return std::string_view(pathText); }
    const platform::gfx::Image* GetGlyphImage(int key) const override {
        auto found = std::find_if(images.begin(), images.end(), [key](const auto& entry) { return entry.first == key; });
        return found == images.end() ? nullptr : &found->second;
    }
    platform::Size FirstLaunchSize() const override { return firstLaunchSize; }
    void StoreFirstLaunchSize(platform::Size size) override {
        firstLaunchSize = size;
        storedSizes.push_back(size);
    }
    const shaper::LetterSizeSelector* FindLetterSizeCombo() override { return &letterSize; }
    void SelectLetterSizeItem(int item) override { letterSizeItems.push_back(item); }
    std::optional<EnteredText> AskForText(const TextRequest& request) override {
        requests.push_back(request);
        if (whileAsking) whileAsking();
        if (answers.empty()) return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void ReportUndrawable(int count) override { undrawableReports.push_back(count); }
    WordList& WordClipboard() override { return clipboard; }
    void SetBusy(bool on) override { busyChanges.push_back(on); }
    bool OpenFolder(const std::filesystem::path& folder) override {
        openedFolders.push_back(folder);
        return folderOpens;
    }
    void ShowStatus(const std::string& text, int timeoutMs) override { statuses.push_back({text, timeoutMs}); }
    void ShowStatusAfterPaint(const std::string& text, int timeoutMs) override {
        statusesAfterPaint.push_back({text, timeoutMs});
    }
    // Each report lands in `progressReports`, then goes to `onProgress`,
    // whose answer the dialog gives (true: go on).
    std::unique_ptr<ProgressDialog> ShowProgress(const std::string& text) override {
        progressTexts.push_back(text);
        return std::make_unique<ScriptedProgress>(*this);
    }
    std::optional<std::string> AskSavePath(const platform::SaveDialogRequest& request) override {
        return dialogs.AskSavePath(request);
    }
    void ShowError(const std::string& text) override { dialogs.ShowError(text); }
    void ShowNotice(const std::string& text) override { dialogs.ShowNotice(text); }
    platform::Answer AskYesNo(const std::string& text) override { return dialogs.AskYesNo(text); }

    platform::Profile profile;
    const GlyphSet* glyphSet = nullptr;  // the glyphs drawn and exported, when not those below
    std::vector<std::pair<int, platform::gfx::Image>> images;
    std::string pathText;
    platform::Size firstLaunchSize{1, 1};
    std::vector<platform::Size> storedSizes;
    FixedLetterSize letterSize;
    std::vector<int> letterSizeItems;  // the entries the view selected, in order
    std::deque<std::optional<EnteredText>> answers;
    std::vector<TextRequest> requests;
    std::function<void()> whileAsking;  // runs while the text dialog is open
    std::vector<int> undrawableReports;
    WordList clipboard;
    std::vector<bool> busyChanges;
    std::vector<std::filesystem::path> openedFolders;
    bool folderOpens = true;
    std::vector<std::pair<std::string, int>> statuses;  // each note shown, with its timeout
    std::vector<std::pair<std::string, int>> statusesAfterPaint;
    std::vector<std::string> progressTexts;                  // of each progress dialog shown
    std::vector<std::pair<size_t, size_t>> progressReports;  // done and all, of every dialog
    std::function<bool(size_t done, size_t all)> onProgress = [](size_t, size_t) { return true; };
    ScriptedDialogs dialogs;

private:
    class ScriptedProgress : public ProgressDialog {
    public:
        explicit ScriptedProgress(ScriptedServices& services) : services_(services) {}
        bool Report(size_t done, size_t all) override {
            services_.progressReports.push_back({done, all});
            return services_.onProgress(done, all);
        }

    private:
        ScriptedServices& services_;
    };
};

class ViewTest : public ::testing::Test {
protected:
    ViewTest() { window.client = {1000, 700}; }

    // Makes the view of `document` on the fake window and starts it.
    void Start() {
        view = std::make_unique<CMyView>(document, services);
        view->AttachWindow(&window);
        window.view = view.get();
        view->OnInitialUpdate();
    }

    // A piece of `count` letters, each 100 by 50 at (10 + 100 i, 20).
    static std::unique_ptr<Word> Piece(int count, int key = 7) {
        auto word = std::make_unique<Word>();
        for (int i = 0; i < count; ++i) {
            auto letter = std::make_unique<Letters>();
            letter->m_glyphKey = key;
            letter->m_x = 10.0f + 100.0f * float(i);
            letter->m_y = 20.0f;
            letter->m_metrics.boxWidth = 100.0f;
            letter->m_metrics.boxHeight = 50.0f;
            letter->m_scale = 0.04f;
            word->m_letters.push_back(std::move(letter));
        }
        return word;
    }

    // The document's pieces, which the view shows and edits.
    WordList& Words() { return view->GetComposition().m_words; }
    const WordList& Words() const { return view->GetComposition().m_words; }
    Letters& LetterAt(size_t word, size_t index) { return *Words().at(word)->m_letters.at(index); }

    // Records the pieces as the test set them as one undo step, as an edit
    // leaves them.
    void Record() { Record(*view); }
    static void Record(CMyView& v) {
        v.GetComposition().Apply([](WordList&) { return true; });
    }

    // The view's modes and tools, set through their commands.
    void SetZoomTool(int32_t tool) {
        if (view->ZoomMode() != tool) view->ToggleZoomTool(tool == kNoZoomTool ? view->ZoomMode() : tool);
    }
    void SetTypeMode(bool on) {
        if (view->IsTypeMode() != on) view->ToggleTypeMode();
    }
    void SetChangeLetters(bool on) {
        if (view->IsChangeLettersOn() != on) view->OnChangeLetters();
    }
    // Arms symbol tool `index`, or disarms them all for -1.
    void SetSymbolTool(int index) {
        const int armed = view->ArmedSymbolTool();
        if (armed != index) view->OnSymbolTool(SymbolTools()[size_t(index >= 0 ? index : armed)].command);
    }
    // Adds guide lines at the logical heights `ys` as Alt and a press do, the
    // view unzoomed and unscrolled.
    void AddGuides(std::initializer_list<int32_t> ys) {
        for (int32_t y : ys) {
            view->OnLButtonDown(platform::MK_ALT, {0, y});
            view->OnLButtonUp(platform::MK_ALT, {0, y});
        }
    }

    // Selects piece `word` of `v` as the word list holds a selection (after
    // Undo or Open): its letters' flags, then the view measures it again.
    static void SelectStored(CMyView& v, size_t word) {
        for (const auto& letter : v.GetComposition().m_words.at(word)->m_letters) letter->m_selected = letter->m_markSelected = true;
        v.CalcSelectionBox();
    }

    TempDir dir;
    CMyDoc document;
    ScriptedServices services{(dir / "Kelvasha.conf").string()};
    FakeWindow window;
    std::unique_ptr<CMyView> view;
};
