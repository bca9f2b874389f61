/*
 * Covers how rewards reach the player and how pending ones are stored: direct grants through the
 * reward manager, completion of saved entries at start-up, and completion of entries in pieces or
 * whole through DelayedRewards. It also covers the reward sprite lookup and the list of named
 * rewards. Apart from the save format test, the tests start from a fresh Economy, whose bus and
 * pass double record what happened. Config tables are set before the service that reads them is
 * fetched.
 */
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "base/Exceptions.h"
#include "config/economy/NamedRewardConfig.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "meta/economy/DelayedRewards.h"
#include "meta/economy/NamedRewardsManager.h"
#include "meta/economy/RewardSprites.h"
#include "meta/modes/EventArenaPointsChangeFinish.h"
#include "records/core/SaveDataFile.h"
#include "records/economy/NamedRewardsSaveData.h"
#include "records/economy/RewardManagerSaveData.h"

namespace {

using EconomyTesting::Economy;
using Meta::Economy::CurrencyChangeInfo;
using namespace Meta::Managers::SaveData::Reward;

// Returns the message so that a test can compare the exact text. The fixed text at the end makes a
// call that didn't throw fail with a readable difference. Something thrown that isn't a
// std::exception passes through.
std::string ExceptionMessage(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no exception";
}

TEST(RewardManager, CurrencyIsGrantedAtOnceWithOneEvent) {
    Economy e;
    e.Saved("gold") = 7;
    const auto token = std::make_shared<const Meta::Core::PlacementToken>();
    e.Rewards().AddCurrencyDelayed(e.Currency("gold"), 100, token, CurrencyChangeInfo(std::string("bank"), std::nullopt));
    // Despite the method's name nothing is left waiting: 7 + 100 is in the wallet right after the
    // call.
    EXPECT_EQ(e.Wallet().Get(e.Currency("gold")), 107);
    const auto events = e.bus->CurrencyEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Category, "bank");
    EXPECT_NE(e.Rewards().ConversionPlacement(), nullptr);
    // Asking twice must give the same placement, so callers can compare it by pointer.
    EXPECT_EQ(e.Rewards().ConversionPlacement(), e.Rewards().ConversionPlacement());
}

TEST(RewardManager, PassPointsGoToThePassOfTheirType) {
    Economy e;
    e.Rewards().AddBattlePassPointsDelayed("season_pass", 30, nullptr);
    e.Rewards().AddBattlePassPointsDelayed("arena_pass", 5, nullptr);
    // season_pass goes to the normal pass and arena_pass to the arena pass. A type outside the
    // known ones throws with its name instead of falling back to one of them.
    EXPECT_EQ(e.passes.calls, (std::vector<std::string>{"normal +30", "arena +5"}));
    EXPECT_EQ(ExceptionMessage([&] { e.Rewards().AddBattlePassPointsDelayed("gold_pass", 1, nullptr); }),
              "Invalid battle pass type: gold_pass");
}

TEST(RewardManager, ArenaPointsAndTheDisplayOperationsChangeNothing) {
    Economy e;
    auto hash = e.locator.GetInstance<Meta::Managers::SaveData::ISaveDataHashProvider>();
    (void)e.Rewards();
    // The hash is taken after the manager has been fetched once, so anything its creation does to
    // the state stays out of the comparison.
    const int32_t before = hash->GetFullStateHash();
    e.Rewards().AddArenaRatingPointsDelayed(-20, nullptr);
    RewardManagerSaveDataArenaRatingPoints entry(-20, nullptr);
    // Completing through the manager leaves the entry at -20. DelayedRewards::CompleteTransaction,
    // used further down, does bring such an entry to zero.
    e.Rewards().CompleteTransaction(entry);
    e.Rewards().ApplyByPlacement(nullptr);
    EXPECT_EQ(entry.ChangeCount, -20);
    EXPECT_EQ(hash->GetFullStateHash(), before);
    EXPECT_TRUE(e.bus->messages.empty());
    EXPECT_TRUE(e.passes.calls.empty());
}

