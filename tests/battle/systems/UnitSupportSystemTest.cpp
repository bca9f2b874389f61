/*
 * Checks how healers pick a wounded unit of their own side as the target of their special ability.
 * A rig drives the system by hand: the search scheduled at the end of one step sets targets in the
 * update of the next, so tests usually take two steps before they look. Choices use a shared
 * random generator, and a second generator repeats the expected draws to show how many were made.
 * Units may change group or die only after the running search is joined.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/combat/AbilityManager.h"
#include "battle/combat/MachineStates.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kit/UnitKit.h"
#include "battle/systems/UnitSupportSystem.h"
#include "battle/world/BattleEvents.h"
#include "config/battle/AbilityAoeHealConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using TestKit::At;
using TestKit::UnitKit;

class SupportProbe final : public UnitSupportSystem {
public:
    using UnitSupportSystem::charactersNeedHeal_;
    using UnitSupportSystem::OnInitialized;
};

// The first seed whose first two-way draw gives `draw`.
int32_t SeedDrawing(int32_t draw) {
    // The wanted draw must be 0 or 1. The loop has no other way out, so a different value would
    // never return.
    BattleRandom twin;
    for (int32_t seed = 0;; ++seed) {
        twin.SetSeed(seed);
        if (twin.Range(0, 2) == draw) {
            return seed;
        }
    }
}

struct SupportRig {
    SupportRig() {
        Kit.Locator.Register<BattleRandom>(Random);
        Kit.Locator.Register<AbilityManager>();
        // A heal fires on a trigger number; its data must name one.
        HealRow.SetTriggerNumber(1);
        Support = std::make_shared<SupportProbe>();
        Support->Initialize(Kit.Locator);
    }
    ~SupportRig() {
        Support->FinishJob();
        Support->Dispose();
    }

    // A wounded unit has 4 of 10 health and a sound one has 10 of 10. Wound can be called again
    // later to heal or hurt the same unit.
    Unit& Ally(int x, bool wounded = false) { return Wound(Kit.Add(CharacterGroup::Player, At(x, 0)), wounded); }

    // A unit whose special ability is the area heal.
    Unit& Healer(int x, CharacterGroup group = CharacterGroup::Player, bool wounded = false) {
        // Made without being announced, so that the heal state is already attached when the system
        // first hears of the unit.
        Unit& unit = Kit.Make(group, At(x, 0));
        auto state = std::make_shared<AoeDamageMachineState>(unit, HealRow, Kit.Locator);
        unit.SpecialAttackStateMachines.Add("heal", state);
        // The announcement changes the system's lists, so a running search is joined first.
        Support->FinishJob();
        Kit.Announce(Wound(unit, wounded));
        return unit;
    }

    static Unit& Wound(Unit& unit, bool wounded) {
        unit.MaxHealth = F64(10);
        unit.Health = wounded ? F64(4) : F64(10);
        return unit;
    }

    static Unit* TargetOf(const Unit& healer) { return healer.SpecialAttackStateMachines.Item("heal")->Target(); }

    // Between the jobs' completion and the system's update, where the battle's events happen.
    void Kill(Unit& unit) {
        Support->FinishJob();
        Kit.Kill(unit);
    }

    void Step() {
        Support->FinishJob();
        Kit.Step();
        Support->UpdateSystem();
        Support->ScheduleJob();
    }

    void Settle() {
        // The first step starts a search with the current health values, and the second applies
        // what it found.
        Step();
        Step();
    }

    UnitKit Kit;
    std::shared_ptr<BattleRandom> Random = std::make_shared<BattleRandom>();
    Model::Configs::AbilityAoeHealConfig HealRow;
    std::shared_ptr<SupportProbe> Support;
};

TEST(UnitSupportSystemTest, NobodyWoundedMeansNoSearchAndNoDraw) {
    SupportRig rig;
    Unit& healer = rig.Healer(0);
    rig.Ally(1);
    rig.Settle();
    rig.Step();
    EXPECT_FALSE(rig.Support->JobWasScheduled());
    EXPECT_EQ(SupportRig::TargetOf(healer), nullptr);
    BattleRandom untouched;
    // The rig's generator still gives the first value of a fresh one, so no draw was made.
    EXPECT_EQ(rig.Random->Next(), untouched.Next());
}

TEST(UnitSupportSystemTest, TheDrawCountsFromTheLastCandidate) {
    // With two candidates, a draw of 0 takes the last one, unit 5, and a draw of 1 takes the one
    // before it, unit 2. A fresh rig and seed per case keep the draws independent.
    for (const auto& [draw, expectedPosition] : {std::pair{0, 5}, std::pair{1, 2}}) {
        SupportRig rig;
        rig.Random->SetSeed(SeedDrawing(draw));
        std::vector<Unit*> units{&rig.Healer(0)};
        for (int i = 1; i < 6; ++i) {
            units.push_back(&rig.Ally(i, i == 2 || i == 5));
        }
        rig.Settle();
        // Candidates are listed in rising order, which the choice from the end relies on.
        EXPECT_EQ(rig.Support->charactersNeedHeal_, (std::vector<int32_t>{2, 5}));
        EXPECT_EQ(SupportRig::TargetOf(*units[0]), units[static_cast<size_t>(expectedPosition)]) << draw;
    }
}

TEST(UnitSupportSystemTest, AWoundedActiveTargetIsKeptAndAHealedOneReplaced) {
    SupportRig rig;
    Unit& healer = rig.Healer(0);
    Unit& first = rig.Ally(1, true);
    rig.Settle();
    ASSERT_EQ(SupportRig::TargetOf(healer), &first);
    // One draw so far; keeping the target draws no more.
    BattleRandom twin;
    // A draw is spent even when there is only one candidate, so the twin has to spend one as well.
    twin.Range(0, 1);
    Unit& second = rig.Ally(2, true);
    rig.Settle();
    EXPECT_EQ(SupportRig::TargetOf(healer), &first);
    EXPECT_EQ(rig.Random->Next(), twin.Next());
    // Healing the target is enough to release it. The next search then finds only the second unit.
    SupportRig::Wound(first, false);
    rig.Settle();
    EXPECT_EQ(SupportRig::TargetOf(healer), &second);
}

TEST(UnitSupportSystemTest, AWoundedHealerMayPickItselfButNeverAnEnemy) {
    SupportRig rig;
    Unit& healer = rig.Healer(0, CharacterGroup::Player, true);
    Unit& enemy = rig.Kit.Add(CharacterGroup::Enemy, At(1, 0));
    SupportRig::Wound(enemy, true);
    Unit& enemyHealer = rig.Healer(2, CharacterGroup::Enemy);
    rig.Settle();
    // The healer is the only wounded unit on its side, and the wounded enemy beside it is left to
    // the enemy healer.
    EXPECT_EQ(SupportRig::TargetOf(healer), &healer);
    EXPECT_EQ(SupportRig::TargetOf(enemyHealer), &enemy);
}

TEST(UnitSupportSystemTest, AMindControlledUnitJoinsItsNewAllies) {
    SupportRig rig;
    Unit& healer = rig.Healer(0);
    Unit& enemy = rig.Kit.Add(CharacterGroup::Enemy, At(1, 0));
    SupportRig::Wound(enemy, true);
    rig.Settle();
    EXPECT_EQ(SupportRig::TargetOf(healer), nullptr);
    // All jobs are joined before the group changes, since a running search could otherwise read it
    // halfway. The group is set before the event is published, so that handlers already see the
    // new side.
    rig.Support->FinishJob();
    rig.Kit.FinishJobs();
    enemy.Group = CharacterGroup::Player;
    rig.Kit.Bus->Publish(EventUnitStatusMindControl(&healer, &enemy, true));
    rig.Settle();
    EXPECT_EQ(SupportRig::TargetOf(healer), &enemy);
}

TEST(UnitSupportSystemTest, AKilledUnitClearsEveryHealerThatEverChoseIt) {
    SupportRig rig;
    Unit& switcher = rig.Healer(0);
    Unit& loyal = rig.Healer(1);
    Unit& first = rig.Ally(2, true);
    rig.Settle();
    ASSERT_EQ(SupportRig::TargetOf(switcher), &first);
    ASSERT_EQ(SupportRig::TargetOf(loyal), &first);
    // While the first is at full health both move on to a second unit.
    Unit& second = rig.Ally(3, true);
    // The search started by the next step sees the first unit at full health and so leads both
    // healers to the second. Wounding the first again afterwards does not undo this, because a
    // wounded target is kept.
    SupportRig::Wound(first, false);
    rig.Step();
    SupportRig::Wound(first, true);
    rig.Step();
    ASSERT_EQ(SupportRig::TargetOf(switcher), &second);
    ASSERT_EQ(SupportRig::TargetOf(loyal), &second);
    // Neither healer targets this unit any more, yet both lose their current target: moving on
    // does not erase the record of an earlier choice.
    rig.Kill(first);
    EXPECT_EQ(SupportRig::TargetOf(switcher), nullptr);
    EXPECT_EQ(SupportRig::TargetOf(loyal), nullptr);
    // The second unit is still wounded, so the next search gives it back to both.
    rig.Settle();
    EXPECT_EQ(SupportRig::TargetOf(switcher), &second);
    EXPECT_EQ(SupportRig::TargetOf(loyal), &second);
}

TEST(UnitSupportSystemTest, OnlyAnIdOfMinusOneIsLogged) {
    SupportRig rig;
    // The start value is kept because the test measures only what the two units add.
    const int32_t before = rig.Support->GetSystemHashCode();
    Unit& broken = rig.Kit.Make(CharacterGroup::Player, At(0, 0));
    broken.SetId(-1);
    Unit& unregistered = rig.Kit.Make(CharacterGroup::Player, At(1, 0));
    // Called directly, as an announcement would go through the kit first. The id of -1 is reported
    // but does not stop the unit from being added.
    rig.Support->OnInitialized(broken);
    rig.Support->OnInitialized(unregistered);
    ASSERT_EQ(rig.Kit.Log->Lines.size(), 1u);
    EXPECT_EQ(rig.Kit.Log->Lines[0],
              (TestKit::LogLine{"Error", "CharacterData.CharacterIndex of [" + broken.ToString() + "] cant be -1"}));
    // Both are candidates: two entries each in two lists, and two ids.
    EXPECT_EQ(rig.Support->GetSystemHashCode(), before + 6);
}

TEST(UnitSupportSystemTest, GroupMasksAreOneBitPerGroupSeen) {
    SupportRig rig;
    // Each group has its own bit, so the values are 1 and 2 and can be combined in one mask.
    EXPECT_EQ(rig.Support->GetGroupsMask(CharacterGroup::Player), 1);
    EXPECT_EQ(rig.Support->GetGroupsMask(CharacterGroup::Enemy), 2);
}

}  // namespace
}  // namespace Battle
