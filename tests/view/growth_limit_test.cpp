#include <gmock/gmock.h>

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
// and what the route then adds.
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

    // The stored composition, but for the selection, which Edit Word clears
    // whatever the dialog's answer.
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
            // The retyped letters are deleted but stay, so the new ones all count.
            {"Edit Word's OK", 2, 4,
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

}  // namespace
