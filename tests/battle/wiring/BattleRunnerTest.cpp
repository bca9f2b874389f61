// The headless runner over a small campaign battle (footmen against archers, made by
// recording mode factories): what fails Initialize, that the record's seed never changes a
// battle, when logged commands run, and the end of a battle.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../kit/ReplayKit.h"
#include "base/Exceptions.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/setup/BattleService.h"
#include "battle/wiring/BattleRunner.h"
#include "config/battle/BossConfig.h"
#include "config/battle/ForcedStatValues.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;
using Meta::Modes::BattleMode;

// The text is not valid JSON until CampaignRecord replaces the bare word SEED with a number. The
// search is case-sensitive, so the key "Seed" just before it does not match, and SEED must not
// appear earlier in the text.
constexpr const char* kCampaign =
    R"({"BattleToken":"Local_Level","Mode":1,"Seed":SEED,"LocationKey":"location_ember_valley",)"
    R"("PlayerSquad":{"Hero":null,"Squads":[],"Skins":{},"HeroTalents":{},"Modifiers":{}}})";

std::string CampaignRecord(int seed = 0) {
    std::string text = kCampaign;
    text.replace(text.find("SEED"), 4, std::to_string(seed));
    return text;
}

// "$type" PlaceFlagCommand at x metres on the x axis.
std::string Flag(int x) {
    // The coordinate travels as a decimal string of the raw fixed-point value, with 32 fraction
    // bits. Flag(6) writes 6 << 32 = 25769803776, which the command test reads back as F64(6).
    // Widening to int64_t comes first, because shifting a 32-bit int by 32 is undefined.
    return R"({"$type":"PlaceFlagCommand","Position":{"x":")" + std::to_string(int64_t{x} << 32) +
           R"(","y":"0","z":"0"}})";
}

// Both armies come from lambdas that capture this, so a kit must stay where it was built and not
// be copied or moved. Runner belongs to the derived part and is therefore destroyed before the
// base kit it was initialized with.
struct RunnerKit : TestKit::ReplayKit {
    explicit RunnerKit(int workers = 1) : TestKit::ReplayKit(workers) {
        auto player = Record<PlayerArmyFactory>();
        auto enemy = Record<CampaignArmyFactory>();
        player->Make = [this] { return Squad("footman", "footman_1", 3, CharacterGroup::Player); };
        enemy->Make = [this] { return Squad("archer", "archer_1", 3, CharacterGroup::Enemy); };
    }

    std::shared_ptr<BattleService> War() { return Locator.GetInstance<BattleService>(); }

    BattleRunner Runner;
};

// Hashes holds one battlefield hash per step that returned true, plus one taken after the loop. A
// battle whose 100th step ends it leaves 99 + 1 = 100 entries.
struct Trace {
    std::vector<int32_t> Hashes;
    bool Finished = false;
    bool PlayerWin = false;
};

// Plays one battle from start to end and returns what two runs can be compared by. The kit is
// local, so runs share nothing through it. The checks in here are EXPECT ones because ASSERT
// macros return without a value, which does not compile in a function returning Trace.
Trace Play(int seed, int workers) {
    RunnerKit kit(workers);
    kit.Runner.Initialize(kit.Locator, CampaignRecord(seed), "{}");
    kit.Runner.StartWar();
    Trace trace;
    // The cap of 4800 steps is 240 s at 20 steps a second and stops a battle that would not end.
    // When it is reached, Finished stays false and the caller's first assertion reports it.
    for (int step = 0; step < 20 * 240 && kit.Runner.Step(); ++step) {
        trace.Hashes.push_back(kit.Runner.BattlefieldHash());
    }
    // The step that ends the battle returns false, so the loop body skips it. This line records
    // the field as that last step left it.
    trace.Hashes.push_back(kit.Runner.BattlefieldHash());
    trace.Finished = kit.Runner.IsFinished();
    trace.PlayerWin = kit.Runner.IsPlayerWin();
    EXPECT_FALSE(kit.Runner.Step()) << "a finished battle takes no step";
    // The refused step above must also leave the field untouched, so the hash still equals the
    // last one recorded.
    EXPECT_EQ(kit.Runner.BattlefieldHash(), trace.Hashes.back());
    kit.Runner.Finish();
    EXPECT_TRUE(kit.Runner.StepCompleted());
    EXPECT_EQ(kit.Log->Lines, std::vector<TestKit::LogLine>{});
    return trace;
}

