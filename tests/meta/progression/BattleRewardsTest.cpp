/*
 * Follows the payment of a battle from the single steps to the whole campaign flow. The first
 * tests check the multiplier, the gold cap and the payout of a reward list. The next ones add the
 * badges, which are spent only when the list and the mode can be processed. The last ones run the
 * campaign, where CreateRewards stores a waiting list and ApplyReward pays it, clears it and moves
 * the level, so the two must be called in that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BattleRewardsFixture.h"
#include "base/Exceptions.h"
#include "config/battle/CampaignConfig.h"
#include "records/progression/ProgressionCommands.h"
#include "meta/economy/NamedRewardsManager.h"
#include "meta/progression/EventApplyRewardsForBattleSoft.h"
#include "records/MetaSaveDataList.h"
#include "records/modes/AnalyticsBattleTypes.h"
#include "records/serialization/HashEncoder.h"

namespace {

using Meta::Managers::EventApplyRewardsForBattleSoft;
using Meta::Managers::MatchRewardsManager;
using Meta::Modes::ApplyRewardsForBattleAnalyticsMetadata;
using Meta::Modes::BattleMode;
using Meta::Modes::MatchReward;
using Meta::Modes::MatchRewardType;
using RewardTesting::World;

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Copies the fields of a currency change into a plain list, so a comparison covers their order as
// well as their values. A change without info or without fields gives an empty list.
Pairs FieldsOf(const Meta::BusEvents::EventCurrencyChanged& change) {
    Pairs pairs;
    if (change.CurrencyChangeInfo && change.CurrencyChangeInfo->AdditionalFields) {
        for (const auto& [key, value] : *change.CurrencyChangeInfo->AdditionalFields) pairs.emplace_back(key, value);
    }
    return pairs;
}

// Later changes overwrite earlier ones, so the result is the newest change of that currency, or
// null if there was none. The callers dereference it directly and therefore need a change to have
// happened.
const Meta::BusEvents::EventCurrencyChanged* LastChangeOf(World& w, const std::string& currency) {
    const Meta::BusEvents::EventCurrencyChanged* found = nullptr;
    for (const auto* change : w.CurrencyChanges()) {
        if (change->CurrencyType->Key() == currency) found = change;
    }
    return found;
}

// Writes a list as text such as "[Crystals 4 win @offer_icon_gems]". A null list becomes "null"
// and an empty one "[]", which keeps nothing waiting apart from a waiting list that pays nothing.
std::string Describe(const std::vector<MatchReward>* rewards) {
    if (rewards == nullptr) return "null";
    std::string text;
    for (const MatchReward& r : *rewards) {
        text += (text.empty() ? "" : ", ") + Meta::Modes::MatchRewardTypeName(r.MatchRewardType) + " " +
                std::to_string(r.Count) + (r.NeedWin ? " win" : "") + " @" + r.ResourceBundleSpriteKey;
    }
    return "[" + text + "]";
}

const ApplyRewardsForBattleAnalyticsMetadata kMetadata(7, "Level7", "normal", 2);

// Without an ad the badges multiply each other, 2 * 4 = 8. With an ad the base is 3, the x2 badge
// doubles it to 6 and the x4 badge has no effect.
TEST(MatchRewards, MoneyMultiplierOverEveryFlagCombination) {
    const struct {
        bool ads, x2, x4;
        float coeff;
    } cases[] = {
        {false, false, false, 1}, {false, true, false, 2}, {false, false, true, 4}, {false, true, true, 8},
        {true, false, false, 3},  {true, true, false, 6},  {true, false, true, 3},  {true, true, true, 6},
    };
    for (const auto& c : cases) {
        // Exact comparison is fine here, because small whole numbers have an exact float value.
        EXPECT_EQ(MatchRewardsManager::CalculateMoneyCoeff(c.ads, c.x2, c.x4), c.coeff)
            << c.ads << c.x2 << c.x4;
    }
}

// 16,777,217 is 2^24 + 1, the first whole number a float cannot hold. It becomes 16,777,216 even
// with a multiplier of 1, so doing the product in integers or in double would change the credited
// amount.
TEST(MatchRewards, MoneyIsTheCountInSinglePrecisionTimesTheMultiplierTruncated) {
    const struct {
        int32_t count;
        float coeff;
        int32_t credited;
    } cases[] = {{16'777'217, 1.0F, 16'777'216}, {0, 3.0F, 0}, {7, 3.0F, 21}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        World w;
        w.bus->messages.clear();
        w.Rewards().GiveRewards({MatchReward(MatchRewardType::Money, c.count, false, "Money")}, true, c.coeff,
                                nullptr, Meta::Economy::CurrencyChangeInfo("battle", "campaign"), {});
        EXPECT_EQ(w.Saved("gold"), c.credited);
        const auto events = w.Of<EventApplyRewardsForBattleSoft>();
        ASSERT_EQ(events.size(), 1U);
        // The event carries the amount that was credited, after multiplier and truncation, and not
        // the count of the entry.
        EXPECT_EQ(events[0]->ModifiedAmount, c.credited);
    }
}

// The multipliers of the active hero's abilities are multiplied together. Mira has the 1.5 ability
// twice, so the cap of 40 becomes 40 * 1.5 * 1.5 = 90, where adding the bonuses would give 80.
TEST(MatchRewards, TheGoldCapGrowsWithTheActiveHerosExtraGoldAbilities) {
    World w;
    w.config.SetTable("abilityAoeExtraGold", R"({
      "xg_a": {"Key": "xg_a", "GoldMultiplier": 1.5}, "xg_b": {"Key": "xg_b", "GoldMultiplier": 1.15}})");
    w.config.SetTable("heroAbility", R"({
      "ha1": {"Key": "ha1", "HeroLevelId": "mira_1", "AbilityId": "xg_a"},
      "ha2": {"Key": "ha2", "HeroLevelId": "mira_1", "AbilityId": "xg_a"},
      "ha3": {"Key": "ha3", "HeroLevelId": "bram_1", "AbilityId": "xg_b"}})");
    w.config.SetTable("constants", RewardTesting::Constants(40));
    // Without an active hero the cap is the constant.
    EXPECT_EQ(w.Rewards().LimitMoneyFromBattle(BattleMode::Campaign, 1000), 40);
    // An amount below the cap passes through unchanged.
    EXPECT_EQ(w.Rewards().LimitMoneyFromBattle(BattleMode::Campaign, 25), 25);
    w.Manager().AddHeroCard("mira", 0);
    w.Manager().AddHeroCard("bram", 0);
    w.Manager().SetActiveHero(std::string("mira"));
    EXPECT_EQ(w.Rewards().LimitMoneyFromBattle(BattleMode::Campaign, 1000), 90);
    // Just the active hero counts: with Bram the cap is 40 * 1.15 = 46, although Mira's card is
    // still owned.
    w.Manager().SetActiveHero(std::string("bram"));
    EXPECT_EQ(w.Rewards().LimitMoneyFromBattle(BattleMode::Missions, 1000), 46);
    EXPECT_EQ(w.Rewards().LimitMoneyFromBattle(BattleMode::MissionsHard, 1000), 46);
    // The honor hunt has no gold cap to look up, so asking for one throws instead of returning the
    // amount uncapped.
    EXPECT_THROW(w.Rewards().LimitMoneyFromBattle(BattleMode::HonorHunt, 5), Ember::NotImplementedException);
}

// 10 * 1.15 is 11.5, and the fraction is dropped, so the cap is 11 and not 12.
TEST(MatchRewards, TheRaisedGoldCapIsTruncated) {
    World w;
    w.config.SetTable("abilityAoeExtraGold", R"({"xg_b": {"Key": "xg_b", "GoldMultiplier": 1.15}})");
    w.config.SetTable("heroAbility", R"({"ha3": {"Key": "ha3", "HeroLevelId": "bram_1", "AbilityId": "xg_b"}})");
    w.config.SetTable("constants", RewardTesting::Constants(10));
    w.Manager().AddHeroCard("bram", 0);
    w.Manager().SetActiveHero(std::string("bram"));
    EXPECT_EQ(w.Rewards().LimitMoneyFromBattle(BattleMode::Campaign, 1000), 11);
}

TEST(MatchRewards, ModesAndCurrenciesMapOntoTheirNames) {
    EXPECT_EQ(Meta::Modes::AnalyticsBattleTypes::GetAnalyticsValue(BattleMode::MissionsHard), "head_hunt");
    // A try block is used instead of EXPECT_THROW because the parameter name is checked too.
    // ADD_FAILURE reports the case in which nothing was thrown.
    try {
        Meta::Modes::AnalyticsBattleTypes::GetAnalyticsValue(static_cast<BattleMode>(8));
        ADD_FAILURE() << "mode 8 has no name";
    } catch (const Ember::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "battleMode");
    }

    World w;
    const std::pair<const char*, MatchRewardType> cases[] = {
        {"gold", MatchRewardType::Money},
        {"gems", MatchRewardType::Crystals},
        {"hunt_medals", MatchRewardType::HuntMedal},
        {"campaign_chest_heroes", MatchRewardType::HeroChest},
        {"campaign_chest_troops", MatchRewardType::TroopsChest},
    };
    for (const auto& [key, type] : cases) {
        EXPECT_EQ(w.Rewards().CurrencyToUniqueMatchReward(w.Currency(key)), type) << key;
    }
    // The currency exists in its table but is not named in the alias row, so there is no reward
    // kind to map it to.
    try {
        w.Rewards().CurrencyToUniqueMatchReward(w.Currency("keys"));
        ADD_FAILURE() << "keys has no reward kind";
    } catch (const Ember::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "currencyType");
        EXPECT_EQ(e.Message(), "Could not determine MatchRewardType for CurrencyConfig 'keys'");
    }
    // The sprite key comes from the reward sprite table.
    const std::vector<MatchReward> made{w.Rewards().CreateReward(w.Currency("gems"), 4, true)};
    EXPECT_EQ(Describe(&made), "[Crystals 4 win @offer_icon_gems]");
}

TEST(MatchRewards, ALossSkipsWinOnlyEntriesAndLaterEntriesCarryTheBoosterFields) {
    World w;
    const MatchReward money(MatchRewardType::Money, 10, false, "Money");
    const MatchReward gems(MatchRewardType::Crystals, 3, true, "Crystals");
    const MatchReward medals(MatchRewardType::HuntMedal, 2, false, "HuntMedal");
    const MatchReward chests(MatchRewardType::TroopsChest, 1, false, "TroopsChest");
    // One field map is shared by the payments of this call. It starts with the battle result, and
    // the extra fields of a reward kind are added when an entry of that kind is paid.
    auto fields = std::make_shared<Meta::Economy::CurrencyChangeInfo::FieldMap>();
    fields->SetItem("result", "lose");
    MatchRewardsManager::EnrichData enrich;
    // This key is already in the shared map, and the existing "lose" must win over it.
    enrich[MatchRewardType::Money].SetItem("result", "ignored");
    enrich[MatchRewardType::Money].SetItem("badgeX2_is_active", "False");
    // The null entry is passed over, and the gems need a win. The multiplier of 2 applies to money
    // alone: 10 gold become 20, while 2 medals and 1 chest stay as they are.
    w.Rewards().GiveRewards({&money, nullptr, &gems, &medals, &chests}, false, 2.0F, nullptr,
                            Meta::Economy::CurrencyChangeInfo("battle", "campaign", fields), enrich);
    EXPECT_EQ(w.Saved("gold"), 20);
    EXPECT_EQ(w.Saved("gems"), 0);
    EXPECT_EQ(w.Saved("hunt_medals"), 2);
    EXPECT_EQ(w.Saved("campaign_chest_troops"), 1);
    const Pairs expected{{"result", "lose"}, {"badgeX2_is_active", "False"}};
    EXPECT_EQ(FieldsOf(*LastChangeOf(w, "gold")), expected);
    // The medals have no extra fields of their own. They show the badge field because the money
    // entry before them added it to the shared map.
    EXPECT_EQ(FieldsOf(*LastChangeOf(w, "hunt_medals")), expected);
    // Chest currencies go without a reason.
    EXPECT_TRUE(FieldsOf(*LastChangeOf(w, "campaign_chest_troops")).empty());
}

TEST(ApplyRewardsForBattle, ABadgeAskedForButNotHeldIsNeitherSpentNorCounted) {
    World w;
    const std::vector<MatchReward> list{MatchReward(MatchRewardType::Money, 10, false, "Money")};
    try {
        // The missing list is reported before anything is paid.
        w.Apply().ApplyRewards(nullptr, nullptr, false, true, false, true, BattleMode::Campaign, kMetadata);
        ADD_FAILURE() << "no list";
    } catch (const Ember::GameLogicMetaException& e) {
        EXPECT_EQ(e.Message(), "No rewards presented");
    }
    // The x2 badge is asked for with none in the wallet. The multiplier stays at 1, and the
    // analytics report the badge as inactive, so they describe what was used and not what was
    // requested.
    w.Apply().ApplyRewards(nullptr, &list, false, true, false, true, BattleMode::Campaign, kMetadata);
    EXPECT_EQ(w.Saved("gold"), 10);
    EXPECT_EQ(FieldsOf(*LastChangeOf(w, "gold")),
              (Pairs{{"result", "win"},
                     {"level_number", "7"},
                     {"level_name", "Level7"},
                     {"level_count", "2"},
                     {"level_type", "normal"},
                     {"advX3_is_active", "False"},
                     {"badgeX2_is_active", "False"},
                     {"badgeX4_is_active", "False"}}));
    EXPECT_EQ(LastChangeOf(w, "gold")->CurrencyChangeInfo->ItemId, "campaign");
    EXPECT_EQ(LastChangeOf(w, "gold")->CurrencyChangeInfo->Category, "battle");
}

TEST(ApplyRewardsForBattle, AnAdWithBothBadgesSpendsBothAndMultipliesBySix) {
    World w;
    w.Saved("badges_x2") = 1;
    w.Saved("badges_x4") = 1;
    const std::vector<MatchReward> list{MatchReward(MatchRewardType::Money, 10, false, "Money")};
    // The leading 3 of this longer form ends up in the item id, boss_3, which replaces the plain
    // mode name used for campaign battles.
    const ApplyRewardsForBattleAnalyticsMetadata boss(3, 1, "boss_level", "boss", 4);
    w.Apply().ApplyRewards(nullptr, &list, true, true, true, false, BattleMode::HonorHunt, boss);
    EXPECT_EQ(w.Saved("badges_x2"), 0);
    EXPECT_EQ(w.Saved("badges_x4"), 0);
    // 10 * 3 for the ad * 2 for the x2 badge. The x4 badge adds nothing beside an ad, but it is
    // spent and reported as active all the same.
    EXPECT_EQ(w.Saved("gold"), 60);
    const auto* gold = LastChangeOf(w, "gold");
    EXPECT_EQ(gold->CurrencyChangeInfo->ItemId, "boss_3");
    const Pairs fields = FieldsOf(*gold);
    ASSERT_EQ(fields.size(), 8U);
    EXPECT_EQ(fields[0], (std::pair<std::string, std::string>("result", "lose")));
    EXPECT_EQ(fields[5], (std::pair<std::string, std::string>("advX3_is_active", "True")));
    EXPECT_EQ(fields[6], (std::pair<std::string, std::string>("badgeX2_is_active", "True")));
    EXPECT_EQ(fields[7], (std::pair<std::string, std::string>("badgeX4_is_active", "True")));
}

TEST(ApplyRewardsForBattle, AListThatCannotBePaidSpendsNoBadge) {
    // An unknown reward kind, and a mode without an analytics name, fail before any spend.
    const std::vector<MatchReward> badKind{MatchReward(MatchRewardType::Money, 10, false, "Money"),
                                           MatchReward(static_cast<MatchRewardType>(99), 1, false, "")};
    // This list could be paid, so in the second case the mode is the sole reason for the failure.
    const std::vector<MatchReward> good{MatchReward(MatchRewardType::Money, 10, false, "Money")};
    const struct {
        const std::vector<MatchReward>* list;
        BattleMode mode;
    } cases[] = {{&badKind, BattleMode::Campaign}, {&good, static_cast<BattleMode>(8)}};
    for (const auto& c : cases) {
        World w;
        w.Saved("badges_x2") = 1;
        w.Saved("badges_x4") = 1;
        EXPECT_THROW(w.Apply().ApplyRewards(nullptr, c.list, false, true, true, true, c.mode, kMetadata),
                     Ember::ArgumentOutOfRangeException);
        EXPECT_EQ(w.Saved("badges_x2"), 1);
        EXPECT_EQ(w.Saved("badges_x4"), 1);
        // In badKind the money entry stands before the unknown one. A balance of 0 shows that the
        // whole list is checked before its first entry is paid.
        EXPECT_EQ(w.Saved("gold"), 0);
    }
}

using Meta::CommandProcessor::Commands::Levels::LevelServiceApplyRewardCommand;
using Meta::CommandProcessor::Commands::Levels::LevelServiceCreateRewardsCommand;

TEST(CampaignRewards, AWinPaysTheLevelThenMovesToTheNextOne) {
    World w;
    w.Saved("badges_x2") = 1;
    // Creation just stores the list; the wallet changes with the apply command further down.
    w.Run(LevelServiceCreateRewardsCommand(false, true, 25, 3));
    EXPECT_EQ(Describe(w.Levels().GetSavedRewards()), "[Crystals 5 @offer_icon_gems, Money 25 @offer_icon_gold]");
    w.bus->messages.clear();
    w.playerLog.calls.clear();
    w.Run(LevelServiceApplyRewardCommand(false, true, false, true));
    EXPECT_EQ(w.Saved("gems"), 5);
    // The 25 coins are doubled by the x2 badge, while the 5 gems are paid as they are.
    EXPECT_EQ(w.Saved("gold"), 50);
    EXPECT_EQ(w.Saved("badges_x2"), 0);
    EXPECT_EQ(w.playerLog.calls, (std::vector<std::string>{"bonus bonus_three", "income"}));
    EXPECT_TRUE(w.locator.GetInstance<Meta::Managers::NamedRewardsManager>()->Contains(
        *w.config->NamedRewardTable()->Item("n_three")));
    EXPECT_EQ(w.Player().LastCompletedLevel, 3);
    EXPECT_EQ(w.Levels().CurrentLevel(), 4);
    // The list is cleared after payment, so the same battle cannot be paid twice.
    EXPECT_EQ(w.Levels().GetSavedRewards(), nullptr);
    // Collects the two level events in the order they were published. The change of level comes
    // first, and both events carry 4, the number after the move.
    std::vector<std::string> order;
    for (const auto& m : w.bus->messages) {
        if (m.Type == typeid(Meta::Managers::EventPlayerLevelChanged)) {
            order.push_back("changed " + std::to_string(
                                             static_cast<const Meta::Managers::EventPlayerLevelChanged*>(m.Event)
                                                 ->CurrentLevel));
        } else if (m.Type == typeid(Meta::Managers::EventLevelCompleted)) {
            order.push_back("completed " + std::to_string(
                                               static_cast<const Meta::Managers::EventLevelCompleted*>(m.Event)
                                                   ->CompletedLevel));
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"changed 4", "completed 4"}));
}

// A win merges soft extra currency into the coin entry, 10 + 7 = 17, and the cap cuts 500 coins to
// 100. A loss pays while the counter is above 0 and uses up one unit if there were coins. With the
// counter at 0 the list is stored empty.
TEST(CampaignRewards, WhatABattleSaves) {
    const struct {
        const char* name;
        int32_t level;
        bool cancelled, win;
        int32_t coins, loseCounter;
        const char* saved;
        int32_t loseCounterAfter;
    } cases[] = {
        {"soft extra currency takes the kill coins", 2, false, true, 10, 0, "[Money 17 @offer_icon_gold]", 0},
        {"the cap cuts the coins", 1, false, true, 500, 0, "[Money 100 @offer_icon_gold]", 0},
        {"a paid loss", 3, false, false, 15, 1, "[Money 15 @offer_icon_gold]", 0},
        {"a loss without coins keeps the allowance", 3, false, false, 0, 2, "[Money 0 @offer_icon_gold]", 2},
        {"a loss past the allowance", 3, false, false, 15, 0, "[]", 0},
        {"a cancelled battle keeps what waits", 3, true, true, 15, 1, "[Money 9 @Money]", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World w(c.level);
        w.LoseCounter() = c.loseCounter;
        // Every case starts with an older list waiting, so the result shows whether it was
        // replaced or kept. A cancelled battle keeps it and leaves the counter alone.
        w.LevelData().SavedRewards = std::vector<MatchReward>{MatchReward(MatchRewardType::Money, 9, false, "Money")};
        w.Levels().CreateRewards(c.cancelled, c.win, c.coins, c.level);
        EXPECT_EQ(Describe(w.Levels().GetSavedRewards()), c.saved);
        EXPECT_EQ(w.LoseCounter(), c.loseCounterAfter);
    }
}

TEST(CampaignRewards, TheLastLevelIsWonOnceAndThenPaysNothing) {
    World w(5);
    EXPECT_EQ(w.Levels().MaxLevel(), 5);
    w.Levels().CreateRewards(false, true, 30, 5);
    // The row of level 5 names gems with an amount of 0, so no gem entry is created and just the
    // coins remain.
    EXPECT_EQ(Describe(w.Levels().GetSavedRewards()), "[Money 30 @offer_icon_gold]");
    w.Levels().ApplyReward(false, false, false, true);
    EXPECT_EQ(w.Player().LastCompletedLevel, 5);
    // There is no sixth level to move to. The player stays on 5, and LastCompletedLevel is what
    // tells a finished campaign from one whose last level is still open.
    EXPECT_EQ(w.Levels().CurrentLevel(), 5);
    EXPECT_TRUE(w.Levels().IsMaxLevelCompleted());
    for (bool win : {true, false}) {
        w.Levels().CreateRewards(false, win, 30, 5);
        // The result is an empty list and not null: later battles on the finished level still
        // store a list, but it pays nothing.
        EXPECT_EQ(Describe(w.Levels().GetSavedRewards()), "[]");
    }
}

TEST(CampaignRewards, NothingWaitingOrNoMoveChangesNothing) {
    World w;
    w.Saved("badges_x2") = 1;
    try {
        // The x2 badge is requested and held, so its balance afterwards shows that the missing
        // list is noticed before any spending.
        w.Levels().ApplyReward(false, true, false, true);
        ADD_FAILURE() << "nothing waits";
    } catch (const Ember::GameLogicMetaException& e) {
        EXPECT_EQ(e.Message(), "Rewards is not present. Consider using CreateRewards first");
    }
    EXPECT_EQ(w.Saved("badges_x2"), 1);
    w.bus->messages.clear();
    // Setting the level the player is already on, or 6 in a campaign of five, is ignored without
    // an event.
    w.Levels().SetLevel(3);
    w.Levels().SetLevel(6);
    EXPECT_TRUE(w.bus->messages.empty());
    EXPECT_EQ(w.Levels().CurrentLevel(), 3);
    // A win on a level whose row names a currency without a reward kind fails at creation.
    World four(4);
    EXPECT_THROW(four.Levels().CreateRewards(false, true, 5, 4), Ember::ArgumentOutOfRangeException);
}

TEST(CampaignRewards, TheAnalyticsOfACampaignBattleNameItsLevel) {
    World w;
    const auto metadata = w.Levels().CreateApplyRewardsForBattleAnalyticsMetadata();
    EXPECT_EQ(metadata.LevelNumber, 3);
    EXPECT_EQ(metadata.LevelName, "Level3");
    EXPECT_EQ(metadata.LevelType, "normal");
    EXPECT_EQ(metadata.CustomItemId, 0);
    // A level without a row falls back on the top level's row.
    EXPECT_EQ(w.Levels().GetCampaignConfig(42)->Key(), "c5");
    // The row of level 4 has no formation key, so callers have to cope with a missing value.
    EXPECT_EQ(w.Levels().GetCampaignConfig(4)->FormationKey().value_or(""), "");
}

TEST(CampaignRewards, BonusesOfPassedLevelsWithANamedRewardArriveOnceAfterTheFact) {
    World w;
    w.playerLog.calls.clear();
    // Two calls run one after the other, yet bonus_one may be logged just once. A bonus that has
    // already arrived must not be delivered again.
    w.Rewards().InitializeSystem();
    w.Rewards().ApplyPostfactumRewards();
    // b1_named (level 1) once; b2_plain has no named reward; level 3 is not passed yet.
    EXPECT_EQ(w.playerLog.calls, (std::vector<std::string>{"bonus bonus_one"}));
    EXPECT_TRUE(w.locator.GetInstance<Meta::Managers::NamedRewardsManager>()->Contains(
        *w.config->NamedRewardTable()->Item("n_late")));
}

TEST(CampaignRewards, TheSectionHashesItsWaitingListAndTheSameAfterAWriteAndARead) {
    World w;
    auto& data = w.LevelData();
    Meta::Utils::Serialization::HashEncoder encoder;
    const int32_t empty = encoder.CalcHash(data);
    data.SavedRewards = std::vector<MatchReward>{MatchReward(MatchRewardType::Money, 5, false, "Money")};
    const int32_t money = encoder.CalcHash(data);
    // Only the reward kind differs from the list before; count and sprite key stay equal. The kind
    // must therefore be part of the hash.
    data.SavedRewards = std::vector<MatchReward>{MatchReward(MatchRewardType::Crystals, 5, false, "Money")};
    const int32_t crystals = encoder.CalcHash(data);
    EXPECT_NE(empty, money);
    EXPECT_NE(money, crystals);
    for (const auto& type : Meta::Managers::SaveData::MetaSaveDataList::RegisteredMetaSaveDataTypes()) {
        if (type.Entry.SavablePath != "levelService") continue;
        // A hash that changed between writing and reading would make an untouched save look
        // altered.
        EXPECT_EQ(encoder.CalcHash(*type.Read(type.Write(data))), crystals);
        const auto fresh = type.Create();
        // A newly created section has no waiting list and hashes like the one at the start of the
        // test.
        EXPECT_EQ(encoder.CalcHash(*fresh), empty);
    }
}

}  // namespace
