// Units walking through the crowd job as a battle steps them: the position updater carries
// positions both ways around the job, and the worker count changes nothing the battle hashes.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../kit/UnitsKit.h"
#include "battle/navigation/NavigationSystem.h"
#include "battle/navigation/ObstacleRef.h"
#include "battle/navigation/UnitRotator.h"
#include "battle/navigation/UnitsPositionUpdater.h"
#include "battle/world/BattlefieldHashCalculator.h"
#include "battle/world/Modifiers.h"

namespace Battle::UnitsTest {
namespace {

using FixMath::F64Vec2;

// Two sides of 24 units on a field with a round obstacle in the middle. The worker count is the
// one input, so two battles built with different counts start from the same layout and
// destinations.
struct CrowdBattle {
    explicit CrowdBattle(int workers) : Kit(TestKit::JobsOf(workers)) {
        Nav = Kit.Locator.GetInstance<NavigationSystem>();
        Updater->Initialize(Kit.Locator);
        Rotator.Initialize(Kit.Locator);
        Nav->setAreaBounds(F64(30), F64(20), F64::Zero, F64::Zero);
        Nav->addObstacle(ObstacleRef::Circle(F64Vec2(F64::Zero, F64::Zero), F64::Ratio10(15)));
        std::vector<Unit*> player;
        std::vector<Unit*> enemy;
        // Each side stands in six rows of four, and the enemy mirrors the player through the
        // origin: k = 5 gives x = -9 and z = -4 + 0.2, so the player unit is at (-9, -3.8) and its
        // enemy at (9, 3.8).
        for (int32_t k = 0; k < 24; ++k) {
            const F64 x = F64(-10 + k % 4);
            const F64 z = F64(-6 + (k / 4) * 2) + F64::Ratio10(k % 3);
            player.push_back(&Kit.Make(UnitsKit::Troop("p" + std::to_string(k)), CharacterGroup::Player,
                                       F64Vec3(x, F64::Zero, z)));
            enemy.push_back(&Kit.Make(UnitsKit::Troop("e" + std::to_string(k)), CharacterGroup::Enemy,
                                      F64Vec3(-x, F64::Zero, -z)));
        }
        Field = &Kit.CreateField(FinishBattleCheckStrategy::Tick, player, enemy);
        Kit.Service->Activate();
        // The target is the unit's own place with x negated, so the two sides walk through each
        // other and past the obstacle.
        for (Unit* unit : Field->Units) {
            unit->NavigationAgent->SetDestination(F64Vec2(-unit->Position.X(), unit->Position.Z()));
        }
    }

    // The step as the driver runs these systems: finish the crowd job, move the clock, units
    // take their agents' positions and turn; after the step units flush and the job starts.
    void Step() {
        // The job started at the end of the previous step must be over before the updater reads
        // agent positions below.
        Nav->FinishJob();
        Kit.Time->AddTime(SystemsManager::TimeStep);
        Updater->UpdateSystem();
        for (Unit* unit : Field->Units) Rotator.Rotate(*unit);
        // Units have to be flushed before the job starts, or it would work from positions the
        // units have since left.
        Updater->ScheduleJob();
        Nav->ScheduleJob();
    }

    // Declared first, so it is built before the members that draw on its locator and destroyed
    // after them.
    UnitsKit Kit;
    std::shared_ptr<NavigationSystem> Nav;
    std::shared_ptr<UnitsPositionUpdater> Updater = std::make_shared<UnitsPositionUpdater>();
    UnitRotator Rotator;
    Battlefield* Field = nullptr;
};

// After each step: the battlefield hash, then every agent's position and velocity raws.
std::vector<std::vector<int64_t>> Trace(int workers) {
    CrowdBattle battle(workers);
    std::vector<std::vector<int64_t>> trace;
    for (int step = 0; step < 50; ++step) {
        battle.Step();
        // Step leaves a job running, so it is finished here before the agents are read. The hash
        // therefore covers units as they stood before this job, while the agent values already
        // show its result.
        battle.Nav->FinishJob();
        std::vector<int64_t> row = {BattlefieldHashCalculator::Calculate(*battle.Field)};
        for (const auto& agent : battle.Nav->currentAgents()) {
            row.insert(row.end(), {agent->getPosition().RawX, agent->getPosition().RawY, agent->getVelocity().RawX,
                                   agent->getVelocity().RawY});
        }
        trace.push_back(std::move(row));
    }
    return trace;
}

TEST(CrowdBattleTest, OneWorkerAndSixteenGiveTheSameBattleAfterEveryStep) {
    const auto one = Trace(1);
    const auto sixteen = Trace(16);
    ASSERT_EQ(one.size(), sixteen.size());
    for (size_t step = 0; step < one.size(); ++step) ASSERT_EQ(one[step], sixteen[step]) << "step " << step;
    // Without this, a crowd that stood still would pass the comparison above.
    EXPECT_NE(one.front(), one.back()) << "the units walked";
}

// The updater is called directly and no crowd job is started, so the agents stay where the test
// puts them.
TEST(CrowdBattleTest, ThePositionUpdaterCarriesPositionsOnlyForActiveUnitsOfAnActiveField) {
    CrowdBattle battle(4);
    Unit& walker = *battle.Field->Units[0];
    Unit& resting = *battle.Field->Units[1];
    Agent& agent = dynamic_cast<Agent&>(*walker.NavigationAgent);

    agent.setPosition(F64Vec2(F64(4), F64(5)));
    battle.Updater->UpdateSystem();
    EXPECT_EQ(walker.Position, F64Vec3(F64(4), F64::Zero, F64(5))) << "the unit takes its agent's position";

    // Height 9 has no place in the agent's two coordinates: x goes to X, z to Y.
    walker.Position = F64Vec3(F64(1), F64(9), F64(2));
    walker.MoveModifiers.SetItem("slow", std::make_shared<MultiplySpeedModifier>(F64::Half));
    battle.Updater->ScheduleJob();
    EXPECT_EQ(agent.getPosition(), F64Vec2(F64(1), F64(2))) << "the agent takes the unit's ground position";
    EXPECT_EQ(agent.speedModifier(), F64::Half);

    resting.SetIsActive(false);
    Agent& restingAgent = dynamic_cast<Agent&>(*resting.NavigationAgent);
    restingAgent.setPosition(F64Vec2(F64(7), F64(7)));
    // This also moves the walker, still active, back to its agent's (1, 2) with height zero, which
    // is why the last position check expects y = 0 and not 9.
    battle.Updater->UpdateSystem();
    EXPECT_NE(resting.Position, F64Vec3(F64(7), F64::Zero, F64(7))) << "an inactive unit is left alone";

    battle.Field->SetIsActive(false);
    agent.setPosition(F64Vec2(F64(-3), F64(-3)));
    battle.Updater->UpdateSystem();
    EXPECT_EQ(walker.Position, F64Vec3(F64(1), F64::Zero, F64(2))) << "an inactive battlefield is left alone";
    EXPECT_EQ(battle.Updater->GetSystemHashCode(), 0);
    EXPECT_FALSE(battle.Updater->IsRunning());
}

}  // namespace
}  // namespace Battle::UnitsTest
