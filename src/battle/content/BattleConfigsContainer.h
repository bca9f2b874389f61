#pragma once
// All shared data registries of headless battles over one provider, prewarmed once and then
// shared read-only by every battle built from it, on any thread.

#include <memory>

#include "battle/content/AbilityPivotSharedDataRegistry.h"
#include "battle/content/AutoTestsSharedDataRegistry.h"
#include "battle/content/BallisticSharedDataRegistry.h"
#include "battle/content/CharacterAnimationSharedDataRegistry.h"
#include "battle/content/DeathSettingsSharedDataRegistry.h"
#include "battle/content/FormationSharedDataRegistry.h"
#include "battle/content/IBattleConfigManagerDataProvider.h"
#include "battle/content/LocationSharedDataRegistry.h"
#include "battle/content/TroopSquadCellPatternStorageSharedDataRegistry.h"
#include "battle/kernel/Services.h"

namespace Battle {

// Construction, Prewarm and Register all keep one order: animations, locations, cell
// patterns, formations, ballistics, ability pivots, death settings, auto-tests.
class BattleConfigsContainer {
public:
    explicit BattleConfigsContainer(std::shared_ptr<IBattleConfigManagerDataProvider> dataProvider);

    // Loads every document once, before the container is shared; a missing one fails.
    void Prewarm();
    // Puts each registry on the battle's locator under its own type.
    void Register(IServiceLocator& serviceLocator) const;

    const std::shared_ptr<IBattleConfigManagerDataProvider>& DataProvider() const { return dataProvider_; }

    std::shared_ptr<Battle::CharacterAnimationSharedDataRegistry> CharacterAnimationSharedDataRegistry;
    std::shared_ptr<Battle::LocationSharedDataRegistry> LocationSharedDataRegistry;
    std::shared_ptr<Battle::TroopSquadCellPatternStorageSharedDataRegistry>
        TroopSquadCellPatternStorageSharedDataRegistry;
    std::shared_ptr<Battle::FormationSharedDataRegistry> FormationSharedDataRegistry;
    std::shared_ptr<Battle::BallisticSharedDataRegistry> BallisticSharedDataRegistry;
    std::shared_ptr<Battle::AbilityPivotSharedDataRegistry> AbilityPivotSharedDataRegistry;
    std::shared_ptr<Battle::DeathSettingsSharedDataRegistry> DeathSettingsSharedDataRegistry;
    std::shared_ptr<Battle::AutoTestsSharedDataRegistry> AutoTestsSharedDataRegistry;

private:
    std::shared_ptr<IBattleConfigManagerDataProvider> dataProvider_;
};

}  // namespace Battle
