// A fetched race board as rows: the server's order with the player's row moved to where its
// running total belongs, names and avatars from loaded user infos, the pinned player's item,
// and the batched user-info requests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RaceScreensFixture.h"
#include "client/features/boss/UserInfoManager.h"
#include "client/features/races/RaceLeaderboardServiceClient.h"
#include "client/ui/modes/race/RaceLeaderboardDataSource.h"

namespace {

using namespace Client;
using namespace Client::Race;
using RaceScreenTests::PlayerId;

class RaceLeaderboardDataSourceTest : public RaceScreenTests::RaceScreensFixture {
protected:
    // Fetches a board through the real client: the scripted reply goes in first, the call runs to
    // its end, and only then are replies emptied again. Emptying them earlier would let the
    // request be answered without a board.
    Races::RaceLeaderboardPair& Load(const std::string& entries, bool isGlobal = false) {
        Reply(Board(isGlobal ? "Global" : "Local", "R1", entries));
        auto call = boards_->GetLeaderboard("R1", 0, isGlobal, true);
        RunUntilDone(call);
        Reply("");
        return *call.Result();
    }
    // Writes each row as place, user id and points, with a star for the player, as in
    // "4:u-4242:120*". The id comes from Rows() and the rest from GetItem() at the same index, so
    // the comparison also shows that the two stay in step.
    static std::vector<std::string> Rows(RaceLeaderboardDataSource& source) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < source.TotalCount(); ++i) {
            const auto& row = source.GetItem(i);
            out.push_back(std::to_string(row.Place) + ":" + source.Rows()[static_cast<size_t>(i)].UserId + ":" +
                          std::to_string(row.Points) + (row.IsPlayer ? "*" : ""));
        }
        return out;
    }
};

TEST_F(RaceLeaderboardDataSourceTest, ThePlayersRowMovesBelowEveryRowWithAsManyPointsOnlyWhenItsTotalChanged) {
    auto& pair = Load(Entry("a", 130) + "," + Entry("b", 120) + "," + Entry(PlayerId, 100) + "," + Entry("c", 120) +
                      "," + Entry("d", 90));
    // The server listed the player with 100 points; a total of 120 differs, so the row is placed
    // anew. It goes below b and c, which also have 120, and above d with 90, which makes it
    // fourth. The total is set before the source is built, here and in the cases below.
    pair.SetPlayerPoints(PlayerId, 120);
    RaceLeaderboardDataSource moved(Locator(), pair, false);
    EXPECT_EQ(Rows(moved), (std::vector<std::string>{"1:a:130", "2:b:120", "3:c:120", "4:u-4242:120*", "5:d:90"}));

    // The same total as the server's entry: the server's order stands, even out of order.
    pair.SetPlayerPoints(PlayerId, 100);
    // Here c with 120 stands below the player with 100, so a source that sorted by points would
    // fail this check.
    RaceLeaderboardDataSource kept(Locator(), pair, false);
    EXPECT_EQ(Rows(kept), (std::vector<std::string>{"1:a:130", "2:b:120", "3:u-4242:100*", "4:c:120", "5:d:90"}));

    // Above everyone, and below everyone.
    pair.SetPlayerPoints(PlayerId, 500);
    // The temporary source lives until the end of the full expression, long enough for Rows to
    // read it through a reference. A total of 500 beats a's 130 and takes place 1; 10 falls under
    // d's 90 and takes place 5.
    EXPECT_EQ(Rows(*std::make_unique<RaceLeaderboardDataSource>(Locator(), pair, false))[0], "1:u-4242:500*");
    pair.SetPlayerPoints(PlayerId, 10);
    EXPECT_EQ(Rows(*std::make_unique<RaceLeaderboardDataSource>(Locator(), pair, false))[4], "5:u-4242:10*");
}

