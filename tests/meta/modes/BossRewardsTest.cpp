// Boss battle rewards by damage tier, boss season rewards and the log of finished fights.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../progression/BattleRewardsFixture.h"
#include "base/Exceptions.h"
#include "config/battle/BossBattleRewardConfig.h"
#include "config/battle/BossConfig.h"
#include "meta/economy/EventCurrencyChanged.h"
#include "meta/modes/BossFightHistoryManager.h"
#include "meta/modes/BossRewardsManager.h"
#include "meta/modes/ModesHostServices.h"
#include "records/MetaSaveDataList.h"
#include "records/modes/BossFightHistorySaveData.h"
#include "records/modes/HonorHuntEventSaveData.h"
#include "records/modes/ModesCommands.h"
#include "records/serialization/HashEncoder.h"

namespace {

using Meta::CommandProcessor::CommandTask;
using Meta::CommandProcessor::Commands::Boss::BossBattleRewardCommand;
using Meta::CommandProcessor::Commands::Boss::BossFinishBattleCommand;
using Meta::CommandProcessor::Commands::Boss::BossSeasonRewardCommand;
using Meta::CommandProcessor::Commands::Boss::BossUpdateSeasonInfoCommand;
using Meta::Managers::BossRewardsManager;
using Meta::Managers::SaveData::HonorHunt::BossFightHistorySaveData;
using Meta::Managers::SaveData::HonorHunt::HonorHuntEventSaveData;
using Meta::Modes::BossFightSaveData;
using ClanTesting::Failure;

// Hands the exception back inside a finished task instead of throwing it, so a refusal reaches the
// caller when it looks at the task's result. The tests compare this exact message to tell a
// refused signature from other failures.
CommandTask Refusal() {
    return CommandTask::Failed(std::make_exception_ptr(Ember::GameLogicMetaException("bad signature")));
}

// Stands in for the real validator and accepts everything until a test sets refuse or
// refusedSeason. The boss battle and season overloads log the signature they were given; the PvP
// one accepts without logging.
struct Signatures final : Meta::Managers::ISignatureValidator {
    CommandTask Validate(const Meta::CommandProcessor::Commands::Pvp::PvpBattleRewardCommand&) override {
        return CommandTask::Completed();
    }
    CommandTask Validate(const BossBattleRewardCommand& command) override {
        // Logged before the verdict, so refused signatures are listed too. An absent signature
        // becomes "<null>", which keeps it apart from one that is present but empty.
        seen.push_back(command.Signature.value_or("<null>"));
        return refuse ? Refusal() : CommandTask::Completed();
    }
    CommandTask Validate(const BossFightSaveData& season) override {
        seen.push_back(season.Signature());
        // Refuses by the entry's own signature, so one season in a list can fail while those
        // before it pass: with refusedSeason "s3", Season(2, ...) is accepted and Season(3, ...)
        // is not.
        return season.Signature() == refusedSeason ? Refusal() : CommandTask::Completed();
    }
    std::vector<std::string> seen;
    bool refuse = false;
    // Matches nothing that Season builds, since those signatures are "s" plus a number, so no
    // season is refused by default.
    std::string refusedSeason = "<none>";
};

// Replaces the real finisher with a log. Token, hero and damage are joined into one string per
// call, such as "tok mira_1 100", so a single comparison checks arguments, order and number of
// calls.
struct Finisher final : Meta::Managers::IBossBattleFinisher {
    CommandTask Finish(const std::optional<std::string>& token, const std::optional<std::string>& heroData,
                       int32_t damage) override {
        calls.push_back(token.value_or("<null>") + " " + heroData.value_or("<null>") + " " + std::to_string(damage));
        return CommandTask::Completed();
    }
    std::vector<std::string> calls;
};

// golem pays 10 gold from above 50 damage and 3 hunt medals from above 200; its damage cap is
// 100 below 500 power and 1000 from there. mole has no thresholds.
struct Hunt : RewardTesting::World {
    Hunt() {
        config.SetTable("boss", R"({
          "golem": {"Key": "golem", "BossDamageThresholdId": "golem_caps"},
          "mole": {"Key": "mole"}
        })");
        // The higher tier is listed first. Taking the last matching row as listed would give
        // golem_low for 201 damage, where the tests expect golem_high, so the choice has to go by
        // Damage and not by position.
        config.SetTable("bossBattleReward", R"({
          "golem_high": {"Key": "golem_high", "BossId": "golem", "Damage": 200, "SoftReward": 0, "HuntMedalReward": 3},
          "golem_low": {"Key": "golem_low", "BossId": "golem", "Damage": 50, "SoftReward": 10, "HuntMedalReward": 0}
        })");
        config.SetTable("bossDamageThreshold", R"({"golem_caps": {"Key": "golem_caps"}})");
        // MaxPower acts as the power from which a row applies, not as an upper bound: 300 power
        // falls under caps_low with 100 damage, 600 power under caps_high with 1000.
        config.SetTable("bossDamageThresholdNested", R"({
          "caps_low": {"Key": "caps_low", "BossDamageThresholdId": "golem_caps", "MaxPower": 0, "MaxDamage": 100},
          "caps_high": {"Key": "caps_high", "BossDamageThresholdId": "golem_caps", "MaxPower": 500, "MaxDamage": 1000}
        })");
        // The two levels of mira lie on either side of the 500 power step, so raising her level is
        // enough to move a test from one damage cap to the other.
        config.SetTable("heroLevel", R"({
          "mira_1": {"Key": "mira_1", "HeroId": "mira", "Level": 1, "ShardsRequired": 10, "Power": 300},
          "mira_2": {"Key": "mira_2", "HeroId": "mira", "Level": 2, "ShardsRequired": 0, "Power": 600}
        })");
        // The locator gets the same objects the fixture holds, so a test can switch a refusal on
        // or read the finisher's calls while the managers are in use.
        locator.Register<Meta::Managers::ISignatureValidator>(signatures);
        locator.Register<Meta::Managers::IBossBattleFinisher>(finisher);
        locator.Register<BossRewardsManager>();
        locator.Register<Meta::Managers::BossFightHistoryManager>();
    }

    BossRewardsManager& Boss() { return *locator.GetInstance<BossRewardsManager>(); }
    HonorHuntEventSaveData& Data() { return Section<HonorHuntEventSaveData>(); }
    BossFightHistorySaveData& Fights() { return Section<BossFightHistorySaveData>(); }
    std::vector<std::string> Warnings() const {
        std::vector<std::string> found;
        for (const auto& line : logger->lines) {
            // A match at position 0 means the line starts with "warning "; dropping those 8
            // characters leaves the bare message for the tests to compare.
            if (line.rfind("warning ", 0) == 0) found.push_back(line.substr(8));
        }
        return found;
    }

    // Fixes the signature and the flags, so two battles in a test differ only in damage, timestamp
    // and boss.
    static BossBattleRewardCommand Battle(int32_t damage, int64_t timestamp, const std::string& boss = "golem") {
        return BossBattleRewardCommand(boss, damage, true, timestamp, std::string("sig"), false, false, false);
    }

    // Default member initialisers run before the constructor body, so both fakes exist by the time
    // Hunt() registers them.
    std::shared_ptr<Signatures> signatures = std::make_shared<Signatures>();
    std::shared_ptr<Finisher> finisher = std::make_shared<Finisher>();
};

