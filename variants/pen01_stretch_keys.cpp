/*
 * Works out the new keys for making or undoing a pen-01 stretched join between a clicked letter
 * and the next one. Stretching hands the pen-01 tables and the stretched-seen test to the shared
 * StretchKeysBy. Restoring first derives the next letter's key. A stretched seen then takes its
 * key from the medial-seen map and rewrites the letter before it, while any other letter reads its
 * key from a row-by-column table. Every step returns nullopt when a lookup misses, so the caller
 * leaves the pair unchanged.
 */
#include "variants/pen01_stretch_keys.h"

#include <algorithm>

#include "document/letters.h"
#include "variants/pen01_stretch_tables.h"
#include "variants/stretch_keys.h"

namespace variants {
namespace {

// Keys from kStretchedSeen through kStretchedSeenLast, both included, mark an already stretched
// seen in RestoreKeysPen01.
constexpr int kStretchedSeen = 1044;      // msinksh_1
constexpr int kStretchedSeenLast = 1049;  // msinksh_6
constexpr int kAlefHe = 122;              // ealef_he_1
constexpr int kAlefBe = 116;              // ealef_be_1
constexpr int kDalHe = 153;               // edal_he_1
constexpr int kDalBe = 149;               // edal_be_1
constexpr int32_t kMeem = 0x0645;

// An inclusive key range; a single key has first equal to last.
struct KeyRun {
    int first;
    int last;
};

// Medial seen keys that have a stretched form.
constexpr KeyRun kStretchableSeen[] = {
    {1017, 1021},  // msin_ain_1 to msin_alef_3
    {1023, 1031},  // msin_eh to msin_ere
    {1037, 1037},  // msin_mmim
};

constexpr int32_t kAlefCodes[] = {0x0622, 0x0623, 0x0625, 0x0627};

bool IsStretchableSeen(int key) {
    return std::ranges::any_of(kStretchableSeen,
                               [key](const KeyRun& run) { return run.first <= key && key <= run.last; });
}

bool IsTah(int32_t code) { return code == 0x0637 || code == 0x0638; }
bool IsSeen(int32_t code) { return code == 0x0633 || code == 0x0634; }

// Tah takes only the two tah codes and SeenOrTah also the two seen codes; any other `when` keeps
// the restored key.
bool TakesAlternative(ClickedCharacter when, int32_t code) {
    return (when == ClickedCharacter::Tah && IsTah(code)) ||
           (when == ClickedCharacter::SeenOrTah && (IsTah(code) || IsSeen(code)));
}

// The next letter's restored key: table 4, else the alef rule, else its own.
int RestoredNextKey(const JoinLetter& letter, const JoinLetter& next) {
    // An initial meem changes two results below: dal-he becomes dal-be and the alef fallback gives
    // alef-be.
    const bool initialMeem = letter.code == kMeem && letter.positionCode == kInitial;
    const auto row = std::ranges::find_if(kRestoreNext, [&](const RestoreNextRow& r) {
        return r.first <= next.key && next.key <= r.last;
    });
    // Rows are tried in table order, so the first range holding the next key wins.
    if (row != kRestoreNext.end()) {
        if (initialMeem && row->restored == kDalHe) return kDalBe;
        return TakesAlternative(row->when, letter.code) ? row->alternative : row->restored;
    }
    if (std::ranges::find(kAlefCodes, next.code) != std::end(kAlefCodes)) return initialMeem ? kAlefBe : kAlefHe;
    return next.key;
}

std::optional<int> RestoredClickedKey(int letterKey, int nextKey) {
    const auto column = std::ranges::find(kRestoreColumns, nextKey, &RestoreColumnKey::key);
    const auto row = std::ranges::find_if(kRestoreClicked, [letterKey](const RestoreClickedRow& r) {
        return r.first <= letterKey && letterKey <= r.last;
    });
    if (column == kRestoreColumns.end() || row == kRestoreClicked.end()) return std::nullopt;
    // Columns are numbered from 1, hence the minus one; a negative cell means the pair has no
    // restored form.
    const int key = row->byColumn[column->column - 1];
    return key < 0 ? std::nullopt : std::optional<int>(key);
}

std::optional<JoinKeys> RestoreStretchedSeen(int nextKey, const JoinLetter* before) {
    // The letter before is required because its key is rewritten as well.
    if (!before) return std::nullopt;
    const auto beforeKey = MapKey(kRestoreBeforeSeen, before->key);
    const auto seen = std::ranges::find(kRestoreMedialSeen, nextKey, &KeyPair::from);
    if (!beforeKey || seen == kRestoreMedialSeen.end()) return std::nullopt;
    return JoinKeys{seen->to, nextKey, beforeKey};
}

}  // namespace

std::optional<JoinKeys> StretchKeysPen01(const JoinLetter& letter, const JoinLetter& next, const JoinLetter* before) {
    return StretchKeysBy(
        {kStretchClicked, kStretchNext, kStretchBeforeSeen, IsStretchableSeen, kStretchedSeen}, letter, next, before);
}

std::optional<JoinKeys> RestoreKeysPen01(const JoinLetter& letter, const JoinLetter& next, const JoinLetter* before) {
    const int nextKey = RestoredNextKey(letter, next);
    // An unchanged next key means there is nothing to undo.
    if (nextKey == next.key) return std::nullopt;
    if (letter.key >= kStretchedSeen && letter.key <= kStretchedSeenLast)
        return letter.indexInWord > 0 ? RestoreStretchedSeen(nextKey, before) : std::nullopt;
    const auto letterKey = RestoredClickedKey(letter.key, nextKey);
    if (!letterKey) return std::nullopt;
    return JoinKeys{*letterKey, nextKey, std::nullopt};
}

}  // namespace variants
