/*
 * Runs water flows as areas of the base system, each with a record under its area id. AddAoe makes
 * the pair, ProcessAreaEffect collects the units found into the record, and PostprocessAreaEffects
 * announces the flow, disables the collected units and starts a damage timer. When the timer
 * fires, DealDamage frees the units and hurts them. The set affectedUnits_ is shared by all flows
 * and keeps held units from being collected again. Records are shared between the table and the
 * timers, and are reused only when neither needs them.
 */
#include "battle/systems/WaterPuddlesSystem.h"

#include <algorithm>
#include <any>
#include <limits>

#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/AttackStateService.h"
#include "battle/combat/WaterPuddlesMachineState.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/systems/UnitStatesOfKind.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/EffectService.h"
#include "battle/world/HealthService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "config/battle/AbilityWaterPuddlesConfig.h"
#include "math/F64Quat.h"

namespace Battle {

using BusEvents::Gameplay::Battle::Model::Connection::WaterPuddles::EventWaterPuddlesHitCall;
using FixMath::F64;
using FixMath::F64Vec3;
using ::Model::Configs::AbilityWaterPuddlesConfig;
using ::Model::Configs::EffectConfig;

void WaterPuddlesSystem::Initialize(IServiceLocator& locator) {
    UnitAreaSystemBase::Initialize(locator);
    restrictionService_ = locator.GetInstance<AbilityRestrictionService>().get();
    attackStateService_ = locator.GetInstance<AttackStateService>().get();
    effectService_ = locator.GetInstance<EffectService>().get();
    healthService_ = locator.GetInstance<HealthService>().get();
    centralizedTimerService_ = locator.GetInstance<BattleTimerService>().get();
    bus_ = locator.GetInstance<IBattleServiceBus>().get();
    // Starting room only; TakeRoom raises it once the casters of a battle are known.
    madeInfos_.reserve(8);
}

// Adds up sizes, not contents: two states with equally many flows, timers and held units give the
// same share of the hash.
int32_t WaterPuddlesSystem::GetSystemHashCode() {
    return UnitAreaSystemBase::GetSystemHashCode() + waterPuddlesInfos_.Count() +
           static_cast<int32_t>(damageTimers_.size()) + affectedUnits_.Count();
}

void WaterPuddlesSystem::AddAoe(int32_t areaId, Unit& source, WaterPuddlesMachineState& state,
                                F64Vec3 position, CharacterGroup targetGroup) {
    const F64 radius(state.Config->AoeRadius());
    // The flow holds units even after its caster has died.
    const AreaEffect area = UnitAreaSystemBase::AddAoe(
        areaId, source, radius, radius, F64::Zero, position, targetGroup, true, 360, true,
        std::numeric_limits<int32_t>::max(), true, true, F64::Zero, F64::Zero);
    // TakeInfo empties only the unit set of a reused record, so every other field has to be
    // written here.
    std::shared_ptr<WaterPuddlesInfo> info = TakeInfo();
    info->Id = area.id;
    info->Source = &source;
    info->State = &state;
    info->Position = position;
    waterPuddlesInfos_.Add(area.id, info);
}

// Looks for a record that madeInfos_ alone still holds. A table entry, the walk list or a pending
// damage timer each raise the count above one. Example: a flow in the table counts at least 2;
// once it is removed and its last timer is gone, the count is 1 and the record is free. Taking it
// sooner would empty the set that a timer still has to damage.
std::shared_ptr<WaterPuddlesSystem::WaterPuddlesInfo> WaterPuddlesSystem::TakeInfo() {
    for (const std::shared_ptr<WaterPuddlesInfo>& kept : madeInfos_) {
        if (kept.use_count() == 1) {
            kept->AffectedUnits.Clear();
            return kept;
        }
    }
    // The list keeps its own reference beside the one returned, so a new record is not mistaken
    // for a free one while the caller holds it.
    return madeInfos_.emplace_back(std::make_shared<WaterPuddlesInfo>());
}

// Refuses units under the config's target restriction and units that some flow already holds.
bool WaterPuddlesSystem::CanBeAffected(Unit& unit, const AbilityWaterPuddlesConfig& config) const {
    return !restrictionService_->HasRestriction(&unit, config.TargetRestrictionIdRef()) &&
           !affectedUnits_.Contains(&unit);
}

void WaterPuddlesSystem::ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) {
    // An area without a record is passed over, so the lookup below always finds its entry.
    if (!waterPuddlesInfos_.ContainsKey(areaEffect.id)) {
        return;
    }
    WaterPuddlesInfo& info = *waterPuddlesInfos_.Item(areaEffect.id);
    // Here a unit only joins the record. Its attack is disabled, and it enters affectedUnits_,
    // when the flows are walked afterwards.
    if (CanBeAffected(destCharacter, *info.State->Config) && !info.AffectedUnits.Contains(&destCharacter)) {
        info.AffectedUnits.Add(&destCharacter);
    }
}

