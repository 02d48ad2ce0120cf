// How a drag ends: a press and release that moves nothing records nothing,
// the press of another button that cancels it does nothing else, and the
// keys and commands that edit wait until it ends.

#include <functional>

#include "tests/view/pointer_fixture.h"
#include "tests/view/view_commands.h"

namespace {

using platform::Point;

constexpr int kBehInitial = 1183;  // a glyph with other shapes

// One piece of three letters at x 10, 110, 210, 100 by 50 at y 20, the
// middle one with a mark, and a guide line at y 300.
class DragEnd : public PointerTest {
protected:
    void SetUp() override {
        PointerTest::SetUp();
        AddDragScene(kBehInitial);
    }
    // Every letter's key, place, mark's place, lock and selection.
    std::vector<float> State() const {
        std::vector<float> state;
        for (const auto& word : Words())
            for (const auto& letter : word->m_letters)
                state.insert(state.end(), {float(letter->m_glyphKey), letter->m_x, letter->m_y, letter->m_markX,
                                           letter->m_markY, float(letter->m_locked), float(letter->m_selected)});
        return state;
    }
    // Every letter's place and its mark's.
    std::vector<float> Places() const {
        std::vector<float> places;
        for (const auto& word : Words())
            for (const auto& letter : word->m_letters)
                places.insert(places.end(), {letter->m_x, letter->m_y, letter->m_markX, letter->m_markY});
        return places;
    }
    // `state` of State() with every letter and mark moved by (dx, dy).
    static std::vector<float> Moved(std::vector<float> state, float dx, float dy) {
        for (size_t i = 0; i < state.size(); i += kFieldsPerLetter) {
            state[i + 1] += dx;
            state[i + 2] += dy;
            state[i + 3] += dx;
            state[i + 4] += dy;
        }
        return state;
    }
    static constexpr size_t kFieldsPerLetter = 7;
};

// A press and release on a piece, on the selection, on a mark or on a
// handle of resize mode that moves nothing selects but is no edit: after an
// Undo and a save, the document stays saved and Redo still brings the
// undone edit back.
TEST_F(DragEnd, APressAndReleaseThatMovesNothingRecordsNothing) {
    const auto selectThePiece = [this] { Click({60, 40}); };
    const struct {
        const char* name;
        std::function<void()> before;
        std::function<Point()> at;
    } presses[] = {
        {"a piece", [] {}, [] { return Point{60, 40}; }},
        {"the selection", selectThePiece, [] { return Point{160, 40}; }},
        {"a mark", [] {}, [] { return Point{151, 76}; }},
        {"a resize handle",
         [&] {
             selectThePiece();
             RunCommand(*view, ID_RESIZE_SELECTED_WORDS);
         },
         [this] {
             const DeviceBox box = view->GetSelection().SelBoxDevice();
             return Point{TruncToInt((box.left + box.right) / 2), TruncToInt(box.bottom)};
         }},
    };
    for (const auto& press : presses) {
        RunCommand(*view, ID_DESELECT_ALL);
        Record();
        Record();
        ASSERT_TRUE(RunCommand(*view, ID_UNDO));
        view->GetComposition().MarkSaved();
        press.before();
        const Point at = press.at();
        const std::vector<float> before = Places();
        Click(at);
        EXPECT_TRUE(view->HasSelBox() || view->MarkSelectedAlone()) << press.name;
        EXPECT_EQ(Places(), before) << press.name;
        EXPECT_FALSE(document.IsModified()) << press.name;
        EXPECT_TRUE(view->GetComposition().UnchangedSinceSave()) << press.name;
        EXPECT_TRUE(RunCommand(*view, ID_REDO)) << press.name;
        EXPECT_FALSE(view->GetComposition().CanRedo()) << press.name;
    }
}

// The other button is pressed over a letter that Change Letters would
// re-shape, in Type mode where a right click asks for a text.
TEST_F(DragEnd, ThePressThatCancelsADragDoesNothingElseNorDoesItsRelease) {
    const struct {
        const char* name;
        bool changeLetters;
        bool middle;
    } ends[] = {{"right, Type mode", false, false},
                {"right, Change Letters", true, false},
                {"middle, Type mode", false, true},
                {"middle, Change Letters", true, true}};
    const Point onLetter{60, 40};
    for (const auto& end : ends)
        for (const auto& drag : DragStarts()) {
            const std::string name = std::string(drag.name) + ", " + end.name;
            view->DeselectAll();
            SetChangeLetters(end.changeLetters);
            SetTypeMode(true);
            drag.start();
            ASSERT_TRUE(view->IsDragging()) << name;
            Move(onLetter);
            const std::vector<float> before = State();
            const std::vector<bool> selected = Selected();
            const int32_t zoomMode = view->ZoomMode();
            view->GetComposition().MarkSaved();
            if (end.middle) {
                view->OnMButtonDown(platform::MK_LBUTTON | platform::MK_MBUTTON, onLetter);
                view->OnMButtonUp(platform::MK_LBUTTON, onLetter);
            } else {
                view->OnRButtonDown(platform::MK_LBUTTON | platform::MK_RBUTTON, onLetter);
                view->OnRButtonUp(platform::MK_LBUTTON, onLetter);
            }
            Release(onLetter);
            EXPECT_FALSE(view->IsDragging() || window.captured) << name;
            EXPECT_EQ(State(), before) << name;
            EXPECT_EQ(Selected(), selected) << name;
            EXPECT_EQ(view->PenX(), 500.0f) << name;
            EXPECT_EQ(view->ZoomMode(), zoomMode) << name;
            EXPECT_EQ(view->ZoomScale(), 1.0f) << name;
            EXPECT_EQ(view->GuideLines()[0].y, 300) << name;
            EXPECT_TRUE(services.requests.empty()) << name;
            EXPECT_TRUE(view->IsTypeMode()) << name << ": a letter's click leaves Type mode";
            EXPECT_TRUE(view->GetComposition().UnchangedSinceSave()) << name;
            SetZoomTool(kNoZoomTool);
        }
    // The next right clicks are clicks of their own.
    SetChangeLetters(false);
    view->OnRButtonDown(0, {600, 500});
    view->OnRButtonUp(0, {600, 500});
    EXPECT_EQ(services.requests.size(), 1u);
    SetChangeLetters(true);
    view->OnRButtonDown(0, onLetter);
    view->OnRButtonUp(0, onLetter);
    EXPECT_FALSE(view->IsTypeMode());
}

// Each key, command or zoom by Ctrl and the wheel comes after the pointer
// moved the frame by (20, 10); the release then moves the letters by just
// that, as one more undo step.
TEST_F(DragEnd, KeysCommandsAndZoomingWaitForTheDragToEnd) {
    const auto key = [&](int code, bool ctrl = false) {
        return [&, code, ctrl] {
            window.ctrlHeld = ctrl;
            view->OnKeyDown(code, 1);
            window.ctrlHeld = false;
        };
    };
    const auto command = [&](int id) {
        return [&, id] {
            EXPECT_FALSE(UpdateOf(*view, id).enabled) << id;
            if (const auto* handler = view->FindHandler(id)) (*handler)(id);
        };
    };
    const struct {
        const char* name;
        std::function<void()> act;
    } acts[] = {
        {"Right", key(platform::VK_RIGHT)},
        {"Ctrl+Up", key(platform::VK_UP, true)},
        {"Delete", key(platform::VK_DELETE)},
        {"Ctrl+D", key('D', true)},
        {"Cut", command(ID_EDIT_CUT)},
        {"Paste", command(ID_EDIT_PASTE)},
        {"Undo", command(ID_UNDO)},
        {"Redo", command(ID_REDO)},
        {"Lock", command(ID_LOCK_LETTERS)},
        {"UnLock", command(ID_UNLOCK_LETTERS)},
        {"Delete Letters", command(ID_DELETE_LETTERS)},
        {"Edit Word", command(ID_EDIT_WORD)},
        {"Select All", command(ID_SELECT_ALL)},
        {"Deselect All", command(ID_DESELECT_ALL)},
        {"Resize", command(ID_RESIZE_SELECTED_WORDS)},
        {"a symbol tool", command(SymbolTools()[0].command)},
        {"Ctrl+wheel",
         [&] {
             EXPECT_TRUE(view->OnMouseWheel(platform::MK_LBUTTON | platform::MK_CONTROL, 120, {80, 50}));
             EXPECT_EQ(view->ZoomScale(), 1.0f);
         }},
    };
    services.clipboard.push_back(Piece(1));
    LetterAt(0, 2).m_locked = true;  // for UnLock; it moves with its piece
    for (const auto& act : acts) {
        services.answers = {EnteredText{u"ب", 0}};
        Click({60, 40});
        Record();
        Record();
        view->OnEditUndo();  // an edit to undo and one to redo
        const std::vector<float> before = State();
        Press({60, 40});
        Move({80, 50});
        act.act();
        EXPECT_TRUE(std::holds_alternative<MoveDrag>(view->CurrentDrag())) << act.name;
        EXPECT_EQ(State(), before) << act.name;
        EXPECT_EQ(view->ArmedSymbolTool(), -1) << act.name;
        Release({80, 50});
        EXPECT_EQ(State(), Moved(before, 20.0f, 10.0f)) << act.name;
        EXPECT_TRUE(services.requests.empty()) << act.name;
        EXPECT_EQ(Words().size(), 1u) << act.name;
        view->OnEditUndo();
        EXPECT_EQ(State(), before) << act.name << ": the drag is one step";
    }
}

}  // namespace
