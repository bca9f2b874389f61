// The views' lists: numbered like a vector since the last clear, holding only the latest
// entries once many came.

#include <gtest/gtest.h>

#include <vector>

#include "base/Exceptions.h"
#include "battle/combat/RecentList.h"

namespace Battle {
namespace {

TEST(RecentListTest, KeepsNumberingTheEntriesAfterTheOldestAreDropped) {
    struct Case {
        int pushed;
        size_t first;
    };
    // Kept 4: never more than 8 held; the older half goes when a ninth comes.
    for (const Case c : {Case{0, 0}, Case{8, 0}, Case{9, 4}, Case{12, 4}, Case{13, 8}, Case{100, 92}}) {
        SCOPED_TRACE(c.pushed);
        RecentList<int, 4> list;
        for (int i = 0; i < c.pushed; ++i) {
            list.push_back(i * 10);
        }
        EXPECT_EQ(list.size(), static_cast<size_t>(c.pushed));
        EXPECT_EQ(list.First(), c.first);
        std::vector<int> held(list.begin(), list.end());
        ASSERT_EQ(held.size(), static_cast<size_t>(c.pushed) - c.first);
        for (size_t n = c.first; n < list.size(); ++n) {
            EXPECT_EQ(list[n], static_cast<int>(n) * 10);
            EXPECT_EQ(held[n - c.first], static_cast<int>(n) * 10);
        }
        if (c.first > 0) {
            EXPECT_THROW((void)list[c.first - 1], Ember::ArgumentOutOfRangeException);
        }
        EXPECT_THROW((void)list[list.size()], Ember::ArgumentOutOfRangeException);
    }
}

TEST(RecentListTest, AClearStartsTheNumbersAgainAndEqualsAVectorOnlyWhileNothingWasDropped) {
    RecentList<int, 2> list;
    for (int i = 0; i < 7; ++i) {
        list.push_back(i);
    }
    EXPECT_FALSE(list == (std::vector<int>{4, 5, 6}));
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.First(), 0u);
    list.push_back(9);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], 9);
    EXPECT_EQ(list.back(), 9);
    EXPECT_TRUE(list == (std::vector<int>{9}));
}

}  // namespace
}  // namespace Battle
