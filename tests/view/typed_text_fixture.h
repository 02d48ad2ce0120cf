#pragma once
// Texts typed with right-clicks in Type mode, selected and retyped with Edit
// Word as the user does, and the places and states of their letters.

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "document/float_to_int.h"
#include "tests/view/view_commands.h"
#include "tests/view/view_fixture.h"

inline constexpr platform::Point kTypedAt{900, 300};

// A letter's glyph and places, its selection aside.
using LetterState = std::tuple<int32_t, int32_t, bool, float, float, float, float>;

inline std::vector<LetterState> StatesOf(const WordList& words) {
    std::vector<LetterState> states;
    for (const auto& word : words)
        for (const auto& l : word->m_letters)
            states.emplace_back(l->m_code, l->m_glyphKey, l->m_deleted, l->m_x, l->m_y, l->m_markX, l->m_markY);
    return states;
}

// Every letter and mark, from the first piece on, as (x, y, mark x, mark y).
inline std::vector<std::array<float, 4>> PlacesFrom(const WordList& words, size_t first) {
    std::vector<std::array<float, 4>> places;
    for (size_t w = first; w < words.size(); ++w)
        for (const auto& letter : words[w]->m_letters)
            if (!letter->m_deleted) places.push_back({letter->m_x, letter->m_y, letter->m_markX, letter->m_markY});
    return places;
}

// Every letter and mark from the first piece on, as PlacesFrom gives them,
// less the first letter's place; a letter without a mark gives (0, 0) for it.
inline std::vector<std::array<float, 4>> ShapeFrom(const WordList& words, size_t first) {
    std::vector<std::array<float, 4>> places;
    float x0 = 0, y0 = 0;
    for (size_t w = first; w < words.size(); ++w)
        for (const auto& l : words[w]->m_letters) {
            if (l->m_deleted) continue;
            if (places.empty()) std::tie(x0, y0) = std::pair{l->m_x, l->m_y};
            const bool mark = l->m_hasMark;
            places.push_back({l->m_x - x0, l->m_y - y0, mark ? l->m_markX - x0 : 0, mark ? l->m_markY - y0 : 0});
        }
    return places;
}

inline void ExpectNear(const std::vector<std::array<float, 4>>& places, const std::vector<std::array<float, 4>>& expected,
                const std::string& name) {
    for (size_t i = 0; i < places.size(); ++i)
        for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(places[i][k], expected.at(i)[k], 0.01f) << name << " letter " << i;
}

// Texts typed with right-clicks in Type mode, selected with Select All and
// retyped with Edit Word, as the user does.
class EditWordOfTypedText : public ViewTest {
protected:
    using Point = platform::Point;

    void SetUp() override { Start(); }

    // Starts over with no pieces and no history.
    void StartOver() { view->GetComposition().Load({}); }

    // Makes the letter size that of selector entry `index` exactly, whatever
    // size earlier work left: a run keeps a size within 0.01 of the entry, so
    // a run at the smallest entry comes first.
    void UseLetterSize(int index) {
        services.letterSize.index = 0;
        view->ShapeText(shaper::Pen01(), u"");
        services.letterSize.index = index;
    }

    void TypeAt(Point at, const std::u16string& text, int penNumber) {
        SetTypeMode(true);
        services.answers.push_back(EnteredText{text, penNumber});
        view->OnRButtonDown(0, at);
        view->OnRButtonUp(0, at);
    }

    // Selects all and answers Edit Word with `answer`, or cancels it and
    // deselects all; the text the dialog showed.
    std::u16string EditAll(std::optional<EnteredText> answer) {
        EXPECT_TRUE(RunCommand(*view, ID_SELECT_ALL));
        const bool cancelled = !answer;
        services.answers.push_back(std::move(answer));
        EXPECT_TRUE(RunCommand(*view, ID_EDIT_WORD));
        if (cancelled) {
            EXPECT_TRUE(RunCommand(*view, ID_DESELECT_ALL));
        }
        return services.requests.back().text;
    }

    // Edit Word on everything, confirmed with the text it shows followed by
    // `added`, on the pen it opens on.
    void ConfirmAllWith(const std::u16string& added = {}) {
        EditAll(std::nullopt);
        const TextRequest shown = services.requests.back();
        EditAll(EnteredText{shown.text + added, shown.penNumber});
    }

    void RightClick(Point at) {
        view->OnRButtonDown(0, at);
        view->OnRButtonUp(0, at);
    }

    static Point CentreOf(const Letters& letter) {
        return {TruncToInt(letter.m_x + letter.m_metrics.boxWidth / 2),
                TruncToInt(letter.m_y + letter.m_metrics.boxHeight / 2)};
    }

    // Gives the first letter that has other shapes its next shape.
    void ReshapeALetter() {
        SetChangeLetters(true);
        for (const auto& word : Words())
            for (const auto& letter : word->m_letters)
                if (!letter->m_deleted && letter->m_hasShapeAlternates) {
                    RightClick(CentreOf(*letter));
                    SetChangeLetters(false);
                    return;
                }
        ADD_FAILURE() << "no letter has other shapes";
    }

    // Selects all and drags a handle of the selection's box, the bottom one
    // unless told, until the box is `factor` times as wide, as the user
    // resizes; the letter-size selector then shows the size of the resized
    // letters.
    void ResizeAllBy(float factor, ResizeHandle grabbed = ResizeHandle::Bottom) {
        ASSERT_TRUE(RunCommand(*view, ID_SELECT_ALL));
        ASSERT_TRUE(RunCommand(*view, ID_RESIZE_SELECTED_WORDS));
        const DeviceBox box = view->GetSelection().SelBoxDevice();
        const float width = box.right - box.left;
        const float edge = grabbed == ResizeHandle::Top ? box.top : box.bottom;
        const Point handle{TruncToInt((box.left + box.right) / 2), TruncToInt(edge)};
        const Point to{TruncToInt(box.right + width / 2 - factor * width), handle.y};
        view->OnLButtonDown(platform::MK_LBUTTON, handle);
        view->OnMouseMove(platform::MK_LBUTTON, to);
        view->OnLButtonUp(0, to);
        ASSERT_FALSE(services.letterSizeItems.empty());
        services.letterSize.index = services.letterSizeItems.back();
    }

    // Drags the first piece 60 pixels down.
    void DragFirstPiece() {
        const Point from = CentreOf(LetterAt(0, 0));
        view->OnLButtonDown(platform::MK_LBUTTON, from);
        for (int dy : {20, 40, 60}) view->OnMouseMove(platform::MK_LBUTTON, {from.x, from.y + dy});
        view->OnLButtonUp(0, {from.x, from.y + 60});
    }
};

