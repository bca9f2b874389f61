#include "battle/systems/UnitSpiritDruidBuffAreaSystem.h"

#include <limits>

#include "base/FixedText.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/Modifiers.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilitySpiritDruidConfig.h"

namespace Battle {

using FixMath::F64;

namespace {

const ::Model::Configs::EffectConfig* TargetEffect(const ::Model::Configs::AbilitySpiritDruidConfig& config) {
    const auto* info = config.AbilityInfoIdRef();
    return info != nullptr ? info->TargetEffectIdRef() : nullptr;
}

}  // namespace

void UnitSpiritDruidBuffAreaSystem::Initialize(IServiceLocator& locator) {
    UnitAreaSystemBase::Initialize(locator);
    timers_ = locator.GetInstance<BattleTimerService>().get();
    effectService_ = locator.GetInstance<EffectService>().get();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventWarManagerWarEnded>(this, &UnitSpiritDruidBuffAreaSystem::OnWarEnded);
}

void UnitSpiritDruidBuffAreaSystem::Dispose() {
    if (bus_) {
        bus_->Unsubscribe<EventWarManagerWarEnded>(this, &UnitSpiritDruidBuffAreaSystem::OnWarEnded);
    }
    UnitAreaSystemBase::Dispose();
}

int32_t UnitSpiritDruidBuffAreaSystem::GetSystemHashCode() {
    return UnitAreaSystemBase::GetSystemHashCode() + aoes_.Count();
}

std::string UnitSpiritDruidBuffAreaSystem::TimerIdOf(const Unit& unit) {
    return std::string(AppliedEffectId) + std::to_string(unit.Id());
}

void UnitSpiritDruidBuffAreaSystem::AddAoe(Unit& source, const ::Model::Configs::AbilitySpiritDruidConfig& config,
                                           FixMath::F64Vec3 position, CharacterGroup targetGroup, int32_t aoeAngle) {
    const F64 radius = config.RadiusF64();
    const AreaEffect area =
        UnitAreaSystemBase::AddAoe(source, radius, radius, F64::Zero, position, targetGroup, false, aoeAngle, true,
                                   std::numeric_limits<int32_t>::max(), true, false, F64::Zero, F64::Zero);
    AoeInfo info;
    info.Config = &config;
    info.Source = &source;
    aoes_.Add(area.id, info);
}

void UnitSpiritDruidBuffAreaSystem::ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) {
    if (!aoes_.ContainsKey(areaEffect.id)) {
        return;
    }
    AoeInfo& info = aoes_.Item(areaEffect.id);
    if (info.AffectedUnits.Contains(&destCharacter)) {
        RestartTimer(areaEffect.id, destCharacter);
        return;
    }
    // The unit still carries another area's buff: that area lets it go, this one buffs it anew.
    int32_t previous = 0;
    if (buffedBy_.TryGetValue(&destCharacter, previous) && previous != areaEffect.id &&
        aoes_.ContainsKey(previous)) {
        AoeInfo& old = aoes_.Item(previous);
        effectService_->RemoveEffect(&destCharacter, old.Source, TargetEffect(*old.Config));
        old.AffectedUnits.Remove(&destCharacter);
    }
    info.AffectedUnits.Add(&destCharacter);
    ApplyEffect(areaEffect.id, destCharacter);
}

void UnitSpiritDruidBuffAreaSystem::ApplyEffect(int32_t areaId, Unit& unit) {
    const AoeInfo& info = aoes_.Item(areaId);
    if (!unit.IsBoss()) {
        // Set: a unit taken over from another area keeps one modifier.
        unit.AttackModifiers.SetItem(AppliedEffectId, attacks_.Get(info.Config->AdditionalAttackF64()));
    }
    effectService_->ApplyEffect(&unit, info.Source, TargetEffect(*info.Config));
    buffedBy_.SetItem(&unit, areaId);
    RestartTimer(areaId, unit);
}

void UnitSpiritDruidBuffAreaSystem::RestartTimer(int32_t areaId, Unit& unit) {
    // TimerIdOf's text, written in place: the timer restarts on every pass of the area.
    Ember::FixedText<40> text;
    const std::string_view id = text.Assign(AppliedEffectId).AppendNumber(unit.Id()).View();
    timers_->Kill(id, false);
    Unit* target = &unit;
    timers_->RegisterDelayed(
        aoes_.Item(areaId).Config->BuffDurationF64(), [this, areaId, target] { RemoveEffect(areaId, *target); }, id);
}

void UnitSpiritDruidBuffAreaSystem::RemoveEffect(int32_t areaId, Unit& unit) {
    if (!aoes_.ContainsKey(areaId)) {
        return;
    }
    AoeInfo& info = aoes_.Item(areaId);
    if (!unit.IsBoss()) {
        unit.AttackModifiers.Remove(AppliedEffectId);
    }
    effectService_->RemoveEffect(&unit, info.Source, TargetEffect(*info.Config));
    info.AffectedUnits.Remove(&unit);
    int32_t current = 0;
    if (buffedBy_.TryGetValue(&unit, current) && current == areaId) {
        buffedBy_.Remove(&unit);
    }
}

void UnitSpiritDruidBuffAreaSystem::OnWarEnded(const EventWarManagerWarEnded& /*event*/) {
    // The buff's attack modifiers stay on the units.
    for (const auto& entry : aoes_) {
        for (Unit* unit : entry.second.AffectedUnits) {
            Ember::FixedText<40> text;
            timers_->Kill(text.Assign(AppliedEffectId).AppendNumber(unit->Id()).View(), false);
            effectService_->RemoveEffect(unit, entry.second.Source, TargetEffect(*entry.second.Config));
        }
    }
    aoes_.Clear();
    buffedBy_.Clear();
}

}  // namespace Battle
