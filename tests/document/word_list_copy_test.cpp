/*
 * Checks CopyLetter and CopyWordList. The tests give a letter distinct values through its field
 * visitors, then compare the visited items of copy and source, name by name. FillEveryField
 * numbers the items in visit order and sets by hand the fields the visitors skip. Items reads all
 * of them back as doubles, so items of every type compare in one list.
 */
#include "document/word_list_copy.h"

#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// Gives every stored item of a letter its own non-default value.
void FillEveryField(Letters& letter) {
    int next = 1;
    letter.VisitStateItems([&](const char*, auto& field) {
        using T = std::remove_reference_t<decltype(field)>;
        if constexpr (std::is_same_v<T, bool>)
            field = true;
        else
            field = static_cast<T>(next++);
    });
    letter.VisitSavedMetrics([&](const char*, float& field) { field = float(next++); });
    letter.m_oldCenterX = 0.5f;
    letter.m_oldCenterY = 1.5f;
    letter.m_metrics = {1, 2, 3, 4, 5, 6};
}

// Every stored item of a letter by name, as numbers.
std::vector<std::pair<std::string, double>> Items(Letters& letter) {
    std::vector<std::pair<std::string, double>> items;
    letter.VisitStateItems([&](const char* name, auto& field) { items.emplace_back(name, double(field)); });
    letter.VisitSavedMetrics([&](const char* name, float& field) { items.emplace_back(name, double(field)); });
    return items;
}

TEST(CopyLetter, CopiesEveryFieldButTheRecordOnlyOnes) {
    Letters source;
    FillEveryField(source);
    std::unique_ptr<Letters> copy = CopyLetter(source);

    // The copy matches the source except for the saved metrics, the saved flag and the fourth
    // reserved flag, which start at their defaults.
    Letters expected = source;
    expected.m_savedMetrics = {};
    expected.m_savedFlag = false;
    expected.m_reservedFlag4 = false;
    EXPECT_EQ(Items(*copy), Items(expected));
    EXPECT_EQ(copy->m_metrics, source.m_metrics);
    EXPECT_EQ(copy->m_oldCenterX, 0.5f);
    EXPECT_EQ(copy->m_oldCenterY, 1.5f);
}

TEST(CopyWordList, AppendsIndependentPiecesWithDeletedSelectedAndLockedLetters) {
    WordList source;
    source.push_back(std::make_unique<Word>());
    source.push_back(std::make_unique<Word>());  // an empty piece stays a piece
    for (int i = 0; i < 3; ++i) source[0]->m_letters.push_back(std::make_unique<Letters>());
    source[0]->m_letters[0]->m_deleted = true;
    source[0]->m_letters[1]->m_selected = true;
    source[0]->m_letters[1]->m_locked = true;

    WordList destination;
    destination.push_back(std::make_unique<Word>());
    CopyWordList(source, destination);
    // CopyWordList appends: the destination's own piece stays first, and the copies follow as
    // pieces 1 and 2.
    ASSERT_EQ(destination.size(), 3u);
    const Word& copy = *destination[1];
    ASSERT_EQ(copy.m_letters.size(), 3u);
    EXPECT_TRUE(copy.m_letters[0]->m_deleted);
    EXPECT_TRUE(copy.m_letters[1]->m_selected);
    EXPECT_TRUE(copy.m_letters[1]->m_locked);
    EXPECT_TRUE(destination[2]->m_letters.empty());

    // The copy is deep. A change to a copied letter leaves the source alone, and freeing the
    // copies leaves the source's letters in place.
    copy.m_letters[2]->m_x = 42.0f;
    EXPECT_EQ(source[0]->m_letters[2]->m_x, 0.0f);
    destination.clear();
    EXPECT_EQ(source[0]->m_letters.size(), 3u);
}

}  // namespace
