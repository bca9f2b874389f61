/*
 * Runs each ball through queues, so that the lists a search works on change only at set points.
 * AddSnowball queues a circle and a record under one id, Update first ends the balls queued for
 * removal, then merges the new ones and moves every circle to its ballistic, and ProcessJobResults
 * turns the search's hits into rolled-up units. The pairs in affectedCharactersBefore_ tie each of
 * those units to its ball until RemoveArrowsInternal throws it out. Battle set-up and the end of
 * the war both go through ResetValues, which ends the running balls at once.
 */
#include "battle/systems/SnowballSystem.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/AttackStateService.h"
#include "battle/combat/Ballistic.h"
#include "battle/combat/Projectiles.h"
#include "battle/combat/SnowballMachineState.h"
#include "battle/combat/StunService.h"
#include "battle/kernel/AreaIdSequence.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/ListExtensions.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/systems/UnitStatesOfKind.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/EffectService.h"
#include "battle/world/HealthService.h"
#include "battle/world/IBattleService.h"
#include "battle/world/IMoveService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "config/battle/AbilitySnowballConfig.h"

namespace Battle {

using BusEvents::Gameplay::Battle::Model::Connection::EventUnitSetVisible;
using FixMath::F64;
using FixMath::F64Vec2;
using FixMath::F64Vec3;
using ::Model::Configs::AbilitySnowballConfig;

SnowballSystem::~SnowballSystem() {
    // The bus is set only by Initialize; a system that never got that far has nothing to
    // unsubscribe.
    if (bus_) {
        bus_->Unsubscribe<EventBattleSetup>(this, &SnowballSystem::OnBattleSetup);
        bus_->Unsubscribe<EventWarManagerWarEnded>(this, &SnowballSystem::OnWarEnded);
    }
}

void SnowballSystem::Initialize(IServiceLocator& locator) {
    healthService_ = locator.GetInstance<HealthService>().get();
    stunService_ = locator.GetInstance<StunService>().get();
    moveService_ = locator.GetInstance<IMoveService>().get();
    attackStateService_ = locator.GetInstance<AttackStateService>().get();
    restrictionService_ = locator.GetInstance<AbilityRestrictionService>().get();
    effectService_ = locator.GetInstance<EffectService>().get();
    battleService_ = locator.GetInstance<IBattleService>().get();
    unitSystem_ = locator.GetInstance<UnitSystem>();
    locationWrap_ = locator.GetInstance<LocationWrap>().get();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    battleRandom_ = locator.GetInstance<BattleRandom>().get();
    areaIdSequence_ = locator.GetInstance<AreaIdSequence>();
    bus_->Subscribe<EventBattleSetup>(this, &SnowballSystem::OnBattleSetup);
    bus_->Subscribe<EventWarManagerWarEnded>(this, &SnowballSystem::OnWarEnded);
    // CreateJob dereferences unitSystem_, so the services must be in place before the base class
    // can ask for the job.
    JobBaseSystem::Initialize(locator);
    // The event's name is built now, not at the battle's first throw-out.
    static_cast<void>(Ember::TypeName<EventUnitSetVisible>());
}

// Adds up the sizes of the six working containers; spare records do not count. Two running balls
// with three units rolled up and nothing queued give 2 + 2 + 3 = 7.
int32_t SnowballSystem::GetSystemHashCode() {
    return static_cast<int32_t>(arrows_.size()) + arrowInfos_.Count() +
           static_cast<int32_t>(affectedCharactersBefore_.size() + aoesToAdd_.size() + arrowsToRemove_.size()) +
           arrowInfosToAdd_.Count();
}

std::unique_ptr<GetUnitsInRadiusFromPositionJob> SnowballSystem::CreateJob(IServiceLocator& locator) {
    return std::make_unique<GetUnitsInRadiusFromPositionJob>(*unitSystem_, affectedCharactersBefore_, arrows_, locator);
}

// The hero, boss and dead-source flags are not read when results are handled: the
// restriction alone decides who can be rolled up.
int32_t SnowballSystem::AddSnowball(Unit& source, SnowballProjectile& projectile, const AbilitySnowballConfig& config,
                                    SnowballMachineState& state) {
    const int32_t id = areaIdSequence_->GetNextId();
    // The area takes squared radii: a start radius of 1.5 goes in as 2.25.
    const F64 startSqr = config.RadiusStartF64() * config.RadiusStartF64();
    const F64 finishSqr = config.RadiusFinishF64() * config.RadiusFinishF64();
    const CharacterGroup targetGroup = Invert(source.Group);
    // The area names the enemy side by its place in allGroups, not by the group value; -1 stays if
    // that side is not listed.
    int32_t groupIndex = -1;
    for (size_t i = 0; i < unitSystem_->allGroups.size(); ++i) {
        if (unitSystem_->allGroups[i] == targetGroup) {
            groupIndex = static_cast<int32_t>(i);
            break;
        }
    }
    // A projectile without a ballistic gets its circle at the caster, and Update then leaves it
    // there.
    const std::shared_ptr<::Battle::Ballistic> ballistic = projectile.Ballistic;
    const F64Vec3 position = ballistic ? ballistic->Position() : source.Position;
    aoesToAdd_.emplace_back(id, source.Id(), startSqr, finishSqr, startSqr, F64::Zero, 0, groupIndex, position,
                            F64::Zero, false, true, config.MaxEnemies(), source.Rotation * F64Vec3::forward, false,
                            false, F64::Zero, F64::Zero);
    std::shared_ptr<SnowballInfo> info = TakeInfo();
    // The record shares ownership of the projectile, which must therefore already be held by a
    // shared pointer when it is passed in.
    info->Projectile = std::static_pointer_cast<SnowballProjectile>(projectile.shared_from_this());
    info->Ballistic = ballistic;
    info->Config = &config;
    // A reused record still has its last ball's count and config, since KeepInfo does not clear
    // them. Without this reset a ball could start out already full.
    info->AbsorbedCount = 0;
    info->State = &state;
    info->Source = &source;
    // A record made past the room taken at set-up gets its room now, in one piece.
    info->AbsorbedRoom.reserve(static_cast<size_t>(std::max(0, config.MaxEnemies())));
    // Swaps the reserved list into the ball; KeepInfo makes the opposite swap when the ball is
    // done.
    projectile.SwapAbsorbedRoom(info->AbsorbedRoom);
    arrowInfosToAdd_.SetItem(id, info);
    return id;
}

std::shared_ptr<SnowballSystem::SnowballInfo> SnowballSystem::TakeInfo() {
    // An empty store is no error: a throw beyond the prepared number just allocates its record.
    if (spareInfos_.empty()) {
        return std::make_shared<SnowballInfo>();
    }
    std::shared_ptr<SnowballInfo> info = std::move(spareInfos_.back());
    spareInfos_.pop_back();
    return info;
}

// Only a record nothing else holds is kept. It lets go of its ball and ballistic in the order
// its destruction did, and takes back the ball's list room once the ball holds nobody.
void SnowballSystem::KeepInfo(std::shared_ptr<SnowballInfo> info) {
    // The count is 1 only if the caller moved its pointer in and the record has left the
    // dictionaries. A record still held elsewhere must not be reused, as its holder would suddenly
    // see another ball's data.
    if (info == nullptr || info.use_count() != 1) {
        return;
    }
    if (info->Projectile) {
        info->Projectile->SwapAbsorbedRoom(info->AbsorbedRoom);
    }
    info->Ballistic.reset();
    info->Projectile.reset();
    info->State = nullptr;
    info->Source = nullptr;
    spareInfos_.push_back(std::move(info));
}

void SnowballSystem::Update() {
    JobBaseSystem::Update();
    if (!arrowsToRemove_.empty()) {
        // A kept copy: the removal may queue more ids, which are dropped with the list as before.
        std::vector<int32_t> ids = std::move(removing_);
        ids.assign(arrowsToRemove_.begin(), arrowsToRemove_.end());
        RemoveArrowsInternal(ids);
        arrowsToRemove_.clear();
        ids.clear();
        // The emptied list goes back with its capacity, so later removals allocate nothing while
        // they fit.
        removing_ = std::move(ids);
    }
    // Circles and records are merged in the same step, so a circle in arrows_ finds its record
    // under the same id.
    arrows_.insert(arrows_.end(), aoesToAdd_.begin(), aoesToAdd_.end());
    aoesToAdd_.clear();
    for (const auto& entry : arrowInfosToAdd_) {
        arrowInfos_.SetItem(entry.first, entry.second);
    }
    arrowInfosToAdd_.Clear();
    // The search radius stays the start radius for the whole run.
    for (AreaEffect& area : arrows_) {
        std::shared_ptr<SnowballInfo> info;
        if (arrowInfos_.TryGetValue(area.id, info) && info->Ballistic) {
            area.position = info->Ballistic->Position();
            area.progress = info->Ballistic->GetProgress();
        }
    }
}

bool SnowballSystem::Schedule() {
    return StartOver(arrows_.size());
}

void SnowballSystem::ProcessJobResults() {
    const auto& results = GetJob().AppliedCharacterRadiusesWithPos;
    for (const auto& result : results) {
        // The index is a place in arrows_, not a ball id. It holds only while the list keeps its
        // order, so results must be handled before a removal moves the entries.
        const AreaEffect* arrow = EntryAt(arrows_, result.index);
        if (arrow == nullptr || !unitSystem_->Exists(result.affectedIndex)) {
            continue;
        }
        const int32_t id = arrow->id;
        std::shared_ptr<SnowballInfo> info;
        if (!arrowInfos_.TryGetValue(id, info)) {
            continue;
        }
        // The ballistic may no longer name its caster. The record's own pointer then stands in,
        // because the absorb step needs a source to refer to.
        Unit* source = info->Ballistic ? info->Ballistic->SourceCharacter : nullptr;
        if (source == nullptr) {
            source = info->Source;
        }
        Unit& target = *unitSystem_->characters[result.affectedIndex];
        // AbsorbUnitInSnowball raises the count at once, so the limit also holds within one batch:
        // with MaxEnemies 3 and two units inside, the first of two new hits is taken and the
        // second is left alone.
        if (info->AbsorbedCount < info->Config->MaxEnemies() &&
            !restrictionService_->HasRestriction(&target, info->Config->TargetAbsorbRestrictionIdRef())) {
            AbsorbUnitInSnowball(*source, target, *info);
            // Without this pair the throw-out would never find the unit, and it would stay with
            // its attack off. The order of these entries is the order of rolling up.
            affectedCharactersBefore_.push_back({id, result.affectedIndex});
        }
    }
}

// ExplodeSnowball is the counterpart: it takes the absorb effect off and enables the attack again,
// so a state added here needs its undoing there.
void SnowballSystem::AbsorbUnitInSnowball(Unit& source, Unit& target, SnowballInfo& info) {
    stunService_->TryRemoveStun(target);
    AttackStateService::DisableAttack(target);
    info.Projectile->Absorb(target);
    attackStateService_->ResetAttackerStates(target);
    info.AbsorbedCount += 1;
    effectService_->ApplyEffect(&target, &source, info.Config->TargetAbsorbEffectIdRef());
}

void SnowballSystem::RemoveArrowsInternal(const std::vector<int32_t>& ids) {
    // Runs from the back because removal puts the last entry into the gap. With balls 10, 11 and
    // 12, removing 10 moves 12 to the front, and 12 has already been checked by then.
    for (auto i = static_cast<int32_t>(arrows_.size()) - 1; i >= 0; --i) {
        const int32_t id = arrows_[static_cast<size_t>(i)].id;
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
            continue;
        }
        ListExtensions::RemoveAtSwapBack(arrows_, i);
        std::shared_ptr<SnowballInfo> info;
        arrowInfos_.TryGetValue(id, info);
        // The record leaves the dictionary before the throw-out, while the local pointer keeps it
        // alive. That makes this the last holder when KeepInfo checks the count.
        arrowInfos_.Remove(id);
        // Last rolled up, first thrown out.
        for (auto j = static_cast<int32_t>(affectedCharactersBefore_.size()) - 1; j >= 0; --j) {
            // Copied, since the erase below would leave a reference pointing at another entry.
            const AffectedCharacter entry = affectedCharactersBefore_[static_cast<size_t>(j)];
            if (entry.aoeId != id) {
                continue;
            }
            // A plain erase keeps the remaining pairs in roll-up order, which swapping with the
            // last would break. The pair goes even if its unit can no longer be found.
            affectedCharactersBefore_.erase(affectedCharactersBefore_.begin() + j);
            if (info == nullptr || entry.characterIndex < 0 ||
                entry.characterIndex >= unitSystem_->characters.Count()) {
                continue;
            }
            Unit* target = unitSystem_->characters[entry.characterIndex];
            if (target != nullptr) {
                ExplodeSnowball(*info->Source, *target, *info);
            }
        }
        KeepInfo(std::move(info));
    }
}

