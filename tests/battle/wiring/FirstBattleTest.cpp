// A whole battle on the real wiring and the bundled sample world: footmen against archers,
// placed close, stepped by the systems manager until one side has no units left.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../kit/UnitKit.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/content/BattleConfigsContainer.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/setup/ArmyFactory.h"
#include "battle/setup/BattleContext.h"
#include "battle/setup/BattleCriteria.h"
#include "battle/setup/BattleService.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/setup/Formation.h"
#include "battle/wiring/Dependencies.h"
#include "battle/world/BattlefieldHashCalculator.h"
#include "config/battle/TroopsLevelConfig.h"
#include "services/ServiceLocatorCore.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;

// Hashes gets one entry per step, so its size is the number of steps and an index names the step.
// Winner starts as Player, so it means something only when Ended is true.
struct BattleTrace {
    std::vector<int32_t> Hashes;
    CharacterGroup Winner = CharacterGroup::Player;
    int32_t PlayersLeft = 0;
    int32_t EnemiesLeft = 0;
    bool Ended = false;
};

// Both armies stand 13 m ahead of their side's point, so they start 4 m apart.
std::shared_ptr<Formation> Squad(Model::Configs::IConfigManager& configs, const std::string& key,
                                 const std::string& levelKey, int count) {
    Model::Configs::TroopsLevelConfig* level = nullptr;
    configs.TroopsLevelTable()->TryGetValue(levelKey, level);
    // The ASSERT macros need a function that returns void, so this helper reports a missing row
    // with EXPECT and prints the key that was looked up.
    EXPECT_NE(level, nullptr) << levelKey;
    std::vector<FieldUnit> units;
    for (int i = 0; i < count; ++i) {
        // Integer division centres the row on x = 0: with count 3, i - 1 gives x = -1, 0 and 1.
        FieldUnit unit(key, F64Vec3(F64(i - count / 2), F64::Zero, F64(13)));
        unit.SquadGuid = key + "_squad";
        unit.Stats = UnownedStats(level);
        units.push_back(std::move(unit));
    }
    return std::make_shared<Formation>(std::move(units), std::nullopt, key);
}

// Every call builds its own locator, configs and context, so runs can be compared as independent
// battles. The worker count goes into the job factory and nowhere else, so a difference between
// two traces comes either from the threading or from state that is not repeatable.
BattleTrace Fight(int workers) {
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    auto log = std::make_shared<TestKit::RecordingLogger>();
    auto configs = TestKit::DataConfigManager();
    BattleConfigsContainer container{
        std::make_shared<BattleConfigManagerFileDataProvider>(EMBER_SOURCE_DIR "/data/battle/Configs")};
    // The wiring has to run before the first GetInstance below, because it registers the services
    // those calls ask for.
    ServerDependencies::CreateBattle(locator, log, configs, container, TestKit::JobsOf(workers));

    auto armies = locator.GetInstance<Setup::ArmyFactory>();
    auto footmen = Squad(*configs, "footman", "footman_1", 3);
    auto archers = Squad(*configs, "archer", "archer_1", 3);
    using Factory = LambdaArmyFactory;
    auto context = std::make_shared<BattleContext>();
    context->Mode = Meta::Modes::BattleMode::Arena;
    auto info = std::make_shared<Meta::Modes::BattleInfo>();
    info->Mode = context->Mode;
    info->LocationKey = "location_ember_valley";
    context->BattleInfo = info;
    // The lambdas capture by value, so each holds its own shared pointers to the army factory and
    // the squad and still works when StartWar needs the armies.
    context->PlayerUnitArmyFactory = std::make_shared<Factory>(
        [=](const Meta::Modes::BattleInfo&) { return armies->Create(footmen, CharacterGroup::Player); });
    context->EnemyUnitArmyFactory = std::make_shared<Factory>(
        [=](const Meta::Modes::BattleInfo&) { return armies->Create(archers, CharacterGroup::Enemy); });
    context->FinishCriteria = NoUnits::Instance();
    context->StartCriteria = NoneUnitsStartBattleCriteria::Instance();

    auto war = locator.GetInstance<BattleService>();
    auto manager = locator.GetInstance<SystemsManager>();
    auto battlefields = locator.GetInstance<BattlefieldService>();
    war->SetupContext(context);
    war->StartWar();
    const Battlefield* field = battlefields->CurrentBattlefield();
    EXPECT_NE(field, nullptr);
    // Three against three right after StartWar shows that both armies are on the field before the
    // first step.
    EXPECT_EQ(field->ActivePlayerCount, 3);
    EXPECT_EQ(field->ActiveEnemyCount, 3);

    BattleTrace trace;
    // Well past any fight of six units; a battle that gets here is stuck.
    constexpr int kStepLimit = 20 * 240;
    // The number of hashes doubles as the step counter, so the loop stops after 4800 steps even if
    // no side ever wins.
    while (war->IsWarRunning() && static_cast<int>(trace.Hashes.size()) < kStepLimit) {
        manager->FullUpdateCycle(SystemsManager::TimeStep);
        // Hashing after each step, rather than once at the end, lets a later comparison name the
        // first step at which two runs part.
        trace.Hashes.push_back(BattlefieldHashCalculator::Calculate(*battlefields->CurrentBattlefield()));
    }
    // Stays false when the loop was left through the step limit, which is how the caller tells a
    // stuck battle from a finished one.
    trace.Ended = !war->IsWarRunning();
    trace.Winner = war->WinnerGroup();
    trace.PlayersLeft = battlefields->CurrentBattlefield()->ActivePlayerCount;
    trace.EnemiesLeft = battlefields->CurrentBattlefield()->ActiveEnemyCount;
    // A whole battle must log nothing. Comparing with an empty list, instead of checking the size,
    // prints the unexpected lines on failure.
    EXPECT_EQ(log->Lines, std::vector<TestKit::LogLine>{});
    // The factories hold the army factory the locator holds too.
    context->PlayerUnitArmyFactory.reset();
    context->EnemyUnitArmyFactory.reset();
    return trace;
}

TEST(FirstBattleTest, MeleeAgainstRangedEndsWithAWinnerAndTheSameHashesEveryRunAndWorkerCount) {
    const BattleTrace first = Fight(1);
    ASSERT_TRUE(first.Ended) << "still running after " << first.Hashes.size() << " steps";
    EXPECT_GT(first.Hashes.size(), 20u) << "the fight takes more than a second";
    // Turns the counts into loser and winner, so the checks hold whichever side wins. If the
    // enemies win with 2 left, loserLeft is PlayersLeft = 0 and winnerLeft is 2.
    const int32_t loserLeft = first.Winner == CharacterGroup::Player ? first.EnemiesLeft : first.PlayersLeft;
    const int32_t winnerLeft = first.Winner == CharacterGroup::Player ? first.PlayersLeft : first.EnemiesLeft;
    EXPECT_EQ(loserLeft, 0);
    EXPECT_GT(winnerLeft, 0);

    // The second run with 1 worker checks plain repeatability; the run with 16 checks that
    // spreading the work over jobs changes nothing.
    for (int workers : {1, 16}) {
        const BattleTrace again = Fight(workers);
        // Equal sizes are asserted first, so the index below stays inside both vectors.
        ASSERT_EQ(again.Hashes.size(), first.Hashes.size()) << workers << " workers";
        for (size_t step = 0; step < first.Hashes.size(); ++step) {
            ASSERT_EQ(again.Hashes[step], first.Hashes[step]) << "step " << step << ", " << workers << " workers";
        }
        EXPECT_EQ(again.Winner, first.Winner);
    }
}

}  // namespace
}  // namespace Battle
