// The growing damage areas of the repeated area damage and the extra-gold rings over hand-placed
// units: who is reached and when, what a hit does, the reward rounding, one mark per unit id,
// the battle set-up and the hashes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/kit/AreaKit.h"
#include "battle/kit/CombatKit.h"
#include "battle/systems/UnitDamageOverTimeAoeSystem.h"
#include "battle/systems/UnitExtraGoldAreaSystem.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/StatService.h"

namespace Battle {
namespace {

using FixMath::F64;
using ::BusEvents::Gameplay::Battle::Model::Connection::ExtraGoldSystem::EventExtraGoldApplyEffect;
using ::BusEvents::Gameplay::Battle::Model::Connection::ExtraGoldSystem::EventExtraGoldResetAll;
using TestKit::At;
using TestKit::Kind;

// Stands in for the effect service and notes each call without applying anything, so rewards and
// health in these tests change through the area systems alone.
class RecordingEffects final : public EffectService {
public:
    // The pointers are compared by address and own nothing.
    struct Call {
        Unit* Target;
        Unit* Source;
        const Model::Configs::EffectConfig* Effect;
    };
    void Initialize(IServiceLocator& /*locator*/) override {}
    void ApplyEffect(Unit* target, Unit* source, const Model::Configs::EffectConfig* effect) override {
        Applied.push_back({target, source, effect});
    }
    void RemoveEffect(Unit*, Unit*, const Model::Configs::EffectConfig*) override { ++Removed; }
    std::vector<Call> Applied;
    int Removed = 0;
};

// Fixture with both area systems on one kit. It listens on the bus for the marks and the resets
// that the gold system publishes.
struct AreasTest : ::testing::Test {
    AreasTest() {
        Kit.Locator.Register<EffectService>(Effects);
        Kit.Locator.Register<UnitDamageOverTimeAoeSystem>(Damages);
        Kit.Locator.Register<UnitExtraGoldAreaSystem>(Gold);
        // Resolved after the effect recorder is registered. The results are dropped because
        // Damages and Gold already point to the same objects.
        Kit.Locator.GetInstance<UnitDamageOverTimeAoeSystem>();
        Kit.Locator.GetInstance<UnitExtraGoldAreaSystem>();
        Kit.Bus->Subscribe<EventExtraGoldApplyEffect>(this, &AreasTest::OnMarked);
        Kit.Bus->Subscribe<EventExtraGoldResetAll>(this, &AreasTest::OnReset);
    }
    ~AreasTest() override {
        // The bus was given a pointer to this fixture, so both subscriptions are taken back while
        // Kit is still alive; members are destroyed after this body.
        Kit.Bus->Unsubscribe<EventExtraGoldApplyEffect>(this, &AreasTest::OnMarked);
        Kit.Bus->Unsubscribe<EventExtraGoldResetAll>(this, &AreasTest::OnReset);
        // The casts give both entries one type, without which the braced list could not be deduced
        // for the loop.
        for (UnitAreaSystemBase* system : {static_cast<UnitAreaSystemBase*>(Damages.get()),
                                           static_cast<UnitAreaSystemBase*>(Gold.get())}) {
            // A job still under way is completed before Dispose releases what it may be working
            // on.
            system->FinishJob();
            system->Dispose();
        }
    }

    // Announced unless quiet: a quiet unit is only registered, so the targeting never sees it.
    Unit& Place(CharacterGroup group, int x, int z, Kind kind = Kind::Troop, int32_t reward = 0, bool quiet = false) {
        Unit& unit = quiet ? Kit.Make(group, At(x, z), 0, kind) : Kit.Add(group, At(x, z), 0, kind);
        if (quiet) {
            Kit.Units->Register(unit);
        }
        // Overrides whatever health the kit gave the unit, so each kind starts at 100. The reward
        // set next is the number a gold ring multiplies.
        unit.Health = unit.MaxHealth = F64(100);
        unit.KillReward = reward;
        unit.SetIsActive(true);
        return unit;
    }

    // The timers, then each area system's update and query, as the step driver orders them;
    // without the targeting once an army reset has left it units the registry forgot.
    void Step(bool targeting = true) {
        if (targeting) {
            Kit.Step();
        } else {
            // The qualified call runs the base step in place of AreaKit's own, and the unit
            // registry is then updated by hand.
            Kit.BattleKit::Step();
            Kit.Units->UpdateSystem();
        }
        // Damage areas go before gold areas. Each job is finished right after it is scheduled, so
        // its results are in before the next system runs and the outcome does not depend on thread
        // timing.
        for (UnitAreaSystemBase* system : {static_cast<UnitAreaSystemBase*>(Damages.get()),
                                           static_cast<UnitAreaSystemBase*>(Gold.get())}) {
            system->UpdateSystem();
            system->ScheduleJob();
            system->FinishJob();
        }
    }

    // With the default radius of 5 the two lengths passed are 5 * 0.55 = 2.75 and 5. The ring lies
    // where the caster stands at the time of the call and looks for units of the opposite group.
    void Ring(Unit& caster, float multiplier, int radius = 5) {
        Gold->AddAoe(caster, F64::FromFloat(multiplier), F64(radius) * F64::Ratio100(55), F64(radius),
                     F64::Ratio100(23), caster.Position, Invert(caster.Group), false, 360, &Fortune);
    }

