/*
 * Builds and runs the main window. The constructor reads the saved look and registers the
 * commands. OnCreate applies the look, sets the menus, builds the standard toolbar and the locked
 * symbol toolbar, restores the user toolbars and the saved bar layout, and loads the glyph
 * catalogue and the canvas size. SelectLetterSizeItem keeps every letter-size combo on every
 * toolbar in step. The symbol tools' icons are drawn after the symbol toolbar's first paint, and
 * the canvas cursors on the first request for one. SaveBarsState writes the toolbars' buttons and
 * layout to the profile, and RestoreBarsState reads them back.
 */
#include "app/main_frame.h"

#include <QByteArray>
#include <QEvent>
#include <QCoreApplication>
#include <QStatusBar>
#include <algorithm>
#include <cstdio>

#include "app/canvas_cursors.h"
#include "app/command_icons.h"
#include "app/letter_size_combo.h"
#include "app/my_app.h"
#include "app/symbol_tool_icons.h"
#include "glyphs/glyph_catalogue.h"
#include "platform/base/paths.h"
#include "platform/base/profile.h"
#include "platform/ui/tool_bar.h"
#include "platform/ui/tool_bar_slots.h"
#include "resources/command_ids.h"
#include "resources/settings_names.h"
#include "resources/status_texts.h"
#include "resources/strings.h"
#include "resources/toolbars.h"
#include "view/symbol_tools.h"

namespace {

QString UserToolBarEntry(int index, const char* what) {
    // The index is zero-based but the key is one-based: index 0 with "Name" gives
    // "UserToolbar1Name".
    return QStringLiteral("UserToolbar%1%2").arg(index + 1).arg(QString::fromUtf8(what));
}

QString LoadQString(int id) { return QString::fromUtf8(res::LoadString(id)); }

}  // namespace

CMainFrame::CMainFrame(CMyApp& app) : MdiFrameWnd(app), m_catalogue(std::make_unique<GlyphCatalogue>()) {
    // Glyph files that draw nothing this program plays are named once, here.
    m_catalogue->m_reportUnplayable = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    // The look id is read here, before OnCreate applies it; kDefaultLook (210) is used when the
    // workspace has no entry.
    app.m_lookId = app.GetProfile().GetProfileInt(res::kWorkspaceSection, res::kApplicationLookEntry, kDefaultLook);
    setWindowIcon(ApplicationIcon());
    AddCommands();
}

CMainFrame::~CMainFrame() = default;

CMyApp& CMainFrame::TheApp() const { return static_cast<CMyApp&>(App()); }

void CMainFrame::LoadPen10Glyphs() {
    m_catalogue->LoadPen10Glyphs(GlyphCatalogue::Pen10Folder());
}

int CMainFrame::OnCreate() {
    // The look id read in the constructor is applied before any toolbar is built.
    OnSelectLook(static_cast<int>(TheApp().m_lookId));
    SetMenus(IDR_MAINFRAME, IDR_MYKELV_TYPE);

    m_standardToolBar = new platform::ToolBar(LoadQString(IDS_TOOLBAR_STANDARD), Actions(), this);
    // A reset of this bar goes to OnToolbarReset, which puts the letter-size combo back.
    m_standardToolBar->onReset = [this](platform::ToolBar& bar) { OnToolbarReset(bar); };
    AddToolBarAt(Qt::TopToolBarArea, m_standardToolBar);
    m_standardToolBar->LoadToolBar(IDR_STANDARD_TOOLBAR, false);

    // Locked: no title, and the user can neither hide nor customise it.
    m_symbolToolBar = new platform::ToolBar(QString(), Actions(), this);
    m_symbolToolBar->setObjectName(QStringLiteral("SymbolToolbar"));
    m_symbolToolBar->onReset = [this](platform::ToolBar& bar) { OnToolbarReset(bar); };
    m_symbolToolBar->setAllowedAreas(Qt::BottomToolBarArea);
    m_symbolToolBar->setMovable(false);
    m_symbolToolBar->setFloatable(false);
    AddToolBarAt(Qt::BottomToolBarArea, m_symbolToolBar);
    m_symbolToolBar->LoadToolBar(IDR_SYMBOL_TOOLBAR, true);

    // User toolbars and the saved layout are restored only after both resource toolbars exist,
    // since restoreState places only bars that have already been added.
    AddCustomizeButton(*m_standardToolBar);
    LoadUserToolBars();
    RestoreBarsState();
    m_catalogue->LoadOnCreate(platform::MetaFilesFolder());
    m_canvasSize.Read(TheApp().GetProfile());
    // Made now, so that the window does not grow when the first message comes.
    statusBar();
    return 0;
}

