/*
 * Steps the paladin aura system over hand-placed units and checks who holds its shield. The kit
 * registers the services, keeps one ability row that its paladins share, and repeats finish job,
 * world step, update, schedule job. Since results arrive steps later, tests change the world and
 * then call Settle before looking. A shield is read in three ways: the system's unit-to-paladin
 * map, the damage modifier on the unit, and the target effect in the effect service.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "battle/combat/AbilityRestrictionService.h"
#include "battle/kit/FakeWar.h"
#include "battle/kit/UnitKit.h"
#include "battle/systems/UnitPaladinSystem.h"
#include "battle/world/EffectService.h"
#include "battle/world/Modifiers.h"
#include "battle/world/StatService.h"
#include "config/battle/AbilityAuraDefenceConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using TestKit::At;

// Restricts the units the test lists, whatever restriction the ability asks about.
class ListedRestrictions final : public AbilityRestrictionService {
public:
    // Looks the unit up by address and ignores the restriction argument, so a listed unit is
    // restricted for whatever is asked.
    bool HasRestriction(const Unit* unit,
                        const ::Model::Configs::AbilityRestrictionConfig* /*restriction*/) const override {
        return Restricted.count(unit) > 0;
    }
    std::set<const Unit*> Restricted;
};

// Paladins of radius 4 and the aura system, stepped as the systems manager runs it.
struct PaladinKit : TestKit::UnitKit {
    PaladinKit() {
        // Restrictions and Aura have default initializers, so both exist before this body runs and
        // can be registered here.
        Locator.Register<IBattleService>(std::make_shared<TestKit::FakeWar>());
        Locator.Register<StatService>();
        Locator.Register<EffectService>();
        Locator.Register<AbilityRestrictionService>(Restrictions);
        Locator.Register<UnitPaladinSystem>(Aura);
        Configs = Locator.GetInstance<Model::Configs::IConfigManager>();
        Effects = Locator.GetInstance<EffectService>();
        Locator.GetInstance<UnitPaladinSystem>();
        Row.SetConfigManager(Configs.get());
        Row.SetKey("test_auraDefence");
        Row.SetAbilityInfoId("paladin_auraDefence");
        Row.SetAuraRadius(4.0f);
        Row.SetDamageReduceCoefficient(0.3f);
        TargetEffect = Configs->EffectTable()->Item("auraDefenceTarget");
    }

    // Step leaves a query scheduled, so it is finished before the system is disposed. The body
    // runs before the kit's members and its base are destroyed.
    ~PaladinKit() {
        Aura->FinishJob();
        Aura->Dispose();
    }

    Unit& Paladin(CharacterGroup group, FixMath::F64Vec3 position) {
        Unit& unit = Make(group, position);
        // The stats carry a raw pointer to Row, so the unit must not be used after the kit is
        // gone. They are set before Announce so that whoever reacts to the announcement finds the
        // aura ability.
        unit.Stats = std::make_shared<Model::Configs::ForcedStatValues>(
            1, 1, 100, 0, F64::Zero, F64::Zero, 0, F64(4), 0, F64::Zero, F64::Zero, 0,
            std::vector<Model::Configs::IAbility*>{&Row}, nullptr, nullptr, 0, 0);
        unit.SetIsActive(true);
        Announce(unit);
        return unit;
    }

    Unit& Ally(CharacterGroup group, FixMath::F64Vec3 position) {
        Unit& unit = Add(group, position);
        unit.SetIsActive(true);
        return unit;
    }

    void Step() {
        // The last query must end before the world step moves or removes units. UpdateSystem then
        // applies its answer, and the next query is scheduled last, once the step's changes are in
        // place.
        Aura->FinishJob();
        UnitKit::Step();
        Aura->UpdateSystem();
        Aura->ScheduleJob();
    }

    // The query sees the positions of the step before, and its answer lands one step later.
    void Settle() {
        // The first step records a changed position, the query scheduled in the second sees it,
        // and the third applies the answer.
        Step();
        Step();
        Step();
    }

