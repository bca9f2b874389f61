#include "battle/systems/TentacleGrabSystem.h"

#include "battle/combat/AbilityManager.h"
#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/AttackStateService.h"
#include "battle/combat/StunService.h"
#include "battle/combat/TentacleMachineState.h"
#include "battle/content/AbilityPivotSharedDataRegistry.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/world/BusEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityTentacleConfig.h"
#include "math/Easing.h"
#include "math/MathHelper.h"
#include "math/VectorExtensions.h"

namespace Battle {

using Core::Extensions::VectorExtensions;
using FixMath::F64;
using FixMath::F64Vec2;
using FixMath::F64Vec3;
using ::Model::Configs::AbilityTentacleConfig;
namespace Kraken = BusEvents::Abilities::Kraken;

void TentacleGrabSystem::Initialize(IServiceLocator& locator) {
    abilityRestrictionService_ = locator.GetInstance<AbilityRestrictionService>();
    stunService_ = locator.GetInstance<StunService>();
    attackStateService_ = locator.GetInstance<AttackStateService>();
    effectService_ = locator.GetInstance<EffectService>();
    abilityManager_ = locator.GetInstance<AbilityManager>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    abilityPivotStorage_ = locator.GetInstance<AbilityPivotSharedDataRegistry>();
    battleTimeManager_ = locator.GetInstance<BattleTimeManager>();
    battleRandom_ = locator.GetInstance<BattleRandom>();
    timerService_ = locator.GetInstance<BattleTimerService>();
    UnitAreaSystemBase::Initialize(locator);
    bus_->Subscribe<Kraken::EventKrakenCannonHit>(this, &TentacleGrabSystem::OnCannonHit);
}

void TentacleGrabSystem::Dispose() {
    if (bus_) {
        bus_->Unsubscribe<Kraken::EventKrakenCannonHit>(this, &TentacleGrabSystem::OnCannonHit);
    }
    UnitAreaSystemBase::Dispose();
}

int32_t TentacleGrabSystem::GetSystemHashCode() {
    return UnitAreaSystemBase::GetSystemHashCode() + infos_.Count() + affectedUnits_.Count();
}

void TentacleGrabSystem::AddAoe(Unit& source, F64 radius, F64Vec3 position, CharacterGroup targetGroup,
                                int32_t maxEnemies, TentacleMachineState& /*state*/) {
    const AreaEffect area = UnitAreaSystemBase::AddAoe(source, radius, radius, F64::Zero, position, targetGroup, false,
                                                       360, true, maxEnemies, false, false, F64::Zero, F64::Zero);
    TentacleAoeInfo info;
    info.Source = &source;
    infos_.SetItem(area.id, info);
}

TentacleMachineState* TentacleGrabSystem::StateOf(Unit& source) const {
    return AbilityManager::GetAbilityState<AbilityTentacleConfig, TentacleMachineState>(source);
}

void TentacleGrabSystem::ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) {
    if (!infos_.ContainsKey(areaEffect.id)) {
        return;
    }
    TentacleAoeInfo& info = infos_.Item(areaEffect.id);
    TentacleMachineState* state = StateOf(*info.Source);
    if (state == nullptr ||
        abilityRestrictionService_->HasRestriction(&destCharacter, state->Config->TargetAbsorbRestrictionIdRef())) {
        return;
    }
    info.Targets.push_back(&destCharacter);
}

void TentacleGrabSystem::PostprocessAreaEffects() {
    for (auto&& [id, info] : infos_) {
        Unit& source = *info.Source;
        TentacleMachineState* state = StateOf(source);
        if (state == nullptr) {
            continue;
        }
        for (Unit* unit : info.Targets) {
            Grab(source, *unit, *state->Config);
            state->GrabbedUnits.push_back(unit);
        }
        if (affectedUnits_.ContainsKey(&source)) {
            auto& all = affectedUnits_.Item(&source).Targets;
            all.insert(all.end(), info.Targets.begin(), info.Targets.end());
        } else {
            affectedUnits_.Add(&source, info);
        }
        state->GrabStartTime = battleTimeManager_->time;
        bus_->Publish(Kraken::EventKrakenGrabTentacle(
            &source, info.Targets, static_cast<int32_t>(affectedUnits_.Item(&source).Targets.size())));
    }
}

