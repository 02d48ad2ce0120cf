#include "view/my_view.h"

#include "document/my_doc.h"
#include "platform/base/profile.h"
#include "platform/base/ui_services.h"

namespace {

constexpr int32_t kStartPageWidth = 1400;
constexpr int32_t kStartPageHeight = 800;
constexpr int32_t kSizingPaints = 3;
constexpr float kStartGlyphScale = 0.04f;
constexpr float kStartPenX = 500.0f;
constexpr float kStartBaselineY = 200.0f;
constexpr float kStartWordGap = 30.0f;
constexpr int kDefaultGrid = 1;

}  // namespace

CMyView::CMyView(CMyDoc& document, ViewServices& services) : CZoomView(document), services_(services) {
    document.SetView(this);
    ConnectMessageMap();
}

// The words, the snapshots and the cursors go with the members; the
// document's pieces, the clipboard and the glyph images are not the view's.
CMyView::~CMyView() {
    for (auto& snapshot : m_undoStack) snapshot->DestroySnapshot();
    for (auto& snapshot : m_redoStack) snapshot->DestroySnapshot();
    GetDocument().SetView(nullptr);
}

CMyDoc& CMyView::GetDocument() const { return static_cast<CMyDoc&>(View::GetDocument()); }

void CMyView::OnInitialUpdate() {
    SetZoomSizes(kStartPageWidth, kStartPageHeight);
    ResetStateFlags();
    LoadCursors();
    SetStartValues();
    m_grid = services_.GetProfile().GetProfileInt("vdr", "grid", kDefaultGrid);
    if (GetDocument().m_justOpened) CopyLoadedWords();
    if (GetWindow()) GetWindow()->SetFrameTitle(kViewTitle);
    // The starting composition is the bottom snapshot, so undoing the first
    // edit brings it back; it is no edit, so nothing counts as changed.
    auto base = std::make_unique<UndoRedo>();
    CopyWordList(m_words, base->m_words);
    m_undoStack.push_back(std::move(base));
    m_initialised = 1;
}

void CMyView::ResetStateFlags() {
    m_panArmed = m_resizeMode = m_resizing = m_hasLocked = m_showChangeables = m_changeLetters = 0;
    m_rightClickHandled = m_dragging = m_guideDragging = m_guideFirstMove = m_guideMode = 0;
    m_typeMode = 1;
    m_grabbedHandle = -1;
    m_resizeRefScale = 0.0f;
    m_currentGuide = -1;
    m_sizingPaints = kSizingPaints;
}

void CMyView::LoadCursors() {
    m_symbolCursors.fill(IDC_SYMBOL_TOOL);
    m_symbolTools.fill(0);
    m_defaultCursor = IDC_CANVAS;
    m_zoomInCursor = IDC_ZOOM_IN;
    m_zoomOutCursor = IDC_ZOOM_OUT;
}

void CMyView::SetStartValues() {
    m_glyphScale = kStartGlyphScale;
    m_penX = kStartPenX;
    m_baselineY = kStartBaselineY;
    m_wordGap = kStartWordGap;
    m_showSelBox = m_movingSelection = m_bandSelecting = m_hasSelBox = 0;
    m_markDragging = m_markSelectedAlone = 0;
    m_unchangedSinceSave = 1;
    m_selBoxLogical = {};
    m_markBoxLogical = {};
    m_markBoxDevice = {};
}

void CMyView::CopyLoadedWords() {
    CMyDoc& document = GetDocument();
    document.ResetOpenedFlag();
    CopyWordList(document.m_loadedWords, m_words);
    // A file may hold any positions; the letters get their real ones, which
    // the editing finds them by.
    for (size_t w = 0; w < m_words.size(); ++w) {
        auto& letters = m_words[w]->m_letters;
        for (size_t i = 0; i < letters.size(); ++i) {
            letters[i]->m_wordIndex = static_cast<int32_t>(w);
            letters[i]->m_indexInWord = static_cast<int32_t>(i);
            if (letters[i]->m_locked) m_hasLocked = 1;
        }
    }
}

void CMyView::InvalidateView() {
    if (GetWindow()) GetWindow()->Invalidate(true);
}

const shaper::LetterSizeSelector* CMyView::FindLetterSizeCombo() { return services_.FindLetterSizeCombo(); }

void CMyView::OnZoomChanged() {
    if (m_hasSelBox) m_selBoxDevice = ToDevice(m_selBoxLogical);
}

void CMyView::OnUpdateAlwaysEnabled(platform::CmdUI& cmdUI) const { cmdUI.Enable(true); }
