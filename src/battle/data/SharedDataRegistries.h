#pragma once
// The shared battle data a battle reads besides the config tables (death settings, formations,
// pivots, ballistics, animations, locations, squad cell patterns, auto-test settings), and the
// provider of their documents. Stand-ins for now: nothing is read yet.

#include <memory>

#include "battle/core/Placeholder.h"
#include "battle/core/Services.h"

EMBER_PLACEHOLDER_INTERFACE(Battle, IBattleConfigManagerDataProvider, "Battle.IBattleConfigManagerDataProvider")

EMBER_PLACEHOLDER_SERVICE(Battle, DeathSettingsSharedDataRegistry, "Battle.DeathSettingsSharedDataRegistry")
EMBER_PLACEHOLDER_SERVICE(Battle, FormationSharedDataRegistry, "Battle.FormationSharedDataRegistry")
EMBER_PLACEHOLDER_SERVICE(Battle, AbilityPivotSharedDataRegistry, "Battle.AbilityPivotSharedDataRegistry")
EMBER_PLACEHOLDER_SERVICE(Battle, BallisticSharedDataRegistry, "Battle.BallisticSharedDataRegistry")
EMBER_PLACEHOLDER_SERVICE(Battle, CharacterAnimationSharedDataRegistry, "Battle.CharacterAnimationSharedDataRegistry")
EMBER_PLACEHOLDER_SERVICE(Battle, LocationSharedDataRegistry, "Battle.LocationSharedDataRegistry")
EMBER_PLACEHOLDER_SERVICE(Battle, TroopSquadCellPatternStorageSharedDataRegistry,
                          "Battle.TroopSquadCellPatternStorageSharedDataRegistry")
EMBER_PLACEHOLDER_SERVICE(Battle, AutoTestsSharedDataRegistry, "Battle.AutoTestsSharedDataRegistry")

namespace Battle {

// Owns one of each registry, loaded once and shared by every battle it registers them in.
class BattleConfigsContainer {
public:
    void RegisterRegistries(IServiceLocator& locator) const {
        locator.Register(DeathSettings);
        locator.Register(Formation);
        locator.Register(AbilityPivot);
        locator.Register(Ballistic);
        locator.Register(CharacterAnimation);
        locator.Register(Location);
        locator.Register(TroopSquadCellPatternStorage);
        locator.Register(AutoTests);
    }

    std::shared_ptr<DeathSettingsSharedDataRegistry> DeathSettings = std::make_shared<DeathSettingsSharedDataRegistry>();
    std::shared_ptr<FormationSharedDataRegistry> Formation = std::make_shared<FormationSharedDataRegistry>();
    std::shared_ptr<AbilityPivotSharedDataRegistry> AbilityPivot = std::make_shared<AbilityPivotSharedDataRegistry>();
    std::shared_ptr<BallisticSharedDataRegistry> Ballistic = std::make_shared<BallisticSharedDataRegistry>();
    std::shared_ptr<CharacterAnimationSharedDataRegistry> CharacterAnimation =
        std::make_shared<CharacterAnimationSharedDataRegistry>();
    std::shared_ptr<LocationSharedDataRegistry> Location = std::make_shared<LocationSharedDataRegistry>();
    std::shared_ptr<TroopSquadCellPatternStorageSharedDataRegistry> TroopSquadCellPatternStorage =
        std::make_shared<TroopSquadCellPatternStorageSharedDataRegistry>();
    std::shared_ptr<AutoTestsSharedDataRegistry> AutoTests = std::make_shared<AutoTestsSharedDataRegistry>();
};

}  // namespace Battle
