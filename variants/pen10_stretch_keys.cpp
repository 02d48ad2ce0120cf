/*
 * Gives the pen-10 stretch and restore keys of a clicked letter, the next letter and the letter
 * before a medial seen, from tables only. Stretching hands the pen's tables to the shared
 * StretchKeysBy. Restoring maps the next letter's key first, then either restores a stretched seen
 * together with the letter before it, or finds the clicked letter's key in the restore grid by row
 * and column. Any lookup that misses ends in nullopt, a refusal.
 */
#include "variants/pen10_stretch_keys.h"

#include <algorithm>

#include "variants/pen10_stretch_tables.h"
#include "variants/stretch_keys.h"

namespace variants {
namespace {

constexpr int kSeenFirst = 3704;           // msin_alef_1
constexpr int kSeenLast = 3720;            // msin_ya_2
constexpr int kStretchedSeenFirst = 4330;  // msinksh1
constexpr int kStretchedSeenLast = 4333;   // msinksh4

bool IsStretchableSeen(int key) { return kSeenFirst <= key && key <= kSeenLast; }
bool IsStretchedSeen(int key) { return kStretchedSeenFirst <= key && key <= kStretchedSeenLast; }

std::optional<JoinKeys> RestoreStretchedSeen(int nextKey, const JoinLetter* before) {
    if (!before) return std::nullopt;
    const auto beforeKey = MapKey(kRestoreBeforeSeenPen10, before->key);
    // The seen's key is looked up by the next letter's restored key, not by its own, and both
    // lookups must hit.
    const auto seenKey = MapKey(kRestoreMedialSeenPen10, nextKey);
    if (!beforeKey || !seenKey) return std::nullopt;
    return JoinKeys{*seenKey, nextKey, beforeKey};
}

std::optional<int> RestoredClickedKey(int letterKey, int nextKey) {
    const auto column = MapKey(kRestoreColumnsPen10, nextKey);
    const auto row = std::ranges::find_if(kRestoreClickedPen10, [letterKey](const RestoreRowPen10& r) {
        return r.first <= letterKey && letterKey <= r.last;
    });
    if (!column || row == kRestoreClickedPen10.end()) return std::nullopt;
    // Columns run 1 to 6, hence the minus one; the first row whose range holds the clicked key
    // wins.
    return row->byColumn[*column - 1];
}

}  // namespace

std::optional<JoinKeys> StretchKeysPen10(const JoinLetter& letter, const JoinLetter& next, const JoinLetter* before) {
    const StretchTables tables{kStretchClickedPen10, kStretchNextPen10, kStretchBeforeSeenPen10, IsStretchableSeen,
                               kStretchedSeenFirst};
    return StretchKeysBy(tables, letter, next, before);
}

std::optional<JoinKeys> RestoreKeysPen10(const JoinLetter& letter, const JoinLetter& next, const JoinLetter* before) {
    const auto nextKey = MapKey(kRestoreNextPen10, next.key);
    if (!nextKey) return std::nullopt;
    if (IsStretchedSeen(letter.key))
        return letter.indexInWord > 0 ? RestoreStretchedSeen(*nextKey, before) : std::nullopt;
    const auto letterKey = RestoredClickedKey(letter.key, *nextKey);
    if (!letterKey) return std::nullopt;
    return JoinKeys{*letterKey, *nextKey, std::nullopt};
}

}  // namespace variants
