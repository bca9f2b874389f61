/*
 * Gathers area requests during a step, has a job find the units each one covers, and applies the
 * damage or healing when the results are processed. Schedule swaps the gathering list with the
 * list the job reads, so a request added while hits are applied waits for a later batch. A request
 * and its hit queue share one index, which ties a result back to its request. Burns sit in
 * numbered slots that are used again, and each tick adds an ordinary area. Hits that ask for it
 * are collected by source and published last, one report per source.
 */
#include "battle/systems/UnitAreaOfEffectSystem.h"

#include <algorithm>

#include "battle/combat/StunService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/PerIndexResults.h"
#include "battle/setup/BattleBossManager.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Battlefield.h"
#include "battle/world/HealthService.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "math/VectorExtensions.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;

// The job keeps the address of the request list, not a copy. Swapping exchanges the contents and
// leaves the address as it was, so the same job sees each new batch.
UnitAreaOfEffectSystemAoeJob::UnitAreaOfEffectSystemAoeJob(UnitSystem& unitSystem,
                                                           const std::vector<UnitAreaOfEffectSystemAoeInfo>& aoeInfos,
                                                           IServiceLocator& locator)
    : Job(locator), unitSystem_(&unitSystem), aoeInfos_(&aoeInfos) {}

// Readies everything Execute reads, and so hands over to the base Start last. The table pointers
// and the unit count are taken again at each start.
void UnitAreaOfEffectSystemAoeJob::Start(int count) {
    existingCharacters_ = &unitSystem_->existingCharacters;
    characterPositions_ = &unitSystem_->previousPositions;
    characterGroups_ = &unitSystem_->groups;
    characterRadiuses_ = &unitSystem_->unitsRadiuses;
    charactersCount_ = unitSystem_->characters.Count();
    if (count > 0 && aoesQueue.size() < static_cast<size_t>(count)) {
        // Doubling room, so a growing fight resizes the list a few times, not at every new most.
        if (aoesQueue.capacity() < static_cast<size_t>(count)) {
            // With room for 8, a count of 9 reserves 16, while a count of 40 reserves 40.
            aoesQueue.reserve(std::max(static_cast<size_t>(count), aoesQueue.capacity() * 2));
        }
        aoesQueue.resize(static_cast<size_t>(count));
    }
    // Lists past the count are emptied too, so nothing from a larger step stays behind. Clearing
    // keeps their room.
    for (auto& list : aoesQueue) {
        list.clear();
    }
    Job::Start(count);
}

// An index writes to its own list alone, so requests can be worked on independently of each other.
void UnitAreaOfEffectSystemAoeJob::Execute(int index) {
    const auto& request = (*aoeInfos_)[static_cast<size_t>(index)].Effect;
    auto& hits = aoesQueue[static_cast<size_t>(index)];
    for (int32_t i = 0; i < charactersCount_; ++i) {
        const auto slot = static_cast<size_t>(i);
        if (!(*existingCharacters_)[slot] || (*characterGroups_)[slot] != request.targetGroupIndex) {
            continue;
        }
        const F64Vec3 offset = (*characterPositions_)[slot] - request.position;
        // A real distance here, not a squared one: the unit's radius may be taken off it.
        F64 distance = F64Vec3::Length(Core::Extensions::VectorExtensions::WithY(offset, F64::Zero));
        if (request.isCheckUnitsRadius) {
            // With a request radius of 5, a unit 5.4 away whose own radius is 0.5 counts as 4.9
            // away and is hit. The result may be negative for a unit over the centre, which still
            // counts as inside.
            distance = distance - (*characterRadiuses_)[slot];
        }
        // The rim is outside: a distance equal to the radius is no hit.
        if (!(distance < request.radius)) {
            continue;
        }
        // The angle is the full opening, so 90 admits up to 45 degrees to either side, 45
        // included. An angle below 1 means a full circle. The offset still has its height here,
        // unlike in the distance above.
        if (request.aoeAngle >= 1 && F64Vec3::Angle(request.sourceForward, offset) > F64(request.aoeAngle) / F64::Two) {
            continue;
        }
        // The hit is a copy of the request's effect with the target filled in, so the amount and
        // stun time come along. The index leads back to the rest of the request.
        auto hit = request;
        hit.index = index;
        hit.target = i;
        AppendResult(hits, hit);
    }
}

