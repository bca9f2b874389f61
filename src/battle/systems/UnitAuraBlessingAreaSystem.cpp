/*
 * Casts blessings that wait, spread and wear off. AddBlessingAoe stores the cast's config under
 * its centre and appends two entries to a sequence: after the delay one queues an area in the base
 * class, the other drops the sequence from delayedAoeList_. Hits come back through
 * ProcessAreaEffect, which looks the config up again, applies modifiers and effects and registers
 * a timer for their removal. Applications on a unit are numbered, so an older timer does not strip
 * a newer blessing's modifiers. DelayedAoe records are reused from cast to cast, and TakeRoom
 * makes a stock of them at battle setup.
 */
#include "battle/systems/UnitAuraBlessingAreaSystem.h"

#include <algorithm>
#include <limits>
#include <string>

#include "battle/combat/AuraBlessingMachineState.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/systems/UnitStatesOfKind.h"
#include "battle/world/EffectService.h"
#include "battle/world/HealthService.h"
#include "battle/world/Modifiers.h"
#include "battle/world/SimpleSequence.h"
#include "battle/world/SimpleSequenceService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "config/battle/AbilityAuraBlessingConfig.h"
#include "config/battle/AbilityInfoConfig.h"

namespace Battle {

using FixMath::F64;
using ::Model::Configs::AbilityAuraBlessingConfig;

void UnitAuraBlessingAreaSystem::Initialize(IServiceLocator& locator) {
    UnitAreaSystemBase::Initialize(locator);
    effectService_ = locator.GetInstance<EffectService>();
    healthService_ = locator.GetInstance<HealthService>();
    battleTimerService_ = locator.GetInstance<BattleTimerService>();
    simpleSequenceService_ = locator.GetInstance<SimpleSequenceService>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventWarManagerWarEnded>(this, &UnitAuraBlessingAreaSystem::OnWarEnded);
}

void UnitAuraBlessingAreaSystem::Dispose() {
    if (bus_) {
        bus_->Unsubscribe<EventWarManagerWarEnded>(this, &UnitAuraBlessingAreaSystem::OnWarEnded);
    }
    UnitAreaSystemBase::Dispose();
}

int32_t UnitAuraBlessingAreaSystem::GetSystemHashCode() {
    return UnitAreaSystemBase::GetSystemHashCode() + effectValues_.Count();
}

std::vector<Unit*> UnitAuraBlessingAreaSystem::GetNotAffectedAllyCharacters(CharacterGroup group) const {
    std::vector<Unit*> result;
    GetNotAffectedAllyCharacters(group, result);
    return result;
}

void UnitAuraBlessingAreaSystem::GetNotAffectedAllyCharacters(CharacterGroup group, std::vector<Unit*>& result) const {
    result.clear();
    const auto& exists = unitSystem_->existingCharacters;
    for (int32_t i = 0; i < unitSystem_->characters.Count(); ++i) {
        if (static_cast<size_t>(i) >= exists.size() || !exists[static_cast<size_t>(i)]) {
            continue;
        }
        Unit* unit = unitSystem_->characters[i];
        if (unit->Group != group || unit->IsHero()) {
            continue;
        }
        // The area's id is not compared: a hit by one area rules the unit out for all. Hits go
        // with their area, so the unit can be listed again once that area has been removed.
        const bool reached = std::any_of(affectedCharactersBefore_.begin(), affectedCharactersBefore_.end(),
                                         [i](const AffectedCharacter& hit) { return hit.characterIndex == i; });
        if (!reached) {
            result.push_back(unit);
        }
    }
}

void UnitAuraBlessingAreaSystem::AddBlessingAoe(Unit& source, F64 startRadius, F64 endRadius,
                                                F64 changeRadiusDuration, FixMath::F64Vec3 position,
                                                bool isApplyToHeroes, const AbilityAuraBlessingConfig& config,
                                                int32_t aoeAngle, F64 delay) {
    // Set: a later cast of the same centre replaces the earlier values.
    effectValues_.SetItem(&source, AuraBlessingEffectValues{&config});
    std::shared_ptr<SimpleSequence> sequence = simpleSequenceService_->Create();
    DelayedAoe* aoe = nullptr;
    for (const auto& kept : delayedAoes_) {
        // A count of 1 means the record alone holds the entry. Both entries must be free, or a
        // sequence still waiting would run with the values of the new cast.
        if (kept->AddArea.use_count() == 1 && kept->ClearArea.use_count() == 1) {
            aoe = kept.get();
            break;
        }
    }
    if (aoe == nullptr) {
        aoe = MakeDelayedAoe();
    } else {
        aoe->AddArea->Invalidate();
        aoe->ClearArea->Invalidate();
    }
    aoe->Centre = &source;
    aoe->StartRadius = startRadius;
    aoe->EndRadius = endRadius;
    aoe->ChangeRadiusDuration = changeRadiusDuration;
    aoe->Position = position;
    aoe->IsApplyToHeroes = isApplyToHeroes;
    aoe->AoeAngle = aoeAngle;
    // Kept as the identity ClearDelayedAoe searches for; ownership goes to delayedAoeList_ below.
    aoe->Sequence = sequence.get();
    sequence->Append(delay, aoe->AddArea);
    sequence->Append(F64::Zero, aoe->ClearArea);
    delayedAoeList_.push_back(std::move(sequence));
}

UnitAuraBlessingAreaSystem::DelayedAoe* UnitAuraBlessingAreaSystem::MakeDelayedAoe() {
    // The entries capture the record's address, so it lives behind a unique_ptr and stays put when
    // delayedAoes_ grows.
    DelayedAoe* aoe = delayedAoes_.emplace_back(std::make_unique<DelayedAoe>()).get();
    aoe->AddArea = std::make_shared<SequenceEntryAction>([this, aoe] {
        // Runs when the delay is over: position and radii are those of the cast, while the
        // centre's group and facing are read now. The number of hits is not limited, bosses are
        // included, and hits are dropped once the centre no longer exists.
        UnitAreaSystemBase::AddAoe(*aoe->Centre, aoe->StartRadius, aoe->EndRadius, aoe->ChangeRadiusDuration,
                                   aoe->Position, aoe->Centre->Group, aoe->IsApplyToHeroes, aoe->AoeAngle, false,
                                   std::numeric_limits<int32_t>::max(), true, false, F64::Zero, F64::Zero);
    });
    aoe->ClearArea = std::make_shared<SequenceEntryAction>([this, aoe] { ClearDelayedAoe(aoe->Sequence); });
    return aoe;
}

void UnitAuraBlessingAreaSystem::ClearDelayedAoe(const SimpleSequence* sequence) {
    const auto it = std::find_if(delayedAoeList_.begin(), delayedAoeList_.end(),
                                 [sequence](const std::shared_ptr<SimpleSequence>& s) { return s.get() == sequence; });
    if (it != delayedAoeList_.end()) {
        delayedAoeList_.erase(it);
    }
}

void UnitAuraBlessingAreaSystem::ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) {
    Unit* source = unitSystem_->characters[areaEffect.sourceIndex];
    AuraBlessingEffectValues values;
    // After the war has ended effectValues_ is empty, so areas still spreading bless nobody.
    if (source == nullptr || !effectValues_.TryGetValue(source, values) || values.Config == nullptr) {
        return;
    }
    const AbilityAuraBlessingConfig& config = *values.Config;
    const auto* info = config.AbilityInfoIdRef();
    // A unit that still has the target effect is not blessed again, and its running timer is not
    // extended. The base records the hit all the same.
    if (effectService_->HasEffect(&destCharacter, info != nullptr ? info->TargetEffectIdRef() : nullptr)) {
        return;
    }
    const int32_t application = ApplyEffect(destCharacter, *source, config);
    Unit* dest = &destCharacter;
    const AbilityAuraBlessingConfig* row = &config;
    // The timer holds bare pointers, so both units and the config row must outlive the duration.
    battleTimerService_->RegisterDelayed(config.DurationF64(), [this, dest, source, row, application] {
        RemoveEffect(*dest, *source, *row, application);
    });
}

