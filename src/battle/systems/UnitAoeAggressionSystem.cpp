/*
 * Turns enemies near a taunter against it and later undoes that. A pulse goes through the base
 * area system and comes back unit by unit; the unit is redirected and then recorded under its
 * taunter. That record decides who is released when the taunter dies or the battle finishes, and a
 * pulse whose taunter has no record does nothing. The bus holds this object's address from
 * Initialize on, so the subscriptions must be withdrawn before the object goes.
 */
#include "battle/systems/UnitAoeAggressionSystem.h"

#include <algorithm>
#include <limits>

#include "battle/combat/AbilityRestrictionService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "config/battle/AbilityAoeAggressionConfig.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/ConfigExtensions.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;
using ::BusEvents::Units::StatusEffects::EventUnitAggression;

namespace {

// Either link may be null, and a null config is accepted too, because a release can come for a
// taunter without a record.
const ::Model::Configs::EffectConfig* TargetEffect(const ::Model::Configs::AbilityAoeAggressionConfig* config) {
    const auto* info = config != nullptr ? config->AbilityInfoIdRef() : nullptr;
    return info != nullptr ? info->TargetEffectIdRef() : nullptr;
}

}  // namespace

UnitAoeAggressionSystem::~UnitAoeAggressionSystem() {
    if (bus_) {
        bus_->Unsubscribe<EventUnitKilled>(this, &UnitAoeAggressionSystem::OnUnitKilled);
        bus_->Unsubscribe<EventBattleFinished>(this, &UnitAoeAggressionSystem::OnBattleFinished);
    }
}

void UnitAoeAggressionSystem::Initialize(IServiceLocator& locator) {
    UnitAreaSystemBase::Initialize(locator);
    effectService_ = locator.GetInstance<EffectService>();
    abilityRestrictionService_ = locator.GetInstance<AbilityRestrictionService>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventUnitKilled>(this, &UnitAoeAggressionSystem::OnUnitKilled);
    bus_->Subscribe<EventBattleFinished>(this, &UnitAoeAggressionSystem::OnBattleFinished);
}

void UnitAoeAggressionSystem::Dispose() {
    if (bus_) {
        bus_->Unsubscribe<EventUnitKilled>(this, &UnitAoeAggressionSystem::OnUnitKilled);
        bus_->Unsubscribe<EventBattleFinished>(this, &UnitAoeAggressionSystem::OnBattleFinished);
        // Dropping the bus marks the subscriptions as withdrawn, so a second Dispose or the
        // destructor skips them.
        bus_.reset();
    }
    UnitAreaSystemBase::Dispose();
}

int32_t UnitAoeAggressionSystem::GetSystemHashCode() {
    // Counts taunters, not taunted units: two taunters with ten units between them add 2.
    return static_cast<int32_t>(static_cast<size_t>(UnitAreaSystemBase::GetSystemHashCode()) +
                                static_cast<size_t>(affectedUnits_.Count()));
}

void UnitAoeAggressionSystem::AddAoe(Unit& taunter, const ::Model::Configs::AbilityAoeAggressionConfig& config,
                                     F64Vec3 centre) {
    // A later pulse keeps the first record and its config pointer, so the config must outlive the
    // record. Keeping the list is what stops a unit from getting the effect again with each pulse.
    if (!affectedUnits_.ContainsKey(&taunter)) {
        affectedUnits_.Add(&taunter, AggressionParameters{&config, {}});
    }
    const F64 radius = ::Model::Configs::ConfigExtensions::AoeRadiusF64(config);
    // Bosses are found, then skipped, so that each pulse decides for itself.
    UnitAreaSystemBase::AddAoe(taunter, radius, radius, F64::Zero, centre, Invert(taunter.Group), false, 360, false,
                               std::numeric_limits<int32_t>::max(), true, false, F64::Zero, F64::Zero);
}