    // Returns the paladin recorded as the unit's shield, or null when the unit has no entry.
    Unit* ShieldOf(Unit& unit) const {
        Unit* paladin = nullptr;
        return Aura->ShieldedUnits().TryGetValue(&unit, paladin) ? paladin : nullptr;
    }

    bool Shielded(Unit& unit) const {
        return unit.DamageModifiers.ContainsKey(std::string(UnitPaladinSystem::AppliedEffectId));
    }

    std::shared_ptr<ListedRestrictions> Restrictions = std::make_shared<ListedRestrictions>();
    std::shared_ptr<UnitPaladinSystem> Aura = std::make_shared<UnitPaladinSystem>();
    std::shared_ptr<Model::Configs::IConfigManager> Configs;
    std::shared_ptr<EffectService> Effects;
    const Model::Configs::EffectConfig* TargetEffect = nullptr;
    Model::Configs::AbilityAuraDefenceConfig Row;
};

TEST(PaladinAuraTest, ShieldsOwnSideInsideTheRadiusButNotRestrictedUnits) {
    PaladinKit kit;
    Unit& paladin = kit.Paladin(CharacterGroup::Player, At(0, 0));
    Unit& ally = kit.Ally(CharacterGroup::Player, At(2, 1, 5));
    Unit& onEdge = kit.Ally(CharacterGroup::Player, At(4, 0));
    Unit& enemy = kit.Ally(CharacterGroup::Enemy, At(1, 0));
    Unit& restricted = kit.Ally(CharacterGroup::Player, At(0, 1));
    // Listed before the first step, so the unit is restricted by the time any query result is
    // applied.
    kit.Restrictions->Restricted.insert(&restricted);
    kit.Settle();

    struct Case {
        const char* name;
        Unit* unit;
        bool shielded;
    };
    // With radius 4 the limit is 16 squared: the ally at (2, 1) has 5 and is covered, while the
    // one at (4, 0) has exactly 16 and is not.
    const Case cases[] = {
        {"the paladin itself", &paladin, true},
        {"an ally, height ignored", &ally, true},
        {"an ally on the circle", &onEdge, false},
        {"an enemy", &enemy, false},
        {"a restricted ally", &restricted, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kit.Shielded(*c.unit), c.shielded) << c.name;
        EXPECT_EQ(kit.Effects->HasEffect(c.unit, kit.TargetEffect), c.shielded) << c.name;
        EXPECT_EQ(kit.ShieldOf(*c.unit), c.shielded ? &paladin : nullptr) << c.name;
    }
}

TEST(PaladinAuraTest, AUnitWalkingIntoAnotherAuraKeepsItsFirstShieldUntilUncovered) {
    PaladinKit kit;
    Unit& west = kit.Paladin(CharacterGroup::Player, At(0, 0));
    Unit& east = kit.Paladin(CharacterGroup::Player, At(6, 0));
    Unit& walker = kit.Ally(CharacterGroup::Player, At(1, 0));
    kit.Settle();
    ASSERT_EQ(kit.ShieldOf(walker), &west);

    struct Leg {
        int x;
        Unit* shield;
    };
    // Halfway (a tie the east paladin would win), then inside the east aura only, then out.
    const Leg legs[] = {{3, &west}, {5, &west}, {12, nullptr}};
    for (const Leg& leg : legs) {
        walker.Position = At(leg.x, 0);
        kit.Settle();
        EXPECT_EQ(kit.ShieldOf(walker), leg.shield) << leg.x;
        EXPECT_EQ(kit.Shielded(walker), leg.shield != nullptr) << leg.x;
        EXPECT_EQ(kit.Effects->HasEffect(&walker, kit.TargetEffect), leg.shield != nullptr) << leg.x;
    }
    // A fresh unit at the tie goes to the larger index.
    Unit& newcomer = kit.Ally(CharacterGroup::Player, At(3, 0));
    // The newcomer holds no earlier shield, so at 3 from both paladins it shows the bare tie rule,
    // unlike the walker at the same spot.
    kit.Settle();
    EXPECT_EQ(kit.ShieldOf(newcomer), &east);
}

