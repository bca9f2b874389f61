// Arena battle rewards, season-end rewards and extra battles.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../progression/BattleRewardsFixture.h"
#include <fstream>
#include <functional>
#include <sstream>

#include "base/Exceptions.h"
#include "records/MetaSaveDataList.h"
#include "records/serialization/HashEncoder.h"
#include "meta/modes/ModesHostServices.h"
#include "meta/modes/PvpRewardManager.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/criteria/CriteriaCheckerFactory.h"
#include "meta/progression/criteria/ICriteriaUIHelper.h"
#include "records/modes/ModesCommands.h"

namespace {

using Meta::CommandProcessor::CommandTask;
using Meta::CommandProcessor::Commands::Pvp::PvpBattleRewardCommand;
using Meta::CommandProcessor::Commands::Pvp::PvpBuyExtraBattleCommand;
using Meta::CommandProcessor::Commands::Pvp::PvpGatherSeasonRewardsCommand;
using Meta::Managers::PvpRewardManager;
using Meta::Managers::SaveData::Pvp::PvpSeasonRewardAmountDto;
using Meta::Managers::SaveData::Pvp::PvpSeasonRewardDto;
using Meta::Managers::SaveData::Pvp::PvpSeasonRewardManagerSaveData;
using Meta::Modes::ArenaBattleType;
using Meta::Modes::PvpSeasonRewardType;

// Records the signature of each battle command and can refuse it. The two boss overloads accept
// whatever the flag says.
struct Signatures final : Meta::Managers::ISignatureValidator {
    CommandTask Validate(const PvpBattleRewardCommand& command) override {
        // A missing signature is stored as a marker, so it differs from an empty one. Recording
        // comes before the refusal, so refused commands are listed too.
        seen.push_back(command.Signature.value_or("<null>"));
        if (refuse) return CommandTask::Failed(std::make_exception_ptr(Ember::GameLogicMetaException("bad signature")));
        return CommandTask::Completed();
    }
    CommandTask Validate(const Meta::CommandProcessor::Commands::Boss::BossBattleRewardCommand&) override {
        return CommandTask::Completed();
    }
    CommandTask Validate(const Meta::Modes::BossFightSaveData&) override { return CommandTask::Completed(); }
    std::vector<std::string> seen;
    bool refuse = false;
};

// Keeps the count passed in each call, so a test can tell one grant of 2 from two grants of 1.
struct ExtraBattles final : Meta::Managers::IPvpExtraBattles {
    CommandTask AddExtraBattle(int32_t battleCount) override {
        added.push_back(battleCount);
        return CommandTask::Completed();
    }
    std::vector<int32_t> added;
};

// An arena pass whose activity the test sets; it counts the points it is given.
struct ArenaPass final : Meta::Managers::BattlePassArenaManager {
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    bool IsActive() const override { return active; }
    // Adds without looking at the active flag. If the caller forgot to check the pass, the points
    // would show up here.
    void AddExperience(int32_t experience) override { points += experience; }
    bool active = false;
    int32_t points = 0;
};

// A world with the arena reward manager and its collaborators replaced by stubs that the tests
// steer and inspect through the members below.
struct Arena : RewardTesting::World {
    Arena() {
        // The lambda reads the member through this, so the fixture must stay at its address while
        // the locator can still call it.
        locator.Wrap<Meta::Managers::BattlePassArenaManager>(
            std::function<std::shared_ptr<Meta::Managers::BattlePassArenaManager>()>([this] { return pass; }));
        // The first row is an ordinary offer at 20 gems. The second has a price in a currency that
        // does not exist, which reaches the check after the row lookup.
        config.SetTable("pvpExtraBattles", R"({
          "extra_1": {"Key": "extra_1", "Index": 1, "PriceCurrencyId": "gems", "PriceCurrencyAmount": 20},
          "extra_odd": {"Key": "extra_odd", "Index": 2, "PriceCurrencyId": "no_such", "PriceCurrencyAmount": 5}
        })");
        locator.Register<Meta::Managers::ICriteriaUIHelper>(std::make_shared<Meta::Managers::DummyCriteriaUIHelper>());
        locator.Register<Meta::Managers::ISignatureValidator>(signatures);
        locator.Register<Meta::Managers::IPvpExtraBattles>(extraBattles);
        locator.Register<PvpRewardManager>();
    }