// An empty list gives a present but empty map. Season also takes std::nullopt for no map at all,
// and the section test covers both forms.
BossFightSaveData::RewardMap Pay(std::initializer_list<std::pair<const char*, int32_t>> amounts) {
    BossFightSaveData::RewardMap map;
    for (const auto& [key, amount] : amounts) map.SetItem(key, amount);
    return map;
}

// The signature follows from the number, "s2" for season 2, so the fake validator can pick out one
// entry. Two calls with the same arguments give equal records, which the update test uses to
// compare a stored season.
BossFightSaveData Season(int32_t number, std::optional<BossFightSaveData::RewardMap> rewards, bool completed = false) {
    return BossFightSaveData(number, completed, 100, 200, 4, std::move(rewards), "s" + std::to_string(number));
}

TEST(BossBattleReward, TheLastTierStrictlyBelowTheDamagePays) {
    struct Case {
        int32_t damage;
        const char* tier;
        int32_t gold;
        int32_t medals;
    };
    // Pairs of cases sit on both sides of each threshold: 50 is not above 50 and pays nothing, 51
    // pays the low tier, 200 still does, and 201 moves to the high one. Tiers replace each other
    // rather than add up, so 201 gives 3 medals and no gold.
    for (const Case c : {Case{50, nullptr, 0, 0}, Case{51, "golem_low", 10, 0}, Case{200, "golem_low", 10, 0},
                         Case{201, "golem_high", 0, 3}, Case{5000, "golem_high", 0, 3}}) {
        // Each case needs a new world. All of them use timestamp 300, which would be refused as
        // already rewarded if an earlier case had paid, and the expected balances count from zero.
        Hunt w;
        const auto* row = BossRewardsManager::GetDamageReward(c.damage, *w.config->BossTable()->Item("golem"));
        // A missing row and a null tier both turn into "none", so the no-reward case goes through
        // the same text comparison as the others.
        EXPECT_EQ(row == nullptr ? std::string("none") : row->Key(), c.tier ? c.tier : "none") << c.damage;
        w.Run(Hunt::Battle(c.damage, 300));
        EXPECT_EQ(w.Saved("gold"), c.gold) << c.damage;
        EXPECT_EQ(w.Saved("hunt_medals"), c.medals) << c.damage;
        // The timestamp moves only when a tier pays: 50 damage leaves it at 0, so that battle does
        // not block a later reward.
        EXPECT_EQ(w.Data().LastBattleRewardsTimestamp, c.tier ? 300 : 0) << c.damage;
    }
}