void TentacleGrabSystem::Grab(Unit& source, Unit& unit, const AbilityTentacleConfig& config) {
    stunService_->TryRemoveStun(unit);
    AttackStateService::DisableAttack(unit);
    attackStateService_->ResetAttackerStates(unit);
    effectService_->ApplyEffect(&unit, &source, config.TargetGrabbedEffectIdRef());
    if (unit.NavigationAgent) {
        unit.NavigationAgent->SetEnabled(false);
    }
}

void TentacleGrabSystem::ApplyEatenEffect(Unit& source, Unit& eatenUnit, const AbilityTentacleConfig& config) {
    effectService_->RemoveEffect(&eatenUnit, &source, config.TargetGrabbedEffectIdRef());
    effectService_->ApplyEffect(&eatenUnit, &source, config.TargetEatenEffectIdRef());
}

void TentacleGrabSystem::FreeUnits(Unit& source, bool isGrabbed) {
    if (!affectedUnits_.ContainsKey(&source)) {
        return;
    }
    TentacleMachineState* state = StateOf(source);
    if (state == nullptr) {
        return;
    }
    std::vector<Unit*>& units = isGrabbed ? state->GrabbedUnits : state->EatenUnits;
    const auto* effect = isGrabbed ? state->Config->TargetGrabbedEffectIdRef() : state->Config->TargetEatenEffectIdRef();
    for (Unit* unit : units) {
        AttackStateService::EnableAttack(*unit);
        effectService_->RemoveEffect(unit, &source, effect);
        if (unit->NavigationAgent) {
            unit->NavigationAgent->SetEnabled(true);
        }
    }
    units.clear();
    bus_->Publish(Kraken::EventKrakenUnitsFreed(&source));
}

void TentacleGrabSystem::OnCannonHit(const Kraken::EventKrakenCannonHit& event) {
    if (event.State == nullptr || event.Source == nullptr) {
        return;
    }
    TentacleMachineState& state = *event.State;
    Unit& source = *event.Source;
    const F64Vec2 from = VectorExtensions::XZ(state.TargetAoePosition);
    const F64Vec2 to = VectorExtensions::XZ(AbilityPivotStorageExtensions::GetPosition(*abilityPivotStorage_, source,
                                                                                       JawsPivot));
    const F64 t = Core::Utils::MathHelper::InverseLerp(state.GrabStartTime, state.GrabStartTime + MoveToJawsTime,
                                                       battleTimeManager_->time);
    const F64Vec2 p = ::Utils::Easings::Easing::Ease(from, to, t, ::Utils::Easings::EasingFunction::Ease::EaseInOutSine);
    for (Unit* unit : state.GrabbedUnits) {
        const F64Vec2 u = battleRandom_->insideUnitCircle();
        unit->Position = F64Vec3(p.X() + RandomCirclePositionRadius * u.X(), F64::Zero,
                                 p.Y() + RandomCirclePositionRadius * u.Y());
    }
    timerService_->Kill(freeUnitsTimerId_, true);
    timerService_->RegisterDelayed(FreeUnitsDelay, [this, &source] { FreeUnits(source, true); }, freeUnitsTimerId_);
}

void TentacleGrabSystem::RemoveAreaEffect(AreaEffect areaEffect) {
    UnitAreaSystemBase::RemoveAreaEffect(areaEffect);
    infos_.Remove(areaEffect.id);
}

void TentacleGrabSystem::ResetValues() {
    UnitAreaSystemBase::ResetValues();
    infos_.Clear();
    affectedUnits_.Clear();
}

}  // namespace Battle