TEST_F(RaceLeaderboardDataSourceTest, RowsAreTheSameObjectsAndTakeNamesOnceTheInfosAreLoaded) {
    auto& pair = Load(Entry("a", 30) + "," + Entry("b", 20) + "," + Entry("c", 10));
    RaceLeaderboardDataSource source(Locator(), pair, false);
    // The address is kept to show that filling in names later updates the same row object. Code
    // that holds a row from before the infos arrived therefore sees the new name.
    const auto* first = &source.GetItem(0);
    EXPECT_EQ(first, &source.GetItem(0));
    EXPECT_EQ(first->Name, "");

    // Two gaps are scripted: a has no avatar and falls back to "Infantry", and b's nickname is a
    // single space, which counts as blank and becomes "Player" followed by the id, "Playerb".
    Reply(UserInfo("a", "", "Ann") + "," + UserInfo("b", "Archer", " ") + "," + UserInfo("c", "Mage", "Cid"));
    source.Prewarm(0, 30);
    Pump(20);
    EXPECT_EQ(source.GetItem(0).AvatarId, "Infantry");
    EXPECT_EQ(source.GetItem(0).Name, "Ann");
    EXPECT_EQ(source.GetItem(1).AvatarId, "Archer");
    EXPECT_EQ(source.GetItem(1).Name, "Playerb");
    EXPECT_EQ(source.GetItem(2).Name, "Cid");
    EXPECT_EQ(first, &source.GetItem(0));
}

TEST_F(RaceLeaderboardDataSourceTest, PrewarmAsksOnceForUpToThirtyRowsFromTheStartThatLackInfos) {
    std::string entries;
    // Forty entries with falling points, p0 with 100 down to p39 with 61, so the server's order
    // and the order by points agree and row i is user p followed by i.
    for (int i = 0; i < 40; ++i) entries += (i ? "," : "") + Entry("p" + std::to_string(i), 100 - i);
    auto& pair = Load(entries);
    RaceLeaderboardDataSource source(Locator(), pair, false);
    // Requests are counted from this baseline, so anything sent during set-up does not matter.
    const auto before = Sent("UserInfo");
    source.Prewarm(-5, 3);  // clamped to the first row
    Pump(10);
    ASSERT_EQ(Sent("UserInfo"), before + 1);
    // The count applies from the clamped start: -5 with 3 still asks for three users, p0 to p2, in
    // one request.
    EXPECT_EQ(Requests("/game").back(), R"({"UserInfo":{"UserIds":["p0","p1","p2"]}})");

    // Thirty rows from 38 would run past the end of a board of 40, so the batch stops at p39.
    source.Prewarm(38, 30);
    Pump(10);
    EXPECT_EQ(Requests("/game").back(), R"({"UserInfo":{"UserIds":["p38","p39"]}})");

    // While the game client is busy nothing is asked.
    source.Prewarm(10, 30);
    source.Prewarm(20, 30);
    Pump(10);
    // The three requests are the batch from p0, the batch from p38 and one for the two calls made
    // back to back with no frame between them.
    EXPECT_EQ(Sent("UserInfo"), before + 3);
}

TEST_F(RaceLeaderboardDataSourceTest, APlayerMissingFromTheBoardStillGetsAPinnedRow) {
    auto& pair = Load("");
    RaceLeaderboardDataSource source(Locator(), pair, false);
    EXPECT_EQ(source.TotalCount(), 0);
    const auto player = source.GetPlayer();
    EXPECT_TRUE(player->Item().IsPlayer);
    // Without a board entry there is no standing to show, and -1 stands in for the place. The item
    // still counts as set and as the player's.
    EXPECT_EQ(player->Item().Place, -1);
    EXPECT_TRUE(player->IsDataSet());
    bool warned = false;
    for (const auto& line : LogLines()) {
        // Once a line has matched, the flag stays true whatever the later lines hold. The text has
        // "global: False" because the source was built for the local board.
        warned = warned ||
                 line.find("Player user is not found in rating (global: False), using direct") != std::string::npos;
    }
    EXPECT_TRUE(warned);
    // A new item every time.
    EXPECT_NE(source.GetPlayer(), player);
}

TEST(RaceLeaderboardItemTest, SetItemReportsChangesAndResetKeepsOnlyIsPlayer) {
    RaceLeaderboardItem item;
    int raised = 0;
    item.Changed().Subscribe([&raised] { ++raised; });
    RaceLeaderboardItemDto dto{"Archer", "Ann", 40, 2, true};
    EXPECT_TRUE(item.SetItem(dto));
    // Setting equal data again returns false and raises nothing, so the counter stays at one.
    EXPECT_FALSE(item.SetItem(dto));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(item.ToString(),
              "Item: AvatarId: Archer, Name: Ann, Points: 40, Place: 2, IsPlayer: True, IsDataSet: True");
    item.Reset();
    EXPECT_FALSE(item.IsDataSet());
    EXPECT_EQ(item.Item().ToString(), "AvatarId: , Name: , Points: 0, Place: 0, IsPlayer: True");
    // Reset empties the item without raising the change event: the counter still holds the one
    // change from the first SetItem.
    EXPECT_EQ(raised, 1);
}

}  // namespace