TEST(BossBattleReward, NoTierReachedSkipsEvenTheTimestampCheck) {
    Hunt w;
    // Later than the battle's 400, so a timestamp check would refuse the command. With 10 damage
    // no tier is reached, and the command ends quietly before that check.
    w.Data().LastBattleRewardsTimestamp = 500;
    w.Run(Hunt::Battle(10, 400));
    EXPECT_EQ(w.Data().LastBattleRewardsTimestamp, 500);
    EXPECT_EQ(w.Data().SeasonHistory, std::nullopt);
}

TEST(BossBattleReward, ASecondRewardOfTheSameTimestampIsRefused) {
    Hunt w;
    // Set before the battle because the currency event takes its item id from the current season,
    // "boss_7" here.
    w.Data().CurrentSeason = 7;
    w.Run(Hunt::Battle(60, 300));
    // A new reward needs a timestamp strictly above the stored 300, so an equal one is refused
    // just like 299. The 300 damage would have earned 3 medals, which makes the zero medal balance
    // below proof that nothing was granted.
    EXPECT_EQ(Failure([&] { w.Run(Hunt::Battle(300, 300)); }), "Attempt to apply rewards from past");
    EXPECT_EQ(Failure([&] { w.Run(Hunt::Battle(300, 299)); }), "Attempt to apply rewards from past");
    EXPECT_EQ(w.Saved("gold"), 10);
    EXPECT_EQ(w.Saved("hunt_medals"), 0);
    EXPECT_EQ(w.Data().LastBattleRewardsTimestamp, 300);

    const auto changes = w.Of<Meta::BusEvents::EventCurrencyChanged>();
    // Stops the test here if no event was sent, since back() on an empty vector is undefined; the
    // next assertion guards the optional in the same way.
    ASSERT_FALSE(changes.empty());
    ASSERT_TRUE(changes.back()->CurrencyChangeInfo.has_value());
    EXPECT_EQ(changes.back()->CurrencyChangeInfo->ItemId, "boss_7");
}

TEST(BossBattleReward, ARefusedSignatureOrAnUnknownBossChangesNothing) {
    Hunt w;
    w.signatures->refuse = true;
    EXPECT_EQ(Failure([&] { w.Run(Hunt::Battle(60, 300)); }), "bad signature");
    // Acceptance is restored so that the next failure can only come from looking up the unknown
    // boss and not from the signature.
    w.signatures->refuse = false;
    EXPECT_THROW(w.Run(Hunt::Battle(60, 300, "nobody")), Ember::KeyNotFoundException);
    EXPECT_EQ(w.Saved("gold"), 0);
    EXPECT_EQ(w.Data().LastBattleRewardsTimestamp, 0);
}

