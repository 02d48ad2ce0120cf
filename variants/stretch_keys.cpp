/*
 * Stretch keys over one pen's tables: the clicked key is mapped, a stretchable medial seen past
 * index 0 becomes the stretched seen only when the letter before maps, and the next key must map.
 */
#include "variants/stretch_keys.h"

namespace variants {

std::optional<JoinKeys> StretchKeysBy(const StretchTables& tables, const JoinLetter& letter, const JoinLetter& next,
                                      const JoinLetter* before) {
    int stretched = MapKey(tables.clicked, letter.key).value_or(letter.key);
    std::optional<int> beforeKey;
    if (tables.stretchableSeen(letter.key) && letter.indexInWord > 0 && before) {
        beforeKey = MapKey(tables.beforeSeen, before->key);
        if (beforeKey) stretched = tables.stretchedSeen;
    }
    // An unchanged key is a refusal.
    if (stretched == letter.key) return std::nullopt;
    const auto nextKey = MapKey(tables.next, next.key);
    if (!nextKey) return std::nullopt;
    return JoinKeys{stretched, *nextKey, beforeKey};
}

}  // namespace variants