    PvpRewardManager& Pvp() { return *locator.GetInstance<PvpRewardManager>(); }
    // Gives tests direct write access to the saved section, so they can set a timestamp or history
    // without playing battles first.
    PvpSeasonRewardManagerSaveData& Data() { return Section<PvpSeasonRewardManagerSaveData>(); }
    size_t Claimed() const { return Of<Meta::BusEvents::EventSeasonRewardClaimed>().size(); }

    // Fixes the signature and the remaining flags, so a case varies only in coins, outcome, end
    // time and battle kind.
    static PvpBattleRewardCommand Battle(int32_t coins, bool win, int64_t endAt, ArenaBattleType type) {
        return PvpBattleRewardCommand(coins, false, false, false, win, 7, endAt, "sig", type);
    }

    // A quest criterion of the kind, registered with its processor.
    std::shared_ptr<Meta::Managers::ICriteriaChecker> Criterion(Meta::Managers::CriteriaCheckerKind kind) {
        // Create criteria before running the command, because the tests read the progress that
        // this one battle adds.
        auto checker = factory.CreateChecker(kind, "quest", "q", nullptr, 0, 100, "d", locator);
        checker->Initialize();
        return checker;
    }

    std::shared_ptr<ArenaPass> pass = std::make_shared<ArenaPass>();
    Meta::Managers::CriteriaCheckerFactory factory;
    std::shared_ptr<Signatures> signatures = std::make_shared<Signatures>();
    std::shared_ptr<ExtraBattles> extraBattles = std::make_shared<ExtraBattles>();
};

