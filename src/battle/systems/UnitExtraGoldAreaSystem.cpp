/*
 * Raises the kill reward of units reached by gold areas and remembers them by id. AddAoe files the
 * caster, multiplier and effect under the area's id; ProcessAreaEffect passes a newly reached unit
 * to ApplyGoldEffect, which changes the reward, records the mark and announces it on the bus.
 * Marks outlast the area that made them and go only in ResetValues.
 */
#include "battle/systems/UnitExtraGoldAreaSystem.h"

#include <algorithm>
#include <limits>

#include "battle/kernel/IBattleServiceBus.h"
#include "battle/world/BusEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;
using ::BusEvents::Gameplay::Battle::Model::Connection::ExtraGoldSystem::EventExtraGoldApplyEffect;
using ::BusEvents::Gameplay::Battle::Model::Connection::ExtraGoldSystem::EventExtraGoldResetAll;

void UnitExtraGoldAreaSystem::Initialize(IServiceLocator& locator) {
    UnitAreaSystemBase::Initialize(locator);
    effectService_ = locator.GetInstance<EffectService>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
}

int32_t UnitExtraGoldAreaSystem::GetSystemHashCode() {
    return static_cast<int32_t>(static_cast<uint32_t>(UnitAreaSystemBase::GetSystemHashCode()) +
                                static_cast<uint32_t>(affectedCharacters_.size()) +
                                static_cast<uint32_t>(abilityInfos_.Count()));
}

void UnitExtraGoldAreaSystem::AddAoe(Unit& source, F64 goldMultiplier, F64 startRadius, F64 endRadius, F64 duration,
                                     F64Vec3 position, CharacterGroup targetGroup, bool isApplyToHeroes,
                                     int32_t aoeAngle, const ::Model::Configs::EffectConfig* targetEffect) {
    const AreaEffect area = UnitAreaSystemBase::AddAoe(source, startRadius, endRadius, duration, position, targetGroup,
                                                       isApplyToHeroes, aoeAngle, true,
                                                       std::numeric_limits<int32_t>::max(), true, false, F64::Zero,
                                                       F64::Zero);
    // The caster is kept as a bare pointer and must outlive the area.
    abilityInfos_.Add(area.id, AbilityInfo{&source, goldMultiplier, targetEffect});
}

bool UnitExtraGoldAreaSystem::IsMarked(int32_t unitId) const {
    // A linear search, run for each unit an area reaches; the list holds at most one entry per id.
    return std::find(affectedCharacters_.begin(), affectedCharacters_.end(), unitId) != affectedCharacters_.end();
}

void UnitExtraGoldAreaSystem::ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) {
    AbilityInfo info;
    // The mark is tested first, so a marked unit gets neither a second effect nor a second event
    // from another area.
    if (IsMarked(destCharacter.Id()) || !abilityInfos_.TryGetValue(areaEffect.id, info)) {
        return;
    }
    ApplyGoldEffect(destCharacter, info);
}

void UnitExtraGoldAreaSystem::ApplyGoldEffect(Unit& unit, const AbilityInfo& abilityInfo) {
    // Tested again because this method is public. A direct call for a marked unit leaves the
    // reward alone but still applies the effect and publishes the event. A reward of 5 with a
    // multiplier of 1.5 is 7.5 and becomes 8.
    if (!IsMarked(unit.Id())) {
        // The int times the raw, rounded half up.
        unit.KillReward = F64::RoundToInt(unit.KillReward * abilityInfo.GoldMultiplier);
        affectedCharacters_.push_back(unit.Id());
    }
    // On the caster, with the marked unit as its source.
    effectService_->ApplyEffect(abilityInfo.Source, &unit, abilityInfo.TargetEffect);
    // Published after the reward and the mark are set, so listeners see the new values.
    bus_->Publish(EventExtraGoldApplyEffect(&unit));
}

void UnitExtraGoldAreaSystem::RemoveAreaEffect(AreaEffect areaEffect) {
    UnitAreaSystemBase::RemoveAreaEffect(areaEffect);
    abilityInfos_.Remove(areaEffect.id);
}

void UnitExtraGoldAreaSystem::ResetValues() {
    UnitAreaSystemBase::ResetValues();
    affectedCharacters_.clear();
    abilityInfos_.Clear();
    // Before the fight: every unit marked, and a few areas at once.
    affectedCharacters_.reserve(static_cast<size_t>(std::max(unitSystem_->characters.Count(), 0)));
    abilityInfos_.Reserve(AreaRoom);
    abilityInfos_.KeepRoom(AreaRoom);
    // AreaRoom is no limit: these vectors can still grow when more areas run at once.
    aoesNeedAdd_.reserve(AreaRoom);
    aoesInProgress_.reserve(AreaRoom);
    // Published last, when the marks are already gone, so a listener that reads AffectedCharacters
    // finds it empty.
    bus_->Publish(EventExtraGoldResetAll());
}

}  // namespace Battle
