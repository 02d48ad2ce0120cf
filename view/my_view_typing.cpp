// The right button: the press sets the pen position (and, in Change Letters
// mode, belongs to the letter variants); the release clears the selection
// and, in Type mode, asks for a text and lays it out with the chosen pen.

#include <string_view>

#include "platform/base/profile.h"
#include "platform/base/utf.h"
#include "shaper/shape_text_pen01.h"
#include "view/my_view.h"

namespace {

constexpr const char* kLastTextSection = "last_typebox_value";
constexpr const char* kLastTextEntry = "typebox_value";
constexpr const char* kPenSection = "font_name";
constexpr const char* kPenEntry = "Font_n";
constexpr int kPen01Number = 0;
constexpr int kPen10Number = 9;

bool Contains(std::u16string_view text, std::u16string_view part) { return text.find(part) != text.npos; }

}  // namespace

void CMyView::OnRButtonDown(uint32_t flags, Point point) {
    CZoomView::OnRButtonDown(flags, point);
    m_guideMode = 0;
    m_currentGuide = -1;
}

void CMyView::OnRButtonUp(uint32_t, Point point) {
    m_lastClickPoint = ClickToLogical(point);
    const Point screen = GetWindow() ? GetWindow()->ClientToScreen(point) : point;
    const bool toolCancelled = DisarmSymbolTools();
    DeselectAll();
    m_hasSelBox = 0;
    m_markSelectedAlone = 0;
    m_resizeMode = 0;
    const bool zoomToolArmed = m_zoomMode == kZoomInTool || m_zoomMode == kZoomOutTool;
    if (!toolCancelled && !m_rightClickHandled && m_typeMode && !zoomToolArmed) RequestText(screen);
    m_rightClickHandled = 0;
}

bool CMyView::DisarmSymbolTools() {
    bool armed = false;
    for (uint8_t tool : m_symbolTools) armed = armed || tool;
    if (!armed) return false;
    m_symbolTools.fill(0);
    OnSetCursor();
    return true;
}

void CMyView::OnSetCursor() {
    if (!GetWindow()) return;
    int cursor = m_defaultCursor;
    if (m_zoomMode == kZoomInTool) {
        cursor = m_zoomInCursor;
    } else if (m_zoomMode == kZoomOutTool) {
        cursor = m_zoomOutCursor;
    } else {
        for (size_t tool = 0; tool < m_symbolTools.size(); ++tool)
            if (m_symbolTools[tool]) {
                cursor = m_symbolCursors[tool];
                break;
            }
    }
    GetWindow()->SetCursor(cursor);
}

void CMyView::RequestText(Point screen) {
    const std::string lastText = services_.GetProfile().GetProfileString(kLastTextSection, kLastTextEntry);
    const std::optional<EnteredText> entered = services_.AskForText({screen, platform::ToUtf16(lastText)});
    if (entered) LayOutText(*entered);
}

// The pen number is recorded before the text is laid out, the text after.
void CMyView::LayOutText(const EnteredText& entered) {
    platform::Profile& profile = services_.GetProfile();
    if (Contains(entered.penText, u"01")) profile.WriteProfileInt(kPenSection, kPenEntry, kPen01Number);
    if (Contains(entered.penText, u"10")) {
        // Pen "10" lays nothing out: this program has no shaper for it. The
        // text is still kept for the next dialog.
        profile.WriteProfileInt(kPenSection, kPenEntry, kPen10Number);
    } else {
        shaper::ShapeTextPen01(*this, entered.text);
    }
    profile.WriteProfileString(kLastTextSection, kLastTextEntry, platform::ToUtf8(entered.text));
}
