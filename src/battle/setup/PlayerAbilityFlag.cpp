/*
 * Banks reinforcement warriors and spends them one at a time. CooldownCompleted adds one to the
 * count and restarts the reload; Use spends one through UseEffect, which creates a unit and adds
 * it to the current battlefield. Reset empties the count and, when there is battle info, registers
 * a new squad guid with the battle report; warriors created later carry that guid. Initialize must
 * come first, since Reset and UseEffect use the services it fetches.
 */
#include "battle/setup/PlayerAbilityFlag.h"

#include <memory>

#include "base/Exceptions.h"
#include "base/Guid.h"
#include "base/HeapEvents.h"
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
    battlefieldService_ = serviceLocator.GetInstance<BattlefieldService>().get();
    unitFactory_ = serviceLocator.GetInstance<UnitFactory>().get();
    battleReportService_ = serviceLocator.GetInstance<IBattleReportService>().get();
    configManager_ = serviceLocator.GetInstance<::Model::Configs::IConfigManager>().get();
}

// The remaining time over the full reload: 1.5 of 3 seconds gives 0.5, and the clamp holds a time
// below 0 at 0.
F64 PlayerAbilityFlag::NormalizedCooldown() const { return F64::Clamp01(CurrentReloadTime / reloadTime_); }

bool PlayerAbilityFlag::IsEnabled() const {
    const Meta::Modes::BattleInfo* info = BattleService().GetBattleInfo();
    if (info == nullptr || info->PlayerLevel < enableLevel_) {
        return false;
    }
    const BattleMode mode = BattleService().CurrentBattleMode();
    return mode == BattleMode::Campaign || mode == BattleMode::Missions || mode == BattleMode::MissionsHard;
}

// Readiness depends on the count and not on the reload, so a banked warrior can be called while
// the next one is still loading.
bool PlayerAbilityFlag::IsReadyToUse() const { return IsEnabled() && warriorsCount_ > 0; }

void PlayerAbilityFlag::Use() {
    if (IsReadyToUse()) {
        UseEffect();
    }
}

void PlayerAbilityFlag::Reset() {
    reloadTime_ = ReloadTime;
    warriorsCount_ = 0;
    enableLevel_ = EnableLevel;
    // SetCooldown copies reloadTime_, so that field has to be restored first.
    SetCooldown();
    if (BattleService().GetBattleInfo() != nullptr) {
        squadGuid_ = Ember::NewGuidString();
        battleReportService_->RegisterGuid(squadGuid_, -1, CreationConfig().Key(), CharacterGroup::Player,
                                           BattleReportUnitType::FlagAbility);
    }
}

const ::Model::Configs::TroopsLevelConfig& PlayerAbilityFlag::CreationConfig() const {
    const Meta::Modes::BattleInfo* info = BattleService().GetBattleInfo();
    const auto* constants = configManager_->Constants();
    const ::Model::Configs::TroopsLevelConfig* config = nullptr;
    if (constants != nullptr) {
        // Without battle info the ordinary row is used, not the VIP one.
        config = info != nullptr && info->IsVip ? constants->FlagVipTroopLevelIdRef() : constants->FlagTroopLevelIdRef();
    }
    if (config == nullptr) {
        throw Ember::GameDesignException("The constants name no troop level for the flag's warriors");
    }
    return *config;
}

void PlayerAbilityFlag::CooldownCompleted() {
    // The count has no upper limit here: three completed reloads without a use leave 3 warriors
    // waiting.
    ++warriorsCount_;
    SetCooldown();
}

void PlayerAbilityFlag::UseEffect() {
    // The flag's warrior joins the running battle: what it allocates counts per event.
    const Ember::HeapEventScope warriorJoins;
    Battlefield* battlefield = battlefieldService_->CurrentBattlefield();
    if (battlefield == nullptr) {
        throw Ember::InvalidOperationException("The flag's warrior has no battlefield to join");
    }
    const ::Model::Configs::TroopsLevelConfig& config = CreationConfig();
    auto stats = std::make_shared<::Model::Configs::ForcedStatValues>(config);
    // The limit goes on a stats object made for this warrior, not on the config row. Constants()
    // needs no null test here, because CreationConfig would already have thrown.
    stats->SetMaxAttackers(configManager_->Constants()->FlagTroopMaxAttackersCount());
    Unit& warrior = unitFactory_->CreateAtPosition(config.TroopId().value_or(std::string()), squadGuid_, -1,
                                                   BattleService().FlagPosition(), std::move(stats),
                                                   CharacterGroup::Player);
    warrior.SetIsActive(true);
    battlefield->AddUnit(warrior);
    // Spent last, so an exception on the way leaves the count as it was. Nothing in this method
    // checks that the count is above 0; Use does that through IsReadyToUse.
    --warriorsCount_;
}

}  // namespace Battle
