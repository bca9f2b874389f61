// The timed poison puddles: when a puddle is due, how often it hits, who it hits (once per
// pass across puddles, strictly inside, height ignored), a dead caster's puddles, the removal
// that moves the last puddle and its mark, and results that do not depend on the workers.

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "battle/combat/MachineStates.h"
#include "battle/kit/AreaKit.h"
#include "battle/kit/CombatKit.h"
#include "battle/systems/UnitPuddlesPoisonSystem.h"
#include "config/battle/AbilityPoisonPuddlesConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using TestKit::AreaKit;
using TestKit::At;
using TestKit::Kind;

struct PuddleRig {
    // The job factory is a parameter so that a test can choose the number of workers.
    explicit PuddleRig(std::shared_ptr<IParallelJob::ParallelJobFactory> jobs = TestKit::ManualJobs())
        : Kit(std::move(jobs)) {
        Puddles = Kit.System<UnitPuddlesPoisonSystem>();
        Caster = &Kit.Add(CharacterGroup::Player, At(0, -20));
        State = std::make_unique<PoisonPuddlesMachineState>(
            *Caster, *Configs->AbilityPoisonPuddlesTable()->Item("puddles_1"), Kit.Locator);
    }
    // Joins a query that a test left running, as the war-end test does, before the system is
    // disposed.
    ~PuddleRig() {
        Puddles->FinishJob();
        Puddles->Dispose();
    }

    // At takes the height last: Enemy(-1, 0, 9) stands at x -1, z 0 and nine units up.
    Unit& Enemy(int x, int z, int y = 0, Kind kind = Kind::Troop) {
        return Kit.Add(CharacterGroup::Enemy, At(x, z, y), 0, kind);
    }

    // The first due time is one interval from now, so an interval of 0 makes the puddle due at the
    // very next scheduling. The returned id is the key into AbilityInfos.
    int32_t Add(int x, int z, F64 radius, int32_t count, F64 interval, F64 damage) {
        return Puddles->AddAoe(*Caster, radius, At(x, z), CharacterGroup::Enemy, count, interval, damage, "Venom",
                               Kit.Time->time + interval, *State, true);
    }

    // The scheduling at the end of the current step, then the next step and the system's update.
    void Pass() {
        // The due check sees the time before this pass advances it. Joining at once lets the
        // update below deal the damage of a puddle that was found due in the same call.
        Puddles->ScheduleJob();
        Puddles->FinishJob();
        Kit.Step();
        Puddles->UpdateSystem();
    }

    AreaKit Kit;
    std::shared_ptr<Model::Configs::IConfigManager> Configs = TestKit::CombatConfigManager();
    std::shared_ptr<UnitPuddlesPoisonSystem> Puddles;
    Unit* Caster = nullptr;
    // Declared last and so destroyed first, before the system, the configuration and the kit it
    // was built from.
    std::unique_ptr<PoisonPuddlesMachineState> State;
};

