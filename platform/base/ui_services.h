#pragma once
// What model code asks of the user interface: a save dialog, message boxes,
// and the state of a menu item or toolbar button during an update. The
// application implements these with real widgets; tests script them.

#include <optional>
#include <string>

namespace platform {

struct SaveDialogRequest {
    std::string title;
    std::string filterText;  // shown to the user, e.g. "KelvFile(*.kelv)"
    std::string pattern;     // e.g. "*.kelv"
    std::string initialName = {};    // the name the dialog starts with; empty for none
    std::string defaultSuffix = {};  // added to a name typed without one, e.g. "png"
};

enum class Answer { Yes, No, Cancel };

class UiServices {
public:
    virtual ~UiServices() = default;
    // The chosen path, or nothing when the user cancels. The dialog itself
    // asks before an existing file of the chosen name is replaced.
    virtual std::optional<std::string> AskSavePath(const SaveDialogRequest& request) = 0;
    virtual void ShowError(const std::string& text) = 0;
    // Tells the user something worth knowing that is no failure.
    virtual void ShowNotice(const std::string& text) = 0;
    virtual Answer AskYesNo(const std::string& text) = 0;
};

// The command-update object handed to update handlers.
class CmdUI {
public:
    virtual ~CmdUI() = default;
    virtual void Enable(bool on) = 0;
    virtual void SetCheck(bool on) = 0;
    // A radio mark; shown as a check mark where the item has no radio look.
    virtual void SetRadio(bool on) { SetCheck(on); }
};

}  // namespace platform
