/*
 * Plans and carries out the word-list side of a confirmed Edit Word. PlanRetype finds the selected
 * texts and splits the edited text into parts by them. For each part that changes, or for every
 * part when the pen differs, it records the letters the part replaces, their pieces, where the
 * first text's pen started, where the last text left the pen, and the letters that went on after
 * it. DeleteAndFollow then deletes those letters and moves the followers to the new ends the
 * caller laid out. PutInPlace finally moves the pieces the caller appended into the places of the
 * old texts.
 */
#include "view/retype_plan.h"

#include <algorithm>
#include <span>
#include <unordered_map>

#include "document/parking.h"
#include "document/undrawn_letter.h"
#include "view/laid_out_again.h"
#include "view/letter_text.h"
#include "view/retyped_letters.h"
#include "view/retyped_texts.h"

namespace {

// Falls back to Pen01 when the letter's pen number names no known pen, so there is still a pen
// number to compare.
const shaper::Pen& PenOf(const Letters& letter) {
    const shaper::Pen* pen = shaper::FindPen(letter.m_penNumber);
    return pen ? *pen : shaper::Pen01();
}

// Finds the letter by pointer identity within its piece, because Retyped holds pointers rather
// than indices.
LetterAddress AddressOf(const WordList& words, size_t word, const Letters* letter) {
    const auto& letters = words[word]->m_letters;
    const auto found = std::find_if(letters.begin(), letters.end(), [letter](const auto& l) { return l.get() == letter; });
    return {word, static_cast<size_t>(found - letters.begin())};
}

Letters& At(WordList& words, LetterAddress address) { return *words[address.word]->m_letters[address.index]; }

// A text's letters, with its line breaks.
std::span<const Letters* const> LettersOf(const Retyped& retyped, const ShownTexts::Span& text) {
    return std::span(retyped.letters).subspan(text.firstLetter, text.endLetter - text.firstLetter);
}

// The letter whose place tells where a text was laid out from: its first
// one that a pen draws, else its first one that no pen draws, which stands
// where it was typed.
std::optional<size_t> FirstPlaced(std::span<const Letters* const> letters) {
    // The first undrawn letter is remembered, but the search goes on, so a drawn letter later in
    // the text wins over it.
    std::optional<size_t> undrawn;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (IsLineBreak(*letters[i])) continue;
        if (letters[i]->m_glyphKey != -1) return i;
        if (!undrawn) undrawn = i;
    }
    return undrawn;
}

// The pen position from which the letters laid out again, with the shapes
// they have, put the first placed one where it stands.
std::optional<PenStart> StartOf(const Retyped& retyped, const ShownTexts::Span& text) {
    const std::span<const Letters* const> letters = LettersOf(retyped, text);
    const std::optional<size_t> first = FirstPlaced(letters);
    if (!first) return std::nullopt;
    const Letters& letter = *letters[*first];
    // An undrawn letter has no glyph place to measure from, so the pen position recorded where it
    // was typed is used.
    if (letter.m_glyphKey == -1) {
        const TypedAt typed = UndrawnTypedAt(letter);
        return PenStart{typed.penX, typed.lineY};
    }
    // Laying the text out from the origin gives the letter's offset from the pen, and subtracting
    // that offset from where the letter stands gives the start. For example, a letter at (140, 60)
    // laid out at (40, 0) gives the start (100, 60).
    const LaidOutAgain laid = LayOutAgain(letters, 0.0f, 0.0f, letter.m_scale);
    if (laid.letters.size() == letters.size() && laid.letters[*first]->m_glyphKey != -1)
        return PenStart{letter.m_x - laid.letters[*first]->m_x, letter.m_y - laid.letters[*first]->m_y};
    // When the layout yields a different number of letters or leaves this one undrawn, the offsets
    // do not line up, so the start is taken from the letter's own entry offset instead.
    return PenStart{letter.m_x - letter.m_metrics.entryDx, letter.m_y - letter.m_metrics.entryDy};
}