TEST(BossBattleReward, MetadataNamesTheBossAndTheSeason) {
    Hunt w;
    w.Data().CurrentSeason = 5;
    const auto meta = w.Boss().CreateApplyRewardsForBattleAnalyticsMetadata(std::string("golem"));
    EXPECT_EQ(meta.CustomItemId, 5);
    // Stays 1 while the season is 5, so the level number is not taken from the season; that goes
    // into CustomItemId.
    EXPECT_EQ(meta.LevelNumber, 1);
    EXPECT_EQ(meta.LevelName, "golem");
    EXPECT_EQ(meta.LevelType, "golem");
}

TEST(BossFinishBattle, DamageAboveThePowersCapIsRefusedAndNotRecorded) {
    Hunt w;
    w.Manager().AddHeroCard("mira", 0);  // 300 power: the cap is 100
    // One point above the cap of 100. The check comes before any recording, so neither the fight
    // log nor the finisher sees the battle.
    EXPECT_EQ(Failure([&] { w.Run(BossFinishBattleCommand(std::string("tok"), std::string("golem"), 3, 101, 40)); }),
              "Boss 'golem' battle damage is above limit");
    // A boss without a damage threshold accepts no damage at all: even 1 point counts as above the
    // limit.
    EXPECT_EQ(Failure([&] { w.Run(BossFinishBattleCommand(std::string("tok"), std::string("mole"), 3, 1, 40)); }),
              "Boss 'mole' battle damage is above limit");
    EXPECT_TRUE(w.Fights().BossFightInfos.empty());
    EXPECT_TRUE(w.finisher->calls.empty());

    // Damage equal to the cap is still accepted; only more than the cap is refused.
    w.Run(BossFinishBattleCommand(std::string("tok"), std::string("golem"), 3, 100, 40));
    w.Manager().SetLevel("mira", 2, false);  // 600 power: the cap is 1000
    w.Run(BossFinishBattleCommand(std::string("tok2"), std::string("golem"), 4, 900, 55));
    ASSERT_EQ(w.Fights().BossFightInfos.size(), 2U);
    const auto& first = w.Fights().BossFightInfos[0];
    // Read after mira has reached level 2, yet the first fight still shows 300: the power is
    // stored when the fight finishes and not worked out on reading. The command carries no power,
    // so it comes from the hero's level.
    EXPECT_EQ((std::vector<int32_t>{first.SeasonNumber, first.Damage, first.Power, first.Duration}),
              (std::vector<int32_t>{3, 100, 300, 40}));
    EXPECT_EQ(w.Fights().BossFightInfos[1].Power, 600);
    // The finisher receives the key of the hero level row in use, so it changes from mira_1 to
    // mira_2 with the level-up.
    EXPECT_EQ(w.finisher->calls, (std::vector<std::string>{"tok mira_1 100", "tok2 mira_2 900"}));
}

TEST(BossSeasonReward, PaysOnceAndOnlyKnownCurrencies) {
    Hunt w;
    // "unknown" is no currency of the tables. It is passed over without an error, and the entries
    // around it are still paid.
    w.Boss().CreateRewardEntryIfAvailable(3, 10, 20, 2, Pay({{"gold", 40}, {"unknown", 9}, {"gems", 2}}));
    ASSERT_TRUE(w.Boss().HasEventEntry(3));
    // An entry created locally gets a signature made from its season number, as no signature is
    // passed in.
    EXPECT_EQ(w.Data().SeasonHistory->Item(3).Signature(), "dummy_signature_3");
    EXPECT_EQ(w.Data().SeasonHistory->Item(3).Rank(), 2);
    EXPECT_FALSE(w.Boss().IsEventCompleted(3));

    const Meta::Economy::CurrencyChangeInfo info(std::string("boss_season"), std::string("3"));
    w.Run(BossSeasonRewardCommand(info, 3));
    // The repeat does not throw. It finds the season completed, logs a warning and leaves the
    // balances at 40 and 2.
    w.Run(BossSeasonRewardCommand(info, 3));
    EXPECT_EQ(w.Saved("gold"), 40);
    EXPECT_EQ(w.Saved("gems"), 2);
    EXPECT_TRUE(w.Boss().IsEventCompleted(3));
    // The whole list is compared, so this also shows that skipping the unknown currency logs no
    // warning.
    EXPECT_EQ(w.Warnings(),
              std::vector<std::string>{"Attempt to get reward from seasonNumber: 3, event is already completed!"});

    // An existing entry is kept.
    w.Boss().CreateRewardEntryIfAvailable(3, 0, 0, 9, Pay({{"gold", 99}}));
    EXPECT_EQ(w.Data().SeasonHistory->Item(3).Rank(), 2);
    EXPECT_TRUE(w.Boss().IsEventCompleted(3));
}