TEST(RewardManager, SavedEntriesCompleteAtStartUpLastFirst) {
    Economy e;
    auto read = Meta::Managers::SaveData::SaveDataFile::Read<RewardManagerSaveData>(R"({
        "CurrencyEntries": [
            {"CurrencyId": "gold", "ChangeCount": 4, "TotalChangeCount": 4, "CurrencyChangeInfo": {"Category": "bank"}},
            {"CurrencyId": "gems", "ChangeCount": 6, "TotalChangeCount": 6, "CurrencyChangeInfo": {"Category": "bank"}}],
        "BattlepassPointsEntries": [{"ChangeCount": 2}, {"ChangeCount": 3}]})");
    auto& section = e.Section<RewardManagerSaveData>();
    // The parsed entries are put into the live section, because that is where InitializeSystem
    // looks for them. The two JSON lists become one list of four: gold, gems, pass 2, pass 3.
    for (auto& entry : static_cast<RewardManagerSaveData&>(*read).Entries) section.Entries.push_back(entry);
    ASSERT_EQ(section.Entries.size(), 4u);

    e.Rewards().InitializeSystem();

    // Working from the back gives pass 3, pass 2, gems, gold. The saved pass entries hold no pass
    // type, and their points go to the normal pass.
    EXPECT_EQ(e.passes.calls, (std::vector<std::string>{"normal +3", "normal +2"}));
    const auto events = e.bus->CurrencyEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Currency, "gems");
    EXPECT_EQ(events[0].ChangeCount, 6);
    EXPECT_EQ(events[1].Currency, "gold");
    EXPECT_EQ(events[1].ChangeCount, 4);
    for (const auto& event : events) {
        EXPECT_TRUE(event.IsCompleted);
        // Each saved entry is paid in one go, so the event's amount equals the transaction total.
        EXPECT_EQ(event.TransactionTotalAmount, event.ChangeCount);
    }
    EXPECT_TRUE(section.Entries.empty());
    // With the entries gone, both lists are still written, as empty arrays.
    EXPECT_EQ(Meta::Managers::SaveData::SaveDataFile::Write<RewardManagerSaveData>(section),
              R"({"CurrencyEntries":[],"BattlepassPointsEntries":[]})");
}

TEST(RewardManager, EntriesWithNothingLeftTouchNoWallet) {
    Economy e;
    RewardManagerSaveDataCurrency spent(nullptr, "gold", 0, nullptr, CurrencyChangeInfo());
    // The currency doesn't exist and the piece of 5 has the opposite sign to -3, yet the call
    // neither throws nor posts anything. An arena entry treats such a sign mismatch as an error,
    // as the next test shows.
    RewardManagerSaveDataCurrency unknown(nullptr, "no_such_currency", -3, nullptr, std::nullopt);
    Meta::Managers::DelayedRewards::CompleteTransaction(spent, e.locator);
    Meta::Managers::DelayedRewards::CompleteEachPiece(unknown, e.locator, 5);
    EXPECT_TRUE(e.bus->messages.empty());
    EXPECT_TRUE(spent.IsCompleted());
}

TEST(RewardManager, ArenaEntryPiecesKeepTheirSign) {
    Economy e;
    RewardManagerSaveDataArenaRatingPoints entry(-20, nullptr);
    Meta::Managers::DelayedRewards::CompleteEachPiece(entry, e.locator, -5);
    EXPECT_EQ(entry.ChangeCount, -15);
    // A piece larger than the rest is cut to what is left: -15 with a piece of -30 ends at 0, not
    // at 15.
    Meta::Managers::DelayedRewards::CompleteEachPiece(entry, e.locator, -30);
    EXPECT_EQ(entry.ChangeCount, 0);
    EXPECT_TRUE(entry.IsCompleted());

    RewardManagerSaveDataArenaRatingPoints fresh(-20, nullptr);
    EXPECT_EQ(ExceptionMessage([&] { Meta::Managers::DelayedRewards::CompleteEachPiece(fresh, e.locator, 5); }),
              "Delayed reward amount 5 should be of the same sign with total count -20");
    // The sign is checked before the entry is touched, so the refused piece leaves the full -20.
    EXPECT_EQ(fresh.ChangeCount, -20);

    Meta::Managers::DelayedRewards::CompleteTransaction(fresh, e.locator);
    EXPECT_EQ(fresh.ChangeCount, 0);
    // The bus isn't cleared in this test, so the single event is the total for both entries,
    // pieces included.
    EXPECT_EQ(e.bus->Count(typeid(Meta::BusEvents::EventArenaPointsChangeFinish)), 1u);
}