std::optional<PenStart> EndOf(const Retyped& retyped, const ShownTexts::Span& text) {
    // The end is where the pen stops after the text is laid out again from its start, at the scale
    // of its first placed letter; once StartOf succeeds, FirstPlaced finds a letter here.
    const std::optional<PenStart> start = StartOf(retyped, text);
    if (!start) return std::nullopt;
    const std::span<const Letters* const> letters = LettersOf(retyped, text);
    const shaper::ShapingResult end =
        LayOutAgain(letters, start->penX, start->baselineY, letters[*FirstPlaced(letters)]->m_scale).end;
    return PenStart{end.penX, end.baselineY};
}

// The letters that went on from flat letter `last` of `texts`, up to the
// next text, a retyped or a locked letter.
void FindFollowing(const WordList& words, const Retyped& texts, size_t last, RetypedPart& part) {
    bool sameLine = true;
    for (size_t i = last + 1; i < texts.letters.size(); ++i) {
        // textStarts is ascending, so a binary search tells whether flat letter i begins another
        // text, which ends the following letters.
        if (std::binary_search(texts.textStarts.begin(), texts.textStarts.end(), i)) return;
        const Letters& letter = *texts.letters[i];
        if (IsLineBreak(letter)) {
            // After any line break, the remaining letters only move up or down with their lines,
            // not across.
            sameLine = false;
            continue;
        }
        if (IsRetyped(letter) || letter.m_locked) return;
        (sameLine ? part.sameLine : part.laterLines).push_back(AddressOf(words, texts.pieces[i], &letter));
    }
}

void Shift(Letters& letter, float dx, float dy) {
    letter.m_x += dx;
    letter.m_y += dy;
    letter.m_markX += dx;
    letter.m_markY += dy;
}

// True also for a piece with no letters.
bool Emptied(const Word& word) {
    return std::all_of(word.m_letters.begin(), word.m_letters.end(), [](const auto& l) { return l->m_deleted; });
}

bool OnlyLineBreaks(const Word& word) {
    return std::all_of(word.m_letters.begin(), word.m_letters.end(), [](const auto& l) { return IsLineBreak(*l); });
}

}  // namespace

std::vector<RetypedPart> PlanRetype(const WordList& words, const std::u16string& edited, const shaper::Pen& pen) {
    const Retyped retyped = FindRetyped(words);
    const ShownTexts shown = ShowTexts(retyped);
    // With no texts to retype, the whole edited text becomes one part, laid out from the view's
    // pen position, with nothing to delete or move.
    if (shown.texts.empty()) return {RetypedPart{edited, std::nullopt, std::nullopt, {}, {}, {}, {}}};
    const Retyped typed = FindTypedTexts(words);
    std::unordered_map<const Letters*, size_t> typedAt;
    // Maps each typed letter to its flat index so that a part's last letter can be located in the
    // typed texts.
    for (size_t i = 0; i < typed.letters.size(); ++i) typedAt.emplace(typed.letters[i], i);
    // A pen change retypes every part, even those whose text is unchanged; the first retyped
    // letter's pen is taken as the texts' pen.
    const bool otherPen = PenOf(*retyped.letters.front()).number != pen.number;
    std::vector<RetypedPart> parts;
    for (const EditedPart& edit : SplitEdited(shown, edited)) {
        if (!edit.changed && !otherPen) continue;
        RetypedPart& part = parts.emplace_back();
        part.text = edit.text;
        part.start = StartOf(retyped, shown.texts[edit.firstText]);
        part.oldEnd = EndOf(retyped, shown.texts[edit.endText - 1]);
        const size_t first = shown.texts[edit.firstText].firstLetter, end = shown.texts[edit.endText - 1].endLetter;
        for (size_t i = first; i < end; ++i) {
            // Line breaks are not among the letters replaced, but their pieces still count among
            // the part's pieces.
            if (!IsLineBreak(*retyped.letters[i]))
                part.retyped.push_back(AddressOf(words, retyped.pieces[i], retyped.letters[i]));
            part.pieces.push_back(retyped.pieces[i]);
        }
        // Letters come in word-list order, so their piece indices are ascending and unique removes
        // the repeats.
        part.pieces.erase(std::unique(part.pieces.begin(), part.pieces.end()), part.pieces.end());
        // Walks back to the part's last letter that the typed texts hold and collects, from there,
        // the letters that went on after it.
        for (size_t i = end; i-- > first;)
            if (const auto found = typedAt.find(retyped.letters[i]); found != typedAt.end()) {
                FindFollowing(words, typed, found->second, part);
                break;
            }
    }
    return parts;
}