void CMainFrame::SetStatusText(const QString& text, int timeoutMs) {
    if (text.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(text, timeoutMs);
}

void CMainFrame::ShowStatus(const QString& text, int timeoutMs) {
    SetStatusText(text, timeoutMs);
    // An empty text only clears the bar; nothing is flushed or repainted.
    if (text.isEmpty()) return;
    // A dialog just closed is taken off the screen and the window drawn whole
    // again now; what the user does meanwhile waits for the work that follows.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // repaint draws at once, unlike update, so the window is current before the caller's work
    // begins.
    repaint();
}

void CMainFrame::PostStatus(const QString& text, int timeoutMs) {
    // The queued call runs from the event loop after the current handler returns; the lambda holds
    // its own copy of the text.
    QMetaObject::invokeMethod(
        this, [this, text, timeoutMs] { SetStatusText(text, timeoutMs); }, Qt::QueuedConnection);
}

void CMainFrame::ShowUndrawable(int count) {
    // Count 0 clears the bar. Count 1 uses the singular text, and any other count, for example 3,
    // fills %1 of the plural text with 3. A timeout of 0 keeps the message until it is replaced.
    if (count == 0)
        SetStatusText({}, 0);
    else
        SetStatusText(count == 1 ? QString::fromUtf8(res::kUndrawableOne)
                                 : QString::fromUtf8(res::kUndrawableMany).arg(count),
                      0);
}

void CMainFrame::OnToolbarReset(platform::ToolBar& toolBar) {
    // Only the unlocked standard toolbar gets its combo back; user toolbars and the symbol toolbar
    // are left as the reset made them.
    if (toolBar.ResourceId() != IDR_STANDARD_TOOLBAR || toolBar.IsLocked()) return;
    toolBar.ReplaceButton(ID_LETTER_SIZE, [this](QObject* parent) { return NewLetterSizeCombo(false, parent); });
    UpdateCommandUI();
}

LetterSizeCombo* CMainFrame::NewLetterSizeCombo(bool copy, QObject* parent) {
    // With copy set, the combo takes the prototype list at kLetterSizePrototypeIndex; otherwise it
    // takes the toolbar list at kLetterSizeDefaultIndex. A new combo starts at its own default,
    // not at the other combos' current pick.
    auto* combo = copy ? new LetterSizeCombo(LetterSizePrototypeItems(), kLetterSizePrototypeIndex, parent)
                       : new LetterSizeCombo(LetterSizeItems(), kLetterSizeDefaultIndex, parent);
    // A pick in one combo shows in all the others.
    combo->onUserSelect = [this](int index) { SelectLetterSizeItem(index); };
    return combo;
}

// A symbol tool shows its glyph once the glyphs are drawn, and its number
// while its glyph has no image.
QIcon CMainFrame::CommandIcon(int id) const {
    // A negative index marks a command that is not a symbol tool; it skips the glyph and falls
    // back to the shared command icon.
    const int tool = SymbolToolIndex(id);
    const res::ToolbarResource bar = res::LoadToolbar(tool < 0 ? IDR_STANDARD_TOOLBAR : IDR_SYMBOL_TOOLBAR);
    const QSize size(bar.imageWidth, bar.imageHeight);
    if (tool >= 0) {
        QIcon glyph = SymbolToolIcon(*m_catalogue, SymbolTools()[tool].glyphKey, size);
        if (!glyph.isNull()) return glyph;
    }
    // The leading :: calls the free CommandIcon, not this member, which would call itself.
    return ::CommandIcon(id);
}

void CMainFrame::ShowSymbolGlyphs() {
    for (const SymbolTool& tool : SymbolTools()) {
        const QIcon icon = CommandIcon(tool.command);
        // Every action registered for the command gets the same icon.
        for (QAction* action : Actions().ActionsOf(tool.command)) action->setIcon(icon);
    }
}

// The symbol tools' glyphs are drawn once the symbol toolbar has first been
// painted: the window's first paint shows the tools' numbers instead of
// waiting for the glyph files, and their glyphs follow at once.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    // symbolGlyphsDue_ makes this run once; later paints of the toolbar pass straight on.
    if (watched == m_symbolToolBar && event->type() == QEvent::Paint && !symbolGlyphsDue_) {
        symbolGlyphsDue_ = true;
        // Queued, so the glyphs are drawn after this paint is done, not inside it.
        QMetaObject::invokeMethod(this, [this] { ShowSymbolGlyphs(); }, Qt::QueuedConnection);
    }
    // Every event, the first paint included, still goes on to the base filter.
    return MdiFrameWnd::eventFilter(watched, event);
}

