#include "document/composition.h"

#include <gtest/gtest.h>
#include <vector>

#include "document/composition_limit.h"

namespace {

// A piece of `count` letters whose stored addresses say nothing.
std::unique_ptr<Word> Piece(int count) {
    auto word = std::make_unique<Word>();
    for (int i = 0; i < count; ++i) {
        auto letter = std::make_unique<Letters>();
        letter->m_wordIndex = 57;
        letter->m_indexInWord = -9;
        letter->m_savedFlag = true;
        letter->m_reservedFlag4 = true;
        letter->m_savedMetrics.boxWidth = 3.0f;
        word->m_letters.push_back(std::move(letter));
    }
    return word;
}

WordList TwoPieces() {
    WordList words;
    words.push_back(Piece(2));
    words.push_back(Piece(3));
    return words;
}

// An edit that adds a piece of `count` letters.
void AddPiece(Composition& composition, int count) {
    composition.Apply([count](WordList& words) {
        words.push_back(Piece(count));
        return true;
    });
}

TEST(Composition, LoadedLettersGetTheirRealAddressesAndLoseTheRecordOnlyFields) {
    Composition composition;
    composition.Load(TwoPieces());
    ASSERT_EQ(composition.m_words.size(), 2u);
    for (size_t w = 0; w < 2; ++w)
        for (size_t i = 0; i < composition.m_words[w]->m_letters.size(); ++i) {
            const Letters& letter = *composition.m_words[w]->m_letters[i];
            EXPECT_EQ(letter.m_wordIndex, int32_t(w));
            EXPECT_EQ(letter.m_indexInWord, int32_t(i));
            EXPECT_FALSE(letter.m_savedFlag);
            EXPECT_FALSE(letter.m_reservedFlag4);
            EXPECT_EQ(letter.m_savedMetrics, GlyphMetrics{});
        }
}

TEST(Composition, LoadingStartsTheHistoryOverWithTheLoadedPiecesAtItsBottom) {
    Composition composition;
    AddPiece(composition, 1);
    EXPECT_TRUE(composition.IsModified());

    composition.Load(TwoPieces());
    EXPECT_FALSE(composition.IsModified());
    EXPECT_FALSE(composition.CanUndo());
    EXPECT_FALSE(composition.CanRedo());

    composition.Apply([](WordList& words) {
        words.pop_back();
        return true;
    });
    ASSERT_TRUE(composition.Undo());
    EXPECT_EQ(composition.m_words.size(), 2u) << "the loaded pieces come back";
    EXPECT_FALSE(composition.Undo());
}

TEST(Composition, UndoAndRedoCountAsChangesAndRefuseAtTheEnds) {
    Composition composition;
    EXPECT_FALSE(composition.Undo());
    EXPECT_FALSE(composition.Redo());
    EXPECT_FALSE(composition.IsModified());

    AddPiece(composition, 1);
    composition.MarkSaved();
    ASSERT_TRUE(composition.Undo());
    EXPECT_TRUE(composition.m_words.empty());
    EXPECT_TRUE(composition.IsModified());
    composition.MarkSaved();
    ASSERT_TRUE(composition.Redo());
    EXPECT_EQ(composition.m_words.size(), 1u);
    EXPECT_TRUE(composition.IsModified());
}

// What happens to a composition between two edits, or an edit itself.
enum class Step { Edit, RunA, RunB, NoChange, Save, Write, Undo, Redo };

// Applies one step; an edit adds a letter to the only piece, so the letter
// count tells which snapshot is shown.
void Take(Composition& composition, Step step) {
    constexpr uint64_t kRunA = 1, kRunB = 2;
    const Composition::Edit addLetter = [](WordList& words) {
        words[0]->m_letters.push_back(std::make_unique<Letters>());
        return true;
    };
    switch (step) {
        case Step::Edit: EXPECT_TRUE(composition.Apply(addLetter)); break;
        case Step::RunA: EXPECT_TRUE(composition.Apply(addLetter, kRunA)); break;
        case Step::RunB: EXPECT_TRUE(composition.Apply(addLetter, kRunB)); break;
        case Step::NoChange: EXPECT_FALSE(composition.Apply([](WordList&) { return false; }, kRunA)); break;
        case Step::Save: composition.MarkSaved(); break;
        case Step::Write: composition.MarkWritten(); break;
        case Step::Undo: EXPECT_TRUE(composition.Undo()); break;
        case Step::Redo: EXPECT_TRUE(composition.Redo()); break;
    }
}

TEST(Composition, ApplyRecordsOneStepPerEditOrRunAndARunEndsAtSaveWriteUndoOrAnotherEdit) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool modified;
        std::vector<size_t> lettersWhileUndoing;  // after each possible undo, down to the start
    };
    using enum Step;
    const Case cases[] = {
        {"an edit that changes nothing records nothing", {NoChange}, false, {}},
        {"edits without a run are a step each", {Edit, Edit}, true, {1, 0}},
        {"a run is one step", {RunA, RunA, RunA}, true, {0}},
        {"another run starts a step", {RunA, RunB, RunB}, true, {1, 0}},
        {"an edit of no run ends a run", {RunA, Edit, RunA}, true, {2, 1, 0}},
        {"an unchanged edit leaves the run going", {RunA, NoChange, RunA}, true, {0}},
        {"a save ends a run", {RunA, Save, RunA}, true, {1, 0}},
        {"a write ends a run", {RunA, Write, RunA}, true, {1, 0}},
        {"an undo ends a run", {RunA, RunA, Undo, RunA}, true, {0}},
        {"saved after the run", {RunA, RunA, Save}, false, {0}},
    };
    for (const Case& c : cases) {
        Composition composition;
        WordList start;
        start.push_back(Piece(0));
        composition.Load(std::move(start));
        for (Step step : c.steps) Take(composition, step);
        EXPECT_EQ(composition.IsModified(), c.modified) << c.name;
        EXPECT_FALSE(composition.CanRedo()) << c.name;
        std::vector<size_t> seen;
        while (composition.Undo()) seen.push_back(composition.m_words[0]->m_letters.size());
        EXPECT_EQ(seen, c.lettersWhileUndoing) << c.name;
    }
}