void DeleteAndFollow(WordList& words, const std::vector<RetypedPart>& parts, const std::vector<PenStart>& newEnds) {
    for (size_t p = 0; p < parts.size(); ++p) {
        const RetypedPart& part = parts[p];
        // A part's letters are deleted even when it has no old end; only the shift needs one.
        for (const LetterAddress& address : part.retyped) DeleteAndPark(At(words, address));
        if (!part.oldEnd) continue;
        const float dx = newEnds[p].penX - part.oldEnd->penX, dy = newEnds[p].baselineY - part.oldEnd->baselineY;
        for (const LetterAddress& address : part.sameLine) Shift(At(words, address), dx, dy);
        for (const LetterAddress& address : part.laterLines) Shift(At(words, address), 0.0f, dy);
    }
}

void PutInPlace(WordList& words, size_t firstAdded, const std::vector<RetypedPart>& parts,
                const std::vector<size_t>& counts) {
    // Marks the original pieces that end up emptied; they move after everything else.
    std::vector<bool> toEnd(firstAdded, false);
    std::vector<size_t> places;
    for (const RetypedPart& part : parts) {
        // The default place is right after the part's last piece, or after the original pieces
        // when the part has none.
        size_t place = part.pieces.empty() ? firstAdded : part.pieces.back() + 1;
        // Walking the pieces back to front leaves place at the lowest emptied one. For example,
        // pieces {3, 5, 7} with 5 and 7 emptied put the new pieces where 5 stood.
        for (auto w = part.pieces.rbegin(); w != part.pieces.rend(); ++w)
            if (Emptied(*words[*w])) {
                toEnd[*w] = true;
                place = *w;
            }
        places.push_back(place);
    }
    WordList arranged, emptied;
    arranged.reserve(words.size());
    size_t added = firstAdded;
    std::vector<std::pair<size_t, size_t>> inserts;  // (place, first added piece), by part
    for (size_t p = 0; p < parts.size(); ++p) {
        // Part p's appended pieces begin at firstAdded plus the counts of the parts before it.
        inserts.emplace_back(places[p], added);
        added += counts[p];
    }
    // Puts the new pieces of every part placed at this index before the original piece there, in
    // part order when places coincide.
    const auto insertAt = [&](size_t place) {
        for (size_t p = 0; p < parts.size(); ++p)
            if (inserts[p].first == place)
                for (size_t i = 0; i < counts[p]; ++i) arranged.push_back(std::move(words[inserts[p].second + i]));
    };
    for (size_t w = 0; w < firstAdded; ++w) {
        insertAt(w);
        (toEnd[w] ? emptied : arranged).push_back(std::move(words[w]));
    }
    // Parts placed at firstAdded go after every kept original piece.
    insertAt(firstAdded);
    // Their line breaks last, so that none of them follows the last letter
    // that is not deleted, as a line break it ended with would.
    std::stable_partition(emptied.begin(), emptied.end(), [](const auto& piece) { return !OnlyLineBreaks(*piece); });
    for (auto& piece : emptied) arranged.push_back(std::move(piece));
    words = std::move(arranged);
}
