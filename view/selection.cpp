#include "view/selection.h"

#include <algorithm>

#include "metrics/glyph_metrics.h"
#include "view/box_extent.h"

namespace {

constexpr float kHalf = 0.5f;

bool HasGlyph(const Letters& letter) { return letter.m_glyphKey != -1; }

// A letter that a press or a band can select through.
bool Selectable(const Letters& letter) { return HasGlyph(letter) && !letter.m_locked && !letter.m_deleted; }

bool HasLiveMark(const Letters& letter) { return letter.m_markKey >= 0 && !letter.m_markDeleted; }

void AddLetter(BoxExtent& extent, const Letters& letter) {
    if (letter.m_deleted || !HasGlyph(letter)) return;
    extent.Add(letter.m_x, letter.m_y, letter.m_metrics.boxWidth, letter.m_metrics.boxHeight);
    if (!HasLiveMark(letter)) return;
    const GlyphMetrics mark = GetGlyphMetrics(letter.m_markKey, letter.m_scale);
    extent.Add(letter.m_markX, letter.m_markY, mark.boxWidth, mark.boxHeight);
}

void AddWord(BoxExtent& extent, const Word& word) {
    for (const auto& letter : word.m_letters) AddLetter(extent, *letter);
}

template <class Test>
bool AnyLetter(const Word& word, Test test) {
    return std::any_of(word.m_letters.begin(), word.m_letters.end(),
                       [&test](const auto& letter) { return test(*letter); });
}

bool CentreInside(const Letters& letter, const LogicalBox& band) {
    const float x = letter.m_x + letter.m_metrics.boxWidth * kHalf;
    const float y = letter.m_y + letter.m_metrics.boxHeight * kHalf;
    return band.left < x && x < band.right && band.top < y && y < band.bottom;
}

}  // namespace

void SelectWord(Word& word) {
    for (auto& letter : word.m_letters) {
        letter->m_selected = true;
        if (!letter->m_markDeleted) letter->m_markSelected = true;
    }
}

void DeselectWord(Word& word) {
    for (auto& letter : word.m_letters) {
        letter->m_selected = false;
        letter->m_markSelected = false;
    }
}

bool AnySelected(const WordList& words) {
    const auto selected = [](const Letters& letter) { return letter.m_selected; };
    return std::any_of(words.begin(), words.end(), [&](const auto& word) { return AnyLetter(*word, selected); });
}

std::optional<LogicalBox> ClearSelection(WordList& words) {
    BoxExtent covered;
    for (auto& word : words)
        for (auto& letter : word->m_letters) {
            if (!letter->m_selected && !letter->m_markSelected) continue;
            AddLetter(covered, *letter);
            letter->m_selected = false;
            letter->m_markSelected = false;
        }
    return covered.Box();
}

std::optional<LogicalBox> SelectedLettersBox(WordList& words) {
    BoxExtent selected;
    for (auto& word : words)
        for (auto& letter : word->m_letters) {
            if (!letter->m_selected || !Selectable(*letter)) continue;
            AddLetter(selected, *letter);
            if (HasLiveMark(*letter)) letter->m_markSelected = true;
        }
    return selected.Box();
}

std::optional<LogicalBox> ExtendSelectionToWords(WordList& words) {
    BoxExtent extended;
    for (auto& word : words) {
        if (!AnyLetter(*word, [](const Letters& letter) { return letter.m_selected && Selectable(letter); })) continue;
        for (auto& letter : word->m_letters) letter->m_selected = true;
        AddWord(extended, *word);
    }
    return extended.Box();
}

std::optional<LogicalBox> SelectWordsInBand(WordList& words, const LogicalBox& band) {
    BoxExtent banded;
    for (auto& word : words) {
        if (!AnyLetter(*word,
                       [&band](const Letters& letter) { return Selectable(letter) && CentreInside(letter, band); }))
            continue;
        SelectWord(*word);
        AddWord(banded, *word);
    }
    return banded.Box();
}
