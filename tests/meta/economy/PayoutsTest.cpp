/*
 * Checks what three payouts do to saved balances and to the currency changes posted on the bus:
 * the community visit reward, the X2 and X4 badges, and the auto battle ticket. A test seeds a
 * balance through Saved, calls the service or command, then reads the balance and the recorded
 * change back. Messages pile up on the bus, so a test clears them before a step whose changes it
 * wants to see alone. Refused operations are checked as closely as paid ones: the balance must
 * stay as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "ClanPayoutsFixture.h"
#include "config/economy/ContentConfig.h"
#include "meta/state/ICommandProcessor.h"
#include "records/economy/EconomyCommands.h"

namespace {

using ClanTesting::Failure;
using Meta::CommandProcessor::ICommandProcessor;
using Meta::CommandProcessor::Commands::ConsumeAutoBattleCommand;
using Meta::Economy::CurrencyChangeInfo;
using Meta::Modes::BattleMode;
using Meta::Modes::MatchReward;

// GoogleTest builds a new fixture object for each test, so balances, unlocks and bus messages
// don't carry over from one test to the next.
struct PayoutsTest : ::testing::Test, ClanTesting::World {
    const Model::Configs::ContentConfig& Button() {
        return *config->ContentTable()->Item("community_button");
    }
    Meta::Managers::CoinsX2Service& X2() { return *locator.GetInstance<Meta::Managers::CoinsX2Service>(); }
    Meta::Managers::CoinsX4Service& X4() { return *locator.GetInstance<Meta::Managers::CoinsX4Service>(); }
    // Sends the command through its registered processor and returns what Failure reports, so a
    // test can compare the text of a refusal.
    std::string AutoBattle(BattleMode mode) {
        return Failure([&] {
            locator.GetInstance<ICommandProcessor<ConsumeAutoBattleCommand>>()->Process(
                ConsumeAutoBattleCommand(mode));
        });
    }
    // The one reason recorded since the last clear.
    const CurrencyChangeInfo& OnlyChange() {
        const auto changes = CurrencyChanges();
        EXPECT_EQ(changes.size(), 1u);
        // The fallback is static because the method returns a reference. With a wrong count or a
        // change without info, the caller gets this blank value and its own expectations fail
        // instead of a bad read.
        static const CurrencyChangeInfo none;
        return changes.size() == 1 && changes[0]->CurrencyChangeInfo ? *changes[0]->CurrencyChangeInfo : none;
    }
};

TEST_F(PayoutsTest, TheCommunityRewardIsPaidOncePerUnlock) {
    Community().ApplyVisitReward();  // locked: nothing
    EXPECT_EQ(Saved("gems"), 0);

    // The visit pays 50 and takes the unlock away again, so a second payment needs a second
    // Unlock: 0, 50, still 50, then 100.
    Content().Unlock(Button());
    Community().ApplyVisitReward();
    EXPECT_EQ(Saved("gems"), 50);
    EXPECT_FALSE(Content().IsUnlocked(Button()));

    bus->messages.clear();
    Community().ApplyVisitReward();
    EXPECT_EQ(Saved("gems"), 50);
    EXPECT_TRUE(CurrencyChanges().empty());

    Content().Unlock(Button());
    Community().ApplyVisitReward();
    EXPECT_EQ(Saved("gems"), 100);
}

TEST_F(PayoutsTest, ABadgeIsSpentPerUseAndReportsTheRewardItApplied) {
    EXPECT_FALSE(X2().Have());
    MatchReward soft;
    soft.MatchRewardType = Meta::Modes::MatchRewardType::Money;
    soft.Count = 120;
    // With no badge saved, Use answers false and posts nothing. It doesn't throw, unlike the auto
    // battle command without a ticket.
    EXPECT_FALSE(X2().Use(BattleMode::Campaign, &soft, nullptr));
    EXPECT_TRUE(CurrencyChanges().empty());

    Saved("badges_x2") = 3;
    EXPECT_TRUE(X2().Have());
    CurrencyChangeInfo::FieldMap metadata;
    metadata.SetItem("level_number", "4");
    EXPECT_TRUE(X2().Use(BattleMode::Campaign, &soft, &metadata));
    EXPECT_EQ(Saved("badges_x2"), 2);
    const auto& info = OnlyChange();
    EXPECT_EQ(info.Category, std::optional<std::string>("battle"));
    EXPECT_EQ(info.ItemId, std::optional<std::string>("campaign"));
    ASSERT_NE(info.AdditionalFields, nullptr);
    EXPECT_EQ(info.AdditionalFields->Item("level_number"), "4");
    EXPECT_EQ(info.AdditionalFields->Item("applied_to_reward"), "120");
    EXPECT_FALSE(metadata.ContainsKey("applied_to_reward"));  // the caller's map is left alone

    // Without a soft reward "0"; a field the metadata already has keeps its value.
    bus->messages.clear();
    // The mission mode is reported as head_hunt, so the reported name can't be derived from the
    // enumerator. The three successful uses in this test take the balance from 3 to 2, 1 and 0.
    EXPECT_TRUE(X2().Use(BattleMode::MissionsHard, nullptr, nullptr));
    EXPECT_EQ(OnlyChange().AdditionalFields->Item("applied_to_reward"), "0");
    EXPECT_EQ(OnlyChange().ItemId, std::optional<std::string>("head_hunt"));
    bus->messages.clear();
    metadata.SetItem("applied_to_reward", "kept");
    EXPECT_TRUE(X2().Use(BattleMode::Arena, &soft, &metadata));
    EXPECT_EQ(OnlyChange().AdditionalFields->Item("applied_to_reward"), "kept");
    EXPECT_EQ(Saved("badges_x2"), 0);
    EXPECT_FALSE(X2().Have());
}

TEST_F(PayoutsTest, TheX4BadgesAreTheirOwnCurrencyAndTowerCaptureHasNoName) {
    Saved("badges_x4") = 2;
    EXPECT_EQ(X4().GetCurrent(), 2);
    EXPECT_FALSE(X2().Have());
    // The mode without a name must throw before a badge is taken, which the unchanged balance of 2
    // shows.
    EXPECT_THROW(X4().Use(BattleMode::BrambleSiege, nullptr, nullptr), Ember::ArgumentOutOfRangeException);
    EXPECT_EQ(X4().GetCurrent(), 2);
    EXPECT_TRUE(X4().Use(BattleMode::Library, nullptr, nullptr));
    EXPECT_EQ(X4().GetCurrent(), 1);
}

TEST_F(PayoutsTest, AnAutoBattleTakesOneTicket) {
    EXPECT_EQ(AutoBattle(BattleMode::Campaign), "Not enough currency, type: auto_battle, amount: 1");
    Saved("auto_battle") = 1;
    // A ticket is present this time, so the failure comes from the mode, and the ticket must
    // survive it.
    EXPECT_NE(AutoBattle(BattleMode::BrambleSiege), "");
    EXPECT_EQ(Saved("auto_battle"), 1);
    // OnlyChange expects exactly one change, so whatever was posted so far has to go first.
    bus->messages.clear();
    EXPECT_EQ(AutoBattle(BattleMode::Arena), "");
    EXPECT_EQ(Saved("auto_battle"), 0);
    EXPECT_EQ(OnlyChange().Category, std::optional<std::string>("auto_battle"));
    EXPECT_EQ(OnlyChange().ItemId, std::optional<std::string>("arena"));
}

}  // namespace