TEST(BattleRunnerTest, TheRecordsSeedNeverChangesTheBattle) {
    const Trace first = Play(0, 1);
    ASSERT_TRUE(first.Finished) << first.Hashes.size() << " steps";
    EXPECT_GT(first.Hashes.size(), 20u);
    // Seed and worker count change together, so equal hashes show that neither 16 workers instead
    // of 1 nor the new seed affects the outcome.
    const Trace reseeded = Play(987654321, 16);
    // Equal lengths have to be asserted before the loop, which uses the same index in both
    // vectors. Comparing step by step then names the first step where the runs part.
    ASSERT_EQ(reseeded.Hashes.size(), first.Hashes.size());
    for (size_t i = 0; i < first.Hashes.size(); ++i) {
        ASSERT_EQ(reseeded.Hashes[i], first.Hashes[i]) << "step " << i + 1;
    }
    EXPECT_EQ(reseeded.PlayerWin, first.PlayerWin);
}

// The first call to Step is step 1, so the flag at 9 under key "0" must have no effect. Step 2
// places flags at 4 and then 6, and the position 6 proves the list order; running them in reverse
// would leave 4.
TEST(BattleRunnerTest, CommandsRunInListOrderAtTheirStepAndNeverUnderStepZero) {
    RunnerKit kit;
    kit.Runner.Initialize(kit.Locator, CampaignRecord(),
                          R"({"0":[)" + Flag(9) + R"(],"2":[)" + Flag(4) + "," + Flag(6) + "]}");
    kit.Runner.StartWar();
    ASSERT_TRUE(kit.Runner.Step());
    EXPECT_EQ(kit.War()->FlagPosition(), F64Vec3()) << "step 1 has no command; step 0 never comes";
    ASSERT_TRUE(kit.Runner.Step());
    EXPECT_EQ(kit.War()->FlagPosition(), F64Vec3(F64(6), F64::Zero, F64::Zero)) << "the last one placed wins";
    kit.Runner.Finish();
}

TEST(BattleRunnerTest, FinishCancelsARunningWar) {
    RunnerKit kit;
    kit.Runner.Initialize(kit.Locator, CampaignRecord(), "{}");
    // With no war, the runner reports itself finished and refuses to step, the same state it
    // returns to after Finish.
    EXPECT_TRUE(kit.Runner.IsFinished()) << "no war before StartWar";
    EXPECT_FALSE(kit.Runner.Step());
    kit.Runner.StartWar();
    EXPECT_FALSE(kit.Runner.IsFinished());
    EXPECT_FALSE(kit.Runner.IsPlayerWin());
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(kit.Runner.Step());
    }
    kit.Runner.Finish();
    EXPECT_TRUE(kit.Runner.IsFinished());
    EXPECT_TRUE(kit.Runner.StepCompleted());
    EXPECT_FALSE(kit.Runner.Step());
}

