// The symbol tools: arming and disarming them, the cursor they show and the
// placing of a symbol at a press.

#include "platform/base/ui_services.h"
#include "view/my_view.h"

void CMyView::ConnectSymbolTools() {
    for (const SymbolTool& tool : SymbolTools()) {
        OnCommand(tool.command, [this, id = tool.command] { OnSymbolTool(id); });
        OnUpdate(tool.command, [this, id = tool.command](platform::CmdUI& cmdUI) { OnUpdateSymbolTool(cmdUI, id); });
    }
}

// A tool waits for the drag under way to end, as the letter commands do.
void CMyView::OnSymbolTool(int command) {
    const int chosen = SymbolToolIndex(command);
    if (chosen < 0 || IsDragging()) return;
    const uint8_t wasArmed = m_symbolTools[chosen];
    m_symbolTools.fill(0);
    m_symbolTools[chosen] = wasArmed ? 0 : 1;
}

// A tool is offered armed or not: its command is what arms it.
void CMyView::OnUpdateSymbolTool(platform::CmdUI& cmdUI, int command) const {
    const int tool = SymbolToolIndex(command);
    const bool armed = tool >= 0 && m_symbolTools[tool];
    cmdUI.SetCheck(armed);
    cmdUI.Enable(!IsDragging());
}

int CMyView::ArmedSymbolTool() const {
    for (size_t tool = 0; tool < m_symbolTools.size(); ++tool)
        if (m_symbolTools[tool]) return static_cast<int>(tool);
    return -1;
}

bool CMyView::DisarmSymbolTools() {
    if (ArmedSymbolTool() < 0) return false;
    m_symbolTools.fill(0);
    OnSetCursor();
    return true;
}

bool CMyView::PlaceArmedSymbol(Point logical) {
    const int tool = ArmedSymbolTool();
    if (tool < 0) return false;
    WordList symbol;
    symbol.push_back(
        MakeSymbolPiece(SymbolTools()[tool].glyphKey, m_glyphScale, logical, static_cast<int32_t>(Words().size())));
    AddPieces(std::move(symbol));
    return true;
}

void CMyView::OnSetCursor() {
    if (!GetWindow()) return;
    int cursor = m_defaultCursor;
    const int tool = ArmedSymbolTool();
    if (ZoomMode() == kZoomInTool)
        cursor = m_zoomInCursor;
    else if (ZoomMode() == kZoomOutTool)
        cursor = m_zoomOutCursor;
    else if (tool >= 0)
        cursor = m_symbolCursors[tool];
    GetWindow()->SetCursor(cursor);
}
