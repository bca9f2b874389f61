// Hero-collection bonuses as a battlefield ability: which modifiers, in which order, with the
// value worked out in fixed point before it becomes a float.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "../kit/BattleTestKit.h"
#include "battle/setup/BattlefieldAbilityStates.h"
#include "battle/setup/HeroCollectionBattleService.h"
#include "battle/setup/IHeroCollectionService.h"

namespace Battle {
namespace {

using FixMath::F64;
using ModifierMap = HeroCollectionBattleService::ModifierMap;

// Bonus is public and returned by value on each call, so a test can change the totals between two
// calls and the next call reports the new ones.
class FixedHeroCollection final : public IHeroCollectionService {
public:
    ::Meta::Army::HeroCollectionBonusStruct GetBonusAll() override { return Bonus; }
    ::Meta::Army::HeroCollectionBonusStruct Bonus;
};

// The lines follow the map's iteration order, so comparing them with a list checks the order of
// the modifiers as well as their ids, types and values.
std::vector<std::string> Lines(const ModifierMap& modifiers) {
    std::vector<std::string> lines;
    for (const auto& [id, modifier] : modifiers) {
        lines.push_back(id + " " + modifier.ToString());
    }
    return lines;
}

// The map is created by the first bonus above zero. Zero and negative bonuses leave the optional
// empty, which lets callers tell "nothing to add" from a map with entries.
TEST(HeroCollectionBattleServiceTest, ABonusAboveZeroBecomesOnePlusItsHundredthInFixedPoint) {
    std::optional<ModifierMap> modifiers;
    HeroCollectionBattleService::TryAddModifier(modifiers, F64::Zero, "a", ModifierType::AttackMultiplier);
    HeroCollectionBattleService::TryAddModifier(modifiers, F64(-5), "a", ModifierType::AttackMultiplier);
    EXPECT_FALSE(modifiers.has_value());

    HeroCollectionBattleService::TryAddModifier(modifiers, F64(25), "a", ModifierType::AttackMultiplier);
    // 25 gives exactly 1.25 either way, as a quarter has an exact binary form. 13.4 has none, so
    // it shows where the rounding happens.
    HeroCollectionBattleService::TryAddModifier(modifiers, F64::FromFloat(13.4f), "b", ModifierType::HpMultiplier);
    ASSERT_TRUE(modifiers.has_value());
    EXPECT_EQ(modifiers->Item("a").Value, 1.25f);
    // The raw bonus divided by 100 and truncated, then turned into a float: one step below the
    // float sum 13.4f / 100 + 1.
    EXPECT_EQ(modifiers->Item("b").Value, 1.13399994f);
    EXPECT_NE(modifiers->Item("b").Value, 13.4f / 100.0f + 1.0f);
    EXPECT_EQ(modifiers->Item("b").Type, ModifierType::HpMultiplier);

    // The same id again replaces the value in place.
    HeroCollectionBattleService::TryAddModifier(modifiers, F64(50), "a", ModifierType::AttackMultiplier);
    EXPECT_EQ(modifiers->Count(), 2);
    // The replaced entry is still first, ahead of "b": a repeated id keeps its position and is not
    // added to the old value, so 25 followed by 50 gives 1.5, not 1.75.
    EXPECT_EQ(Lines(*modifiers).front(), "a Type: AttackMultiplier, Value: 1.5");
}

// Two zero bonuses give an empty optional, not an empty list. Otherwise a single state carries
// both modifiers, in a fixed order that the text comparison pins down.
TEST(HeroCollectionBattleServiceTest, AttackGoesInBeforeHealthAndNothingAddedGivesNoAbility) {
    EXPECT_FALSE(HeroCollectionBattleService::CreateHeroCollectionAbilities(UnitsGroupSide::Ally, F64::Zero, F64::Zero));

    const auto both = HeroCollectionBattleService::CreateHeroCollectionAbilities(UnitsGroupSide::Enemy, F64(10), F64(20));
    ASSERT_TRUE(both.has_value());
    ASSERT_EQ(both->size(), 1u);
    const auto* state = dynamic_cast<const BattlefieldAddUnitModifierState*>(both->front().get());
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->UnitGroupSide, UnitsGroupSide::Enemy);
    EXPECT_FALSE(state->UnitIds.has_value());
    ASSERT_TRUE(state->Modifiers.has_value());
    EXPECT_EQ(Lines(*state->Modifiers),
              (std::vector<std::string>{"HeroCollectionAttackModifier Type: AttackMultiplier, Value: 1.1",
                                        "HeroCollectionHealthModifier Type: HpMultiplier, Value: 1.2"}));

    // A zero attack bonus is left out altogether; it does not appear as a multiplier of 1.
    const auto healthOnly = HeroCollectionBattleService::CreateHeroCollectionAbilities(UnitsGroupSide::Ally, F64::Zero, F64(20));
    ASSERT_TRUE(healthOnly.has_value());
    const auto* health = dynamic_cast<const BattlefieldAddUnitModifierState*>(healthOnly->front().get());
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(Lines(*health->Modifiers),
              (std::vector<std::string>{"HeroCollectionHealthModifier Type: HpMultiplier, Value: 1.2"}));
}

struct PlayerHeroCollectionTest : ::testing::Test, TestKit::BattleKit {
    // Only the service itself is registered. The collection is left out so that the test can
    // decide when it becomes available.
    PlayerHeroCollectionTest() { Locator.Register<HeroCollectionBattleService>(); }
    HeroCollectionBattleService& Service() { return *Locator.GetInstance<HeroCollectionBattleService>(); }
};

TEST_F(PlayerHeroCollectionTest, ThePlayersTotalsAreAskedForOnlyWhenNeeded) {
    // Nothing asks the collection while the service is made.
    HeroCollectionBattleService& service = Service();
    // The service exists already, so the failure comes from looking up the collection during the
    // call. The same instance works once a collection is registered.
    EXPECT_ANY_THROW(service.CreatePlayerModifiers());

    auto collection = std::make_shared<FixedHeroCollection>();
    Locator.Register<IHeroCollectionService>(collection);
    // With no bonuses the two calls differ: the abilities come back as an empty optional, the
    // modifiers as an empty map.
    EXPECT_FALSE(service.CreatePlayerHeroCollectionAbilities().has_value());
    EXPECT_EQ(service.CreatePlayerModifiers().Count(), 0);

    // The totals are changed behind the service's back, and the next call uses them, so it keeps
    // no earlier result. 30 becomes 1.3 and 12.5 becomes 1.125.
    collection->Bonus.DamageBonus = 30;
    collection->Bonus.HealthBonus = 12.5f;
    EXPECT_EQ(Lines(service.CreatePlayerModifiers()),
              (std::vector<std::string>{"HeroCollectionAttackModifier Type: AttackMultiplier, Value: 1.3",
                                        "HeroCollectionHealthModifier Type: HpMultiplier, Value: 1.125"}));
    const auto abilities = service.CreatePlayerHeroCollectionAbilities();
    ASSERT_TRUE(abilities.has_value());
    const auto* state = dynamic_cast<const BattlefieldAddUnitModifierState*>(abilities->front().get());
    ASSERT_NE(state, nullptr);
    // The caller passes no side: the player's own bonuses go to the allied units.
    EXPECT_EQ(state->UnitGroupSide, UnitsGroupSide::Ally);
    EXPECT_EQ(Lines(*state->Modifiers), Lines(service.CreatePlayerModifiers()));
}

}  // namespace
}  // namespace Battle