TEST(UnitPuddlesPoisonSystemTest, APuddleHitsOneIntervalAfterItsLastDuePassItsCountOfTimesThenGoes) {
    struct Case {
        const char* name;
        F64 interval;
        int32_t count;
        std::vector<int> hitSteps;
    };
    // The next due time counts from the pass that was due, not from the previous due time. Eleven
    // steps have elapsed at pass 12, and eleven more give pass 23. Counting on from the exact half
    // second would reach one second after 21 steps, at pass 22.
    const Case cases[] = {
        // 0.5 s is ten steps and a little more: due at the 11th scheduling, hit in the step after.
        {"half a second", F64::Half, 3, {12, 23, 34}},
        {"no interval: every scheduling", F64::Zero, 2, {1, 2}},
        {"a count below one", F64::Half, 0, {}},
    };
    for (const Case& c : cases) {
        PuddleRig rig;
        Unit& victim = rig.Enemy(0, 0);
        rig.Add(0, 0, F64(2), c.count, c.interval, F64(3));
        std::vector<int> hits;
        // The last expected hit is at pass 34, so 16 more passes would expose a hit beyond the
        // count.
        for (int step = 1; step <= 50; ++step) {
            const size_t before = rig.Kit.Health->Damages.size();
            rig.Pass();
            if (rig.Kit.Health->Damages.size() > before) {
                hits.push_back(step);
            }
        }
        EXPECT_EQ(hits, c.hitSteps) << c.name;
        // The area and its info are kept in separate containers and both have to go, also for the
        // count of 0 that never hit.
        EXPECT_TRUE(rig.Puddles->AoesInProgress().empty()) << c.name;
        EXPECT_TRUE(rig.Puddles->AbilityInfos().Count() == 0) << c.name;
        for (const Damage& damage : rig.Kit.Health->Damages) {
            EXPECT_EQ(damage.Source, rig.Caster);
            EXPECT_EQ(damage.Target, &victim);
            EXPECT_EQ(damage.DamageAmount, F64(3));
            EXPECT_EQ(damage.DamageType, "Venom");
            EXPECT_FALSE(damage.IsDefaultAttack);
            EXPECT_EQ(damage.State, rig.State.get());
            EXPECT_EQ(damage.UnmodifiedDamage, F64(3));
        }
    }
}

TEST(UnitPuddlesPoisonSystemTest, AUnitIsHitOncePerPassByTheLowerPuddleStrictlyInsideWhateverItsHeight) {
    PuddleRig rig;
    // The first puddle covers radius 2 around (0, 0), the second radius 2 around (2, 0). This unit
    // is 1 from both centres and the hero is about 1.41 from both, yet each takes only the 3 of
    // the first puddle. The rim unit is exactly 2 from the first centre and stays unhurt, and the
    // ally at the centre belongs to the wrong group.
    Unit& inBoth = rig.Enemy(1, 0);
    Unit& high = rig.Enemy(-1, 0, 9);
    Unit& onRim = rig.Enemy(0, 2);
    Unit& boss = rig.Enemy(0, -1, 0, Kind::Boss);
    Unit& hero = rig.Enemy(1, 1, 0, Kind::Hero);
    Unit& ally = rig.Kit.Add(CharacterGroup::Player, At(0, 0));
    rig.Add(0, 0, F64(2), 1, F64::Zero, F64(3));
    rig.Add(2, 0, F64(2), 1, F64::Zero, F64(7));
    rig.Pass();

    std::vector<std::tuple<Unit*, F64>> hits;
    for (const Damage& damage : rig.Kit.Health->Damages) {
        hits.emplace_back(damage.Target, damage.DamageAmount);
    }
    // Joined by puddle index, then by unit slot.
    const std::vector<std::tuple<Unit*, F64>> expected{{&inBoth, F64(3)}, {&high, F64(3)}, {&boss, F64(3)},
                                                       {&hero, F64(3)}};
    EXPECT_EQ(hits, expected);
    (void)onRim;
    (void)ally;
}

TEST(UnitPuddlesPoisonSystemTest, ADeadCastersPuddlesKeepCountingButHurtNobody) {
    PuddleRig rig;
    rig.Enemy(0, 0);
    const int32_t id = rig.Add(0, 0, F64(2), 3, F64::Zero, F64(3));
    rig.Kit.Kill(*rig.Caster);
    rig.Pass();
    EXPECT_TRUE(rig.Kit.Health->Damages.empty());
    // The count goes from 3 to 2 although no damage was dealt, so a dead caster's puddle still
    // expires.
    EXPECT_EQ(rig.Puddles->AbilityInfos().Item(id).CountLeft, 2);
    // Two of these passes spend the 2 counts left, and the third leaves room for the spent puddle
    // to be removed.
    rig.Pass();
    rig.Pass();
    rig.Pass();
    EXPECT_TRUE(rig.Kit.Health->Damages.empty());
    EXPECT_TRUE(rig.Puddles->AoesInProgress().empty());
}