// One footman too tough to die and too weak to hurt against the ash golem: the boss's 90 s
// run out and the enemy wins, although the war's own result counts a boss battle as won.
TEST(BattleRunnerTest, ABossBattleLostByTimeIsNoPlayerWin) {
    TestKit::ReplayKit kit;
    auto configs = TestKit::ReplayShared::Instance().Configs;
    auto player = kit.Record<PlayerArmyFactory>();
    auto boss = kit.Record<BossArmyFactory>();
    ::Model::Configs::TroopsLevelConfig* footman = nullptr;
    configs->TroopsLevelTable()->TryGetValue("footman_1", footman);
    // The lambda below dereferences this pointer later, when the army is made, so a missing row
    // has to stop the test here.
    ASSERT_NE(footman, nullptr);
    auto armies = kit.Locator.GetInstance<Setup::ArmyFactory>();
    player->Make = [=] {
        FieldUnit unit("footman", F64Vec3(F64::Zero, F64::Zero, F64(13)));
        unit.SquadGuid = "footman_squad";
        unit.Stats = std::make_shared<::Model::Configs::ForcedStatValues>(
            1, 1, 1000000000, 1, F64(1), F64::Zero, -1, F64(3), 0, F64(1), F64(1), 1,
            std::vector<::Model::Configs::IAbility*>{}, nullptr, footman->DefaultAbility(), 0, 0);
        return armies->Create(std::make_shared<Formation>(std::vector<FieldUnit>{unit}, std::nullopt, "footman"),
                              CharacterGroup::Player);
    };
    boss->Make = [=] {
        FieldUnit unit("ash_golem", F64Vec3(F64::Zero, F64::Zero, F64(13)));
        // Only its default attack: this fight is about the clock.
        auto stats = std::make_shared<::Model::Configs::ForcedStatValues>(
            *configs->BossTable()->Item("ash_golem")->LevelStats().Item(1));
        // The change is made on the new stats object built from the boss table's row, not on the
        // row itself, which comes from the shared configs.
        stats->SetAbilitiesAbsent();
        unit.Stats = stats;
        return armies->Create(std::make_shared<Formation>(std::vector<FieldUnit>{unit}, std::nullopt, "ash_golem"),
                              CharacterGroup::Enemy);
    };
    struct ResultProbe {
        void OnWarEnded(const EventWarManagerWarEnded& event) { Results.push_back(event.BattleResult); }
        std::vector<BattleResult> Results;
    } probe;
    auto bus = kit.Locator.GetInstance<IBattleServiceBus>();
    // The bus is given the address of a local, so the probe subscribes before the war can end and
    // is unsubscribed at the bottom while it still exists.
    bus->Subscribe<EventWarManagerWarEnded>(&probe, &ResultProbe::OnWarEnded);
    BattleRunner runner;

    runner.Initialize(
        kit.Locator,
        R"({"Mode":4,"BossId":"ash_golem","LocationKey":"location_ash_golem_lair",)"
        R"("PlayerSquad":{"Hero":null,"Squads":[],"Skins":{},"HeroTalents":{},"Modifiers":{}}})",
        "{}");
    runner.StartWar();
    int steps = 0;
    // The limit of 2400 steps is 120 s, comfortably beyond the boss's clock. Only steps that
    // returned true are counted.
    while (steps < 20 * 120 && runner.Step()) {
        ++steps;
    }
    // 90 s at 20 steps a second gives 1800 steps that return true; step 1801 ends the battle and
    // returns false, hence the + 1.
    EXPECT_EQ(steps + 1, 1801) << "90 s of whole steps";
    EXPECT_TRUE(runner.IsFinished());
    EXPECT_FALSE(runner.IsPlayerWin());
    // One entry means the end was announced exactly once, and it makes the index on the next line
    // valid.
    ASSERT_EQ(probe.Results.size(), 1u);
    EXPECT_TRUE(probe.Results[0].IsPlayerWin) << "the war manager counts every boss battle as won";
    runner.Finish();
    bus->Unsubscribe<EventWarManagerWarEnded>(&probe, &ResultProbe::OnWarEnded);
}

TEST(BattleRunnerTest, AnAutoTestNeverFinishesByItself) {
    TestKit::ReplayKit kit;
    BattleRunner runner;
    runner.Initialize(kit.Locator, R"({"Mode":9,"AutoTestKey":"Duel.FootmenVsRaiders","LocationKey":"location_ember_valley"})", "{}");
    runner.StartWar();
    // 600 steps are 30 s of battle. Each must return true, and it takes the explicit Finish below
    // to end the war.
    for (int step = 1; step <= 20 * 30; ++step) {
        ASSERT_TRUE(runner.Step()) << "step " << step;
    }
    EXPECT_FALSE(runner.IsFinished());
    EXPECT_FALSE(runner.IsPlayerWin());
    runner.Finish();
    EXPECT_TRUE(runner.IsFinished());
}

TEST(BattleRunnerTest, BadInputFailsInitializeAndSetsNothingUp) {
    const std::string unsupported =
        R"({"Mode":6,"PlayerSquad":{"Hero":null,"Squads":[],"Skins":null,"HeroTalents":null,"Modifiers":{}}})";
    struct Case {
        std::string Name;
        std::string Record;
        std::string Log;
    };
    const std::vector<Case> cases = {
        {"unknown command", CampaignRecord(), R"({"3":[{"$type":"DropAllCommand","Key":"flag"}]})"},
        {"malformed log", CampaignRecord(), R"({"3":[)"},
        {"malformed record", R"({"Mode":1,)", "{}"},
        {"unsupported mode", unsupported, "{}"},
    };
    // A fresh kit per case keeps one failure from hiding another. Two cases pair a good record
    // with a bad log, so the null battle info shows that a log error leaves no half-made battle
    // behind.
    for (const Case& c : cases) {
        RunnerKit kit;
        EXPECT_ANY_THROW(kit.Runner.Initialize(kit.Locator, c.Record, c.Log)) << c.Name;
        EXPECT_EQ(kit.War()->GetBattleInfo(), nullptr) << c.Name;
    }

    // These two calls pin the exception types: an unknown command name is a format error, an
    // unsupported mode is not implemented. They share one runner, so a failed Initialize must not
    // block the next attempt.
    RunnerKit kit;
    EXPECT_THROW(kit.Runner.Initialize(kit.Locator, CampaignRecord(), R"({"1":[{"$type":"Nope"}]})"),
                 Ember::FormatException);
    EXPECT_THROW(kit.Runner.Initialize(kit.Locator, unsupported, "{}"), Ember::NotImplementedException);
}

}  // namespace
}  // namespace Battle