// Writing groups entries by kind, currency first, so the gold entry pushed last comes back first.
// The arena entry has no list in the stored form and is dropped: three entries go in, two come
// back. Code that relies on the order of entries can't expect it to survive a save across kinds.
TEST(RewardManager, TheSectionWritesEntriesInTheirStoredForm) {
    RewardManagerSaveData section;
    section.Entries.push_back(std::make_shared<RewardManagerSaveDataBattlepassPoints>(5, nullptr));
    section.Entries.push_back(std::make_shared<RewardManagerSaveDataArenaRatingPoints>(-2, nullptr));
    section.Entries.push_back(std::make_shared<RewardManagerSaveDataCurrency>(nullptr, "gold", 3, nullptr, std::nullopt));
    const std::string text = Meta::Managers::SaveData::SaveDataFile::Write<RewardManagerSaveData>(section);
    EXPECT_EQ(text, R"({"CurrencyEntries":[{"CurrencyId":"gold","ChangeCount":3,"TotalChangeCount":3,)"
                    R"("CurrencyChangeInfo":null}],"BattlepassPointsEntries":[{"ChangeCount":5}]})");
    auto back = Meta::Managers::SaveData::SaveDataFile::Read<RewardManagerSaveData>(text);
    const auto& entries = static_cast<RewardManagerSaveData&>(*back).Entries;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_NE(dynamic_cast<RewardManagerSaveDataCurrency*>(entries[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<RewardManagerSaveDataBattlepassPoints*>(entries[1].get()), nullptr);
}

TEST(RewardSprites, KeysNameTheRewardKindsInAnyCase) {
    Economy e;
    // The key is matched to the reward kind without regard to case, and Icon names the row in
    // resourceBundleSprite that is returned. Money therefore leads through i_gold, and a kind
    // without a row, such as None, gives null.
    e.config.SetTable("rewardSprite",
                      R"({"money": {"key": "money", "Icon": "i_gold"}, "HUNTMEDAL": {"key": "HUNTMEDAL", "Icon": "i_medal"}})");
    e.config.SetTable("resourceBundleSprite", R"({"i_gold": {"key": "i_gold"}, "i_medal": {"key": "i_medal"}})");
    auto sprites = e.locator.GetInstance<Meta::Managers::RewardSprites>();
    using Meta::Modes::MatchRewardType;
    ASSERT_NE(sprites->GetRewardSprite(MatchRewardType::Money), nullptr);
    EXPECT_EQ(sprites->GetRewardSprite(MatchRewardType::Money)->Key(), "i_gold");
    EXPECT_EQ(sprites->GetRewardSprite(MatchRewardType::HuntMedal)->Key(), "i_medal");
    EXPECT_EQ(sprites->GetRewardSprite(MatchRewardType::None), nullptr);
}

TEST(RewardSprites, AnUnknownOrRepeatedKindFails) {
    // Money and MONEY become the same kind once case is ignored, and Gold is not the name of a
    // kind. A new Economy per table makes sure that the service is created from that table.
    for (const char* table : {R"({"Money": {"key": "Money"}, "MONEY": {"key": "MONEY"}})", R"({"Gold": {"key": "Gold"}})"}) {
        SCOPED_TRACE(table);
        Economy e;
        e.config.SetTable("rewardSprite", table);
        // The failure comes from fetching the service, so a bad table is noticed before the first
        // sprite lookup.
        EXPECT_THROW(e.locator.GetInstance<Meta::Managers::RewardSprites>(), Ember::ArgumentException);
    }
}

TEST(NamedRewardsManager, SetRewardStoresAKeyOnce) {
    Economy e;
    e.config.SetTable("namedReward", R"({"born": {"key": "born"}, "late": {"key": "late"}})");
    auto named = e.locator.GetInstance<Meta::Managers::NamedRewardsManager>();
    const auto& born = *e.config->NamedRewardTable()->Item("born");
    EXPECT_FALSE(named->Contains(born));
    named->SetReward(born);
    // Setting the same reward again is accepted quietly and adds no second entry. The saved list
    // keeps the order in which rewards were first set.
    named->SetReward(born);
    named->SetReward(*e.config->NamedRewardTable()->Item("late"));
    EXPECT_TRUE(named->Contains(born));
    EXPECT_EQ(e.Section<Meta::Managers::SaveData::NamedRewardsSaveData>().RegisteredRewards,
              (std::vector<std::string>{"born", "late"}));
}

}  // namespace
