#pragma once
// What the canvas view needs of the application around it: the glyphs, the
// remembered canvas size, the letter-size selector, the text-entry dialog,
// the settings, the busy cursor, notes in passing, the opening of a folder,
// and the save dialog, progress dialog and message boxes of the exports.
// The application implements it; tests script it.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "document/word.h"
#include "platform/base/geometry.h"
#include "platform/base/ui_services.h"

class GlyphSet;

namespace platform {
class Profile;
}

namespace shaper {
class LetterSizeSelector;
}

// What the text-entry dialog opens with.
struct TextRequest {
    platform::Point anchor;         // screen point the dialog places itself on
    std::u16string text;            // the text shown in its edit box
    std::optional<int> penNumber;   // the pen it opens on; none: the entry last picked
};

// What an accepted text-entry dialog hands back.
struct EnteredText {
    std::u16string text;             // line breaks as CR LF
    std::optional<int> penNumber;    // the chosen entry's pen; none for the entry of a pen not installed
};

// A modal progress dialog with Cancel, shown while long work runs on the
// interface thread and waits on workers.
class ProgressDialog {
public:
    virtual ~ProgressDialog() = default;
    // Shows `done` of `all` and handles the events waiting, so that the
    // window stays live; false once the user has cancelled.
    virtual bool Report(size_t done, size_t all) = 0;
};

class ViewServices : public platform::UiServices {
public:
    virtual ~ViewServices() = default;

    virtual platform::Profile& GetProfile() = 0;
    virtual const GlyphSet& Glyphs() const = 0;
    // The canvas size shared by all views, and its record in the settings.
    virtual platform::Size FirstLaunchSize() const = 0;
    virtual void StoreFirstLaunchSize(platform::Size size) = 0;
    // The letter-size selector, or null when no toolbar holds one.
    virtual const shaper::LetterSizeSelector* FindLetterSizeCombo() = 0;
    // Shows letter-size selector entry `item` as selected.
    virtual void SelectLetterSizeItem(int item) = 0;
    // Runs the text-entry dialog; nothing unless it ends with OK.
    virtual std::optional<EnteredText> AskForText(const TextRequest& request) = 0;
    // Says how many characters of the text just laid out no glyph stands for;
    // 0 takes the word back.
    virtual void ReportUndrawable(int count) = 0;
    // The pieces last cut or copied, shared by all views.
    virtual WordList& WordClipboard() = 0;
    // Shows the busy cursor, or the normal one again.
    virtual void SetBusy(bool busy) = 0;
    // Opens the folder in the desktop's file manager; false when it could not.
    virtual bool OpenFolder(const std::filesystem::path& folder) = 0;
    // Shows a short note in the main window's status bar at once, drawn even
    // when long work follows; it goes after `timeoutMs` (0: when replaced),
    // and an empty text takes it away.
    virtual void ShowStatus(const std::string& text, int timeoutMs) = 0;
    // Shows a note in the status bar once the paint under way is done (a
    // paint draws no other window); it goes after `timeoutMs`.
    virtual void ShowStatusAfterPaint(const std::string& text, int timeoutMs) = 0;
    // A progress dialog saying `text`, shown for as long as it lives once
    // the work has taken a moment.
    virtual std::unique_ptr<ProgressDialog> ShowProgress(const std::string& text) = 0;
};
