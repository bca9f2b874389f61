/*
 * Checks the blessing from cast to expiry: how extra centres are drawn, when the delayed areas
 * start, how they grow, and whom they bless for how long. A cast puts areas on a delayed list;
 * when the delay runs out they move to the queue, and the area update and job then apply modifiers
 * that a timer later removes. The tests enter this path at different points, through the state
 * machine, AddBlessingAoe or ApplyEffect. They share a kit that holds the system under test and
 * one config row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/abilities/AbilityKit.h"
#include "battle/systems/AuraBlessingStateMachine.h"
#include "battle/systems/UnitAuraBlessingAreaSystem.h"
#include "battle/world/BattleEvents.h"
#include "config/battle/AbilityAuraBlessingConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using TestKit::At;

// The blessing areas with their queue open to the test.
class BlessingProbe final : public UnitAuraBlessingAreaSystem {
public:
    using UnitAreaSystemBase::aoesInProgress_;
    using UnitAreaSystemBase::aoesNeedAdd_;
};

// Makes the attack step publicly callable, so a test can trigger a cast without driving the
// machine through its states.
class BlessingCaster final : public AuraBlessingStateMachine {
public:
    using AuraBlessingStateMachine::PerformAttack;
};

// The kit registers its own probe as the area system, so areas started through the locator by a
// state machine land in the same object the tests inspect.
struct BlessingKit : TestKit::AbilityKit {
    BlessingKit() {
        Locator.Register<IMoveService>(std::make_shared<TestKit::StillMoves>());
        Locator.Register<UnitAuraBlessingAreaSystem>(Blessings);
        Locator.GetInstance<UnitAuraBlessingAreaSystem>();
        Configs = Locator.GetInstance<Model::Configs::IConfigManager>();
        Row.SetConfigManager(Configs.get());
        // The expected numbers below come from this row: 10 attack, 120 health, radius 4 and 6
        // seconds. The number of extra centres is left to the tests that cast through the machine.
        Row.SetKey("test_blessing");
        Row.SetAbilityInfoId("dawnPriest_blessing");
        Row.SetAdditionalAttack(10);
        Row.SetAdditionalHealth(120);
        Row.SetAoeRadius(4.0f);
        Row.SetDuration(6.0f);
    }

    ~BlessingKit() {
        // RunAreasFor ends with a job scheduled, so that job must be finished before the system is
        // disposed.
        Blessings->FinishJob();
        Blessings->Dispose();
    }

    // Counts an area whether it is still waiting to be added or already running. Areas whose delay
    // has not run out are not included.
    size_t Queued() const { return Blessings->aoesNeedAdd_.size() + Blessings->aoesInProgress_.size(); }

    // Makes no call to the area system's update or job, so a started area stays where the delay
    // put it and can be inspected there.
    void StepFor(F64 seconds) {
        for (F64 t = F64::Zero; t < seconds; t += F64::One / 20) {
            Step();
        }
    }

    // Steps with the areas' update and job around each step, as the systems manager runs them.
    void RunAreasFor(F64 seconds) {
        // The job scheduled in the previous round is finished before the step changes the units.
        // The last round leaves one open, which the next call or the destructor finishes.
        for (F64 t = F64::Zero; t < seconds; t += F64::One / 20) {
            Blessings->FinishJob();
            Step();
            Blessings->UpdateSystem();
            Blessings->ScheduleJob();
        }
    }

    // Attack and health modifiers share one key, and both must be present for the unit to count as
    // blessed.
    static bool Blessed(const Unit& unit) {
        const std::string key(UnitAuraBlessingAreaSystem::DamageModifierId);
        return unit.AttackModifiers.ContainsKey(key) && unit.HealthModifiers.ContainsKey(key);
    }

    // Created by the member initializer, hence already there when the constructor body registers
    // it.
    std::shared_ptr<BlessingProbe> Blessings = std::make_shared<BlessingProbe>();
    std::shared_ptr<Model::Configs::IConfigManager> Configs;
    Model::Configs::AbilityAuraBlessingConfig Row;
};

// One draw per extra centre among the non-hero allies, and none once they run out.
TEST(BlessingAreaTest, ExtraCentresAreDrawnFromNonHeroAlliesOnlyWhileAnyRemain) {
    struct Case {
        int32_t centres;
        int draws;
    };
    // The last case asks for 5 centres with only 2 eligible allies, so 2 draws are expected and 2
    // centres result.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {5, 2}};
    for (const Case& c : cases) {
        BlessingKit kit;
        kit.Row.SetNumAdditionalCenters(c.centres);
        Unit& priest = kit.Place(CharacterGroup::Player, At(0, 0), TestKit::Kind::Hero);
        // This hero and the enemy after it stand closer to the priest than the two eligible
        // allies, yet must not be picked.
        kit.Place(CharacterGroup::Player, At(1, 0), TestKit::Kind::Hero);
        kit.Place(CharacterGroup::Enemy, At(2, 0));
        Unit& first = kit.Place(CharacterGroup::Player, At(3, 0));
        Unit& second = kit.Place(CharacterGroup::Player, At(4, 0));
        AuraBlessingStateMachine machine;
        machine.Initialize(kit.Locator);
        AuraBlessingMachineState state(priest, kit.Row, kit.Locator);
        BattleRandom reference;
        kit.Random->SetSeed(7);
        reference.SetSeed(7);
        machine.FillAoeCenters(state);
        // Both generators start from the same seed. Advancing the reference by the expected draws
        // makes the next values agree if FillAoeCenters drew that often; a surplus draw would
        // shift the sequence.
        for (int i = 0; i < c.draws; ++i) {
            reference.Next();
        }
        EXPECT_EQ(kit.Random->Next(), reference.Next()) << c.centres;
        ASSERT_EQ(state.AoeCenters.size(), static_cast<size_t>(c.draws)) << c.centres;
        for (Unit* centre : state.AoeCenters) {
            EXPECT_TRUE(centre == &first || centre == &second) << c.centres;
        }
    }
}

// The caster and each centre get an area, all starting 0.116 x the Ulta length after the cast.
TEST(BlessingAreaTest, TheCastStartsEveryAreaAfterAFractionOfTheUlta) {
    BlessingKit kit;
    kit.Row.SetNumAdditionalCenters(1);
    // A length of 2 puts the start at 0.116 x 2 = 0.232 s, between the checks after 0.2 s and 0.3
    // s.
    kit.Animations->Lengths[CharacterAnimationType::Ulta] = F64(2);
    Unit& priest = kit.Place(CharacterGroup::Player, At(0, 0), TestKit::Kind::Hero);
    kit.Place(CharacterGroup::Player, At(3, 0));
    BlessingCaster machine;
    machine.Initialize(kit.Locator);
    AuraBlessingMachineState state(priest, kit.Row, kit.Locator);
    machine.PerformAttack(state);
    // One entry is for the caster and one for the extra centre, which the cast picked itself: the
    // test never calls FillAoeCenters.
    EXPECT_EQ(kit.Blessings->DelayedAoeList().size(), 2u);
    kit.StepFor(F64::Ratio10(2));
    EXPECT_EQ(kit.Queued(), 0u) << "0.232 s not reached";
    kit.StepFor(F64::Ratio10(1));
    EXPECT_EQ(kit.Queued(), 2u);
    EXPECT_EQ(kit.Blessings->EffectValuesCount(), 2);
}

TEST(BlessingAreaTest, ADelayedStartQueuesItsAreaOnlyIfNoBattleSetupCameFirst) {
    for (bool setUp : {false, true}) {
        BlessingKit kit;
        Unit& priest = kit.Place(CharacterGroup::Player, At(0, 0), TestKit::Kind::Hero);
        // The radius is to grow from 0.4 to 4 over 1.7 s, and the last argument delays the start
        // by half a second.
        kit.Blessings->AddBlessingAoe(priest, F64::Ratio10(4), F64(4), F64::Ratio10(17), priest.Position, true,
                                      kit.Row, 360, F64::Ratio10(5));
        EXPECT_EQ(kit.Blessings->DelayedAoeList().size(), 1u) << setUp;
        EXPECT_EQ(kit.Queued(), 0u) << setUp;
        if (setUp) {
            // Battle setup must drop the pending start at once, before any step runs.
            kit.Bus->Publish(EventBattleSetup(kit.Field));
            EXPECT_TRUE(kit.Blessings->DelayedAoeList().empty());
        }
        // One second is well past the 0.5 s delay, so a start that survived the setup would show
        // up in the queue.
        kit.StepFor(F64(1));
        EXPECT_TRUE(kit.Blessings->DelayedAoeList().empty()) << setUp;
        EXPECT_EQ(kit.Queued(), setUp ? 0u : 1u) << setUp;
    }
}

// Two areas reach the same unit: the second application sets the modifiers again, and only its
// own timer's removal takes them off.
TEST(BlessingAreaTest, AUnitReachedTwiceKeepsTheLatestBlessingUntilItsOwnRemoval) {
    BlessingKit kit;
    Unit& first = kit.Place(CharacterGroup::Player, At(0, 0), TestKit::Kind::Hero);
    Unit& second = kit.Place(CharacterGroup::Player, At(5, 0));
    Unit& ally = kit.Place(CharacterGroup::Player, At(2, 0));
    const std::string key(UnitAuraBlessingAreaSystem::DamageModifierId);
    int32_t earlier = 0;
    int32_t later = 0;
    // The second call finds the key already taken and must replace the modifiers instead of
    // failing on a duplicate. The ids are declared outside the macro because the block has its own
    // scope.
    ASSERT_NO_THROW({
        earlier = kit.Blessings->ApplyEffect(ally, first, kit.Row);
        later = kit.Blessings->ApplyEffect(ally, second, kit.Row);
    });
    // RemoveEffect tells a current timer from a superseded one by this id, so two applications
    // must not share it.
    EXPECT_NE(earlier, later);
    EXPECT_TRUE(ally.AttackModifiers.ContainsKey(key));
    kit.Blessings->RemoveEffect(ally, first, kit.Row, earlier);
    EXPECT_TRUE(ally.AttackModifiers.ContainsKey(key)) << "an earlier timer is superseded";
    kit.Blessings->RemoveEffect(ally, second, kit.Row, later);
    EXPECT_FALSE(ally.AttackModifiers.ContainsKey(key));
}

TEST(BlessingAreaTest, WarEndForgetsTheAreaValuesAndASecondCastOfOneCentreSetsThem) {
    BlessingKit kit;
    Unit& priest = kit.Place(CharacterGroup::Player, At(0, 0), TestKit::Kind::Hero);
    for (int cast = 0; cast < 2; ++cast) {
        EXPECT_NO_THROW(kit.Blessings->AddBlessingAoe(priest, F64::Ratio10(4), F64(4), F64::Ratio10(17),
                                                      priest.Position, true, kit.Row, 360, F64::One));
    }
    // Values are kept per centre, so two casts on the priest leave one entry. No step has run,
    // which shows they are stored by the call itself and not when the delay ends.
    EXPECT_EQ(kit.Blessings->EffectValuesCount(), 1);
    kit.Bus->Publish(EventWarManagerWarEnded());
    EXPECT_EQ(kit.Blessings->EffectValuesCount(), 0);
}

// Each area grows from a tenth of the radius to the full radius over 1.7 s, around its centre.
TEST(BlessingAreaTest, EveryAreaGrowsFromATenthOfTheRadiusAroundItsCentre) {
    BlessingKit kit;
    kit.Row.SetNumAdditionalCenters(1);
    kit.Animations->Lengths[CharacterAnimationType::Ulta] = F64(1);
    Unit& priest = kit.Place(CharacterGroup::Player, At(0, 0), TestKit::Kind::Hero);
    Unit& centre = kit.Place(CharacterGroup::Player, At(3, 2));
    BlessingCaster machine;
    machine.Initialize(kit.Locator);
    AuraBlessingMachineState state(priest, kit.Row, kit.Locator);
    machine.PerformAttack(state);
    // With an Ulta length of 1 the areas start at 0.116 s, so 0.2 s is enough for both to be
    // queued.
    kit.StepFor(F64::Ratio10(2));
    ASSERT_EQ(kit.Blessings->aoesNeedAdd_.size(), 2u);
    // 4 x 0.1 gives 0.4, held squared as 0.16, against 16 for the full radius. The comparison is
    // exact, so the start is computed as a product to keep the same fixed-point rounding.
    const F64 start = F64(4) * F64::Ratio10(1);
    // The order matters: the caster's area is queued first, then that of the extra centre.
    const Unit* centres[] = {&priest, &centre};
    for (size_t i = 0; i < 2; ++i) {
        const AreaEffect& area = kit.Blessings->aoesNeedAdd_[i];
        // The radii are held squared.
        EXPECT_EQ(area.sqrtStartRadius, start * start) << i;
        EXPECT_EQ(area.sqrtEndRadius, F64(16)) << i;
        EXPECT_EQ(area.duration, F64::Ratio10(17)) << i;
        EXPECT_EQ(area.position, centres[i]->Position) << i;
        EXPECT_TRUE(area.isApplyToHeroes) << i;
        EXPECT_TRUE(area.isApplyToBosses) << i;
    }
}

// Through the area job: allies inside the radius, heroes and bosses too, get health, attack
// and the effects for the blessing's duration; enemies and units beyond it get nothing.
TEST(BlessingAreaTest, AReachedAllyIsBlessedForTheDuration) {
    BlessingKit kit;
    // With radius 4, the allies at distances 2, 2 and 3 are inside and the one at 5 is outside.
    // The enemy at 1 is well within reach, so only its group keeps it unblessed.
    Unit& priest = kit.Place(CharacterGroup::Player, At(0, 0), TestKit::Kind::Hero);
    Unit& troop = kit.Place(CharacterGroup::Player, At(2, 0));
    Unit& hero = kit.Place(CharacterGroup::Player, At(0, 2), TestKit::Kind::Hero);
    Unit& boss = kit.Place(CharacterGroup::Player, At(-3, 0), TestKit::Kind::Boss);
    Unit& enemy = kit.Place(CharacterGroup::Enemy, At(1, 0));
    Unit& far = kit.Place(CharacterGroup::Player, At(5, 0));
    const F64 health = troop.MaxHealth;
    kit.Blessings->AddBlessingAoe(priest, F64::Ratio10(4), F64(4), F64::Ratio10(17), priest.Position, true, kit.Row,
                                  360, F64::Zero);
    // Two seconds cover the whole 1.7 s of growth, so the area has reached its full radius by the
    // checks.
    kit.RunAreasFor(F64(2));
    for (Unit* unit : {&priest, &troop, &hero, &boss}) {
        EXPECT_TRUE(BlessingKit::Blessed(*unit)) << unit->Id();
        EXPECT_TRUE(unit->EffectContainer.HasEffect("blessingTarget", &priest)) << unit->Id();
    }
    EXPECT_TRUE(priest.EffectContainer.HasEffect("blessingSource", &priest));
    const std::string key(UnitAuraBlessingAreaSystem::DamageModifierId);
    // Modifying an attack of zero leaves just the flat bonus from the row.
    EXPECT_EQ(troop.AttackModifiers.Item(key)->ModifyAttack(F64::Zero), F64(10));
    EXPECT_EQ(troop.MaxHealth, health + F64(120));
    EXPECT_FALSE(BlessingKit::Blessed(enemy));
    EXPECT_FALSE(BlessingKit::Blessed(far));
    EXPECT_FALSE(far.EffectContainer.HasEffect("blessingTarget"));
    // Six seconds from the reach, which came within the first second.
    kit.RunAreasFor(F64(4));
    // Six seconds have passed since the cast, but the troop was reached some time after it, so its
    // own six seconds are still running.
    EXPECT_TRUE(BlessingKit::Blessed(troop));
    // This brings the total to 8 s. All four were blessed by 2 s, so the last blessing must have
    // ended by 2 + 6 = 8.
    kit.RunAreasFor(F64(2));
    for (Unit* unit : {&priest, &troop, &hero, &boss}) {
        EXPECT_FALSE(BlessingKit::Blessed(*unit)) << unit->Id();
        EXPECT_FALSE(unit->EffectContainer.HasEffect("blessingTarget")) << unit->Id();
    }
    EXPECT_FALSE(priest.EffectContainer.HasEffect("blessingSource"));
    // Removal has to restore the exact earlier maximum, with nothing left of the 120.
    EXPECT_EQ(troop.MaxHealth, health);
}

}  // namespace
}  // namespace Battle