void SnowballSystem::ExplodeSnowball(Unit& source, Unit& target, const SnowballInfo& info) {
    const AbilitySnowballConfig& config = *info.Config;
    effectService_->RemoveEffect(&target, &source, config.TargetAbsorbEffectIdRef());
    // Drawn before the war check, so a throw-out uses up one random point whether or not it deals
    // damage.
    const F64Vec2 c = battleRandom_->insideUnitCircle();
    const F64Vec3 end = info.Ballistic ? info.Ballistic->TargetPosition() : target.Position;
    // Spreads the units over a disc of the finish radius around the end point, with the circle's Y
    // used as the world's Z. For a radius of 4, the random point (0.5, -0.5) gives an offset of
    // (2, 0, -2), and the bounds are applied after that.
    const F64Vec3 point =
        locationWrap_->GetClosestPointToFlagBounds(end + F64Vec3(c.X(), F64::Zero, c.Y()) * config.RadiusFinishF64());
    moveService_->Teleport(target, point);
    if (battleService_->IsWarRunning()) {
        const F64 attack(config.Attack());
        healthService_->Damage(Damage(&source, &target, attack, config.AttackType(), false, info.State, attack, false));
        stunService_->AddStun(&source, &target, config.StunTimeF64(), nullptr, config.TargetExplosionEffectIdRef());
    }
    AttackStateService::EnableAttack(target);
    // A unit rolled up by the ball's last search still has its agent off.
    if (target.NavigationAgent) {
        target.NavigationAgent->SetEnabled(true);
    }
    // Published last, so listeners find the unit at its new place with its attack and agent back
    // on.
    bus_->Publish(EventUnitSetVisible(&target, true));
}

