#include "document/my_doc.h"

#include <system_error>

#include "document/composition_limit.h"
#include "document/droppable_letters.h"
#include "document/kelv_file.h"
#include "platform/base/archive.h"
#include "platform/base/ui_services.h"

namespace {

// A known document path has at least this many characters.
constexpr size_t kMinimumKnownPathLength = 3;

size_t CharacterCount(const std::string& utf8) {
    size_t count = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

std::string ReplacePrompt(const std::string& path) {
    return std::filesystem::path(path).filename().string() + " already exists.\nDo you want to replace it?";
}

}  // namespace

CMyDoc::CMyDoc() {
    OnCommand(ID_FILE_SAVE, [this] { OnFileSave(); });
    OnCommand(ID_FILE_SAVE_AS, [this] { OnFileSaveAs(); });
    OnUpdate(ID_FILE_SAVE_AS, [this](platform::CmdUI& cmdUI) { OnUpdateFileSaveAs(cmdUI); });
}

std::string WithKelvExtension(const std::string& chosenPath) {
    if (chosenPath.find(kKelvExtension) != std::string::npos) return chosenPath;
    return chosenPath + kKelvExtension;
}

void CMyDoc::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) {
        StoreWordList(ar, m_composition.m_words);
        return;
    }
    // A damaged stream replaces nothing; the archive keeps its error.
    auto loaded = ReadWordList(ar);
    if (!loaded.ok()) return;
    m_composition.Load(std::move(loaded->words));
}

void CMyDoc::SetModifiedFlag(bool modified) {
    if (modified)
        m_composition.MarkChanged();
    else
        m_composition.MarkWritten();
}

bool CMyDoc::OnNewDocument() {
    if (!Document::OnNewDocument()) return false;
    DeleteContents();
    return true;
}

// A file that an earlier version saved past the composition's limit opens
// as it is, with a word of what can be done with it.
bool CMyDoc::OnOpenDocument(const std::filesystem::path& path) {
    if (!Document::OnOpenDocument(path)) return false;
    m_documentPath = path.string();
    platform::UiServices* ui = GetUiServices();
    if (const std::optional<std::string> notice = NoticeOnOpening(KeptSize(m_composition.m_words)); notice && ui)
        ui->ShowNotice(*notice);
    return true;
}

size_t CMyDoc::MaxFileBytes() const { return kMaxKelvFileBytes; }

bool CMyDoc::DoFileSave() {
    if (CharacterCount(m_documentPath) < kMinimumKnownPathLength) return SaveThroughDialog();
    if (!WriteDocumentFile(m_documentPath)) return false;
    m_composition.MarkSaved();
    return true;
}

void CMyDoc::OnFileSaveAs() { SaveThroughDialog(); }

// A copy under another name can be saved whenever a document is open.
void CMyDoc::OnUpdateFileSaveAs(platform::CmdUI& cmdUI) const {
    cmdUI.SetCheck(false);
    cmdUI.Enable(true);
}

bool CMyDoc::SaveThroughDialog() {
    platform::UiServices* ui = GetUiServices();
    if (!ui) return false;
    auto chosen = ui->AskSavePath({kSaveDialogTitle, kSaveDialogFilter, kSaveDialogPattern});
    if (!chosen) return false;

    std::string path = WithKelvExtension(*chosen);
    std::error_code ec;
    // The dialog asked about the chosen name only; ask again for the longer one.
    if (path != *chosen && std::filesystem::exists(path, ec) &&
        ui->AskYesNo(ReplacePrompt(path)) != platform::Answer::Yes)
        return false;

    if (!WriteDocumentFile(path)) return false;
    m_documentPath = path;
    SetPathName(path);
    SetModifiedFlag(false);
    return true;
}
