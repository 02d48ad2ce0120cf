#include <gmock/gmock.h>
#include <functional>

#include "document/composition_limit.h"
#include "document/kelv_file.h"
#include "document/word_list_copy.h"
#include "resources/command_ids.h"
#include "shaper/pens.h"
#include "tests/view/view_commands.h"
#include "tests/view/view_fixture.h"

namespace {

const std::u16string kFourLetters = u"سلام";
const std::u16string kTwoLetters = u"من";

// A route by which letters come into the composition: what its set-up adds,
// and how many letters shown the route then adds.
struct Route {
    const char* name;
    uint64_t setUpLetters;
    uint64_t addedLetters;
    void (*setUp)(CMyView& view, ScriptedServices& services);
    void (*run)(CMyView& view);
};

class GrowthLimit : public ViewTest {
protected:
    // A new view on a composition of `letters` letters in one piece.
    void StartWith(uint64_t letters) {
        WordList words;
        words.push_back(Piece(static_cast<int>(letters)));
        document.m_composition.Load(std::move(words));
        Start();
    }

    // Starts with room for `room` letters beside what the route's set-up
    // adds, and sets the route up.
    void SetUpWithRoom(const Route& route, uint64_t room) {
        StartWith(kMaxCompositionLetters - route.setUpLetters - room);
        route.setUp(*view, services);
        services.dialogs.errors.clear();
        services.undrawableReports.clear();
    }

    uint64_t LetterCount() const { return SizeOf(Words()).letters; }

    uint64_t LettersShown() const {
        uint64_t shown = 0;
        for (const auto& word : Words())
            for (const auto& letter : word->m_letters) shown += letter->m_deleted ? 0 : 1;
        return shown;
    }

    // A composition at its limit whose last piece is «من», typed last.
    void StartAtTheLimit() {
        StartWith(kMaxCompositionLetters - kTwoLetters.size());
        view->ShapeText(shaper::Pen01(), kTwoLetters);
        ASSERT_EQ(LetterCount(), kMaxCompositionLetters);
    }

    void SelectLastPiece() { SelectStored(*view, Words().size() - 1); }

    void EditWord(const std::u16string& text) {
        services.answers.push_back(EnteredText{text, shaper::kPen01Number});
        ASSERT_TRUE(RunCommand(*view, ID_EDIT_WORD));
    }

    // The stored composition, but for the selection, which the right click
    // that asks for a text clears.
    std::vector<uint8_t> StoredBesideSelection() const {
        WordList copy;
        CopyWordList(Words(), copy);
        for (const auto& word : copy)
            for (const auto& letter : word->m_letters) letter->m_selected = letter->m_markSelected = false;
        return SaveWordList(copy);
    }

    static std::vector<Route> Routes() {
        return {
            // The press puts the pen where the text starts; the release asks for it.
            {"the text dialog's OK", 0, 4,
             [](CMyView& view, ScriptedServices& services) {
                 view.OnRButtonDown(0, {600, 300});
                 TypeFourLetters(view, services);
             },
             [](CMyView& view) { view.OnRButtonUp(0, {600, 300}); }},
            // The retyped letters go when room is needed: only the letters
            // the new text holds beyond them count.
            {"Edit Word's OK", 2, 2,
             [](CMyView& view, ScriptedServices& services) {
                 view.ShapeText(shaper::Pen01(), kTwoLetters);
                 SelectStored(view, view.GetComposition().m_words.size() - 1);
                 TypeFourLetters(view, services);
             },
             [](CMyView& view) { RunCommand(view, ID_EDIT_WORD); }},
            {"a paste", 0, 3, [](CMyView&, ScriptedServices& services) { services.clipboard.push_back(Piece(3)); },
             [](CMyView& view) { RunCommand(view, ID_EDIT_PASTE); }},
            {"a symbol", 0, 1, [](CMyView& view, ScriptedServices&) { view.OnSymbolTool(SymbolTools()[0].command); },
             [](CMyView& view) {
                 view.OnLButtonDown(0, {700, 300});
                 view.OnLButtonUp(0, {700, 300});
             }},
        };
    }

