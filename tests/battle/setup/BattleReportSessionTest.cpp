// The report's side labels: empty players, value equality and the device-independent hash.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "battle/setup/BattleReportSessionPlayer.h"

namespace Battle {
namespace {

// An absent string and an empty string both count as nothing here, and any one of the three values
// is enough to make the player non-empty.
TEST(BattleReportSessionTest, APlayerWithoutNameAvatarOrPowerIsEmpty) {
    EXPECT_TRUE(BattleReportSessionPlayer(std::nullopt, std::nullopt, 0).IsEmpty());
    EXPECT_TRUE(BattleReportSessionPlayer("", "", 0).IsEmpty());
    EXPECT_FALSE(BattleReportSessionPlayer("", "", 1).IsEmpty());
    EXPECT_FALSE(BattleReportSessionPlayer("Ash", std::nullopt, 0).IsEmpty());
    EXPECT_FALSE(BattleReportSessionPlayer(std::nullopt, "avatar_1", 0).IsEmpty());
}

TEST(BattleReportSessionTest, PlayersAreEqualByValueAndHashAlike) {
    const BattleReportSessionPlayer a("Ash", "avatar_1", 1200);
    const BattleReportSessionPlayer b(std::string("Ash"), std::string("avatar_1"), 1200);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_NE(a, BattleReportSessionPlayer("ash", "avatar_1", 1200)) << "ordinal comparison";
    EXPECT_NE(a, BattleReportSessionPlayer("Ash", "avatar_1", 1201));
    // Both of these are empty by IsEmpty(), yet equality still tells an absent name from an empty
    // one.
    EXPECT_NE(BattleReportSessionPlayer(std::nullopt, "", 0), BattleReportSessionPlayer("", "", 0))
        << "absent is not empty";
}

TEST(BattleReportSessionTest, HashIsTheStringHashFoldedBy397WithWrap) {
    // The string hash of "abc" is -320589142; an absent string hashes to 0.
    EXPECT_EQ(BattleReportSessionPlayer(std::nullopt, std::nullopt, 0).GetHashCode(), 0);
    // The name hash times 397 wraps to 1575129506, and XOR with the absent avatar's 0 keeps it.
    // Times 397 again it wraps to -1738811334, and XOR with power 5 gives the expected value.
    EXPECT_EQ(BattleReportSessionPlayer("abc", std::nullopt, 5).GetHashCode(), -1738811329);
    // Here the name adds 0, so the avatar hash is multiplied once, giving 1575129506. XOR with -1
    // flips every bit.
    EXPECT_EQ(BattleReportSessionPlayer(std::nullopt, "abc", -1).GetHashCode(), -1575129507);
}

}  // namespace
}  // namespace Battle
