/*
 * Reads the unit modifier config into the state once, at construction, and supplies both concrete
 * states' names for messages.
 */
#include "battle/setup/BattlefieldAbilityStates.h"

#include "config/battle/AbilityAddUnitModifierConfig.h"
#include "config/battle/UnitParameterModifierConfig.h"
#include "config/battle/UnitSetConfig.h"

namespace Battle {

BattlefieldAddUnitModifierState::BattlefieldAddUnitModifierState(
    const ::Model::Configs::AbilityAddUnitModifierConfig& config)
    : UnitGroupSide(UnitsGroupSideExtensions::Parse(config.Group())), Modifiers(ModifierMap()) {
    if (const auto* units = config.UnitsRef()) {
        UnitIds = units->UnitIds();
    }
    if (const auto* modifier = config.ModifierRef()) {
        for (const auto& [type, values] : modifier->Modifiers()) {
            for (const auto* nested : values) {
                // Turns lists grouped by type into one map by key. The key alone identifies an
                // entry: if it occurs with 2 under one type and later 3 under another, only 3 with
                // the later type remains.
                Modifiers->SetItem(nested->Key(), Modifier(type, nested->Value()));
            }
        }
    }
}

std::string_view BattlefieldAddUnitModifierState::StateTypeName() const {
    return Ember::TypeName<BattlefieldAddUnitModifierState>();
}

std::string_view BattlefieldDisableHeroAbilityState::StateTypeName() const {
    return Ember::TypeName<BattlefieldDisableHeroAbilityState>();
}

}  // namespace Battle