int32_t UnitAuraBlessingAreaSystem::ApplyEffect(Unit& unit, Unit& source, const AbilityAuraBlessingConfig& config) {
    const std::string key(DamageModifierId);
    // A unit may still hold the key from another area: take the old bonus off before the new one.
    healthService_->RemoveHealthModifier(unit, key);
    healthService_->AddHealthModifier(unit, key, healths_.Get(F64::FromInt(config.AdditionalHealth())));
    // SetItem overwrites the entry under the key, so attack needs no removal first as health does.
    unit.AttackModifiers.SetItem(key, attacks_.Get(F64::FromInt(config.AdditionalAttack())));
    const auto* info = config.AbilityInfoIdRef();
    effectService_->ApplyEffect(&source, &source, info != nullptr ? info->SourceEffectIdRef() : nullptr);
    effectService_->ApplyEffect(&unit, &source, info != nullptr ? info->TargetEffectIdRef() : nullptr);
    const int32_t* last = applications_.Find(unit);
    const int32_t application = last != nullptr ? *last + 1 : 1;
    applications_.Set(unit, application);
    return application;
}

void UnitAuraBlessingAreaSystem::RemoveEffect(Unit& unit, Unit& source, const AbilityAuraBlessingConfig& config,
                                              int32_t application) {
    // Blessings 1 and 2 on one unit: the timer of 1 finds 2 stored and leaves the modifiers, the
    // timer of 2 matches and takes them off.
    if (const int32_t* last = applications_.Find(unit); last != nullptr && *last == application) {
        const std::string key(DamageModifierId);
        healthService_->RemoveHealthModifier(unit, key);
        unit.AttackModifiers.Remove(key);
    }
    const auto* info = config.AbilityInfoIdRef();
    // Done for older applications too, matching the two effect calls made when they were applied.
    effectService_->RemoveEffect(&source, &source, info != nullptr ? info->SourceEffectIdRef() : nullptr);
    effectService_->RemoveEffect(&unit, &source, info != nullptr ? info->TargetEffectIdRef() : nullptr);
}

