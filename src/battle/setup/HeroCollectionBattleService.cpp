/*
 * Turns the player's hero collection bonuses, given in percent, into attack and health multipliers
 * for battle. The same two modifiers come in two forms: a plain map, or a battlefield ability that
 * applies the map to one side. Both forms go through TryAddModifier, which drops bonuses that are
 * not positive. Initialize must come first, since the player methods throw without the collection
 * service.
 */
#include "battle/setup/HeroCollectionBattleService.h"

#include <utility>

#include "base/Exceptions.h"
#include "battle/setup/IHeroCollectionService.h"
#include "config/battle/ConfigExtensions.h"

namespace Battle {

using FixMath::F64;

void HeroCollectionBattleService::Initialize(IServiceLocator& serviceLocator) {
    heroCollectionService_ =
        std::make_unique<Meta::Core::ServiceLocation::LazyService<IHeroCollectionService>>(serviceLocator);
}

// The bonus is read anew on each call, so the result reflects the collection at that moment.
// Without a positive bonus the result is nullopt, not an empty list.
std::optional<BattlefieldAbilities> HeroCollectionBattleService::CreatePlayerHeroCollectionAbilities() {
    if (!heroCollectionService_) {
        throw Ember::InvalidOperationException("The hero collection battle service is not initialised.");
    }
    const ::Meta::Army::HeroCollectionBonusStruct bonus = heroCollectionService_->Instance()->GetBonusAll();
    return CreateHeroCollectionAbilities(UnitsGroupSide::Ally, ::Model::Configs::ConfigExtensions::DamageBonusF64(bonus),
                                         ::Model::Configs::ConfigExtensions::HealthBonusF64(bonus));
}

HeroCollectionBattleService::ModifierMap HeroCollectionBattleService::CreatePlayerModifiers() {
    if (!heroCollectionService_) {
        throw Ember::InvalidOperationException("The hero collection battle service is not initialised.");
    }
    const ::Meta::Army::HeroCollectionBonusStruct bonus = heroCollectionService_->Instance()->GetBonusAll();
    // Starts with an empty map instead of nullopt, so the dereference at the end holds even when
    // neither bonus is positive; the caller then gets an empty map.
    std::optional<ModifierMap> modifiers = ModifierMap();
    TryAddModifier(modifiers, ::Model::Configs::ConfigExtensions::DamageBonusF64(bonus), HeroCollectionAttackModifier,
                   ModifierType::AttackMultiplier);
    TryAddModifier(modifiers, ::Model::Configs::ConfigExtensions::HealthBonusF64(bonus), HeroCollectionHealthModifier,
                   ModifierType::HpMultiplier);
    return std::move(*modifiers);
}

// Takes the side and the percentages as arguments and uses no service, so it does not depend on
// the player's collection.
std::optional<BattlefieldAbilities> HeroCollectionBattleService::CreateHeroCollectionAbilities(UnitsGroupSide groupSide,
                                                                                               F64 attackBonus,
                                                                                               F64 healthBonus) {
    // Left unset until a bonus counts, which lets the check below tell that there is nothing to
    // apply and skip creating an ability.
    std::optional<ModifierMap> modifiers;
    TryAddModifier(modifiers, attackBonus, HeroCollectionAttackModifier, ModifierType::AttackMultiplier);
    TryAddModifier(modifiers, healthBonus, HeroCollectionHealthModifier, ModifierType::HpMultiplier);
    if (!modifiers) {
        return std::nullopt;
    }
    BattlefieldAbilities abilities;
    // Both multipliers travel in one state, so the list holds a single entry whether one bonus
    // counts or both.
    abilities.push_back(
        std::make_shared<BattlefieldAddUnitModifierState>(groupSide, std::nullopt, std::move(modifiers)));
    return abilities;
}

void HeroCollectionBattleService::TryAddModifier(std::optional<ModifierMap>& modifiers, F64 bonusPercent,
                                                 std::string_view modifierId, ModifierType modifierType) {
    // Zero and negative percentages add nothing, so a modifier made here never lowers a stat.
    if (bonusPercent <= F64::Zero) {
        return;
    }
    // The first bonus that counts creates the map; a second one joins it.
    if (!modifiers) {
        modifiers.emplace();
    }
    // Percent becomes a factor: a bonus of 25 gives 25 / 100 + 1 = 1.25. The sum is done in fixed
    // point and turned into a float only for the modifier.
    const F64 value = bonusPercent / 100 + F64::One;
    modifiers->SetItem(std::string(modifierId), Modifier(modifierType, value.Float()));
}

}  // namespace Battle