void UnitAoeAggressionSystem::ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) {
    if (destCharacter.IsBoss()) {
        return;
    }
    Unit* taunter = unitSystem_->characters[areaEffect.sourceIndex];
    // A pulse can still be waiting when its taunter is released; without a record it is dropped
    // here.
    if (taunter == nullptr || !affectedUnits_.ContainsKey(taunter)) {
        return;
    }
    const auto* config = affectedUnits_.Item(taunter).Config;
    // Asked anew on each pulse, so a unit spared by one pulse can be taken by a later one.
    if (abilityRestrictionService_->HasRestriction(&destCharacter, config->TargetRestrictionIdRef())) {
        return;
    }
    if (const auto& state = destCharacter.DefaultAttackState) {
        // Reset only on a change of target, so repeated pulses do not interrupt a unit already
        // attacking the taunter.
        if (state->Target() != taunter) {
            state->Reset();
        }
        state->SetTarget(taunter);
    }
    // Repeated on each pulse, because another taunter's release may have turned the specials back
    // on. If A and B both hold a unit and A dies, B's next pulse turns them off again.
    SetShouldUseSpecials(destCharacter, false);
    auto& affected = affectedUnits_.Item(taunter).Affected;
    // From here on the steps run once per taunter and unit: three pulses over the same unit give
    // one effect and one event.
    if (std::find(affected.begin(), affected.end(), &destCharacter) != affected.end()) {
        return;
    }
    // Recorded before the effect and the event, so a release that either of them sets off finds
    // the unit in the list.
    affected.push_back(&destCharacter);
    effectService_->ApplyEffect(&destCharacter, taunter, TargetEffect(config));
    EventUnitAggression event(taunter, &destCharacter, true);
    bus_->Publish(event);
}

void UnitAoeAggressionSystem::SetShouldUseSpecials(Unit& unit, bool flag) {
    for (const auto& entry : unit.SpecialAttackStateMachines) {
        // Turning specials on leaves the machines as they stand; only turning them off resets
        // them.
        if (!flag) {
            entry.second->Reset();
        }
        entry.second->ShouldAttack = flag;
    }
}

void UnitAoeAggressionSystem::ResetAffectedUnit(Unit& unit, Unit& taunter) {
    // A unit that has since turned to someone else, such as a second taunter, keeps that target.
    if (const auto& state = unit.DefaultAttackState; state && state->Target() == &taunter) {
        state->Reset();
        state->SetTarget(nullptr);
    }
    SetShouldUseSpecials(unit, true);
    // The effect to take off is found through the taunter's record, so callers must release the
    // units first and remove the record after.
    const auto* config = affectedUnits_.ContainsKey(&taunter) ? affectedUnits_.Item(&taunter).Config : nullptr;
    effectService_->RemoveEffect(&unit, &taunter, TargetEffect(config));
    EventUnitAggression event(&taunter, &unit, false);
    bus_->Publish(event);
}

void UnitAoeAggressionSystem::RemoveAoe(Unit& taunter) {
    // Every kill reported on the bus with a unit comes through here, and a unit that never taunted
    // has nothing to release.
    if (!affectedUnits_.ContainsKey(&taunter)) {
        return;
    }
    // A copy: a release's events may reach code that queues pulses.
    const std::vector<Unit*> affected = affectedUnits_.Item(&taunter).Affected;
    for (Unit* unit : affected) {
        ResetAffectedUnit(*unit, taunter);
    }
    affectedUnits_.Remove(&taunter);
}

void UnitAoeAggressionSystem::ResetValues() {
    UnitAreaSystemBase::ResetValues();
    // Drops the records without releasing anyone: no effect is removed and no event is sent.
    affectedUnits_.Clear();
}

void UnitAoeAggressionSystem::OnUnitKilled(EventUnitKilled& e) {
    if (e.Unit != nullptr) {
        RemoveAoe(*e.Unit);
    }
}

void UnitAoeAggressionSystem::OnBattleFinished(EventBattleFinished& /*e*/) {
    // The taunters are gathered first, so the loop does not walk the table while release events
    // run.
    std::vector<Unit*> taunters;
    for (const auto& entry : affectedUnits_) {
        taunters.push_back(entry.first);
    }
    for (Unit* taunter : taunters) {
        const std::vector<Unit*> affected = affectedUnits_.Item(taunter).Affected;
        for (Unit* unit : affected) {
            ResetAffectedUnit(*unit, *taunter);
        }
    }
    affectedUnits_.Clear();
}

}  // namespace Battle
