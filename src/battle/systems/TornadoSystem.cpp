/*
 * Runs tornadoes as records shared between a map of casters and the timers working on them. AddAoe
 * registers a record, searches at once and starts two timer chains: one repeats Absorb, the other
 * ends the tornado through StopAbsorbing. Units found by a search come back through
 * ProcessAreaEffect, which takes them out of the fight and stores a landing point and fall time.
 * StopAbsorbing gives each held unit its own fall timer, and FreeAbsorbed undoes the hold. The map
 * entry decides whether a record is still running, so it must be set before the first search and
 * outlive the last check.
 */
#include "battle/systems/TornadoSystem.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "battle/combat/AbilityManager.h"
#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/AttackStateService.h"
#include "battle/combat/TornadoMachineState.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/systems/UnitStatesOfKind.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/EffectService.h"
#include "battle/world/HealthService.h"
#include "battle/world/IMoveService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "config/battle/AbilityTornadoConfig.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;
using ::Model::Configs::AbilityTornadoConfig;

// The bus is null until Initialize has run, so an instance that was never initialized has nothing
// to unsubscribe.
TornadoSystem::~TornadoSystem() {
    if (bus_) {
        bus_->Unsubscribe<EventBattleFinished>(this, &TornadoSystem::OnBattleFinished);
    }
}

void TornadoSystem::Initialize(IServiceLocator& locator) {
    UnitAreaSystemBase::Initialize(locator);
    healthService_ = locator.GetInstance<HealthService>().get();
    timerService_ = locator.GetInstance<BattleTimerService>().get();
    attackStateService_ = locator.GetInstance<AttackStateService>().get();
    locationWrap_ = locator.GetInstance<LocationWrap>().get();
    restrictionService_ = locator.GetInstance<AbilityRestrictionService>().get();
    effectService_ = locator.GetInstance<EffectService>().get();
    battleRandom_ = locator.GetInstance<BattleRandom>().get();
    moveService_ = locator.GetInstance<IMoveService>().get();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventBattleFinished>(this, &TornadoSystem::OnBattleFinished);
}

// Counts running tornadoes only: a record whose units are still falling has already left the map.
int32_t TornadoSystem::GetSystemHashCode() { return UnitAreaSystemBase::GetSystemHashCode() + tornadoInfos_.Count(); }

void TornadoSystem::AddAoe(Unit& source, const AbilityTornadoConfig& config, F64Vec3 position,
                           CharacterGroup targetGroup) {
    // A second tornado of the same caster ends the first as its time would, so that nobody it
    // holds is left in the air.
    std::shared_ptr<Record> previous;
    // Must come before SetItem below: StopAbsorbing acts only on the record in the map, so after
    // the replacement it would return early and the units held by the first tornado would never
    // fall.
    if (tornadoInfos_.TryGetValue(&source, previous)) {
        StopAbsorbing(previous);
    }
    std::shared_ptr<Record> record = TakeRecord();
    // TakeRecord resets only the unit map and the absorbing flag, so the source, config and search
    // data of a reused record have to be overwritten here, before anything reads them.
    record->Info.Source = &source;
    record->Info.Config = &config;
    record->Search = Pass{config.AbsorbRadiusF64(), position, targetGroup, config.MaxEnemies()};
    // Every unit it may hold keeps its node when the record is taken again.
    record->Info.AffectedUnits.KeepRoom(std::clamp(config.MaxEnemies(), 0, 64));
    // Registered before the first search because Absorb checks IsCurrent and ProcessAreaEffect
    // finds the record by its caster.
    tornadoInfos_.SetItem(&source, record);
    Absorb(record);
    // The capture shares ownership, which also keeps TakeRecord from handing this record out while
    // the timer is pending.
    timerService_->RegisterDelayed(config.DurationF64(), [this, record] { StopAbsorbing(record); });
}

// Finds a free record by its reference count: 1 means that only records_ holds it. A finished
// tornado with two units still falling is also held by their two timers, so it is passed over
// until both are gone. The loop takes references because a copied pointer would raise the count it
// tests. When every record is in use the pool grows by one.
std::shared_ptr<TornadoSystem::Record> TornadoSystem::TakeRecord() {
    for (const std::shared_ptr<Record>& kept : records_) {
        if (kept.use_count() == 1) {
            kept->Info.AffectedUnits.Clear();
            kept->Info.IsAbsorbing = true;
            return kept;
        }
    }
    return records_.emplace_back(std::make_shared<Record>());
}