UnitAreaOfEffectSystem::~UnitAreaOfEffectSystem() {
    if (serviceBus_) {
        serviceBus_->Unsubscribe<EventBattleSetup>(this, &UnitAreaOfEffectSystem::OnBattleSetup);
    }
}

std::string_view UnitAreaOfEffectSystem::GetSystemTypeName() const {
    return Ember::TypeName<UnitAreaOfEffectSystem>();
}

void UnitAreaOfEffectSystem::Initialize(IServiceLocator& locator) {
    healthService_ = locator.GetInstance<HealthService>();
    stunService_ = locator.GetInstance<StunService>();
    battleService_ = locator.GetInstance<IBattleService>();
    serviceBus_ = locator.GetInstance<IBattleServiceBus>();
    battleBossManager_ = locator.GetInstance<BattleBossManager>();
    // CreateJob dereferences this, so it must be set before a job is made.
    unitSystem_ = locator.GetInstance<UnitSystem>();
    serviceBus_->Subscribe<EventBattleSetup>(this, &UnitAreaOfEffectSystem::OnBattleSetup);
    // The two step lists trade places each step; room in both keeps a fight's first area
    // hits from growing them.
    aoeInfos_.reserve(InitialAoeRoom);
    prevAoeInfos_.reserve(InitialAoeRoom);
    JobBaseSystem::Initialize(locator);
}

void UnitAreaOfEffectSystem::Dispose() {
    if (serviceBus_) {
        serviceBus_->Unsubscribe<EventBattleSetup>(this, &UnitAreaOfEffectSystem::OnBattleSetup);
    }
    // Comes before the base is disposed, because it may still have to wait for the job.
    ResetValues();
    JobBaseSystem::Dispose();
}

int32_t UnitAreaOfEffectSystem::GetSystemHashCode() {
    // Counts requests and sources, not hits: three waiting, two in the batch and one source give
    // 6.
    return static_cast<int32_t>(aoeInfos_.size() + prevAoeInfos_.size()) + targetsHitDict_.Count();
}

// Returns the number BurnTick is to be called with. The number returned last is given out first:
// with burns 0 and 1 kept and 0 finished, the next burn becomes 0 and the list stays at two.
int32_t UnitAreaOfEffectSystem::KeepBurn(Burn burn) {
    if (!freeBurns_.empty()) {
        const int32_t number = freeBurns_.back();
        freeBurns_.pop_back();
        burns_[static_cast<size_t>(number)] = std::move(burn);
        return number;
    }
    burns_.push_back(std::move(burn));
    // Every number can come back without growing the free list.
    freeBurns_.reserve(burns_.capacity());
    return static_cast<int32_t>(burns_.size()) - 1;
}

// Adds one area for the burn: a full circle with no stun, hit report or boss follow-up. The source
// is a plain pointer and must live as long as the burn.
void UnitAreaOfEffectSystem::BurnTick(int32_t number) {
    const Burn& burn = burns_.at(static_cast<size_t>(number));
    // A burn with 3 ticks left counts 2, 1, 0 and gives its number back on the third call, which
    // still adds its area. The number must not be ticked again after that, as it may belong to
    // another burn.
    if (--burns_[static_cast<size_t>(number)].TicksLeft <= 0) {
        freeBurns_.push_back(number);
    }
    // The arguments are copies taken before the area is added, so a burn started meanwhile
    // may take the number.
    AddAoe(burn.Damage, burn.Radius, burn.Position, *burn.Source, burn.TargetGroup, F64::Zero, burn.AttackType,
           burn.IsDefaultAttack, burn.State, burn.UnmodifiedDamage, 0, std::nullopt, false, nullptr, nullptr, false,
           false, false);
}

std::unique_ptr<UnitAreaOfEffectSystem::AoeJob> UnitAreaOfEffectSystem::CreateJob(IServiceLocator& locator) {
    // The job gets the swapped-out batch, so AddAoe can grow the other list without moving what
    // the job reads.
    return std::make_unique<AoeJob>(*unitSystem_, prevAoeInfos_, locator);
}

