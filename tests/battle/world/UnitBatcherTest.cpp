/*
 * Checks how an action is applied to a list of units through filters for side, unit key, bosses
 * and ability restrictions. The fixture builds batches whose action appends the unit to a list, so
 * a test can compare what the action received with what the batch recorded. That record stays with
 * the batch between calls and is what keeps the action from running twice on a unit. The parsing
 * of side names and the inversion of groups are tested separately, without the fixture.
 */
#include "battle/world/UnitBatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../kit/CombatKit.h"
#include "config/battle/AbilityRestrictionConfig.h"
#include "config/battle/BossConfig.h"
#include "config/battle/TroopsConfig.h"

namespace Battle {
namespace {

// Other casing, a leading space, empty text and absent text fall back to Everyone instead of
// raising an error, so a misspelt side widens the selection.
TEST(UnitsGroupSideTest, ParseIsExactAndCaseSensitive) {
    const struct {
        std::optional<std::string> text;
        UnitsGroupSide side;
    } cases[] = {{"ally", UnitsGroupSide::Ally},      {"enemy", UnitsGroupSide::Enemy},
                 {"Ally", UnitsGroupSide::Everyone},  {"ENEMY", UnitsGroupSide::Everyone},
                 {"", UnitsGroupSide::Everyone},      {" ally", UnitsGroupSide::Everyone},
                 {std::nullopt, UnitsGroupSide::Everyone}};
    for (const auto& c : cases) {
        EXPECT_EQ(UnitsGroupSideExtensions::Parse(c.text), c.side) << c.text.value_or("<null>");
    }
    EXPECT_EQ(Invert(CharacterGroup::Player), CharacterGroup::Enemy);
    EXPECT_EQ(Invert(CharacterGroup::Enemy), CharacterGroup::Player);
}

struct Batcher : ::testing::Test {
    Batcher() {
        troop->SetKey("archer");
        other->SetKey("knight");
        boss->SetKey("dragon");
    }

    Unit& Make(CharacterGroup group, const std::shared_ptr<const Model::Configs::IUnit>& config) {
        Unit& unit = Kit.Make(group);
        // The config alone decides the unit's key and whether it counts as a boss for the filters,
        // so replacing it after the kit has built the unit is enough.
        unit.Config = config;
        return unit;
    }

    // The defaults apply no key filter, let bosses through and set no restriction, so a test
    // switches on just the filter it is about. The action captures the fixture, which has to
    // outlive the batch.
    UnitBatchParamsWithUnits Batch(CharacterGroup applier, UnitsGroupSide side, const UnitKeySet* set = nullptr,
                                   bool toBoss = true, const Model::Configs::AbilityRestrictionConfig* restriction = nullptr) {
        return UnitBatchParamsWithUnits(UnitBatchParams(
            applier, side, set, [this](Unit& unit) { Applied.push_back(&unit); }, toBoss, restriction));
    }