TEST(PaladinAuraTest, AMindControlledPaladinCoversItsNewSide) {
    PaladinKit kit;
    Unit& paladin = kit.Paladin(CharacterGroup::Enemy, At(0, 0));
    Unit& player = kit.Ally(CharacterGroup::Player, At(1, 0));
    Unit& enemy = kit.Ally(CharacterGroup::Enemy, At(-1, 0));
    kit.Settle();
    ASSERT_TRUE(kit.Shielded(enemy));
    ASSERT_FALSE(kit.Shielded(player));

    kit.FinishJobs();
    // The aura's job is finished separately from the kit's jobs, and both are done before the
    // paladin's group is written.
    kit.Aura->FinishJob();
    // The group changes before the event is published, so a handler that reads it sees the new
    // side.
    paladin.Group = CharacterGroup::Player;
    kit.Bus->Publish(EventUnitStatusMindControl(&player, &paladin, true));
    kit.Settle();
    EXPECT_TRUE(kit.Shielded(player));
    EXPECT_TRUE(kit.Shielded(paladin));
    EXPECT_FALSE(kit.Shielded(enemy));
    EXPECT_FALSE(kit.Effects->HasEffect(&enemy, kit.TargetEffect));
}

TEST(PaladinAuraTest, WhenTheLastPaladinDiesEveryShieldGoesAtTheNextStep) {
    PaladinKit kit;
    Unit& paladin = kit.Paladin(CharacterGroup::Player, At(0, 0));
    Unit& ally = kit.Ally(CharacterGroup::Player, At(1, 0));
    kit.Settle();
    ASSERT_TRUE(kit.Shielded(ally));
    // Ends the query left by Settle before the paladin is removed.
    kit.Aura->FinishJob();
    kit.Kill(paladin);
    kit.Step();
    kit.Step();
    EXPECT_FALSE(kit.Shielded(ally));
    EXPECT_FALSE(kit.Shielded(paladin));
    EXPECT_FALSE(kit.Effects->HasEffect(&ally, kit.TargetEffect));
    // The map must be empty too, not just the modifiers and effects, or entries for units without
    // a shield would remain.
    EXPECT_EQ(kit.Aura->ShieldedUnits().Count(), 0);
}

// A unit that holds the key without the target effect: the resist is set again, never added twice.
TEST(PaladinAuraTest, AUnitHoldingTheKeyIsShieldedWithoutThrowing) {
    struct Case {
        const char* name;
        const char* abilityInfo;
    };
    const Case cases[] = {{"no ability info", nullptr}, {"an unknown ability info", "missing"}};
    for (const Case& c : cases) {
        PaladinKit kit;
        // A null name becomes an empty optional, because building a std::string from a null
        // pointer is undefined. The row is changed before the paladin that points to it is
        // created.
        kit.Row.SetAbilityInfoId(c.abilityInfo ? std::optional<std::string>(c.abilityInfo) : std::nullopt);
        kit.Paladin(CharacterGroup::Player, At(0, 0));
        Unit& ally = kit.Ally(CharacterGroup::Player, At(1, 0));
        // Puts a 9/10 modifier under the aura's own key before the first step, so the system meets
        // a key that is already taken.
        ally.DamageModifiers.Add(std::string(UnitPaladinSystem::AppliedEffectId),
                                 std::make_shared<DamageResistModifier>(F64::Ratio10(9)));
        EXPECT_NO_THROW({
            kit.Settle();
            kit.Settle();
        }) << c.name;
        const auto modifier = ally.DamageModifiers.Item(std::string(UnitPaladinSystem::AppliedEffectId));
        // Compares the text of the two modifiers, so the preset 9/10 must have given way to the
        // row's coefficient of 0.3.
        EXPECT_EQ(modifier->ToString(), DamageResistModifier(kit.Row.DamageReduceCoefficientF64()).ToString())
            << c.name;
    }
}

}  // namespace
}  // namespace Battle