void UnitAuraBlessingAreaSystem::ResetValues() {
    // Comes first because the base waits for a running query; TakeRoom may reallocate
    // aoesInProgress_, which that query reads.
    UnitAreaSystemBase::ResetValues();
    for (const auto& sequence : delayedAoeList_) {
        // Without the abort, a cast from before the reset could still add its area afterwards.
        simpleSequenceService_->Abort(sequence.get());
    }
    delayedAoeList_.clear();
    TakeRoom();
}

// Before the fight: two waiting casts of every caster, their records and an area each.
void UnitAuraBlessingAreaSystem::TakeRoom() {
    int32_t casters = 0;
    ForEachUnitStateOfKind<AuraBlessingMachineState>(*unitSystem_,
                                                     [&casters](const AuraBlessingMachineState&) { ++casters; });
    if (casters == 0) {
        return;
    }
    const auto casts = static_cast<size_t>(2 * casters);
    effectValues_.Reserve(casters);
    effectValues_.KeepRoom(casters);
    delayedAoeList_.reserve(casts);
    aoesNeedAdd_.reserve(casts);
    aoesInProgress_.reserve(casts);
    delayedAoes_.reserve(casts);
    // Tops up what earlier battles left: 3 casters want 6 records, so with 4 at hand 2 are made.
    while (delayedAoes_.size() < casts) {
        MakeDelayedAoe();
    }
    // Sized by units rather than casters, since a blessed unit gets its number here whether or not
    // it casts.
    applications_.Reserve(unitSystem_->characters.Count());
}

// Running timers carry their own config pointer, so blessings already given still wear off.
void UnitAuraBlessingAreaSystem::OnWarEnded(const EventWarManagerWarEnded& /*event*/) { effectValues_.Clear(); }

}  // namespace Battle
