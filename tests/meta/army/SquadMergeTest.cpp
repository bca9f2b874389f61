/*
 * Checks how squads of one troop and level combine, one pair at a time and for the whole inventory
 * at once. The tests fill a fresh Army through its Inventory and Field helpers, call the merge
 * code, then compare three things: the squads left, the events on the bus and the ordered call
 * log. The log pins the order of side effects, so moving a grant, a list change or a publish
 * inside the merge code breaks a test even when the final squads are right.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "ArmyFixture.h"
#include "base/Exceptions.h"
#include "meta/army/SquadEvents.h"

namespace {

using ArmyTesting::Army;
using ArmyTesting::SquadPtr;
using Meta::Managers::EventMergeSuccess;
using Meta::Managers::EventSquadUpgraded;
using Meta::Managers::EventSquadUpgradedMergeAll;

TEST(MergeAll, WalksFromTheEndAndMergesIntoTheSquadNearerTheEnd) {
    Army a;
    a.UnlockBattlePass();
    for (int32_t id = 1; id <= 5; ++id) a.Inventory(id, "footman", 1);  // A..E
    a.log.Clear();
    // Traced by id: 5 takes 1 and reaches level 2, 4 takes 2 and reaches level 2, then 5 takes 4
    // and reaches level 3. Squad 3 is the odd one out and stays at level 1.
    a.Merge().MergeAll();

    const auto& inventory = a.Squads().InventorySquads();
    ASSERT_EQ(inventory.size(), 2U);
    EXPECT_EQ(inventory[0]->Id, 3);
    EXPECT_EQ(inventory[0]->Level, 1);
    EXPECT_EQ(inventory[1]->Id, 5);
    EXPECT_EQ(inventory[1]->Level, 3);

    const auto events = a.bus->Of<EventSquadUpgradedMergeAll>();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0]->UpgradeListKeys, (std::list<std::string>{"footman", "footman", "footman"}));
    // The two lists run in parallel: entry i holds the troop key and the level reached by merge i.
    EXPECT_EQ(events[0]->UpgradeListLevels, (std::list<int32_t>{2, 2, 3}));
    // Only the last merge consumed a squad at the threshold (2): one grant of 5.
    EXPECT_EQ(a.log.calls, (std::vector<std::string>{"glory", "EventSquadsChangedInventory", "pass season_pass +5",
                                                     "glory", "formations 1->5 2->4 4->5",
                                                     "EventSquadUpgradedMergeAll"}));
    // The per-merge events stay silent here, so listeners get one summary for three merges.
    EXPECT_TRUE(a.bus->Of<EventSquadUpgraded>().empty());
    EXPECT_TRUE(a.bus->Of<EventMergeSuccess>().empty());
}

TEST(MergeAll, LeavesTheBattlefieldAloneStopsAtTenAndGrantsOnlyWhileThePassIsOpen) {
    Army a;
    a.Field(1, "footman", 1, 2);
    a.Inventory(2, "footman", 1);
    // The pair at 9 becomes one squad at 10. With 5 and 6 that makes three equal squads at 10, and
    // none of them merge.
    a.Inventory(3, "footman", 9);
    a.Inventory(4, "footman", 9);
    a.Inventory(5, "footman", 10);
    a.Inventory(6, "footman", 10);
    a.Inventory(7, "archer", 2);
    a.log.Clear();
    a.Merge().MergeAll();
    EXPECT_EQ(a.Ids(a.Squads().InventorySquads()), (std::vector<int32_t>{2, 4, 5, 6, 7}));
    EXPECT_EQ(a.Squads().FindInInventory(4)->Level, 10);
    EXPECT_EQ(a.Squads().FindInInventory(5)->Level, 10);
    EXPECT_EQ(a.Squads().FindInBattlefield(1)->Level, 1);
    // The merge at 9 is above the threshold of 2, so the locked pass alone keeps this list empty.
    EXPECT_TRUE(a.rewards->tokens.empty());

    // Nothing left to merge: the events still come.
    a.log.Clear();
    a.Merge().MergeAll();
    EXPECT_EQ(a.log.calls, (std::vector<std::string>{"glory", "EventSquadsChangedInventory", "glory", "formations",
                                                     "EventSquadUpgradedMergeAll"}));
}

TEST(SingleMerge, GrantsOnTheOldLevelThenRaisesFollowsAndPublishes) {
    Army a;
    a.UnlockBattlePass();
    auto target = a.Inventory(1, "footman", 10);
    auto sacrificed = a.Inventory(2, "footman", 10);
    a.log.Clear();
    // Merge-all stops at ten; the single merge follows the troop's top level (12).
    a.Squads().TryMergeInventorySquads(target, sacrificed);
    EXPECT_EQ(target->Level, 11);
    EXPECT_EQ(a.Ids(a.Squads().InventorySquads()), (std::vector<int32_t>{1}));
    EXPECT_EQ(a.log.calls, (std::vector<std::string>{"glory", "EventSquadsChangedInventory", "pass season_pass +5",
                                                     "glory", "formations 2->1", "EventSquadUpgraded",
                                                     "EventMergeSuccess"}));
    const auto upgraded = a.bus->Of<EventSquadUpgraded>();
    ASSERT_EQ(upgraded.size(), 1U);
    EXPECT_EQ(upgraded[0]->TargetSquad, target);
    EXPECT_EQ(upgraded[0]->SacrificedSquad, sacrificed);
    EXPECT_TRUE(upgraded[0]->PlaySound);

    // Below the threshold no points; the token is the same object every time.
    auto low = a.Inventory(3, "footman", 1);
    // The threshold is compared with the level before the raise: two squads at 1 produce a 2 and
    // earn nothing, while two at 2 do earn. With the earlier merge at 10 that makes two tokens.
    a.Merge().UpgradeSquad(low, a.Inventory(4, "footman", 1), false);
    auto twoA = a.Inventory(5, "footman", 2);
    a.Merge().UpgradeSquad(twoA, a.Inventory(6, "footman", 2), false);
    ASSERT_EQ(a.rewards->tokens.size(), 2U);
    EXPECT_EQ(a.rewards->tokens[0], a.rewards->tokens[1]);
    EXPECT_NE(a.rewards->tokens[0], nullptr);
}

TEST(SingleMerge, NeedsOneTroopOneLevelTwoObjectsAndRoomBelowTheTop) {
    Army a;
    auto footman = a.Inventory(1, "footman", 3);
    auto same = a.Inventory(2, "footman", 3);
    auto higher = a.Inventory(3, "footman", 4);
    auto topArcher = a.Inventory(4, "archer", 3);
    auto topArcher2 = a.Inventory(5, "archer", 3);
    EXPECT_TRUE(a.Merge().CanMerge(footman, same));
    EXPECT_FALSE(a.Merge().CanMerge(footman, footman));
    EXPECT_FALSE(a.Merge().CanMerge(footman, higher));
    EXPECT_FALSE(a.Merge().CanMerge(topArcher, topArcher2));
    // An equal value is still another object.
    EXPECT_TRUE(a.Merge().CanMerge(footman, std::make_shared<ArmyTesting::SquadData>(*footman)));
    // With one argument the inventory is searched for a partner. Level 3 has squad 2, squad 3 is
    // alone at level 4, and the archers already stand at their top level.
    EXPECT_TRUE(a.Merge().CanMerge(footman));
    EXPECT_FALSE(a.Merge().CanMerge(higher));
    EXPECT_FALSE(a.Merge().CanMerge(topArcher));

    a.Squads().TryMergeInventorySquads(topArcher, topArcher2);
    EXPECT_EQ(a.Squads().InventorySquads().size(), 5U);
    // A refused merge is silent: no exception, no list change, no event. The fixture helpers do
    // not log either, so the log can be compared without clearing it first.
    EXPECT_TRUE(a.log.calls.empty());

    EXPECT_THROW(a.Merge().CanBeUpgraded(ArmyTesting::SquadData(9, "nobody", 1, 0)), Ember::GameLogicMetaException);
}

TEST(MergeAvailability, CountsTheBattlefieldOnlyWhenAskedForEverything) {
    Army a;
    a.Field(1, "footman", 2, 3);
    a.Inventory(2, "footman", 2);
    a.Inventory(3, "archer", 3);
    a.Inventory(4, "archer", 3);  // at the top level
    // Two squads with an empty name match in name and level, yet they must not count as a pair or
    // raise an error.
    a.Inventory(5, "", 1);
    a.Inventory(6, "", 1);
    EXPECT_TRUE(a.Merge().IsMergeAvailable());
    EXPECT_FALSE(a.Merge().IsMergeAvailableInventory());
    a.Inventory(7, "footman", 2);
    EXPECT_TRUE(a.Merge().IsMergeAvailableInventory());
}

}  // namespace
