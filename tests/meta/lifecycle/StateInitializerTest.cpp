// The second start-up phase: fifteen services in a fixed order, a failing step ending the run,
// and a new player born with a first seed and formation.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "LifecycleFakes.h"
#include "MetaFixture.h"
#include "base/Exceptions.h"
#include "meta/composition/Dependencies.h"
#include "meta/lifecycle/StateInitializer.h"
#include "meta/lifecycle/processors/InitializePlayerStateCommandProcessor.h"
#include "records/army/FormationSaveData.h"
#include "records/army/PlayerData.h"
#include "records/core/RandomData.h"
#include "services/ServiceLocatorCore.h"

namespace {

using namespace LifecycleTesting;
using Meta::Core::ServiceLocation::ServiceType;
using Meta::Managers::StateInitializer;
using Meta::Managers::SaveData::PlayerData;
using Meta::Managers::SaveData::RandomData;

// Keeps the part after the last dot, so "Meta.Managers.RandomManager" gives "RandomManager". A
// name without a dot comes back whole, because npos + 1 wraps to 0.
std::string ShortName(const ServiceType& type) {
    const std::string& name = type.FullName();
    return name.substr(name.rfind('.') + 1);
}

TEST(StateInitializer, RunsEveryStepInOrderAndStopsAtAFailingOne) {
    Log log;
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    // The test keeps its own pointers to the fakes it registers, so it can make one of them fail
    // later, after the locator has handed them out.
    std::vector<std::shared_ptr<Step>> steps;
    Log expected;
    for (const auto& type : StateInitializer::Steps()) {
        steps.push_back(std::make_shared<Step>(log, ShortName(type)));
        locator.RegisterInstance(type, steps.back());
        expected.push_back(ShortName(type));
    }
    // The expected log is built from Steps() itself and would follow any reordering, so the order
    // is also pinned here by literal names.
    EXPECT_EQ(expected, (Log{"RandomManager", "FormationService", "PlayerManager", "GloryRoadService",
                             "HeroesManager", "IRewardManager", "MatchRewardsManager", "PassiveRewardManager",
                             "PremiumCampaignService", "SchedulerService", "PlayerWalletTimeManager", "PvpRewardManager",
                             "MissionsManager2", "HeroTalentService", "HeroCollectionService"}));
    locator.Register<StateInitializer>();
    Meta::CommandProcessor::Commands::Managers::InitializePlayerStateCommandProcessor processor;
    processor.Initialize(locator);

    EXPECT_TRUE(processor.Process({}).IsCompletedSuccessfully());
    EXPECT_EQ(log, expected);
    // Every run repeats every step.
    log.clear();
    processor.Process({}).ThrowIfFaulted();
    EXPECT_EQ(log, expected);

    // Index 4 is HeroesManager. A step logs its name before it fails, so the log holds the first
    // five names, 0 to 4, and nothing from MissionsManager2 or the other later steps. The
    // exception leaves Process directly instead of coming back as a faulted task.
    steps[4]->fail = true;
    log.clear();
    EXPECT_THROW(processor.Process({}), std::runtime_error);
    EXPECT_EQ(log, Log(expected.begin(), expected.begin() + 5));

    Meta::Core::ServiceLocation::ServiceLocatorCore misregistered;
    // A LogBus registered under the first step's type resolves, but it is no start-up step. The
    // initializer must report that by the type's full name.
    misregistered.RegisterInstance(StateInitializer::Steps()[0], std::make_shared<LogBus>(log));
    StateInitializer initializer;
    initializer.Initialize(misregistered);
    try {
        initializer.InitializeState();
        FAIL();
    } catch (const Ember::InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), "Meta.Managers.RandomManager is registered without a second start-up phase.");
    }
}

// With RegisterMeta alone the host's save provider is absent, and the first step to need it ends
// the run with the locator's own message.
TEST(StateInitializer, WithoutTheHostServicesFailsAtTheRandomSource) {
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    Meta::Dependencies::RegisterMeta(locator);
    try {
        locator.GetInstance<StateInitializer>()->InitializeState();
        FAIL();
    } catch (const Ember::Exception& e) {
        EXPECT_EQ(e.Message(), "Meta.Managers.SaveData.ISaveDataProvider not registered!");
    }
}

// Each Run makes a new processor over the same locator and save sections, so a second Run acts as
// the next start of the same player.
struct PlayerStateTest : ::testing::Test, WholeMeta {
    void Run() {
        Meta::CommandProcessor::Commands::Managers::InitializePlayerStateCommandProcessor processor;
        processor.Initialize(locator);
        processor.Process({}).ThrowIfFaulted();
    }
};

TEST_F(PlayerStateTest, ANewPlayerIsBornWithAFirstSeedAndKeepsItOnTheNextStart) {
    Run();
    EXPECT_TRUE(Section<PlayerData>().WasBorn);
    const int32_t seed = Section<RandomData>().RandomSeed;
    EXPECT_NE(seed, 0);
    EXPECT_TRUE(Section<Meta::Managers::SaveData::Formations::FormationSaveData>().CurrentFormationId.has_value());
    EXPECT_TRUE(logger->errors.empty());

    // Ten minutes later the clock reads differently, so a seed drawn again from the time would
    // show up as a change.
    clock->SetTimestamp(kNow + 600);
    Run();
    EXPECT_EQ(Section<RandomData>().RandomSeed, seed);
    EXPECT_TRUE(Section<PlayerData>().WasBorn);
}

TEST_F(PlayerStateTest, AnEmptyFormationTableStopsTheStartUpAfterTheSeed) {
    // Formations are the second step. The random step before it has already written its seed, and
    // that write stays after the failure, while the player step behind it is not reached, so
    // WasBorn remains false.
    config.SetTable("playerFormation", "{}");
    try {
        Run();
        FAIL();
    } catch (const Ember::GameDesignException& e) {
        EXPECT_EQ(e.Message(), "No formations available!");
    }
    EXPECT_NE(Section<RandomData>().RandomSeed, 0);
    EXPECT_FALSE(Section<PlayerData>().WasBorn);
}

}  // namespace