// Turns a thrown standard exception into its message. When nothing is thrown the result is empty,
// so a missing failure shows up as a mismatch with the expected text. Other thrown types pass
// through.
template <class F>
std::string Failure(F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

TEST(PvpBattleReward, OnlyANewerBattleEndIsPaidAndTheGoldIsCapped) {
    Arena w;
    // The comparison is strict: an end time of 1000 equals the stored one and is refused, while
    // 1001 is paid. This keeps the same battle from being paid twice.
    w.Data().LastBattleRewardsTimestamp = 1000;
    EXPECT_EQ(Failure([&] { w.Run(Arena::Battle(50, true, 1000, ArenaBattleType::RegularBattle)); }),
              "Attempt to apply rewards from past");
    // The refused attempt must not move the timestamp.
    EXPECT_EQ(w.Data().LastBattleRewardsTimestamp, 1000);
    EXPECT_EQ(w.Saved("gold"), 0);

    w.Run(Arena::Battle(50, true, 1001, ArenaBattleType::RegularBattle));
    EXPECT_EQ(w.Data().LastBattleRewardsTimestamp, 1001);
    EXPECT_EQ(w.Saved("gold"), 10);  // the arena cap of the constants row
    // Two entries mean that the refused battle was also checked, so the signature comes before the
    // timestamp.
    EXPECT_EQ(w.signatures->seen, (std::vector<std::string>{"sig", "sig"}));
}

// The 5 coins stay below the cap of 10, so each difference comes from the battle kind. Only a lost
// clan revenge pays nothing; a lost ordinary revenge still pays 5.
TEST(PvpBattleReward, BattleKindsDecideTheGold) {
    struct Case {
        ArenaBattleType type;
        bool win;
        int32_t gold;
    };
    for (const Case c : {Case{ArenaBattleType::ClanRevenge, false, 0}, Case{ArenaBattleType::ClanRevenge, true, 5},
                         Case{ArenaBattleType::Revenge, false, 5}, Case{ArenaBattleType::Revenge, true, 5},
                         Case{ArenaBattleType::RegularBattle, false, 5}}) {
        // Needs a new world per case, because every battle ends at 200 and a second one in the
        // same world would be refused as past.
        Arena w;
        w.Run(Arena::Battle(5, c.win, 200, c.type));
        EXPECT_EQ(w.Saved("gold"), c.gold) << static_cast<int>(c.type) << " win " << c.win;
        // The time advances even when the battle pays 0 gold, so an unpaid battle cannot be sent
        // again either.
        EXPECT_EQ(w.Data().LastBattleRewardsTimestamp, 200);
    }
}

// Revenge kinds count as played only when won: a lost revenge gives 0 played, while a lost regular
// battle gives 1 played and 0 won.
TEST(PvpBattleReward, BattleKindsDecideThePassPointAndTheGamesCounted) {
    struct Case {
        ArenaBattleType type;
        bool win;
        bool passActive;
        int32_t gold, passPoints, played, won;
    };
    const ArenaBattleType regular = ArenaBattleType::RegularBattle;
    // The pass point needs a win and an active pass; revenge kinds never get one.
    for (const Case c : {Case{ArenaBattleType::ClanRevenge, false, true, 0, 0, 0, 0},
                         Case{ArenaBattleType::ClanRevenge, true, true, 5, 0, 1, 1},
                         Case{ArenaBattleType::Revenge, false, true, 5, 0, 0, 0},
                         Case{ArenaBattleType::Revenge, true, true, 5, 0, 1, 1}, Case{regular, false, true, 5, 0, 1, 0},
                         Case{regular, true, true, 5, 1, 1, 1}, Case{regular, true, false, 5, 0, 1, 1}}) {
        Arena w;
        w.pass->active = c.passActive;
        // The three criteria are set up before the battle so that they see it.
        const auto played = w.Criterion(Meta::Managers::CriteriaCheckerKind::CriteriaPlayArena);
        const auto won = w.Criterion(Meta::Managers::CriteriaCheckerKind::CriteriaWinArena);
        const auto points = w.Criterion(Meta::Managers::CriteriaCheckerKind::CriteriaAcquireArenaPoints);
        w.Run(Arena::Battle(5, c.win, 200, c.type));
        // Names the failing case in the output, since all cases share the same assertions.
        const std::string label = std::to_string(static_cast<int>(c.type)) + (c.win ? " won" : " lost") +
                                  (c.passActive ? " pass on" : " pass off");
        EXPECT_EQ(w.Saved("gold"), c.gold) << label;
        EXPECT_EQ(w.pass->points, c.passPoints) << label;
        EXPECT_EQ(played->Progress(), c.played) << label;
        EXPECT_EQ(won->Progress(), c.won) << label;
        // Stays at 0 in every case, even where the pass received its point, so the pass point does
        // not feed this criterion.
        EXPECT_EQ(points->Progress(), 0) << label;
        EXPECT_EQ(w.Data().LastBattleRewardsTimestamp, 200) << label;
    }
}

TEST(PvpBattleReward, ARefusedSignatureChangesNothing) {
    Arena w;
    w.signatures->refuse = true;
    EXPECT_EQ(Failure([&] { w.Run(Arena::Battle(5, true, 200, ArenaBattleType::RegularBattle)); }), "bad signature");
    // The timestamp keeps its initial 0, so the refusal does not block the same battle from being
    // sent again.
    EXPECT_EQ(w.Data().LastBattleRewardsTimestamp, 0);
    EXPECT_EQ(w.Saved("gold"), 0);
}

TEST(PvpBattleReward, MetadataNamesTheArenaBattle) {
    Arena w;
    // The number comes from the second argument and the level type from the battle kind.
    const auto meta = w.Pvp().CreateApplyRewardsForBattleAnalyticsMetadata(ArenaBattleType::Revenge, 12);
    EXPECT_EQ(meta.LevelNumber, 12);
    EXPECT_EQ(meta.LevelName, "pvp");
    EXPECT_EQ(meta.LevelType, "revenge");
    EXPECT_EQ(meta.CustomItemId, 0);
    // The pass is off by default in this fixture, so even a regular battle gets no pass point.
    EXPECT_FALSE(w.Pvp().CheckRestrictionsBattlePassArenaPoints(ArenaBattleType::RegularBattle));
}

// Both lists are present even when empty, because they are assigned. A test that needs an absent
// list has to reset it. The season number is 3 for every key.
PvpSeasonRewardDto Season(const std::string& key, std::vector<PvpSeasonRewardAmountDto> league,
                          std::vector<PvpSeasonRewardAmountDto> points) {
    PvpSeasonRewardDto entry;
    entry.SeasonKey = key;
    entry.SeasonNumber = 3;
    entry.RewardsLeague = std::move(league);
    entry.RewardsPoints = std::move(points);
    return entry;
}

// Writes amounts in stored order with a trailing space after each, such as "gold:4 gems:6 ".
// Absent and empty lists both give an empty text, so tests that care about the difference check
// has_value themselves.
std::string Describe(const std::optional<std::vector<PvpSeasonRewardAmountDto>>& amounts) {
    std::string text;
    // The copy made by value_or is the range itself and therefore lives until the loop ends.
    for (const auto& a : amounts.value_or(std::vector<PvpSeasonRewardAmountDto>{}))
        text += a.CurrencyId + ":" + std::to_string(a.Amount) + " ";
    return text;
}

TEST(PvpSeasonRewards, ValidationKeepsPositiveAmountsOfKnownCurrenciesInOrder) {
    Arena w;
    // Of the five amounts, the unknown currency, the negative gold and the empty key must go,
    // which leaves gold 4 and gems 6 in their old order.
    w.Data().History.push_back(Season("s3", {{"gold", 4}, {"unknown", 2}, {"gold", -1}, {"", 3}, {"gems", 6}}, {}));
    // Removes the points list entirely, and validation must put an empty list in its place.
    w.Data().History.back().RewardsPoints.reset();
    w.Pvp().ValidateRewards();
    EXPECT_EQ(Describe(w.Data().History[0].RewardsLeague), "gold:4 gems:6 ");
    ASSERT_TRUE(w.Data().History[0].RewardsPoints.has_value());
    EXPECT_TRUE(w.Data().History[0].RewardsPoints->empty());
}

TEST(PvpSeasonRewards, GatheringPaysOnceAndPublishesOnce) {
    Arena w;
    w.Data().History.push_back(Season("s3", {{"gold", 4}, {"unknown", 2}}, {{"gems", 6}}));
    const Meta::Economy::CurrencyChangeInfo info(std::string("arena_season_end"), std::string("season_3"));
    // Asks for both sides in one command, so the single event expected below covers the whole
    // command and not each side.
    const PvpGatherSeasonRewardsCommand both("s3", {PvpSeasonRewardType::League, PvpSeasonRewardType::Points}, info);
    w.Run(both);
    EXPECT_EQ(w.Saved("gold"), 4);
    EXPECT_EQ(w.Saved("gems"), 6);
    EXPECT_EQ(w.Claimed(), 1U);
    EXPECT_TRUE(w.Data().History[0].RewardTakenLeague);
    EXPECT_TRUE(w.Data().History[0].RewardTakenPoints);
    // Gathering also cleans the stored entry: the unknown currency is gone from the history, not
    // just left unpaid.
    EXPECT_EQ(Describe(w.Data().History[0].RewardsLeague), "gold:4 ");
    EXPECT_FALSE(w.Pvp().AnyReward("s3"));

    // Repeating the command is no error. Both sides are already taken, so gold stays at 4 instead
    // of rising to 8 and no second event is published.
    w.Run(both);
    EXPECT_EQ(w.Saved("gold"), 4);
    EXPECT_EQ(w.Claimed(), 1U);
}

TEST(PvpSeasonRewards, UnknownSeasonOrTypeFailsBeforeAnyChange) {
    Arena w;
    w.Data().History.push_back(Season("s3", {{"gold", 4}}, {{"gems", 6}}));
    EXPECT_EQ(Failure([&] { w.Pvp().GatherSeasonRewards("s9", {PvpSeasonRewardType::League}, {}); }),
              "No arena season rewards for season key: s9");
    // The valid type stands first on purpose. Had types been checked one by one while paying, the
    // league gold would already be paid when 7 is rejected.
    EXPECT_THROW(w.Pvp().GatherSeasonRewards(
                     "s3", {PvpSeasonRewardType::League, static_cast<PvpSeasonRewardType>(7)}, {}),
                 Ember::ArgumentOutOfRangeException);
    EXPECT_EQ(w.Saved("gold"), 0);
    EXPECT_FALSE(w.Data().History[0].RewardTakenLeague);
    EXPECT_EQ(w.Claimed(), 0U);
}

// The season key alone decides whether an entry exists. The second call differs in season number
// and amounts, and none of that may reach the stored entry.
TEST(PvpSeasonRewards, AnEntryForAKnownSeasonKeyKeepsTheOldOne) {
    Arena w;
    PvpRewardManager::RewardMap league;
    league.SetItem("gold", 3);
    PvpRewardManager::RewardMap points;
    points.SetItem("gems", 2);
    w.Pvp().CreateRewardEntryIfAvailable("s4", 4, 10, 20, 5, 900, "gold_league", 800, league, points);
    ASSERT_EQ(w.Pvp().GetHistory().size(), 1U);
    const PvpSeasonRewardDto& entry = w.Pvp().GetHistory()[0];
    // The signature is built from the season number, here 4.
    EXPECT_EQ(entry.Signature, "dummy_signature_4");
    EXPECT_EQ(Describe(entry.RewardsLeague), "gold:3 ");
    EXPECT_EQ(Describe(entry.RewardsPoints), "gems:2 ");
    EXPECT_TRUE(w.Pvp().AnyReward("s4"));

    PvpRewardManager::RewardMap other;
    other.SetItem("gold", 99);
    w.Pvp().CreateRewardEntryIfAvailable("s4", 5, 0, 0, 0, 0, "", 0, other, other);
    // The history is read again instead of through the earlier reference, which would dangle if
    // the call had grown the vector.
    ASSERT_EQ(w.Pvp().GetHistory().size(), 1U);
    EXPECT_EQ(w.Pvp().GetHistory()[0].SeasonNumber, 4);
    EXPECT_EQ(Describe(w.Pvp().GetHistory()[0].RewardsLeague), "gold:3 ");
}

TEST(PvpExtraBattle, EveryCheckComesBeforeTheCharge) {
    Arena w;
    // The checks run in this order: the offer exists, its currency exists, the balance is enough.
    // Each has its own message.
    EXPECT_EQ(Failure([&] { w.Run(PvpBuyExtraBattleCommand(std::string("nope"))); }),
              "Can't find target config for BuyExtraBattle: nope");
    EXPECT_EQ(Failure([&] { w.Run(PvpBuyExtraBattleCommand(std::string("extra_odd"))); }),
              "Can't find currency config for BuyExtraBattle: no_such");
    // One gem short of the price of 20, so the limit itself is tested.
    w.Saved("gems") = 19;
    EXPECT_EQ(Failure([&] { w.Run(PvpBuyExtraBattleCommand(std::string("extra_1"))); }),
              "Currency is not enough: gems, required: 20, current: 19");
    EXPECT_EQ(w.Saved("gems"), 19);
    // None of the three failures may grant a battle.
    EXPECT_TRUE(w.extraBattles->added.empty());

    w.Saved("gems") = 25;
    w.Run(PvpBuyExtraBattleCommand(std::string("extra_1")));
    // 25 gems minus the price of 20.
    EXPECT_EQ(w.Saved("gems"), 5);
    EXPECT_EQ(w.extraBattles->added, std::vector<int32_t>{1});
}

TEST(PvpSeasonRewardsSection, HashesItsContentTheSameAfterAWriteAndARead) {
    // The path is joined at compile time from the source directory macro. If the file cannot be
    // opened, the text stays empty and the comparison with the written defaults fails.
    std::ifstream in(EMBER_SOURCE_DIR "/data/SaveData/pvpSeasonRewards.json");
    std::stringstream defaults;
    defaults << in.rdbuf();
    for (const auto& type : Meta::Managers::SaveData::MetaSaveDataList::RegisteredMetaSaveDataTypes()) {
        // Picks the section by its path among all registered types, so the test goes through the
        // same registration as the other sections.
        if (type.Entry.SavablePath != "pvpSeasonRewards") continue;
        Meta::Utils::Serialization::HashEncoder encoder;
        const auto fresh = type.Create();
        // Compares exact text, so a change in spacing or field order in either the file or the
        // writer fails here.
        EXPECT_EQ(type.Write(*fresh), defaults.str());
        const int32_t freshHash = encoder.CalcHash(*fresh);
        // Another view of the same object, so the changes below are made to the section that was
        // just hashed.
        auto& section = static_cast<PvpSeasonRewardManagerSaveData&>(*fresh);
        section.History.push_back(Season("s3", {{"gold", 4}}, {}));
        section.LastBattleRewardsTimestamp = 77;
        const int32_t hash = encoder.CalcHash(section);
        // If the hash ignored the content, the equality after reloading would prove nothing, so it
        // must first change.
        EXPECT_NE(hash, freshHash);
        const auto reloaded = type.Read(type.Write(section));
        // The hash must survive a write and a read, and the text must too, which shows that no
        // field is lost or altered on the way.
        EXPECT_EQ(encoder.CalcHash(*reloaded), hash);
        EXPECT_EQ(type.Write(*reloaded), type.Write(section));
        return;
    }
    // Reached only when no section has this path, so a missing registration fails the test and
    // does not let it pass with nothing checked.
    ADD_FAILURE() << "no pvpSeasonRewards section";
}

}  // namespace
