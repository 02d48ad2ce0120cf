#pragma once
// The view's selection: which letters are selected (their flags in the word
// list), the box around them, the mark selected on its own and resize mode.
// Every change goes through the operations below, and each leaves them in
// step: a selection box exists exactly while a selectable letter is
// selected, and it is the box of those letters; a mark counts as selected
// alone only while no letter is selected; resize mode lasts only while a
// selection box exists.
//
// A selectable letter is neither locked nor deleted. The boxes measured
// take a letter's box (letter_box.h: its glyph's, or the square that a
// letter no pen draws is given) and, when it has a mark that is not
// deleted, the mark's box at the letter's glyph scale. Deleted letters count
// in no box: they may be parked far away.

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
    // The box in client pixels at the view's present zoom and scroll.
    DeviceBox SelBoxDevice() const { return mapping_.ToDevice(selBoxLogical_); }
    // Resize mode: the box shows two handles, and a press grabs them.
    bool ResizeMode() const { return resizeMode_; }
    // Enters resize mode while a selection box exists.
    void EnterResizeMode() { resizeMode_ = hasSelBox_; }
    // After an edit that selected other letters in place of those selected
    // (a paste), and the recomputation that followed it: what is selected
    // changed, and resize mode ends.
    void Replaced() {
        ++version_;
        resizeMode_ = false;
    }
    // Counts the changes of what is selected; the box's recomputation after
    // an edit does not count.
    uint64_t Version() const { return version_; }

    // Selects nothing; gives the box of the letters and marks that were
    // selected.
    std::optional<LogicalBox> Clear(WordList& words);
    // Selects the piece `word`, beside those selected already when
    // `keepOthers`; a mark selected alone is always dropped first. Gives the
    // box of what it deselected.
    std::optional<LogicalBox> SelectPiece(WordList& words, size_t word, bool keepOthers);
    // Selects the piece `word` or, when it is selected, deselects it.
    void TogglePiece(WordList& words, size_t word);
    // While a selection box exists, selects every letter of each piece that
    // holds a selected selectable letter, with the box around those pieces.
    void ExtendToWholePieces(WordList& words);
    // Selects each piece that has a selectable letter whose box centre lies
    // strictly inside `band`.
    void SelectBand(WordList& words, const LogicalBox& band);
    // Selects the mark of the letter at `place` alone.
    void SelectMarkAlone(WordList& words, LetterPlace place);
    // Selects every piece that holds a selectable letter, its other letters
    // with it, pieces of letters that no pen draws (quotation marks, for
    // instance) among them, so that Edit Word gives back the whole text.
    void SelectAll(WordList& words);
    // Reads the selection again from the flags after the words changed (an
    // edit, Undo, Redo, Open, Paste): the live marks of the selected
    // selectable letters become selected too, and the box and the mark
    // selected alone are measured from the flags.
    void Recompute(WordList& words);

private:
    // Reads from the flags what is selected, and takes `measured` as its box
    // or, without one, the box of the selected letters.
    void Settle(WordList& words, std::optional<LogicalBox> measured = std::nullopt);

    const ClientMapping& mapping_;
    bool hasSelBox_ = false;
    bool markSelectedAlone_ = false;
    bool resizeMode_ = false;
    LogicalBox selBoxLogical_;
    uint64_t version_ = 0;
};
