/*
 * Leaves areas behind a moving unit that put a damage-over-time effect on the units they touch.
 * The base class owns the areas and their timing, while this class remembers which unit laid each
 * one, keyed by area id. When the base reports a unit in an area, the source is looked up, its
 * ability state is fetched and a poison is started from that ability's config. Removal and reset
 * have to clear both the base's areas and the list kept here.
 */
#include "battle/systems/UnitPiercingMoveSystem.h"

#include <algorithm>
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
    // Added as unsigned values, so a large base hash wraps around instead of overflowing a signed
    // integer, which would be undefined.
    return static_cast<int32_t>(static_cast<uint32_t>(UnitAreaSystemBase::GetSystemHashCode()) +
                                static_cast<uint32_t>(aoes_.size()));
}

// The state passed in is not stored; ProcessAreaEffect fetches it from the source at the time of a
// hit.
void UnitPiercingMoveSystem::AddAoe(Unit& source, F64 radius, F64Vec3 position, CharacterGroup targetGroup,
                                    PiercingMoveMachineState& /*state*/) {
    const AreaEffect area =
        UnitAreaSystemBase::AddAoe(source, radius, radius, AoeDuration, position, targetGroup, true, 360, true,
                                   std::numeric_limits<int32_t>::max(), true, false, F64::Zero, F64::Zero);
    // An id already in the list has its record replaced, not doubled, so the lookup by id has one
    // answer and an old source cannot linger under a reused id.
    const auto at = std::find_if(aoes_.begin(), aoes_.end(), [&](const AoeEntry& entry) { return entry.Id == area.id; });
    if (at != aoes_.end()) {
        at->Aoe = PiercingMoveAoe{&source};
    } else {
        aoes_.push_back({area.id, PiercingMoveAoe{&source}});
    }
}

void UnitPiercingMoveSystem::ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) {
    const auto at =
        std::find_if(aoes_.begin(), aoes_.end(), [&](const AoeEntry& entry) { return entry.Id == areaEffect.id; });
    // An area without a record or a source has nobody to credit the poison to and does nothing.
    if (at == aoes_.end() || at->Aoe.Source == nullptr) {
        return;
    }
    const PiercingMoveAoe aoe = at->Aoe;
    auto* state = AbilityManager::GetAbilityState<AbilityPiercingMoveConfig, PiercingMoveMachineState>(*aoe.Source);
    // The source no longer yields a state for this ability, so there is no config to take the
    // poison's values from.
    if (state == nullptr) {
        return;
    }
    const AbilityPiercingMoveConfig& config = state->Config();
    // May be null. The poison is still added then, just without source and target effect ids.
    const auto* info = config.AbilityInfoIdRef();
    damageOverTimeService_->AddDot(damageOverTimeService_->NewContext(
        &config, &destCharacter, aoe.Source, config.PoisonDamage(),
        ::Model::Configs::ConfigExtensions::DamageIntervalF64(config), config.DamageCount(), config.AttackType(),
        info != nullptr ? info->SourceEffectIdRef() : nullptr, info != nullptr ? info->TargetEffectIdRef() : nullptr,
        nullptr, false, state, F64(config.PoisonDamage())));
}

// The base drops its area first, then the matching record goes. Without the second step the list
// would grow with each area laid and keep pointers to units that may be gone.
void UnitPiercingMoveSystem::RemoveAreaEffect(AreaEffect areaEffect) {
    UnitAreaSystemBase::RemoveAreaEffect(areaEffect);
    std::erase_if(aoes_, [&](const AoeEntry& entry) { return entry.Id == areaEffect.id; });
}

// Runs the base's reset as well, so that no area survives without its source record.
void UnitPiercingMoveSystem::ResetValues() {
    UnitAreaSystemBase::ResetValues();
    aoes_.clear();
}

}  // namespace Battle