// A composition of one empty piece, loaded, after `steps`.
Composition After(const std::vector<Step>& steps) {
    Composition composition;
    WordList start;
    start.push_back(Piece(0));
    composition.Load(std::move(start));
    for (Step step : steps) Take(composition, step);
    return composition;
}

// Undo and Redo that come back to the state last saved, opened or written
// come back to its saved state: nothing to save after a save or an open,
// Save still offered after a write (Save As); any other state is a change.
TEST(Composition, UndoAndRedoBackToTheSavedStateAreUnchanged) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool modified;
        bool unchangedSinceSave;
    };
    using enum Step;
    const Case cases[] = {
        {"undone to the state opened", {Edit, Edit, Undo, Undo}, false, true},
        {"undone to a state before the one opened", {Edit, Undo, Redo}, true, false},
        {"undone to the state saved", {Edit, Save, Edit, Edit, Undo, Undo}, false, true},
        {"redone to the state saved", {Edit, Save, Undo, Redo}, false, true},
        {"undone past the state saved", {Edit, Save, Undo}, true, false},
        {"undone to the state written", {Edit, Write, Edit, Undo}, false, false},
        {"a run after the save is a state of its own", {RunA, Save, RunA, RunA, Undo}, false, true},
        {"the state saved dropped by a new edit", {Edit, Save, Undo, Edit, Undo}, true, false},
    };
    for (const Case& c : cases) {
        const Composition composition = After(c.steps);
        EXPECT_EQ(composition.IsModified(), c.modified) << c.name;
        EXPECT_EQ(composition.UnchangedSinceSave(), c.unchangedSinceSave) << c.name;
    }
}

// Edits that each move the first letter to x = 1, 2, 3 ... of a composition
// of `pieces` pieces of `lettersEach` letters; the x of the first letter
// after each possible undo, down to the oldest state kept.
std::vector<float> XsWhileUndoing(Composition& composition, uint64_t pieces, uint64_t lettersEach, int edits) {
    WordList words;
    for (uint64_t p = 0; p < pieces; ++p) words.push_back(Piece(static_cast<int>(lettersEach)));
    composition.Load(std::move(words));
    for (int edit = 1; edit <= edits; ++edit) {
        composition.Apply([edit](WordList& list) {
            list[0]->m_letters[0]->m_x = static_cast<float>(edit);
            return true;
        });
        EXPECT_LE(composition.HistoryBytes(), kMaxUndoHistoryBytes) << "after edit " << edit;
    }
    std::vector<float> xs;
    while (composition.Undo()) xs.push_back(composition.m_words[0]->m_letters[0]->m_x);
    return xs;
}