    static void TypeFourLetters(CMyView&, ScriptedServices& services) {
        services.answers.push_back(EnteredText{kFourLetters, shaper::kPen01Number});
    }
};

TEST_F(GrowthLimit, EveryRouteFillsTheCompositionToItsLimit) {
    for (const Route& route : Routes()) {
        SetUpWithRoom(route, route.addedLetters);
        route.run(*view);
        EXPECT_EQ(LetterCount(), kMaxCompositionLetters) << route.name;
        EXPECT_TRUE(services.dialogs.errors.empty()) << route.name;
        EXPECT_TRUE(document.IsModified()) << route.name;
    }
}

TEST_F(GrowthLimit, EveryRouteRefusesOneLetterMoreBeforeAnythingChanges) {
    const std::string lastText = "نامه";
    const std::string message = "Too many letters.\nThe composition would hold " +
                                std::to_string(kMaxCompositionLetters + 1) + " letters";
    for (const Route& route : Routes()) {
        SetUpWithRoom(route, route.addedLetters - 1);
        services.profile.WriteProfileString("last_typebox_value", "typebox_value", lastText);
        document.m_composition.MarkSaved();
        const std::vector<uint8_t> before = StoredBesideSelection();
        const float penX = view->PenX(), baselineY = view->BaselineY();

        route.run(*view);
        EXPECT_THAT(services.dialogs.errors, ::testing::ElementsAre(::testing::StartsWith(message))) << route.name;
        EXPECT_EQ(StoredBesideSelection(), before) << route.name << ": every letter as it was";
        EXPECT_TRUE(document.m_composition.UnchangedSinceSave()) << route.name << ": no edit recorded";
        EXPECT_EQ(view->PenX(), penX) << route.name;
        EXPECT_EQ(view->BaselineY(), baselineY) << route.name;
        EXPECT_TRUE(services.undrawableReports.empty()) << route.name;
        EXPECT_EQ(services.profile.GetProfileString("last_typebox_value", "typebox_value"), lastText)
            << route.name << ": a refused text is not kept";
    }
}

// At the limit, an edit that shows no more letters than before is taken,
// however often it is made: the letters it deletes, and those deleted
// before, go when room is needed.
TEST_F(GrowthLimit, AtTheLimitEditsThatShowNoMoreLettersAreTaken) {
    const struct {
        const char* name;
        std::function<void()> edit;
        uint64_t shown;
    } cases[] = {
        {"Edit Word, the word shortened", [this] { EditWord(u"م"); }, kMaxCompositionLetters - 1},
        {"Edit Word, the word emptied", [this] { EditWord(u""); }, kMaxCompositionLetters - 2},
        {"Edit Word, the word retyped at its length ten times",
         [this] {
             for (int time = 0; time < 10; ++time) {
                 EditWord(time % 2 ? kTwoLetters : u"نم");
                 SelectLastPiece();
             }
         },
         kMaxCompositionLetters},
        {"cut and pasted back",
         [this] {
             ASSERT_TRUE(RunCommand(*view, ID_EDIT_CUT));
             ASSERT_TRUE(RunCommand(*view, ID_EDIT_PASTE));
         },
         kMaxCompositionLetters},
        {"deleted and typed again",
         [this] {
             ASSERT_TRUE(RunCommand(*view, ID_DELETE_LETTERS));
             services.answers.push_back(EnteredText{kTwoLetters, shaper::kPen01Number});
             view->OnRButtonDown(0, {600, 300});
             view->OnRButtonUp(0, {600, 300});
         },
         kMaxCompositionLetters},
    };
    for (const auto& c : cases) {
        StartAtTheLimit();
        const std::vector<uint8_t> typed = SaveWordList(Words());
        SelectLastPiece();
        c.edit();
        EXPECT_TRUE(services.dialogs.errors.empty()) << c.name;
        EXPECT_EQ(LettersShown(), c.shown) << c.name;
        EXPECT_LE(LetterCount(), kMaxCompositionLetters) << c.name;
        while (SaveWordList(Words()) != typed && RunCommand(*view, ID_UNDO)) continue;
        EXPECT_EQ(SaveWordList(Words()), typed) << c.name << ": Undo brings every letter back";
    }
}

// A text Edit Word cannot lay out leaves the selection as it was, and the
// message says what to do; Edit Word then offers the same text again.
TEST_F(GrowthLimit, ARefusedEditWordKeepsTheSelection) {
    StartAtTheLimit();
    SelectLastPiece();
    const LogicalBox box = view->GetSelection().SelBoxLogical();
    EditWord(kFourLetters);
    EXPECT_THAT(services.dialogs.errors,
                ::testing::ElementsAre(::testing::HasSubstr("delete letters or pieces you no longer need")));
    ASSERT_TRUE(view->HasSelBox());
    EXPECT_EQ(view->GetSelection().SelBoxLogical(), box);
    for (const auto& letter : Words().back()->m_letters) EXPECT_TRUE(letter->m_selected && !letter->m_deleted);

    EditWord(u"م");
    EXPECT_EQ(services.requests.back().text, kTwoLetters);
    EXPECT_EQ(LettersShown(), kMaxCompositionLetters - 1);
    EXPECT_FALSE(view->HasSelBox());
}

}  // namespace