// The cursors are drawn when a view first asks for one, after the window's first paint.
std::optional<QCursor> CMainFrame::ViewCursor(int id) const {
    // An empty map counts as not yet drawn, so if DrawCanvasCursors returns no cursors, drawing is
    // tried again on each call.
    if (canvasCursors_.empty()) canvasCursors_ = DrawCanvasCursors();
    const auto found = canvasCursors_.find(id);
    // An id with no drawn cursor gives nullopt, and the caller chooses the cursor.
    if (found == canvasCursors_.end()) return std::nullopt;
    return found->second;
}

void CMainFrame::AddCustomizeButton(platform::ToolBar& toolBar) {
    toolBar.EnableCustomizeButton(ID_VIEW_CUSTOMIZE, LoadQString(IDS_TOOLBAR_CUSTOMIZE));
}

LetterSizeCombo* CMainFrame::FindLetterSizeCombo() const {
    // Toolbars are searched in ToolBars() order and each bar's buttons in CommandButtons order;
    // the first letter-size combo found is returned.
    for (platform::ToolBar* toolBar : ToolBars())
        for (QAction* button : toolBar->CommandButtons(ID_LETTER_SIZE))
            if (auto* combo = dynamic_cast<LetterSizeCombo*>(button)) return combo;
    return nullptr;
}

void CMainFrame::SelectLetterSizeItem(int n) {
    // Every letter-size combo on every toolbar is updated; an n outside a combo's entries leaves
    // that combo unchanged.
    for (platform::ToolBar* toolBar : ToolBars())
        for (QAction* button : toolBar->CommandButtons(ID_LETTER_SIZE))
            if (auto* combo = dynamic_cast<LetterSizeCombo*>(button)) combo->SelectItem(n);
}

platform::ToolBar* CMainFrame::CreateUserToolBar(const QString& name) {
    // When kMaxUserToolBars (10) user bars already exist, no bar is made and null is returned.
    if (static_cast<int>(UserToolBars().size()) >= kMaxUserToolBars) return nullptr;
    auto* toolBar = new platform::ToolBar(name, Actions(), this);
    // User bars take the standard toolbar's icon size, so m_standardToolBar must already exist.
    toolBar->setIconSize(m_standardToolBar->iconSize());
    AddToolBarAt(Qt::TopToolBarArea, toolBar);
    AddCustomizeButton(*toolBar);
    return toolBar;
}

std::vector<platform::ToolBar*> CMainFrame::UserToolBars() const {
    std::vector<platform::ToolBar*> user;
    for (platform::ToolBar* toolBar : ToolBars())
        if (toolBar->ResourceId() == 0) user.push_back(toolBar);
    return user;
}