    void OnMarked(EventExtraGoldApplyEffect& e) { Marked.push_back(e.Unit); }
    void OnReset(EventExtraGoldResetAll&) { ++Resets; }

    TestKit::AreaKit Kit;
    std::shared_ptr<RecordingEffects> Effects = std::make_shared<RecordingEffects>();
    std::shared_ptr<UnitDamageOverTimeAoeSystem> Damages = std::make_shared<UnitDamageOverTimeAoeSystem>();
    std::shared_ptr<UnitExtraGoldAreaSystem> Gold = std::make_shared<UnitExtraGoldAreaSystem>();
    // Cut and Fortune are left at their defaults; the assertions tell them apart by address.
    Model::Configs::EffectConfig Cut;
    Model::Configs::EffectConfig Fortune;
    std::vector<Unit*> Marked;
    int Resets = 0;
};

TEST_F(AreasTest, AGrowingAreaDamagesEachUnitOnceAsItReachesItHeroesAndBossesIncluded) {
    Unit& caster = Place(CharacterGroup::Player, 0, 0);
    Unit& near = Place(CharacterGroup::Enemy, 0, 1);
    Unit& hero = Place(CharacterGroup::Enemy, 2, 0, Kind::Hero);
    Unit& boss = Place(CharacterGroup::Enemy, 0, -3, Kind::Boss);
    Unit& outside = Place(CharacterGroup::Enemy, 0, 5);
    Unit& ally = Place(CharacterGroup::Player, 1, 0);
    // The radius grows from 0 to 4, so the enemies at distances 1, 2 and 3 are reached in turn and
    // the one at 5 is not.
    Damages->AddAoe(caster, F64(12), std::string("Melee"), F64::Zero, F64(4), F64::One, caster.Position,
                    CharacterGroup::Enemy, true, 0, &Cut, nullptr, F64(12), F64::Zero, F64::Zero);
    // One for the area and one for its entry, 1 + 1 = 2; both have to be gone at the end.
    EXPECT_EQ(Damages->GetSystemHashCode(), 2);
    std::vector<Unit*> order;
    for (int step = 0; step < 40; ++step) {
        Step();
        // Starts at the number already noted, so each step adds just the new hits and a unit hit
        // twice would appear twice.
        for (size_t i = order.size(); i < Kit.Health->Damages.size(); ++i) {
            order.push_back(Kit.Health->Damages[i].Target);
        }
    }
    // Nearest first as the radius grows; the ally and the unit outside are never reached.
    EXPECT_EQ(order, (std::vector<Unit*>{&near, &hero, &boss}));
    for (const Damage& damage : Kit.Health->Damages) {
        EXPECT_EQ(damage.Source, &caster);
        EXPECT_EQ(damage.DamageAmount, F64(12));
        EXPECT_EQ(damage.DamageType, std::optional<std::string>("Melee"));
        EXPECT_FALSE(damage.IsDefaultAttack);
        EXPECT_FALSE(damage.IsReflect);
    }
    // One effect for each of the three hits, in the same order, with the caster as its source.
    ASSERT_EQ(Effects->Applied.size(), 3u);
    EXPECT_EQ(Effects->Applied[0].Target, &near);
    EXPECT_EQ(Effects->Applied[0].Source, &caster);
    EXPECT_EQ(Effects->Applied[0].Effect, &Cut);
    // The end of the area does not take the effects back.
    EXPECT_EQ(Effects->Removed, 0);
    // The area and its entry are gone.
    EXPECT_EQ(Damages->GetSystemHashCode(), 0);
    (void)outside;
    (void)ally;
}

TEST_F(AreasTest, AnInstantAreaHitsEverythingInsideOneStepAfterTheHit) {
    Unit& caster = Place(CharacterGroup::Player, 0, 0);
    Place(CharacterGroup::Enemy, 0, 1);
    Place(CharacterGroup::Enemy, 0, 2);
    Place(CharacterGroup::Enemy, 0, 6);
    // The growth time is zero here, so the full radius of 3 counts at once. It takes in the
    // enemies at 1 and 2 and leaves out the one at 6.
    Damages->AddAoe(caster, F64(5), std::string("Melee"), F64::Zero, F64(3), F64::Zero, caster.Position,
                    CharacterGroup::Enemy, true, 0, &Cut, nullptr, F64(5), F64::Zero, F64::Zero);
    Step();
    // The step that finds the units does no damage yet; the hits land in the following one.
    EXPECT_TRUE(Kit.Health->Damages.empty());
    Step();
    EXPECT_EQ(Kit.Health->Damages.size(), 2u);
    // Further steps must not hit the same two units again.
    for (int step = 0; step < 5; ++step) {
        Step();
    }
    EXPECT_EQ(Kit.Health->Damages.size(), 2u);
}

// Worked through: 3 * 1.5 = 4.5 becomes 5, 7 * 1.5 = 10.5 becomes 11, and a reward of 0 stays 0.
TEST_F(AreasTest, AMarkMultipliesTheRewardOnceRoundedHalfUpOnTheIntTimesTheRaw) {
    struct Case {
        int32_t reward;
        float multiplier;
        int32_t marked;
    };
    // 1.3's view lies just below 1.3: 6.4999... rounds down.
    for (const Case& c : {Case{3, 1.5f, 5}, Case{5, 1.3f, 6}, Case{7, 1.5f, 11}, Case{0, 2.0f, 0}}) {
        // Names the reward in a failure message, since the cases share the same assertion.
        SCOPED_TRACE(c.reward);
        Unit& caster = Place(CharacterGroup::Player, 0, 0);
        Unit& enemy = Place(CharacterGroup::Enemy, 0, 2, Kind::Troop, c.reward);
        Ring(caster, c.multiplier);
        for (int step = 0; step < 10; ++step) {
            Step();
        }
        EXPECT_EQ(enemy.KillReward, c.marked);
        // Both units are removed before the next case puts new ones on the same spots, so the next
        // ring meets just its own enemy.
        Kit.Kill(enemy);
        Kit.Kill(caster);
    }
}

TEST_F(AreasTest, EachUnitIdIsMarkedOncePerBattleWhicheverRingReachesIt) {
    Unit& caster = Place(CharacterGroup::Player, 0, 0);
    Unit& other = Place(CharacterGroup::Player, 1, 0);
    Unit& troop = Place(CharacterGroup::Enemy, 0, 3, Kind::Troop, 6);
    Unit& boss = Place(CharacterGroup::Enemy, 3, 0, Kind::Boss, 10);
    Unit& hero = Place(CharacterGroup::Enemy, -2, 0, Kind::Hero, 10);
    Ring(caster, 1.5f);
    for (int step = 0; step < 10; ++step) {
        Step();
    }
    // 6 * 1.5 = 9 for the troop and 10 * 1.5 = 15 for the boss. The hero stands inside the ring as
    // well but keeps its 10 and gets no mark.
    EXPECT_EQ(troop.KillReward, 9);
    EXPECT_EQ(boss.KillReward, 15);
    EXPECT_EQ(hero.KillReward, 10);
    EXPECT_EQ(Marked.size(), 2u);
    // The effect goes on the caster, with the marked unit as its source.
    ASSERT_EQ(Effects->Applied.size(), 2u);
    // Either marked unit may come first; the loop does not depend on the order.
    for (const auto& call : Effects->Applied) {
        EXPECT_EQ(call.Target, &caster);
        EXPECT_EQ(call.Effect, &Fortune);
        EXPECT_TRUE(call.Source == &troop || call.Source == &boss);
    }
    // Marks plus nothing queued.
    EXPECT_EQ(Gold->GetSystemHashCode(), 2);

    // A second ring of another caster: nothing changes and nothing is published.
    Ring(other, 2.0f);
    // The two marks from before plus two for the new ring, its area and its entry.
    EXPECT_EQ(Gold->GetSystemHashCode(), 4);
    for (int step = 0; step < 10; ++step) {
        Step();
    }
    // Had the second ring counted, the troop would stand at 9 * 2 = 18.
    EXPECT_EQ(troop.KillReward, 9);
    EXPECT_EQ(boss.KillReward, 15);
    EXPECT_EQ(Marked.size(), 2u);
    EXPECT_EQ(Effects->Applied.size(), 2u);

    // After an army reset, a new unit that takes a marked unit's id counts as marked.
    Kit.FinishJobs();
    // Published after the jobs are finished, so none is working on the units while the army is
    // reset.
    Kit.Bus->Publish(EventWarManagerResetArmy());
    Unit& again = Place(CharacterGroup::Player, 0, 0, Kind::Troop, 0, true);
    // Not used by itself: it takes the second id, so that the newcomer, placed third like the
    // troop was, gets the troop's id. The assertion below guards this order.
    Place(CharacterGroup::Player, 1, 0, Kind::Troop, 0, true);
    Unit& newcomer = Place(CharacterGroup::Enemy, 0, 3, Kind::Troop, 6, true);
    ASSERT_EQ(newcomer.Id(), troop.Id());
    Ring(again, 1.5f);
    for (int step = 0; step < 10; ++step) {
        // The targeting is left out because it still holds units from before the reset.
        Step(false);
    }
    // Without the old mark under this id the reward would have become 6 * 1.5 = 9.
    EXPECT_EQ(newcomer.KillReward, 6);
    EXPECT_EQ(Marked.size(), 2u);

    // The battle set-up forgets the marks and says so.
    Kit.Bus->Publish(EventBattleSetup(nullptr));
    // One reset in the whole test, so the army reset earlier did not publish one.
    EXPECT_EQ(Resets, 1);
    EXPECT_TRUE(Gold->AffectedCharacters().empty());
    // Neither marks nor a queued ring remain, so a unit id can be marked again in the next battle.
    EXPECT_EQ(Gold->GetSystemHashCode(), 0);
}

}  // namespace
}  // namespace Battle
