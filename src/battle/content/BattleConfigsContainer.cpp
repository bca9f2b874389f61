/*
 * Creates the registries over one provider, loads them and hands them to a battle's locator.
 * Register passes on the container's own shared objects, so battles set up from one container read
 * the same loaded data. A new registry needs its line in the constructor, in Prewarm and in
 * Register.
 */
#include "battle/content/BattleConfigsContainer.h"

#include "base/Exceptions.h"

namespace Battle {

BattleConfigsContainer::BattleConfigsContainer(std::shared_ptr<IBattleConfigManagerDataProvider> dataProvider)
    : dataProvider_(std::move(dataProvider)) {
    // The member is tested because the parameter has been moved from by now; the registries below
    // take the member for the same reason.
    if (!dataProvider_) {
        throw Ember::ArgumentNullException("dataProvider");
    }
    // The member has the same name as its type and hides it here; the keyword class makes the
    // lookup find the type.
    CharacterAnimationSharedDataRegistry =
        std::make_shared<class CharacterAnimationSharedDataRegistry>(dataProvider_);
    LocationSharedDataRegistry = std::make_shared<class LocationSharedDataRegistry>(dataProvider_);
    TroopSquadCellPatternStorageSharedDataRegistry =
        std::make_shared<class TroopSquadCellPatternStorageSharedDataRegistry>(dataProvider_);
    FormationSharedDataRegistry = std::make_shared<class FormationSharedDataRegistry>(dataProvider_);
    BallisticSharedDataRegistry = std::make_shared<class BallisticSharedDataRegistry>(dataProvider_);
    AbilityPivotSharedDataRegistry = std::make_shared<class AbilityPivotSharedDataRegistry>(dataProvider_);
    DeathSettingsSharedDataRegistry = std::make_shared<class DeathSettingsSharedDataRegistry>(dataProvider_);
    AutoTestsSharedDataRegistry = std::make_shared<class AutoTestsSharedDataRegistry>(dataProvider_);
}

void BattleConfigsContainer::Prewarm() {
    // Nothing is caught between these calls, so a failure stops the rest: if ballistics throws,
    // the four registries before it have been loaded and the three after it have not been reached.
    CharacterAnimationSharedDataRegistry->Load();
    LocationSharedDataRegistry->Load();
    TroopSquadCellPatternStorageSharedDataRegistry->Load();
    FormationSharedDataRegistry->Load();
    BallisticSharedDataRegistry->Load();
    AbilityPivotSharedDataRegistry->Load();
    DeathSettingsSharedDataRegistry->Load();
    AutoTestsSharedDataRegistry->Load();
}

void BattleConfigsContainer::Register(IServiceLocator& serviceLocator) const {
    serviceLocator.Register<class CharacterAnimationSharedDataRegistry>(CharacterAnimationSharedDataRegistry);
    serviceLocator.Register<class LocationSharedDataRegistry>(LocationSharedDataRegistry);
    serviceLocator.Register<class TroopSquadCellPatternStorageSharedDataRegistry>(
        TroopSquadCellPatternStorageSharedDataRegistry);
    serviceLocator.Register<class FormationSharedDataRegistry>(FormationSharedDataRegistry);
    serviceLocator.Register<class BallisticSharedDataRegistry>(BallisticSharedDataRegistry);
    serviceLocator.Register<class AbilityPivotSharedDataRegistry>(AbilityPivotSharedDataRegistry);
    serviceLocator.Register<class DeathSettingsSharedDataRegistry>(DeathSettingsSharedDataRegistry);
    serviceLocator.Register<class AutoTestsSharedDataRegistry>(AutoTestsSharedDataRegistry);
}

}  // namespace Battle