void UnitAreaOfEffectSystem::AddAoe(F64 effectAmount, F64 radius, F64Vec3 position, Unit& source,
                                    CharacterGroup targetGroup, F64 stunTime, std::optional<std::string> attackType,
                                    bool isDefaultAttack, AttackMachineState* state, F64 unmodifiedDamage,
                                    int32_t aoeAngle, std::optional<std::string_view> hitEffectTemplate,
                                    bool isSendHitEvent, const ::Model::Configs::EffectConfig* sourceEffect,
                                    const ::Model::Configs::EffectConfig* targetEffect, bool isCheckUnitsRadius,
                                    bool isHeal, bool targetIsBoss) {
    // Outside a running war the request is dropped without notice, heals included.
    if (!battleService_->IsWarRunning()) {
        return;
    }
    // Stays -1 when the group is not listed. The request is queued all the same, but the job then
    // matches no listed group.
    int32_t groupIndex = -1;
    for (size_t i = 0; i < unitSystem_->allGroups.size(); ++i) {
        if (unitSystem_->allGroups[i] == targetGroup) {
            groupIndex = static_cast<int32_t>(i);
            break;
        }
    }
    AoeInfo info;
    info.AttackType = std::move(attackType);
    info.HitTemplateKey = hitEffectTemplate;
    info.IsSendHitEvent = isSendHitEvent;
    // Source, state and effects are kept as plain pointers until the batch has been processed, so
    // they must live that long.
    info.Source = &source;
    info.SourceEffect = sourceEffect;
    info.TargetEffect = targetEffect;
    info.IsDefaultAttack = isDefaultAttack;
    info.State = state;
    info.UnmodifiedDamage = unmodifiedDamage;
    info.NeedDamageBoss = targetIsBoss;
    info.Effect.sourceIndex = source.Id();
    info.Effect.radius = radius;
    info.Effect.aoeAngle = aoeAngle;
    info.Effect.effectAmount = effectAmount;
    info.Effect.targetGroupIndex = groupIndex;
    info.Effect.stunTime = stunTime;
    info.Effect.heal = isHeal;
    info.Effect.position = position;
    // The facing is fixed at the request; a source that turns afterwards does not turn the cone.
    info.Effect.sourceForward = source.Rotation * F64Vec3::forward;
    // The place this request is about to take in the list, which the swap does not change.
    info.Effect.index = static_cast<int32_t>(aoeInfos_.size());
    info.Effect.isCheckUnitsRadius = isCheckUnitsRadius;
    info.Effect.target = 0;
    aoeInfos_.push_back(std::move(info));
}

bool UnitAreaOfEffectSystem::Schedule() {
    // Emptied before the early return as well, so a step without requests leaves no old batch
    // whose hits could be applied again.
    prevAoeInfos_.clear();
    if (aoeInfos_.empty()) {
        return false;
    }
    // Swapping keeps both lists' storage from step to step.
    prevAoeInfos_.swap(aoeInfos_);
    GetJob().Start(static_cast<int>(prevAoeInfos_.size()));
    return true;
}

void UnitAreaOfEffectSystem::ProcessJobResults() {
    targetsHitDict_.Clear();
    const auto& queue = GetJob().aoesQueue;
    const auto requests = prevAoeInfos_.size();
    // The queue list does not shrink, so it may be longer than the batch; the second bound stops
    // at the last request of this step.
    for (size_t i = 0; i < queue.size() && i < requests; ++i) {
        for (const auto& hit : queue[i]) {
            // Checked at each hit, because a unit the job found may be gone by now, even through
            // an earlier hit of this batch.
            if (!unitSystem_->Exists(hit.target)) {
                continue;
            }
            if (hit.index < 0 || static_cast<size_t>(hit.index) >= prevAoeInfos_.size()) {
                continue;
            }
            AoeInfo& request = prevAoeInfos_[static_cast<size_t>(hit.index)];
            Unit& target = *unitSystem_->characters[hit.target];
            // The area reached the boss by itself, so the follow-up below must not strike it a
            // second time for this request.
            if (request.NeedDamageBoss && target.IsBoss()) {
                request.NeedDamageBoss = false;
            }
            // The request is passed by reference. Handlers that add areas grow the other list, so
            // the reference holds.
            ApplyHit(hit, *request.Source, target, request);
        }
    }
    // A request meant for the boss reaches it even when its area missed it.
    for (auto& request : prevAoeInfos_) {
        if (!request.NeedDamageBoss) {
            continue;
        }
        Unit* boss = battleBossManager_ ? battleBossManager_->UnitBoss() : nullptr;
        if (boss != nullptr && boss->IsActive()) {
            // The request's own effect serves as the hit record. Its target field is just a
            // placeholder, which is why the boss is passed separately.
            ApplyHit(request.Effect, *request.Source, *boss, request);
        }
    }
    // Runs after both passes, so a boss struck by the follow-up is in its source's report.
    for (const auto& entry : targetsHitDict_) {
        // A handler gets the report itself and may have changed it.
        EventAoeHitTargets& report = HitReport();
        report.SourceUnit = entry.first;
        report.Targets.assign(entry.second.begin(), entry.second.end());
        serviceBus_->Publish(report);
    }
}