// Every flow still in the table, also one added in this step before its search ran: that one
// is walked empty now and with its units in the next step, and gets a damage timer each time.
void WaterPuddlesSystem::PostprocessAreaEffects() {
    // The walk list and the effect call are kept between steps; a nested walk takes a fresh list.
    std::vector<std::shared_ptr<WaterPuddlesInfo>> infos = std::move(walk_);
    infos.clear();
    // The walk goes over copies of the table's pointers, so a bus handler that adds or removes a
    // flow cannot disturb the loop.
    for (auto&& [id, info] : waterPuddlesInfos_) {
        infos.push_back(info);
    }
    for (const auto& info : infos) {
        const AbilityWaterPuddlesConfig* config = info->State->Config;
        // The same call object serves each flow in turn, so position, id and config must all be
        // rewritten before it is published.
        EventVFXCall& call = VfxCall();
        call.TargetPosition = info->Position;
        call.VFXMeta.SetItem(std::string_view(AoeIdMetaName), std::any(info->Id));
        call.VFXMeta.SetItem(std::string_view(ConfigMetaName), std::any(config));
        bus_->Publish(call);
        // Handlers get a pointer to the record's own set, not a copy, and they run before the
        // units in it are disabled below.
        bus_->Publish(EventWaterPuddlesHitCall(info->Id, &info->AffectedUnits));
        for (Unit* unit : info->AffectedUnits) {
            ApplyEffectForUnit(*unit, *info->Source, config->TargetEffectIdRef());
            affectedUnits_.Add(unit);
        }
        // One number ties three things together: the entry in damageTimers_, the text id of the
        // timer and the argument by which DealDamage removes that entry.
        const uint64_t id = centralizedTimerService_->NewUniqueId();
        damageTimers_.push_back(id);
        TimerIdText text;
        // The callback holds the record by shared pointer. The units can therefore still be freed
        // and damaged after RemoveAreaEffect has dropped the table entry.
        centralizedTimerService_->RegisterDelayed(
            config->FlowDurationF64(), [this, info, id] { DealDamage(id, *info); }, DamageTimerId(text, id));
    }
    // Clearing drops the extra references and keeps the capacity. If they stayed in walk_,
    // TakeInfo would find no free record among these.
    infos.clear();
    walk_ = std::move(infos);
}

EventVFXCall& WaterPuddlesSystem::VfxCall() {
    if (!vfxCall_) {
        EventVFXCall::Meta meta;
        meta.Add(AoeIdMetaName, std::any(0));
        // The placeholder has the type the walk later stores, a pointer to a const config, because
        // std::any gives a value back only under its exact type.
        meta.Add(ConfigMetaName, std::any(static_cast<const AbilityWaterPuddlesConfig*>(nullptr)));
        vfxCall_.emplace(VfxTemplateKey, F64Vec3(), FixMath::F64Quat::Identity(), std::move(meta));
    }
    return *vfxCall_;
}

// Number 12 gives "WaterPuddlesDamage12". The longest number has 20 digits, which with the 18
// letters makes 38 characters, within the 40 of the buffer. The view points into the given text,
// so that text must outlive its use.
std::string_view WaterPuddlesSystem::DamageTimerId(TimerIdText& text, uint64_t number) {
    return text.Assign("WaterPuddlesDamage").AppendNumber(number).View();
}

