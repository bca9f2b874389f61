/*
 * Plays recorded battles on the client while a comparer runs a second, shadow battle beside it and
 * logs where their state hashes part. Play builds the run, turns the comparison on, steps frames
 * until the battle ends, the budget is spent or a stop callback asks for it, and keeps the
 * comparer's last state for the tests. These then read the logged lines: a clean battle leaves
 * just the line for the shadow's end, a disturbed shadow leaves difference lines. A last test
 * works without Play and sets up the comparer by hand, to show that a test battle gets no shadow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleHashHarness.h"
#include "HashTestFixture.h"
#include "battle/kernel/BattleServiceBus.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/kit/BattleTestKit.h"
#include "battle/kit/UnitKit.h"
#include "battle/wiring/Dependencies.h"
#include "battle/world/Battlefield.h"
#include "battle/world/IBattleService.h"
#include "services/ServiceLocatorCore.h"
#include "battle/world/Unit.h"
#include "client/battle/driver/BattleComparer.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/core/ServiceBus.h"
#include "client/battle/support/FakeBattleService.h"

namespace Client::Tests {
namespace {

constexpr const char* kConfigs = EMBER_SOURCE_DIR "/data/battle/Configs";

class BattleComparerTest : public HashTestFixture {
protected:
    // Plays the record with the comparer; `beforeFrames` runs once the war has started.
    Ember::ClientBattleRecord Play(const std::string& name, int32_t maxFrames,
                                   const std::function<void(Ember::ClientBattleRun&)>& beforeFrames = nullptr,
                                   const std::function<bool(Ember::ClientBattleRun&, int32_t)>& stop = nullptr) {
        auto engine = std::dynamic_pointer_cast<Platform::HeadlessEngine>(Platform::Engine::Current());
        const auto& data = BattleHashHarness::Data();
        Ember::ClientBattleRun client(data.Configs, *data.Container, BattleHashHarness::RecordText(name),
                                      BattleHashHarness::CommandsText(name), 4);
        // Comparison has to be asked for before Start, because the shadow belongs to the war that
        // Start brings up.
        client.SetCompare(kConfigs);
        client.Start();
        if (beforeFrames) beforeFrames(client);
        for (int32_t frame = 0; frame < maxFrames && !client.IsDone(); ++frame) {
            // Asked before the frame is run, so a callback that sees frame 40 finds 40 frames
            // done, and stopping there leaves the 41st unplayed.
            if (stop && stop(client, frame)) break;
            engine->RunFrame(0.02);
        }
        // The comparer's state and the record are taken before Stop, so they describe the battle
        // as the loop left it and not the torn-down run.
        wasRunning_ = client.Comparer() != nullptr && client.Comparer()->IsRunning();
        hadShadow_ = client.Comparer() != nullptr && client.Comparer()->HasShadow();
        Ember::ClientBattleRecord record = client.Record();
        client.Stop();
        return record;
    }

    // Keeps lines that begin with the prefix; searching backwards from position 0 can match only
    // at the start. The short prefix "Battle state hash diff" thus catches both the update and the
    // late update lines.
    static std::vector<std::string> Matching(const std::vector<std::string>& lines, const std::string& prefix) {
        std::vector<std::string> found;
        for (const auto& line : lines) {
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
        }
        return found;
    }

    bool wasRunning_ = false;
    bool hadShadow_ = false;
};

TEST_F(BattleComparerTest, ADeterministicBattleLogsOnlyTheShadowsEnd) {
    const auto record = Play("campaign_valley", 2000);
    ASSERT_TRUE(record.Outcome.Finished);
    // Compares the whole list and not one line, so an additional difference line would fail the
    // test as well.
    EXPECT_EQ(record.CompareLines, (std::vector<std::string>{"Child war ended"}));
    EXPECT_TRUE(hadShadow_);
    EXPECT_FALSE(wasRunning_);
}

// Every bundled record that ends within its budget: the shadow ends with the client's battle.
TEST_F(BattleComparerTest, EveryFinishingRecordEndsWithItsShadowAndNoDifference) {
    // Between them these cover a battle resumed from a state, two bosses and two arena fights,
    // each with up to 5000 frames to finish.
    for (const char* name :
         {"campaign_from_state", "boss_mire_kraken", "boss_ash_golem", "arena_plain", "arena_skins"}) {
        const auto record = Play(name, 5000);
        ASSERT_TRUE(record.Outcome.Finished) << name;
        EXPECT_EQ(record.CompareLines, (std::vector<std::string>{"Child war ended"})) << name;
    }
    // The boss fights log their own model warnings; none is the comparer's.
    for (const auto& line : ErrorLines()) {
        EXPECT_EQ(line.find("Battle state hash diff"), std::string::npos) << line;
        EXPECT_EQ(line.find("Battle not finished"), std::string::npos) << line;
    }
}

// Auto-test records never end before their budget of 12,000 steps, which takes the client and
// its shadow about 30 s here; a quarter of it each keeps the test short and still crosses the
// fights' first deaths and abilities.
TEST_F(BattleComparerTest, AutoTestRecordsKeepTheirShadowInStepWithoutADifference) {
    constexpr int32_t kSteps = 3000;
    for (const char* name : {"autotest_duel", "autotest_boss_golem"}) {
        int32_t steps = 0;
        bool running = false;
        // The frame budget is four times the step target, as a frame need not complete a step.
        // Normally the callback ends the run once 3000 steps are recorded.
        const auto record = Play(name, kSteps * 4, nullptr, [&](Ember::ClientBattleRun& client, int32_t) {
            steps = static_cast<int32_t>(client.Record().StepHashes.size());
            // Read inside the callback, while the battle is still going; the last value is from
            // the frame that stopped the run.
            running = client.Comparer()->IsRunning();
            return steps >= kSteps;
        });
        ASSERT_GE(steps, kSteps) << name;
        EXPECT_FALSE(record.Outcome.Finished) << name;
        EXPECT_TRUE(hadShadow_) << name;
        EXPECT_TRUE(running) << name;
        // An unfinished battle may log other lines, so only the differences are ruled out here,
        // not the whole list.
        EXPECT_TRUE(Matching(record.CompareLines, "Battle state hash diff").empty()) << name;
    }
}

TEST_F(BattleComparerTest, APerturbedShadowIsReportedOnceInLateUpdate) {
    constexpr int32_t kFaultStep = 10;
    const auto record = Play("campaign_valley", 2000, [](Ember::ClientBattleRun& client) {
        // The lambda keeps its own step count between calls, which is why it is mutable. On the
        // tenth call it moves the first unit of the shadow by 1 along x; the client's battle is
        // left untouched.
        client.Comparer()->SetShadowFault([step = 0](Battle::Battlefield& battlefield) mutable {
            if (++step == kFaultStep && !battlefield.Units.empty()) {
                battlefield.Units.front()->Position = battlefield.Units.front()->Position + FixMath::F64Vec3(FixMath::F64(1), FixMath::F64::Zero,
                                                                        FixMath::F64::Zero);
            }
        });
    });
    const auto updates = Matching(record.CompareLines, "Battle state hash diff update ");
    const auto lates = Matching(record.CompareLines, "Battle state hash diff late update ");
    // The shadow stays displaced for the rest of the battle, yet one line of each kind is
    // expected: the first difference is reported and the following steps don't repeat it.
    ASSERT_EQ(updates.size(), 1U);
    ASSERT_EQ(lates.size(), 1U);
    // Both lines must name step 10, the one where the unit was moved, so the difference is found
    // at once and not some steps later.
    EXPECT_EQ(updates[0], "Battle state hash diff update " + std::to_string(kFaultStep));
    EXPECT_EQ(lates[0], "Battle state hash diff late update " + std::to_string(kFaultStep));
    // The two difference lines are also the only errors logged, so the end of the shadow is no
    // error.
    EXPECT_EQ(ErrorLines().size(), 2U);
}

TEST_F(BattleComparerTest, ACancelledClientWarStopsTheShadow) {
    const auto record = Play("campaign_valley", 2000, nullptr, [](Ember::ClientBattleRun& client, int32_t frame) {
        if (frame == 40) {
            ServiceLocator::Instance().GetInstance<BattleServiceClient>()->CancelWar();
            // Checked in the same frame, right after the cancel: the shadow must stop with the war
            // itself and not wait for the next update.
            EXPECT_FALSE(client.Comparer()->IsRunning());
            return true;
        }
        return false;
    });
    // The shadow had been built before the cancel and remains known, although it no longer runs.
    // That tells a stopped shadow from one that never existed.
    EXPECT_TRUE(hadShadow_);
    EXPECT_FALSE(wasRunning_);
    EXPECT_TRUE(Matching(record.CompareLines, "Battle state hash diff").empty());
}

}  // namespace
}  // namespace Client::Tests

namespace Client::Tests {
namespace {

// Separate from the tests above because it needs no recorded battle and none of the state that
// Play leaves behind.
class BattleComparerModeTest : public HashTestFixture {};

TEST_F(BattleComparerModeTest, ATestBattleBuildsNoShadow) {
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    Battle::ServerDependencies::CreateBattle(locator, std::make_shared<Battle::TestKit::RecordingLogger>(),
                                             BattleHashHarness::Data().Configs, *BattleHashHarness::Data().Container,
                                             Battle::TestKit::JobsOf(1));
    auto battle = std::make_shared<FakeBattleService>();
    battle->Info.Mode = Meta::Modes::BattleMode::TestBattle;
    // Puts the fake in front of the real battle service, so that the comparer reads the test
    // battle mode from it.
    locator.Wrap<Battle::IBattleService>([battle] { return std::shared_ptr<Battle::IBattleService>(battle); });
    // Makes sure the replacement took hold; otherwise the comparer would look at the real service
    // and the test would say nothing about the mode.
    ASSERT_EQ(locator.GetInstance<Battle::IBattleService>().get(), battle.get());
    BattleComparer comparer(kConfigs);
    comparer.Initialize(locator);
    // The start of the war is announced by hand, after Initialize, so the comparer has its chance
    // to build a shadow and must decline it.
    ServiceBus::Instance().Publish(Battle::EventWarManagerWarStarted());
    EXPECT_FALSE(comparer.HasShadow());
    EXPECT_FALSE(comparer.IsRunning());
    // Both updates are still called without a shadow, as a frame would do, and must neither fail
    // nor start one.
    comparer.UpdateService(Battle::SystemsManager::TimeStep);
    comparer.LateUpdateService();
    EXPECT_FALSE(comparer.IsRunning());
    // This locator was made by the test and not by a client run, so it is taken down here.
    locator.TearDown();
}

}  // namespace
}  // namespace Client::Tests