// The pointer leads into a pooled record that a later tornado may empty and refill, so look it up
// again rather than keeping it. The result is null as soon as absorbing ends, even while units are
// still falling. The const_cast only serves the map's key type.
const TornadoSystem::AffectedUnitMap* TornadoSystem::GetAbsorbedUnits(const Unit& source) const {
    std::shared_ptr<Record> record;
    if (!tornadoInfos_.TryGetValue(const_cast<Unit*>(&source), record)) {
        return nullptr;
    }
    return &record->Info.AffectedUnits;
}

// Stays true when the tornado is full, since only StopAbsorbing clears the flag and removes the
// entry.
bool TornadoSystem::IsAbsorbing(const Unit& source) const {
    std::shared_ptr<Record> record;
    return tornadoInfos_.TryGetValue(const_cast<Unit*>(&source), record) && record->Info.IsAbsorbing;
}

// Compares the record itself and not just the caster, because the caster may already have a newer
// tornado. A timer of the old one then sees a different pointer and does nothing.
bool TornadoSystem::IsCurrent(const std::shared_ptr<Record>& record) const {
    std::shared_ptr<Record> current;
    return tornadoInfos_.TryGetValue(record->Info.Source, current) && current == record;
}

// One pass, which books the next one itself. A pass that comes due after the tornado was stopped,
// replaced or cleared returns here, and its chain ends.
void TornadoSystem::Absorb(const std::shared_ptr<Record>& record) {
    if (!IsCurrent(record)) {
        return;
    }
    const Pass& pass = record->Search;
    // A full tornado books no further pass; the duration timer still ends it. With a limit of 0
    // the first pass already returns and nobody is taken.
    if (record->Info.AffectedUnits.Count() >= pass.Limit) {
        return;
    }
    // Lives for one search; hits of a caster that no longer exists are dropped.
    UnitAreaSystemBase::AddAoe(*record->Info.Source, pass.Radius, pass.Radius, F64::Zero, pass.Position,
                               pass.TargetGroup, false, 360, true, pass.Limit, true, false, F64::Zero, F64::Zero);
    if (record->Info.IsAbsorbing) {
        timerService_->RegisterDelayed(AbsorbTickSeconds(), [this, record] { Absorb(record); });
    }
}

// Takes one found unit into the hold. The record is looked up through the caster's index, so a hit
// whose caster has no running tornado is dropped.
void TornadoSystem::ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) {
    if (areaEffect.sourceIndex < 0 || areaEffect.sourceIndex >= unitSystem_->characters.Count()) {
        return;
    }
    Unit* source = unitSystem_->characters[areaEffect.sourceIndex];
    std::shared_ptr<Record> record;
    if (source == nullptr || !tornadoInfos_.TryGetValue(source, record)) {
        return;
    }
    TornadoInfo& info = record->Info;
    const AbilityTornadoConfig& config = *info.Config;
    // The key check matters because later passes search the same place and can find a unit that is
    // already held; it must keep its first landing point and fall time.
    if (restrictionService_->HasRestriction(&destCharacter, config.TargetAbsorbRestrictionIdRef()) ||
        info.AffectedUnits.ContainsKey(&destCharacter)) {
        return;
    }
    // The landing direction is the offset from the centre turned a quarter turn, so the unit comes
    // down sideways of its spot and not straight outwards. An offset of (3, 0, 4) turns into (-4,
    // 0, 3) and normalizes to (-0.8, 0, 0.6). With r drawn as 4, the distance is then drawn
    // between 2 and 4.
    const F64Vec3 offset = destCharacter.Position - areaEffect.position;
    const F64 r = battleRandom_->Range(F64(3), config.FallRadiusF64());
    const F64Vec3 direction = F64Vec3::Normalize(F64Vec3(-offset.Z(), F64::Zero, offset.X()));
    const F64 distance = battleRandom_->Range(r / F64::Two, r);
    F64Vec3 landing = destCharacter.Position + direction * distance;
    landing.SetY(F64::Zero);
    // The third draw from the shared random source; changing the order of the three draws changes
    // the results for the same sequence. The fall time grows with the height: 3 gives 0.375 and 12
    // gives 1.5.
    const F64 height = battleRandom_->Range(F64(3), F64(12));
    info.AffectedUnits.Add(&destCharacter, AffectedUnitInfo{landing, height, height / F64(8)});
    // The agent, the attack and the effect switched here are switched back in FreeAbsorbed, so a
    // change to one side needs its counterpart there.
    if (destCharacter.NavigationAgent) {
        destCharacter.NavigationAgent->SetEnabled(false);
    }
    AttackStateService::DisableAttack(destCharacter);
    attackStateService_->ResetAttackerStates(destCharacter);
    effectService_->ApplyEffect(&destCharacter, info.Source, config.TargetAbsorbEffectIdRef());
}