void UnitAreaOfEffectSystem::ApplyHit(const AoeInfo::AreaEffect& record, Unit& source, Unit& target,
                                      const AoeInfo& request) {
    // A heal skips the hit visual and the stun but can still be reported.
    if (record.heal) {
        healthService_->Heal(Heal(&source, &target, record.effectAmount));
    } else {
        healthService_->Damage(Damage(request.Source, &target, record.effectAmount, request.AttackType,
                                      request.IsDefaultAttack, request.State, request.UnmodifiedDamage, false));
        if (request.HitTemplateKey) {
            serviceBus_->Publish(HitCall(*request.HitTemplateKey, target));
        }
        // A stun time of zero means no stun.
        if (record.stunTime > F64::Zero) {
            stunService_->AddStun(&source, &target, record.stunTime, request.SourceEffect, request.TargetEffect);
        }
    }
    if (request.IsSendHitEvent) {
        // Targets are not checked for repeats: a unit hit by two reporting areas of one source is
        // listed twice.
        targetsHitDict_.GetOrAddEmpty(&source).push_back(&target);
    }
}

// One event object serves all hits, so the returned reference is good only until the next call,
// which writes over it.
EventVFXCall& UnitAreaOfEffectSystem::HitCall(std::string_view templateKey, const Unit& target) {
    if (!hitCall_) {
        hitCall_ = std::make_shared<EventVFXCall>(std::string(templateKey), target.Position, target.Rotation, EventVFXCall::Meta());
        return *hitCall_;
    }
    // A handler gets the call itself and may have changed it.
    hitCall_->TemplateKey.assign(templateKey);
    hitCall_->TargetPosition = target.Position;
    hitCall_->TargetRotation = target.Rotation;
    if (hitCall_->VFXMeta.Count() != 0) {
        hitCall_->VFXMeta.Clear();
    }
    return *hitCall_;
}

void UnitAreaOfEffectSystem::ResetValues() {
    // The query reads the batch in place: let a job still in flight finish first.
    if (job_) {
        job_->Complete();
    }
    aoeInfos_.clear();
    prevAoeInfos_.clear();
    targetsHitDict_.Clear();
}

void UnitAreaOfEffectSystem::OnBattleSetup(const EventBattleSetup& event) {
    // Must come first: it waits for a running job, and the reserve below could otherwise move the
    // lists that job writes to.
    ResetValues();
    // Room for an area hit per unit in one step, made before the fight.
    if (job_ && event.Battlefield != nullptr) {
        job_->aoesQueue.reserve(event.Battlefield->Units.size());
    }
    TakeHitReportRoom();
}

// A few sources' hit lists over the whole field, and the report's, before the fight: the
// kept nodes keep their lists' room.
void UnitAreaOfEffectSystem::TakeHitReportRoom() {
    const int32_t units = unitSystem_->characters.Count();
    const int32_t sources = std::min(units, HitReportSources);
    if (sources <= 0) {
        return;
    }
    targetsHitDict_.Reserve(sources);
    // Empty slots are passed over, so fewer sources than wanted may get a list.
    for (int32_t i = 0; i < units && targetsHitDict_.Count() < sources; ++i) {
        if (Unit* unit = unitSystem_->characters[i]; unit != nullptr) {
            targetsHitDict_.GetOrAddEmpty(unit).reserve(static_cast<size_t>(units));
        }
    }
    targetsHitDict_.Clear();
    HitReport().Targets.reserve(static_cast<size_t>(units));
}

EventAoeHitTargets& UnitAreaOfEffectSystem::HitReport() {
    // Made on first use and then shared, so a caller must fill in both the source and the targets
    // before publishing.
    if (!hitTargets_) {
        hitTargets_ = std::make_shared<EventAoeHitTargets>(nullptr, std::vector<Unit*>());
    }
    return *hitTargets_;
}

}  // namespace Battle
