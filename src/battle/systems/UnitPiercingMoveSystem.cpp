#include "battle/systems/UnitPiercingMoveSystem.h"

#include <limits>

#include "battle/combat/AbilityManager.h"
#include "battle/combat/DamageOverTimeService.h"
#include "battle/combat/PiercingMoveMachineState.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityPiercingMoveConfig.h"
#include "config/battle/ConfigExtensions.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;
using ::Model::Configs::AbilityPiercingMoveConfig;

void UnitPiercingMoveSystem::Initialize(IServiceLocator& locator) {
    UnitAreaSystemBase::Initialize(locator);
    damageOverTimeService_ = locator.GetInstance<DamageOverTimeService>();
}

int32_t UnitPiercingMoveSystem::GetSystemHashCode() {
    return static_cast<int32_t>(static_cast<uint32_t>(UnitAreaSystemBase::GetSystemHashCode()) +
                                static_cast<uint32_t>(aoes_.Count()));
}

void UnitPiercingMoveSystem::AddAoe(Unit& source, F64 radius, F64Vec3 position, CharacterGroup targetGroup,
                                    PiercingMoveMachineState& /*state*/) {
    const AreaEffect area =
        UnitAreaSystemBase::AddAoe(source, radius, radius, AoeDuration, position, targetGroup, true, 360, true,
                                   std::numeric_limits<int32_t>::max(), true, false, F64::Zero, F64::Zero);
    aoes_.SetItem(area.id, PiercingMoveAoe{&source});
}

void UnitPiercingMoveSystem::ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) {
    PiercingMoveAoe aoe;
    if (!aoes_.TryGetValue(areaEffect.id, aoe) || aoe.Source == nullptr) {
        return;
    }
    auto* state = AbilityManager::GetAbilityState<AbilityPiercingMoveConfig, PiercingMoveMachineState>(*aoe.Source);
    if (state == nullptr) {
        return;
    }
    const AbilityPiercingMoveConfig& config = state->Config();
    const auto* info = config.AbilityInfoIdRef();
    damageOverTimeService_->AddDot(damageOverTimeService_->NewContext(
        &config, &destCharacter, aoe.Source, config.PoisonDamage(),
        ::Model::Configs::ConfigExtensions::DamageIntervalF64(config), config.DamageCount(), config.AttackType(),
        info != nullptr ? info->SourceEffectIdRef() : nullptr, info != nullptr ? info->TargetEffectIdRef() : nullptr,
        nullptr, false, state, F64(config.PoisonDamage())));
}

void UnitPiercingMoveSystem::RemoveAreaEffect(AreaEffect areaEffect) {
    UnitAreaSystemBase::RemoveAreaEffect(areaEffect);
    aoes_.Remove(areaEffect.id);
}

void UnitPiercingMoveSystem::ResetValues() {
    UnitAreaSystemBase::ResetValues();
    aoes_.Clear();
}

}  // namespace Battle