// Past its bound the history drops the oldest states: Undo goes back step by
// step through the newest edits, as far as the bound keeps them, at least
// seven at the composition's limit, every one on a page. Redo then goes
// forward again to the last edit.
TEST(Composition, TheHistoryKeepsTheNewestStepsWithinItsBound) {
    const struct {
        const char* name;
        uint64_t pieces;
        uint64_t lettersEach;
        int edits;
        size_t leastSteps;
        size_t mostSteps;
    } cases[] = {
        {"a page", 200, 3, 60, 60, 60},
        {"pieces of a letter each, at the limit", kMaxCompositionPieces, 1, 12, 7, 8},
        {"pieces of three letters, at the limit", kMaxCompositionLetters / 3, 3, 12, 9, 10},
    };
    for (const auto& c : cases) {
        Composition composition;
        const std::vector<float> xs = XsWhileUndoing(composition, c.pieces, c.lettersEach, c.edits);
        EXPECT_GE(xs.size(), c.leastSteps) << c.name;
        EXPECT_LE(xs.size(), c.mostSteps) << c.name;
        for (size_t undone = 0; undone < xs.size(); ++undone)
            EXPECT_EQ(xs[undone], float(c.edits - 1 - int(undone))) << c.name << ", undo " << undone + 1;
        while (composition.Redo()) continue;
        EXPECT_EQ(composition.m_words[0]->m_letters[0]->m_x, float(c.edits)) << c.name;
    }
}

// A history that recorded one edit for each state, from the state loaded:
// each holds a piece of `letters[i]` letters.
Composition Holding(const std::vector<int>& letters) {
    Composition composition;
    WordList start;
    start.push_back(Piece(letters.front()));
    composition.Load(std::move(start));
    for (size_t i = 1; i < letters.size(); ++i)
        composition.Apply([count = letters[i]](WordList& words) {
            words[0] = Piece(count);
            return true;
        });
    return composition;
}

// The history counts only the states it keeps: a state that a run of edits
// replaced, and the states undone that a new edit dropped, count no more.
// Each case's history holds states of `kept` letters, as its steps leave them.
TEST(Composition, ReplacedAndDroppedStatesAreNotCounted) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<int> kept;
    };
    using enum Step;
    const Case cases[] = {
        {"a run of nudges", {Edit, RunA, RunA, RunA, RunA, RunA}, {0, 1, 6}},
        {"undone and dropped", {Edit, Edit, Edit, Undo, Undo, Undo, Edit}, {0, 1}},
        {"undone, dropped, then a run", {Edit, Edit, Undo, RunA, RunA, RunA}, {0, 1, 4}},
    };
    for (const Case& c : cases) EXPECT_EQ(After(c.steps).HistoryBytes(), Holding(c.kept).HistoryBytes()) << c.name;
}

// At the composition's limit the bound keeps 7 or 8 steps: a long run of
// nudges, or edits undone and dropped, before a few edits take none of them.
TEST(Composition, ReplacedAndDroppedStatesLeaveTheHistoryItsSteps) {
    constexpr int kNudges = 12;
    constexpr int kUndone = 4;
    constexpr uint64_t kRun = 1;
    const auto moveFirst = [](float x) {
        return [x](WordList& words) {
            words[0]->m_letters[0]->m_x = x;
            return true;
        };
    };
    for (const bool nudges : {true, false}) {
        const char* name = nudges ? "a run of nudges" : "edits undone and dropped";
        WordList words;
        for (uint64_t p = 0; p < kMaxCompositionPieces; ++p) words.push_back(Piece(1));
        Composition composition;
        composition.Load(std::move(words));
        composition.Apply(moveFirst(1.0f));
        if (nudges) {
            for (int nudge = 1; nudge <= kNudges; ++nudge) composition.Apply(moveFirst(1.0f + float(nudge)), kRun);
        } else {
            for (int edit = 0; edit < kUndone; ++edit) composition.Apply(moveFirst(-1.0f));
            for (int edit = 0; edit < kUndone; ++edit) composition.Undo();
        }
        for (int edit = 1; edit <= 4; ++edit) composition.Apply(moveFirst(100.0f + float(edit)));
        int steps = 0;
        while (composition.Undo()) ++steps;
        EXPECT_EQ(steps, nudges ? 6 : 5) << name;
        EXPECT_EQ(composition.m_words[0]->m_letters[0]->m_x, 0.0f) << name << ": back to the state loaded";
    }
}

}  // namespace
