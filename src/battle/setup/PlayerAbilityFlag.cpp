#include "battle/setup/PlayerAbilityFlag.h"

#include <memory>

#include "base/Exceptions.h"
#include "base/Guid.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/setup/UnitFactory.h"
#include "battle/world/Battlefield.h"
#include "battle/world/IBattleReportService.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"
#include "config/IConfigManager.h"
#include "config/battle/ForcedStatValues.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/ConstantsConfig.h"
#include "records/modes/BattleInfo.h"
#include "records/modes/BattleMode.h"

namespace Battle {

using FixMath::F64;
using Meta::Modes::BattleMode;

void PlayerAbilityFlag::Initialize(IServiceLocator& serviceLocator) {
    AbstractPlayerAbility::Initialize(serviceLocator);
    _battlefieldService = serviceLocator.GetInstance<BattlefieldService>().get();
    _unitFactory = serviceLocator.GetInstance<UnitFactory>().get();
    _battleReportService = serviceLocator.GetInstance<IBattleReportService>().get();
    _configManager = serviceLocator.GetInstance<::Model::Configs::IConfigManager>().get();
}

F64 PlayerAbilityFlag::NormalizedCooldown() const { return F64::Clamp01(CurrentReloadTime / _reloadTime); }

bool PlayerAbilityFlag::IsEnabled() const {
    const Meta::Modes::BattleInfo* info = BattleService().GetBattleInfo();
    if (info == nullptr || info->PlayerLevel < _enableLevel) {
        return false;
    }
    const BattleMode mode = BattleService().CurrentBattleMode();
    return mode == BattleMode::Campaign || mode == BattleMode::Missions || mode == BattleMode::MissionsHard;
}

bool PlayerAbilityFlag::IsReadyToUse() const { return IsEnabled() && _warriorsCount > 0; }

void PlayerAbilityFlag::Use() {
    if (IsReadyToUse()) {
        UseEffect();
    }
}

void PlayerAbilityFlag::Reset() {
    _reloadTime = ReloadTime;
    _warriorsCount = 0;
    _enableLevel = EnableLevel;
    SetCooldown();
    if (BattleService().GetBattleInfo() != nullptr) {
        _squadGuid = Ember::NewGuidString();
        _battleReportService->RegisterGuid(_squadGuid, -1, CreationConfig().Key(), CharacterGroup::Player,
                                           BattleReportUnitType::FlagAbility);
    }
}

const ::Model::Configs::TroopsLevelConfig& PlayerAbilityFlag::CreationConfig() const {
    const Meta::Modes::BattleInfo* info = BattleService().GetBattleInfo();
    const auto* constants = _configManager->Constants();
    const ::Model::Configs::TroopsLevelConfig* config = nullptr;
    if (constants != nullptr) {
        config = info != nullptr && info->IsVip ? constants->FlagVipTroopLevelIdRef() : constants->FlagTroopLevelIdRef();
    }
    if (config == nullptr) {
        throw Ember::GameDesignException("The constants name no troop level for the flag's warriors");
    }
    return *config;
}

void PlayerAbilityFlag::CooldownCompleted() {
    ++_warriorsCount;
    SetCooldown();
}

void PlayerAbilityFlag::UseEffect() {
    Battlefield* battlefield = _battlefieldService->CurrentBattlefield();
    if (battlefield == nullptr) {
        throw Ember::InvalidOperationException("The flag's warrior has no battlefield to join");
    }
    const ::Model::Configs::TroopsLevelConfig& config = CreationConfig();
    auto stats = std::make_shared<::Model::Configs::ForcedStatValues>(config);
    stats->SetMaxAttackers(_configManager->Constants()->FlagTroopMaxAttackersCount());
    Unit& warrior = _unitFactory->CreateAtPosition(config.TroopId().value_or(std::string()), _squadGuid, -1,
                                                   BattleService().FlagPosition(), std::move(stats),
                                                   CharacterGroup::Player);
    warrior.SetIsActive(true);
    battlefield->AddUnit(warrior);
    --_warriorsCount;
}

}  // namespace Battle