void CMainFrame::SaveUserToolBars() const {
    platform::Profile& profile = App().GetProfile();
    auto user = UserToolBars();
    // The count is written first. Entries past it from a larger earlier save stay in the profile,
    // but loading reads only up to the count.
    profile.WriteProfileInt(res::kWorkspaceSection, res::kUserToolBarCountEntry, static_cast<int>(user.size()));
    for (size_t i = 0; i < user.size(); ++i) {
        int index = static_cast<int>(i);
        profile.WriteProfileString(res::kWorkspaceSection, UserToolBarEntry(index, "Name").toStdString(),
                                   user[i]->windowTitle().toStdString());
        profile.WriteProfileString(res::kWorkspaceSection, UserToolBarEntry(index, "Buttons").toStdString(),
                                   platform::FormatToolBarSlots(user[i]->Slots()));
    }
}

void CMainFrame::SaveBarsState() {
    SaveUserToolBars();
    platform::Profile& profile = App().GetProfile();
    profile.WriteProfileString(res::kWorkspaceSection, res::kStandardToolBarEntry,
                               platform::FormatToolBarSlots(m_standardToolBar->Slots()));
    // saveState covers the bars' places and visibility; it is stored as base64 so that it fits a
    // profile string.
    profile.WriteProfileString(res::kWorkspaceSection, res::kToolBarLayoutEntry, saveState().toBase64().toStdString());
}

void CMainFrame::RestoreBarsState() {
    platform::Profile& profile = App().GetProfile();
    // Stored slots that cannot be read leave the resource's buttons.
    auto standard = platform::ParseToolBarSlots(
        profile.GetProfileString(res::kWorkspaceSection, res::kStandardToolBarEntry));
    if (!standard.empty()) RestoreSlots(*m_standardToolBar, standard);
    std::string layout = profile.GetProfileString(res::kWorkspaceSection, res::kToolBarLayoutEntry);
    // A layout that does not fit the toolbars is ignored: they keep their places.
    if (!layout.empty()) restoreState(QByteArray::fromBase64(QByteArray::fromStdString(layout)));
}

void CMainFrame::RestoreSlots(platform::ToolBar& toolBar, const std::vector<platform::ToolBarSlot>& stored) {
    // The stored slots replace the bar's buttons first, and the letter-size slots are then given
    // combos.
    toolBar.SetSlots(stored);
    // Only the standard toolbar gets the standard combo; any other bar gets the customisation
    // dialog's copy.
    bool copy = &toolBar != m_standardToolBar;
    toolBar.ReplaceButton(ID_LETTER_SIZE, [this, copy](QObject* parent) { return NewLetterSizeCombo(copy, parent); });
}

void CMainFrame::LoadUserToolBars() {
    platform::Profile& profile = App().GetProfile();
    // The stored count is capped at kMaxUserToolBars, so a stored 12 loads 10 bars; a negative
    // count loads none.
    int count =
        std::min(profile.GetProfileInt(res::kWorkspaceSection, res::kUserToolBarCountEntry, 0), kMaxUserToolBars);
    for (int i = 0; i < count; ++i) {
        QString name = QString::fromStdString(
            profile.GetProfileString(res::kWorkspaceSection, UserToolBarEntry(i, "Name").toStdString()));
        platform::ToolBar* toolBar = CreateUserToolBar(name);
        std::string buttons =
            profile.GetProfileString(res::kWorkspaceSection, UserToolBarEntry(i, "Buttons").toStdString());
        RestoreSlots(*toolBar, platform::ParseToolBarSlots(buttons));
    }
}

void CMainFrame::AddCommandButton(platform::ToolBar& toolBar, int id) {
    // Every command except the letter-size one becomes a plain button.
    if (id != ID_LETTER_SIZE) {
        toolBar.AddButton(id);
        return;
    }
    // The letter-size command gets the customisation dialog's copy of the combo, with the toolbar
    // as its parent.
    toolBar.AddButton(id, NewLetterSizeCombo(true, &toolBar));
}