TEST(BossSeasonReward, AMissingSeasonIsOnlyLoggedAndCreatesTheMap) {
    Hunt w;
    // The history map does not exist yet; the query copes with that and answers false.
    EXPECT_FALSE(w.Boss().HasEventEntry(8));
    w.Run(BossSeasonRewardCommand({}, 8));
    ASSERT_TRUE(w.Data().SeasonHistory.has_value());
    // The reward command creates the map itself but no entry for season 8, so a failed claim
    // leaves nothing that could be completed later.
    EXPECT_EQ(w.Data().SeasonHistory->Count(), 0);
    EXPECT_EQ(w.Warnings(),
              std::vector<std::string>{"Attempt to get reward from seasonNumber: 8, entry is not found in History!"});

    // A season without rewards still completes.
    w.Boss().CreateRewardEntryIfAvailable(9, 0, 0, 1, std::nullopt);
    w.Run(BossSeasonRewardCommand({}, 9));
    EXPECT_TRUE(w.Boss().IsEventCompleted(9));
}

TEST(BossUpdateSeasons, ValidatesEveryEntryBeforeAddingAndKeepsEntriesPresent) {
    Hunt w;
    w.Boss().CreateRewardEntryIfAvailable(1, 0, 0, 1, Pay({{"gold", 5}}));
    // Season 1 is paid and completed first, so the update below meets an entry whose state must
    // survive.
    w.Run(BossSeasonRewardCommand({}, 1));

    w.signatures->refusedSeason = "s3";
    EXPECT_EQ(Failure([&] {
                  // Season 2 passes validation and season 3 fails. If entries were added one by
                  // one as they passed, season 2 would remain; the whole list has to be validated
                  // before the first change.
                  w.Run(BossUpdateSeasonInfoCommand({Season(2, Pay({{"gold", 1}})), Season(3, std::nullopt)}, 2, 3));
              }),
              "bad signature");
    EXPECT_FALSE(w.Boss().HasEventEntry(2));
    EXPECT_EQ(w.Data().CurrentSeason, 0);

    w.signatures->refusedSeason = "<none>";
    // Season 1 arrives with 50 gold but keeps its own 5 and its completed state; only the absent
    // season 2 is added. The last two arguments become LastCompletedSeason and CurrentSeason.
    w.Run(BossUpdateSeasonInfoCommand({Season(1, Pay({{"gold", 50}})), Season(2, Pay({{"gold", 1}}))}, 2, 3));
    EXPECT_EQ(w.Data().CurrentSeason, 3);
    EXPECT_EQ(w.Data().LastCompletedSeason, 2);
    EXPECT_TRUE(w.Boss().IsEventCompleted(1));
    EXPECT_EQ(w.Data().SeasonHistory->Item(1).Rewards(), Pay({{"gold", 5}}));
    EXPECT_EQ(w.Data().SeasonHistory->Item(2), Season(2, Pay({{"gold", 1}})));
}

TEST(BossFightSection, CountsRewardsToTakeAndCopiesDeeply) {
    HonorHuntEventSaveData data;
    EXPECT_EQ(data.CalcRewardsCount(), 0);
    data.SeasonHistory.emplace();
    data.SeasonHistory->Add(1, Season(1, Pay({{"gold", 5}})));
    data.SeasonHistory->Add(2, Season(2, Pay({{"gold", 5}}), true));
    data.SeasonHistory->Add(3, Season(3, Pay({})));
    data.SeasonHistory->Add(4, Season(4, std::nullopt));
    data.SeasonHistory->Add(5, Season(5, Pay({{"gems", 1}})));
    data.CurrentSeason = 6;
    data.LastBattleRewardsTimestamp = 9;
    // Only seasons 1 and 5 count. Season 2 is completed, season 3 has an empty map and season 4
    // has none, so there is nothing to take from them.
    EXPECT_EQ(data.CalcRewardsCount(), 2);

    HonorHuntEventSaveData copy(data);
    data.SeasonHistory->Item(1).SetEventCompleted(true);
    data.SeasonHistory->Add(6, Season(6, Pay({{"gold", 1}})));
    EXPECT_EQ(copy.CalcRewardsCount(), 2);
    // Season 6 was added to the original after the copy was made; a shared map would show 6
    // entries here.
    EXPECT_EQ(copy.SeasonHistory->Count(), 5);
    EXPECT_EQ(copy.CurrentSeason, 6);
    EXPECT_EQ(copy.LastBattleRewardsTimestamp, 9);
    HonorHuntEventSaveData empty;
    // Copying keeps an absent history absent instead of turning it into an empty map.
    EXPECT_FALSE(HonorHuntEventSaveData(empty).SeasonHistory.has_value());
}