// Reached from the duration timer or from a new tornado of the same caster. Whichever comes second
// finds the record no longer current and returns, so the falls are booked once.
void TornadoSystem::StopAbsorbing(const std::shared_ptr<Record>& record) {
    if (!IsCurrent(record)) {
        return;
    }
    TornadoInfo& info = record->Info;
    info.IsAbsorbing = false;
    if (info.AffectedUnits.Count() > 0) {
        TornadoMachineState* state = AbilityManager::GetAbilityState<AbilityTornadoConfig, TornadoMachineState>(*info.Source);
        // Registering changes nothing of the map; the landing is read back from it when the
        // fall ends (the map is no longer the caster's running one), so the capture fits inline.
        for (const auto& entry : info.AffectedUnits) {
            Unit* unit = entry.first;
            // Each fall shares ownership of the record, so the map with the landing points stays
            // intact until the last unit is down.
            timerService_->RegisterDelayed(entry.second.FallDuration, [this, state, unit, record] {
                FreeAbsorbed(state, *unit, record->Info.AffectedUnits.Item(unit).TargetPosition, record);
            });
        }
    }
    // The caller holds its own pointer to the record, so removing the entry does not destroy what
    // info refers to.
    tornadoInfos_.Remove(info.Source);
}

// Ends one fall. The landing is passed by value, so it does not depend on the map entry removed at
// the end.
void TornadoSystem::FreeAbsorbed(TornadoMachineState* state, Unit& unit, F64Vec3 landing,
                                 const std::shared_ptr<Record>& record) {
    const TornadoInfo& info = record->Info;
    const AbilityTornadoConfig& config = *info.Config;
    const F64 attack(config.Attack());
    // Damage comes first, so the activity check below sees its outcome: a unit that is no longer
    // active loses the effect but is neither moved nor given back its attack and navigation.
    healthService_->Damage(Damage(info.Source, &unit, attack, config.AttackType(), false, state, attack, false));
    effectService_->RemoveEffect(&unit, info.Source, config.TargetAbsorbEffectIdRef());
    if (unit.IsActive()) {
        F64Vec3 point = locationWrap_->GetClosestPointToFlagBounds(landing);
        // Moving the point inside the bounds may alter its height, so the landing's own Y is put
        // back.
        point.SetY(landing.Y());
        moveService_->Teleport(unit, point);
        AttackStateService::EnableAttack(unit);
        if (unit.NavigationAgent) {
            unit.NavigationAgent->SetEnabled(true);
        }
    }
    record->Info.AffectedUnits.Remove(&unit);
}

void TornadoSystem::ResetValues() {
    UnitAreaSystemBase::ResetValues();
    // Empties the map but keeps the pooled records, which TakeRoom then tops up for the new set of
    // casters.
    tornadoInfos_.Clear();
    TakeRoom();
}

// Before the fight: two records of every caster (a tornado and the falls of the one before),
// each with a node for every unit it may hold.
void TornadoSystem::TakeRoom() {
    int32_t casters = 0;
    int32_t held = 0;
    // Sizes everything by the largest clamped limit. Casters with limits 4, 6 and 80 give held =
    // 64 and, at two per caster, six records.
    ForEachUnitStateOfKind<TornadoMachineState>(*unitSystem_, [&casters, &held](const TornadoMachineState& state) {
        ++casters;
        held = std::max(held, std::clamp(state.Config().MaxEnemies(), 0, 64));
    });
    if (casters == 0) {
        return;
    }
    tornadoInfos_.Reserve(casters);
    tornadoInfos_.KeepRoom(casters);
    aoesNeedAdd_.reserve(static_cast<size_t>(casters));
    aoesInProgress_.reserve(static_cast<size_t>(casters));
    const auto records = static_cast<size_t>(2 * casters);
    records_.reserve(records);
    // Adds only what is lacking, so a repeated reset does not pile up records.
    while (records_.size() < records) {
        records_.push_back(std::make_shared<Record>());
    }
    for (const std::shared_ptr<Record>& record : records_) {
        record->Info.AffectedUnits.Reserve(held);
        record->Info.AffectedUnits.KeepRoom(held);
    }
}

// Pass and stop timers still pending find no entry and do nothing; falls already booked do not
// check the map and still run.
void TornadoSystem::OnBattleFinished(const EventBattleFinished& /*event*/) { tornadoInfos_.Clear(); }

}  // namespace Battle
