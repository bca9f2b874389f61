#pragma once
// Turns the player's hero-collection bonuses into a battlefield ability that raises attack and
// health of one side. A battle built from a record takes the record's own modifiers instead;
// this serves battles the client sets up without one.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/kernel/Services.h"
#include "battle/setup/BattlefieldAbilityStates.h"
#include "battle/world/Battlefield.h"
#include "battle/world/UnitsGroupSide.h"
#include "math/F64.h"
#include "services/LazyService.h"

namespace Battle {

class IHeroCollectionService;

class HeroCollectionBattleService : public virtual IServiceLocation {
public:
    using ModifierMap = BattlefieldAddUnitModifierState::ModifierMap;

    static constexpr std::string_view HeroCollectionAttackModifier = "HeroCollectionAttackModifier";
    static constexpr std::string_view HeroCollectionHealthModifier = "HeroCollectionHealthModifier";

    void Initialize(IServiceLocator& serviceLocator) override;

    // The collection's totals for the player's side; absent when neither bonus is above 0.
    std::optional<BattlefieldAbilities> CreatePlayerHeroCollectionAbilities();
    // The same two modifiers, attack first; the map always exists.
    ModifierMap CreatePlayerModifiers();
    // Bonuses in percent; absent when neither is above 0.
    static std::optional<BattlefieldAbilities> CreateHeroCollectionAbilities(UnitsGroupSide groupSide,
                                                                             FixMath::F64 attackBonus,
                                                                             FixMath::F64 healthBonus);
    // Nothing for a bonus of 0 or less; otherwise the map (made when absent) gets 1 + bonus / 100,
    // worked out in fixed point and then turned into a float.
    static void TryAddModifier(std::optional<ModifierMap>& modifiers, FixMath::F64 bonusPercent,
                               std::string_view modifierId, ModifierType modifierType);

private:
    std::unique_ptr<Meta::Core::ServiceLocation::LazyService<IHeroCollectionService>> heroCollectionService_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::HeroCollectionBattleService, "Battle.HeroCollectionBattleService")