// Fills a fresh section of the named savable path.
void CheckSectionRoundTrip(const std::string& path, const std::function<void(Meta::Managers::SaveData::AbstractSaveData&)>& fill) {
    // Reads the whole file of expected default text, for example data/SaveData/bossFight.json. If
    // the file can't be opened, the text stays empty and the comparison with the written section
    // fails.
    std::ifstream in(EMBER_SOURCE_DIR "/data/SaveData/" + path + ".json");
    std::stringstream defaults;
    defaults << in.rdbuf();
    for (const auto& type : Meta::Managers::SaveData::MetaSaveDataList::RegisteredMetaSaveDataTypes()) {
        if (type.Entry.SavablePath != path) continue;
        // One encoder serves all the hashes below, so the comparisons depend on CalcHash starting
        // afresh on each call.
        Meta::Utils::Serialization::HashEncoder encoder;
        const auto fresh = type.Create();
        EXPECT_EQ(type.Write(*fresh), defaults.str()) << path;
        const int32_t freshHash = encoder.CalcHash(*fresh);
        fill(*fresh);
        const int32_t hash = encoder.CalcHash(*fresh);
        // Proves that the filled fields enter the hash. Without this, the equality after reloading
        // could hold even if those fields were lost.
        EXPECT_NE(hash, freshHash) << path;
        const auto reloaded = type.Read(type.Write(*fresh));
        EXPECT_EQ(encoder.CalcHash(*reloaded), hash) << path;
        // Compares the text as well as the hash, which catches a change in the written form that
        // the hash does not cover.
        EXPECT_EQ(type.Write(*reloaded), type.Write(*fresh)) << path;
        return;
    }
    // Reached only when no registered section has this path, so a mistyped path fails the test
    // instead of checking nothing.
    ADD_FAILURE() << "no " << path << " section";
}

TEST(BossSections, HashTheirContentTheSameAfterAWriteAndARead) {
    CheckSectionRoundTrip("bossFight", [](auto& section) {
        // The cast is unchecked: it is valid only because the "bossFight" path belongs to this
        // type, so path and type must be changed together.
        auto& data = static_cast<HonorHuntEventSaveData&>(section);
        data.SeasonHistory.emplace();
        data.SeasonHistory->Add(12, Season(12, Pay({{"gold", 5}})));
        // A completed season without a reward map, so the round trip covers the absent form beside
        // the filled one.
        data.SeasonHistory->Add(13, Season(13, std::nullopt, true));
        data.LastBattleRewardsTimestamp = 77;
    });
    CheckSectionRoundTrip("bossFightHistory", [](auto& section) {
        // Four different values, so fields swapped between writing and reading would show up in
        // the hash.
        static_cast<BossFightHistorySaveData&>(section).BossFightInfos.emplace_back(1, 2, 3, 4);
    });

    // A changed reward amount changes the hash.
    HonorHuntEventSaveData a;
    a.SeasonHistory.emplace();
    a.SeasonHistory->Add(1, Season(1, Pay({{"gold", 5}})));
    // Starting from a copy keeps everything but the replaced season equal, so the hashes can
    // differ only through the amount, 5 against 6.
    HonorHuntEventSaveData b(a);
    b.SeasonHistory->Item(1) = Season(1, Pay({{"gold", 6}}));
    Meta::Utils::Serialization::HashEncoder encoder;
    EXPECT_NE(encoder.CalcHash(a), encoder.CalcHash(b));
}

}  // namespace