TEST(UnitPuddlesPoisonSystemTest, ARemovalMovesTheLastPuddleWithItsMarkIntoTheGap) {
    PuddleRig rig;
    // One enemy stands under each puddle, so a mark left at the wrong index would show as a wrong
    // target or a missing hit.
    rig.Enemy(0, 0);
    rig.Enemy(10, 0);
    Unit& underLast = rig.Enemy(20, 0);
    rig.Add(0, 0, F64(2), 0, F64::Zero, F64(1));           // spent: removed at once
    rig.Add(10, 0, F64(2), 5, F64::FromInt(100), F64(2));  // not due
    const int32_t last = rig.Add(20, 0, F64(2), 5, F64::Zero, F64(3));
    rig.Pass();

    // Index 0 was removed and the puddle from index 2 took its place, giving the order last, then
    // not due. Its due mark must move with it: left behind, the moved puddle would be skipped in
    // this pass.
    ASSERT_EQ(rig.Puddles->AoesInProgress().size(), 2u);
    EXPECT_EQ(rig.Puddles->AoesInProgress()[0].id, last);
    EXPECT_EQ(rig.Puddles->AoesReadyForCheck(), (std::vector<bool>{true, false}));
    ASSERT_EQ(rig.Kit.Health->Damages.size(), 1u);
    EXPECT_EQ(rig.Kit.Health->Damages[0].Target, &underLast);
    EXPECT_EQ(rig.Kit.Health->Damages[0].DamageAmount, F64(3));
}

TEST(UnitPuddlesPoisonSystemTest, HitsAreTheSameOnOneAndSixteenWorkers) {
    const auto run = [](int workers) {
        PuddleRig rig(TestKit::JobsOf(workers));
        for (int x = -6; x <= 6; ++x) {
            for (int z = -6; z <= 6; ++z) {
                rig.Enemy(x, z);
            }
        }
        for (int i = 0; i < 12; ++i) {
            // Radius 3 makes the puddles overlap, so workers compete for the same units. The unit
            // at (-4, 0), for example, lies in puddle 1 at (-5, 0) and in puddle 3 at (-3, -1).
            // The damage i + 1 differs per puddle and so shows which one won.
            rig.Add(i - 6, (i * 5) % 11 - 5, F64(3), 3, F64::Ratio(1, 10), F64(i + 1));
        }
        std::vector<std::tuple<int32_t, F64>> hits;
        for (int step = 0; step < 12; ++step) {
            rig.Pass();
        }
        for (const Damage& damage : rig.Kit.Health->Damages) {
            // Ids are compared instead of pointers because each run builds its own units. The
            // order of the hits counts too.
            hits.emplace_back(damage.Target->Id(), damage.DamageAmount);
        }
        return hits;
    };
    const auto one = run(1);
    // Without this, two runs that hit nobody would pass as equal.
    EXPECT_FALSE(one.empty());
    EXPECT_EQ(one, run(16));
}

TEST(UnitPuddlesPoisonSystemTest, WarEndAndHashCountTheLiveState) {
    PuddleRig rig;
    rig.Add(0, 0, F64(2), 3, F64::Half, F64(3));
    rig.Add(5, 0, F64(2), 3, F64::Half, F64(3));
    // Two queued, two infos.
    EXPECT_EQ(rig.Puddles->GetSystemHashCode(), 4);
    rig.Puddles->ScheduleJob();
    // Two active, two marks, two infos.
    EXPECT_EQ(rig.Puddles->GetSystemHashCode(), 6);
    // The scheduled query has not been joined yet, so the war can end while one is pending and
    // still leave nothing counted.
    rig.Kit.Bus->Publish(EventWarManagerWarEnded());
    EXPECT_EQ(rig.Puddles->GetSystemHashCode(), 0);
}

}  // namespace
}  // namespace Battle
