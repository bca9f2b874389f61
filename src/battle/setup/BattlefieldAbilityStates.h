#pragma once
// The battle's battlefield abilities: effects that belong to the battlefield rather than to a
// unit. Each state is performed by the service registered for its exact class.

#include <optional>
#include <string>
#include <string_view>

#include "base/TypeName.h"
#include "battle/world/UnitBatcher.h"
#include "battle/world/UnitModifierTable.h"
#include "battle/world/UnitsGroupSide.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {
class AbilityAddUnitModifierConfig;
class AbilityDisableHeroAbilityConfig;
}  // namespace Model::Configs

namespace Battle {

class BattlefieldAbilityState {
public:
    BattlefieldAbilityState() = default;
    BattlefieldAbilityState(const BattlefieldAbilityState&) = delete;
    BattlefieldAbilityState& operator=(const BattlefieldAbilityState&) = delete;
    virtual ~BattlefieldAbilityState() = default;

    // The class's name, for messages.
    virtual std::string_view StateTypeName() const = 0;

    // Set when a batch is applied.
    std::optional<UnitBatchParamsWithUnits> BatchParamsWithUnits;
};

// Applied once; the flag tells its service it already was.
class PassiveBattlefieldAbilityState : public BattlefieldAbilityState {
public:
    bool IsApplied() const { return isApplied_; }
    void SetAbilityApplied() { isApplied_ = true; }

private:
    bool isApplied_ = false;
};

// Fixed typed modifiers for every unit of a side, optionally only for listed unit keys.
class BattlefieldAddUnitModifierState final : public PassiveBattlefieldAbilityState {
public:
    using ModifierMap = Utils::OrderedCollections::OrderedDictionary<std::string, Modifier>;

    // Side from the config's group, unit keys from its unit set (absent without one), and every
    // nested value of its modifier row under its key; a repeated key replaces the earlier value
    // in place. A config naming no modifier row gives an empty map.
    explicit BattlefieldAddUnitModifierState(const ::Model::Configs::AbilityAddUnitModifierConfig& config);
    BattlefieldAddUnitModifierState(UnitsGroupSide unitGroupSide, std::optional<UnitKeySet> unitIds,
                                    std::optional<ModifierMap> modifiers)
        : UnitGroupSide(unitGroupSide), UnitIds(std::move(unitIds)), Modifiers(std::move(modifiers)) {}

    std::string_view StateTypeName() const override;

    UnitsGroupSide UnitGroupSide = UnitsGroupSide::Everyone;
    // Absent: every unit.
    std::optional<UnitKeySet> UnitIds;
    // Absent or empty: the state does nothing.
    std::optional<ModifierMap> Modifiers;
};

// Switches the player's hero ability off for the battle.
class BattlefieldDisableHeroAbilityState final : public PassiveBattlefieldAbilityState {
public:
    explicit BattlefieldDisableHeroAbilityState(const ::Model::Configs::AbilityDisableHeroAbilityConfig* config)
        : Config(config) {}

    std::string_view StateTypeName() const override;

    const ::Model::Configs::AbilityDisableHeroAbilityConfig* Config;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BattlefieldAddUnitModifierState, "Battle.BattlefieldAddUnitModifierState")
EMBER_TYPE_NAME(Battle::BattlefieldDisableHeroAbilityState, "Battle.BattlefieldDisableHeroAbilityState")
