#include "view/my_view.h"

#include "document/my_doc.h"
#include "platform/base/app_base.h"
#include "platform/base/profile.h"
#include "platform/base/ui_services.h"
#include "resources/command_ids.h"

namespace {

constexpr int kDefaultGrid = 1;

WordList CopyWords(const WordList& source) {
    WordList copy;
    for (const auto& word : source) {
        auto piece = std::make_unique<Word>();
        piece->m_letterCount = word->m_letterCount;
        for (const auto& letter : word->m_letters) piece->m_letters.push_back(std::make_unique<Letters>(*letter));
        copy.push_back(std::move(piece));
    }
    return copy;
}

}  // namespace

CMyView::CMyView(CMyDoc& document) : View(document) {
    document.SetView(this);
    OnUpdate(ID_FILE_SAVE, [this](platform::CmdUI& cmdUI) { OnUpdateFileSave(cmdUI); });
    OnUpdate(ID_LETTER_SIZE, [](platform::CmdUI& cmdUI) { cmdUI.Enable(true); });
}

CMyView::~CMyView() { GetDocument().SetView(nullptr); }

CMyDoc& CMyView::GetDocument() const { return static_cast<CMyDoc&>(View::GetDocument()); }

void CMyView::OnInitialUpdate() {
    m_typeMode = 1;
    m_unchangedSinceSave = true;
    if (platform::AppBase* app = platform::AfxGetApp())
        m_grid = app->GetProfile().GetProfileInt("vdr", "grid", kDefaultGrid);
    CMyDoc& document = GetDocument();
    if (document.m_justOpened) {
        document.ResetOpenedFlag();
        m_words = CopyWords(document.m_loadedWords);
    }
    if (GetWindow()) GetWindow()->SetFrameTitle(kViewTitle);
}

void CMyView::OnUpdateFileSave(platform::CmdUI& cmdUI) const {
    cmdUI.SetCheck(false);
    cmdUI.Enable(!m_unchangedSinceSave);
}