    TestKit::CombatKit Kit;
    // The left side of the comma registers the service and the right side fetches it, so the
    // reference can be bound in the initializer. Kit must stay declared above, as members are
    // initialized in the order of declaration.
    UnitBatcher& Service = *((void)Kit.Locator.Register<UnitBatcher>(), Kit.Locator.GetInstance<UnitBatcher>());
    std::shared_ptr<Model::Configs::TroopsConfig> troop = std::make_shared<Model::Configs::TroopsConfig>();
    std::shared_ptr<Model::Configs::TroopsConfig> other = std::make_shared<Model::Configs::TroopsConfig>();
    std::shared_ptr<Model::Configs::BossConfig> boss = std::make_shared<Model::Configs::BossConfig>();
    std::vector<Unit*> Applied;
};

TEST_F(Batcher, FiltersBySideRelativeToTheApplier) {
    Unit& player = Make(CharacterGroup::Player, troop);
    Unit& enemy = Make(CharacterGroup::Enemy, troop);
    const std::vector<Unit*> units{&player, &enemy};
    // The side is read from the applier's point of view: for an Enemy applier, Ally selects the
    // enemy unit and Enemy selects the player's.
    const struct {
        CharacterGroup applier;
        UnitsGroupSide side;
        std::vector<Unit*> expected;
    } cases[] = {
        {CharacterGroup::Player, UnitsGroupSide::Ally, {&player}},
        {CharacterGroup::Player, UnitsGroupSide::Enemy, {&enemy}},
        {CharacterGroup::Enemy, UnitsGroupSide::Ally, {&enemy}},
        {CharacterGroup::Enemy, UnitsGroupSide::Enemy, {&player}},
        {CharacterGroup::Enemy, UnitsGroupSide::Everyone, {&player, &enemy}},
    };
    for (const auto& c : cases) {
        // The list belongs to the fixture and would carry over from the previous case, while each
        // case's new batch begins with an empty record.
        Applied.clear();
        auto batch = Batch(c.applier, c.side);
        Service.Apply(units, batch);
        EXPECT_EQ(Applied, c.expected);
        EXPECT_EQ(batch.AppliedUnits, c.expected);
    }
}

TEST_F(Batcher, FiltersBossesRestrictionsAndKeys) {
    Unit& archer = Make(CharacterGroup::Enemy, troop);
    Unit& knight = Make(CharacterGroup::Enemy, other);
    Unit& dragon = Make(CharacterGroup::Enemy, boss);
    const std::vector<Unit*> units{&archer, &knight, &dragon};

    // All three units are on the right side, so the dragon is left out by the boss flag alone.
    auto noBoss = Batch(CharacterGroup::Player, UnitsGroupSide::Enemy, nullptr, false);
    Service.Apply(units, noBoss);
    EXPECT_EQ(noBoss.AppliedUnits, (std::vector<Unit*>{&archer, &knight}));

    UnitKeySet keys;
    keys.Add("knight");
    keys.Add("dragon");
    // With Everyone as the side, the keys alone decide. The listed dragon passes because bosses
    // are allowed by default.
    auto keyed = Batch(CharacterGroup::Player, UnitsGroupSide::Everyone, &keys);
    Service.Apply(units, keyed);
    EXPECT_EQ(keyed.AppliedUnits, (std::vector<Unit*>{&knight, &dragon}));

    // The side is tested first: a wrong side fails even for a listed key.
    auto allies = Batch(CharacterGroup::Player, UnitsGroupSide::Ally, &keys);
    Service.Apply(units, allies);
    EXPECT_TRUE(allies.AppliedUnits.empty());

    const auto* ungrabbable = Kit.Configs->AbilityRestrictionTable()->Item("ungrabbable");
    // This stat is what makes the knight fail the restriction; the archer and the dragon lack it
    // and pass.
    knight.StatContainer.AddStat("invulnerable", 1);
    auto restricted = Batch(CharacterGroup::Player, UnitsGroupSide::Everyone, nullptr, true, ungrabbable);
    Service.Apply(units, restricted);
    EXPECT_EQ(restricted.AppliedUnits, (std::vector<Unit*>{&archer, &dragon}));
}

TEST_F(Batcher, AppliesOncePerUnitAndLetsAFilteredUnitQualifyLater) {
    Unit& a = Make(CharacterGroup::Player, troop);
    Unit& b = Make(CharacterGroup::Player, other);
    const auto* ungrabbable = Kit.Configs->AbilityRestrictionTable()->Item("ungrabbable");
    b.StatContainer.AddStat("invulnerable", 1);
    auto batch = Batch(CharacterGroup::Player, UnitsGroupSide::Everyone, nullptr, true, ungrabbable);

    // The first unit is offered three times but acted on once, since the batch has recorded it
    // after the first call. The second fails the restriction in both passes.
    Service.Apply({&a, &b}, batch);
    Service.Apply({&a, &b}, batch);
    Service.TryApplyToSingleUnit(a, batch);
    EXPECT_EQ(Applied, (std::vector<Unit*>{&a}));

    // Not recorded while restricted, so it qualifies when offered again without the restriction.
    b.StatContainer.RemoveStat("invulnerable", 1);
    Service.TryApplyToSingleUnit(b, batch);
    EXPECT_EQ(Applied, (std::vector<Unit*>{&a, &b}));
    EXPECT_EQ(batch.AppliedUnits, (std::vector<Unit*>{&a, &b}));
}

TEST_F(Batcher, RecordsTheUnitBeforeTheActionRuns) {
    Unit& a = Make(CharacterGroup::Player, troop);
    std::vector<bool> recordedDuringAction;
    // The action needs the batch that is being built from it, so it reaches it through a pointer
    // filled in after construction and before the first apply.
    UnitBatchParamsWithUnits* self = nullptr;
    UnitBatchParamsWithUnits batch(UnitBatchParams(
        CharacterGroup::Player, UnitsGroupSide::Everyone, nullptr,
        [&](Unit& unit) {
            recordedDuringAction.push_back(self->Contains(unit));
            // An action may drop its unit again, so that it can be selected later.
            self->Remove(unit);
        },
        true, nullptr));
    self = &batch;
    Service.TryApplyToSingleUnit(a, batch);
    // The action removed the unit during the first call, so this call finds it unrecorded and runs
    // the action again. Hence two entries, both true, and an empty record at the end.
    Service.TryApplyToSingleUnit(a, batch);
    EXPECT_EQ(recordedDuringAction, (std::vector<bool>{true, true}));
    EXPECT_TRUE(batch.AppliedUnits.empty());
}

}  // namespace
}  // namespace Battle
