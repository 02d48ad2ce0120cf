#pragma once
// The document of one open composition. It owns the composition, which its
// view edits: loading a .kelv file fills it, saving writes it. It handles
// Save and Save As with its own dialog and its own file path beside the
// framework's; its modified flag is the composition's saved state.

#include <cstdint>
#include <filesystem>
#include <string>

#include "document/composition.h"
#include "platform/base/document_base.h"
#include "resources/command_ids.h"

namespace platform {
class CmdUI;
}

inline constexpr const char* kSaveDialogTitle = "Save as a didurizez (*.kelv) file";
inline constexpr const char* kSaveDialogFilter = "KelvFile(*.kelv)";
inline constexpr const char* kSaveDialogPattern = "*.kelv";
inline constexpr const char* kKelvExtension = ".kelv";

class CMyDoc : public platform::Document {
public:
    CMyDoc();

    void Serialize(platform::Archive& ar) override;
    bool OnNewDocument() override;
    bool OnOpenDocument(const std::filesystem::path& path) override;
    size_t MaxFileBytes() const override;
    void DeleteContents() override { m_composition.Load({}); }
    bool IsModified() const override { return m_composition.IsModified(); }
    // Clearing the flag is a save that leaves Save offered: only Save to the
    // document's own path marks the composition unchanged.
    void SetModifiedFlag(bool modified = true) override;

    // Save: to the document's own path, or through the Save As dialog when it
    // has none. The close prompt saves the same way.
    bool DoFileSave() override;
    void OnFileSave() { DoFileSave(); }
    void OnFileSaveAs();
    void OnUpdateFileSaveAs(platform::CmdUI& cmdUI) const;

    Composition m_composition;
    std::string m_documentPath;

private:
    // Dialog, extension and write of Save As; false when nothing was saved.
    bool SaveThroughDialog();
};

// The path Save As writes for a chosen path: ".kelv" appended unless the
// path already contains it anywhere (case-sensitive, folders included).
std::string WithKelvExtension(const std::string& chosenPath);
