#pragma once
// The view's selection: which letters are selected (their flags in the word
// list), the box around them in logical units and in client pixels, and the
// mark selected on its own. Every change goes through the operations below,
// and each leaves the three in step: a selection box exists exactly while a
// letter that can be selected through is selected, and a mark counts as
// selected alone only while no letter is selected.

#include <cstdint>
#include <optional>

#include "document/word.h"
#include "view/hit_test.h"
#include "view/selection_box.h"

// Logical boxes in client pixels, at the view's present zoom and scroll.
class ClientMapping {
public:
    virtual DeviceBox ToDevice(const LogicalBox& box) const = 0;

protected:
    ~ClientMapping() = default;
};

class Selection {
public:
    explicit Selection(const ClientMapping& mapping) : mapping_(mapping) {}

    // A selection box exists: some piece is selected.
    bool HasSelBox() const { return hasSelBox_; }
    // A mark is selected without its letter.
    bool MarkSelectedAlone() const { return markSelectedAlone_; }
    const LogicalBox& SelBoxLogical() const { return selBoxLogical_; }
    const DeviceBox& SelBoxDevice() const { return selBoxDevice_; }
    // Counts the changes of what is selected; the box's recomputation after
    // an edit does not count.
    uint64_t Version() const { return version_; }

    // Selects nothing; gives the box of what was selected.
    std::optional<LogicalBox> Clear(WordList& words);
    // Selects the piece `word` beside those selected already; a mark
    // selected alone is dropped.
    void SelectPiece(WordList& words, size_t word);
    // Selects the piece `word` or, when it is selected, deselects it; the
    // box stays as it was while a piece remains selected.
    void TogglePiece(WordList& words, size_t word);
    // Extends the selection to every letter of each selected piece, with
    // the box around those pieces.
    void ExtendToWholePieces(WordList& words);
    // Selects the pieces that have a letter centred inside `band`.
    void SelectBand(WordList& words, const LogicalBox& band);
    // Selects the mark of the letter at `place` alone.
    void SelectMarkAlone(WordList& words, LetterPlace place);
    // Selects every piece that shows a glyph, its hidden letters with it.
    void SelectAll(WordList& words);
    // Measures again after the words changed (an edit, Undo, Redo, Open,
    // Paste): the box of the selected letters, and whether a piece or a
    // mark alone is selected.
    void Recompute(WordList& words);
    // The client box again from the logical one, after a zoom or a scroll.
    void RefreshDevice();

private:
    // Takes `box` as the selection box, or keeps the old one when there is
    // none, and reads from the flags what is selected.
    void Settle(const WordList& words, const std::optional<LogicalBox>& box);

    const ClientMapping& mapping_;
    bool hasSelBox_ = false;
    bool markSelectedAlone_ = false;
    LogicalBox selBoxLogical_;
    DeviceBox selBoxDevice_;
    uint64_t version_ = 0;
};
