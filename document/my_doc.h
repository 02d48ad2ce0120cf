#pragma once
// The document of one open composition. It reads a .kelv file into pieces of
// its own, which its view copies when it starts; it writes the file from its
// view's working pieces; and it handles Save and Save As with its own dialog
// and its own file path beside the framework's.

#include <cstdint>
#include <filesystem>
#include <string>

#include "document/document_view.h"
#include "document/word.h"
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
    void ResetOpenedFlag() { m_justOpened = false; }

    void OnFileSave();
    void OnFileSaveAs();
    void OnUpdateFileSaveAs(platform::CmdUI& cmdUI) const;

    // The framework joins the document to its one view.
    void SetView(DocumentView* view) { m_view = view; }
    DocumentView* GetView() const { return m_view; }

    WordList m_loadedWords;
    int32_t m_wordCount = 0;
    bool m_justOpened = false;
    std::string m_documentPath;

private:
    // Dialog, extension and write of Save As; false when nothing was saved.
    bool SaveThroughDialog();

    DocumentView* m_view = nullptr;
};

// The path Save As writes for a chosen path: ".kelv" appended unless the
// path already contains it anywhere (case-sensitive, folders included).
std::string WithKelvExtension(const std::string& chosenPath);
