#include "battle/content/BattleConfigsContainer.h"

#include "base/Exceptions.h"

namespace Battle {

BattleConfigsContainer::BattleConfigsContainer(std::shared_ptr<IBattleConfigManagerDataProvider> dataProvider)
    : _dataProvider(std::move(dataProvider)) {
    if (!_dataProvider) {
        throw Ember::ArgumentNullException("dataProvider");
    }
    CharacterAnimationSharedDataRegistry =
        std::make_shared<class CharacterAnimationSharedDataRegistry>(_dataProvider);
    LocationSharedDataRegistry = std::make_shared<class LocationSharedDataRegistry>(_dataProvider);
    TroopSquadCellPatternStorageSharedDataRegistry =
        std::make_shared<class TroopSquadCellPatternStorageSharedDataRegistry>(_dataProvider);
    FormationSharedDataRegistry = std::make_shared<class FormationSharedDataRegistry>(_dataProvider);
    BallisticSharedDataRegistry = std::make_shared<class BallisticSharedDataRegistry>(_dataProvider);
    AbilityPivotSharedDataRegistry = std::make_shared<class AbilityPivotSharedDataRegistry>(_dataProvider);
    DeathSettingsSharedDataRegistry = std::make_shared<class DeathSettingsSharedDataRegistry>(_dataProvider);
    AutoTestsSharedDataRegistry = std::make_shared<class AutoTestsSharedDataRegistry>(_dataProvider);
}

void BattleConfigsContainer::Prewarm() {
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