// Every ball ends and throws its units out; no damage or stun once the war has stopped.
void SnowballSystem::ResetValues() {
    // The job was given arrows_ and affectedCharactersBefore_, so a running search has to finish
    // before either is changed.
    if (job_) {
        job_->Complete();
    }
    arrowsToRemove_.clear();
    for (const AreaEffect& area : arrows_) {
        arrowsToRemove_.push_back(area.id);
    }
    // Passed as a copy because a throw-out may queue further ids into arrowsToRemove_ while the
    // list is being read.
    const std::vector<int32_t> ids = arrowsToRemove_;
    RemoveArrowsInternal(ids);
    arrows_.clear();
    arrowInfos_.Clear();
    affectedCharactersBefore_.clear();
    // Balls still waiting to be merged have not been searched for and hold nobody, so they are
    // dropped without a throw-out.
    aoesToAdd_.clear();
    arrowInfosToAdd_.Clear();
    arrowsToRemove_.clear();
}

// Two balls of every caster in flight at once (a caster may throw again before its last ball
// has ended), each rolling up its most: taken when the armies are set up, not on the first throws.
void SnowballSystem::TakeRoom() {
    int32_t casters = 0;
    size_t rolled = 0;
    size_t most = 0;
    ForEachUnitStateOfKind<SnowballMachineState>(*unitSystem_, [&](const SnowballMachineState& state) {
        ++casters;
        // A negative limit counts as zero, which keeps the cast to an unsigned size from giving a
        // huge number.
        const auto limit = static_cast<size_t>(std::max(0, state.Config().MaxEnemies()));
        rolled += limit;
        most = std::max(most, limit);
    });
    if (casters == 0) {
        return;
    }
    // Two casters with limits 3 and 5 give room for 4 balls and 2 * 8 = 16 rolled-up pairs, and
    // each spare record gets a list for 5 units.
    const auto balls = 2 * static_cast<size_t>(casters);
    arrows_.reserve(balls);
    aoesToAdd_.reserve(balls);
    arrowsToRemove_.reserve(balls);
    removing_.reserve(balls);
    arrowInfos_.Reserve(static_cast<int32_t>(balls));
    arrowInfosToAdd_.Reserve(static_cast<int32_t>(balls));
    affectedCharactersBefore_.reserve(2 * rolled);
    spareInfos_.reserve(balls);
    // Records left from an earlier battle count too, so only the missing ones are made.
    while (spareInfos_.size() < balls) {
        spareInfos_.push_back(std::make_shared<SnowballInfo>());
    }
    for (const auto& info : spareInfos_) {
        info->AbsorbedRoom.reserve(most);
    }
}

void SnowballSystem::OnBattleSetup(const EventBattleSetup& /*event*/) {
    // The reset comes first: it hands the records of ended balls back to the store that TakeRoom
    // then fills up.
    ResetValues();
    TakeRoom();
}

void SnowballSystem::OnWarEnded(const EventWarManagerWarEnded& /*event*/) { ResetValues(); }

}  // namespace Battle