// DisableAttack and the effect are undone by ResetEffectForUnit, which must get the same unit,
// source and effect.
void WaterPuddlesSystem::ApplyEffectForUnit(Unit& unit, Unit& source, const EffectConfig* effect) {
    AttackStateService::DisableAttack(unit);
    attackStateService_->ResetAttackerStates(unit);
    effectService_->ApplyEffect(&unit, &source, effect);
}

void WaterPuddlesSystem::ResetEffectForUnit(Unit& unit, Unit& source, const EffectConfig* effect) {
    AttackStateService::EnableAttack(unit);
    effectService_->RemoveEffect(&unit, &source, effect);
}

// The info keeps its units: a second damage timer of the same flow damages them again.
void WaterPuddlesSystem::DealDamage(uint64_t timerId, WaterPuddlesInfo& info) {
    const AbilityWaterPuddlesConfig* config = info.State->Config;
    const F64 attack(config->Attack());
    for (Unit* unit : info.AffectedUnits) {
        ResetEffectForUnit(*unit, *info.Source, config->TargetEffectIdRef());
        healthService_->Damage(
            Damage(info.Source, unit, attack, config->AttackType(), false, info.State, attack, false));
        // The unit leaves the shared set only after its damage, so until then CanBeAffected
        // refuses it to other flows.
        affectedUnits_.Remove(unit);
    }
    // A fired timer takes its number off the list, which leaves ResetValues only pending ones to
    // kill.
    if (auto it = std::find(damageTimers_.begin(), damageTimers_.end(), timerId); it != damageTimers_.end()) {
        damageTimers_.erase(it);
    }
}

// Only the table entry goes. Units already held stay held until the flow's damage timer fires.
void WaterPuddlesSystem::RemoveAreaEffect(AreaEffect areaEffect) {
    UnitAreaSystemBase::RemoveAreaEffect(areaEffect);
    waterPuddlesInfos_.Remove(areaEffect.id);
}

// Held units keep their effects: the reset comes with a new battle's set-up.
void WaterPuddlesSystem::ResetValues() {
    UnitAreaSystemBase::ResetValues();
    waterPuddlesInfos_.Clear();
    // The text ids are built again from the numbers, so this must use the same DamageTimerId as
    // the registration. A timer left alive would run DealDamage on units and a state from before
    // the reset.
    for (const uint64_t id : damageTimers_) {
        TimerIdText text;
        centralizedTimerService_->Kill(DamageTimerId(text, id));
    }
    damageTimers_.clear();
    affectedUnits_.Clear();
    TakeRoom();
}

// The flows of one cast of every caster at once, each able to hold every unit: room the
// first casts would otherwise take in the middle of the fight.
void WaterPuddlesSystem::TakeRoom() {
    int32_t flows = 0;
    ForEachUnitStateOfKind<WaterPuddlesMachineState>(*unitSystem_, [&flows](const WaterPuddlesMachineState& state) {
        // A caster configured with no puddles still counts as one flow. Casters with 3 and 0
        // puddles give 3 + 1 = 4 flows, and so room for 8 damage timers.
        flows += std::max(state.Config->NumPuddles(), 1);
    });
    if (flows == 0) {
        return;
    }
    const int32_t units = unitSystem_->characters.Count();
    const auto room = static_cast<size_t>(flows);
    aoesNeedAdd_.reserve(room);
    aoesInProgress_.reserve(room);
    waterPuddlesInfos_.Reserve(flows);
    walk_.reserve(room);
    // Each flow is walked twice, and each walk starts a damage timer.
    damageTimers_.reserve(2 * room);
    affectedUnits_.Reserve(units);
    madeInfos_.reserve(std::max(madeInfos_.capacity(), room));
    // Only tops up the list: records from earlier battles stay and are used again.
    while (madeInfos_.size() < room) {
        madeInfos_.push_back(std::make_shared<WaterPuddlesInfo>());
    }
    // Older records are included, since the number of units may have grown since they were made.
    for (const std::shared_ptr<WaterPuddlesInfo>& info : madeInfos_) {
        info->AffectedUnits.Reserve(units);
    }
    // Builds the effect call now, so the first flow does not have to.
    VfxCall();
}

}  // namespace Battle
