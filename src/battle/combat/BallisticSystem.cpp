/*
 * Keeps the list of launched flights, moves them in a job and raises their hits in the update. Bus
 * events add and remove entries; the job reads each entry's copied path, writes position and
 * rotation to the flight, and marks arrivals in the entry. UpdateSystem then turns those marks
 * into hits. The job holds a reference to the same list, so the list must not grow or shrink while
 * the job runs.
 */
#include "battle/combat/BallisticSystem.h"

#include "battle/combat/Ballistic.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/world/Battlefield.h"
#include "battle/world/BusEvents.h"
#include "math/MathHelper.h"

namespace Battle {

using ::Core::Utils::MathHelper;
using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec3;
using BusEvents::Ballistics::EventBallisticDeactivated;
using BusEvents::EventBallisticActivated;

namespace {
// Initial room only; the queue still grows if more flights arrive in one step.
constexpr size_t kHitQueueCapacity = 128;
}  // namespace

BallisticsJob::BallisticsJob(std::vector<BallisticData>& data, IServiceLocator& locator)
    : Job(locator), data_(data) {}

void BallisticsJob::Step(F64 deltaTime, F64 currentTime) {
    deltaTime_ = deltaTime;
    currentTime_ = currentTime;
    Start(static_cast<int>(data_.size()));
}

void BallisticsJob::Start(int count) {
    // As much room as the flight list, taken while no flight is up.
    if (transformData_.capacity() < data_.capacity()) {
        transformData_.reserve(data_.capacity());
    }
    if (data_.empty()) {
        return;
    }
    // The wait hooks run here, on the simulation thread, never on a worker.
    transformData_.clear();
    // Builds one record per entry in the same order, since Execute uses one index for both lists.
    // A flight without a wait hook is never skipped.
    for (const BallisticData& entry : data_) {
        bool skip = false;
        if (auto* waiter = dynamic_cast<IBallisticWaitProvider*>(entry.Ballistic->ExtraLogic.get())) {
            skip = waiter->IsWait(currentTime_);
        }
        transformData_.push_back(TransformData{entry.Ballistic, skip});
    }
    Job::Start(count);
}

// Works on a copy of the entry and writes it back to its own slot, so parallel calls with
// different indices do not share an entry. Both early returns leave the entry as it was.
void BallisticsJob::Execute(int index) {
    BallisticData d = data_[static_cast<size_t>(index)];
    Ballistic& b = *d.Ballistic;
    const F64Vec3 s = d.StartPosition;
    const F64Vec3 t = d.TargetPosition;
    const F64Vec3 s0(s.X(), F64::Zero, s.Z());
    const F64Vec3 t0(t.X(), F64::Zero, t.Z());
    if (transformData_[static_cast<size_t>(index)].Skip) {
        return;
    }
    const F64Vec3 p = b.Position();
    // Progress is read back from the ground position, because the arc changes only the height and
    // would distort it. A flight straight up or down has no ground distance, so height is used
    // instead.
    const F64 progress = s0 != t0 ? MathHelper::InverseLerp(s0, t0, F64Vec3(p.X(), F64::Zero, p.Z()))
                                  : MathHelper::InverseLerp(s.Y(), t.Y(), p.Y());
    // A flight already at its end is not moved again.
    if (!(progress < F64::One)) {
        return;
    }
    // With duration 2, a step of 0.1 and progress 0.5, next is 0.5 + 0.05 = 0.55. A zero duration
    // arrives in a single step and avoids the division.
    const F64 next = d.AnimationDuration > F64::Zero ? MathHelper::Clamp01(progress + deltaTime_ / d.AnimationDuration)
                                                     : F64::One;
    F64Vec3 n = F64Vec3::Lerp(s, t, next);
    const F64 rise = next * F64::Two - F64::One;
    // A parabola that is 0 at both ends and 1 halfway. At next 0.25, rise is -0.5 and arc 0.75, so
    // a peak of 4 lifts the flight by 3; at next 1 the lift is gone and it lands on the target.
    const F64 arc = rise * rise * F64::Neg1 + F64::One;
    n = F64Vec3(n.X(), n.Y() + arc * d.MaxBallisticUp, n.Z());
    b.SetPosition(n);
    // Without movement there is no direction to look along, so the old rotation stays.
    if (n != p) {
        b.SetRotation(F64Quat::LookRotation(n - p) * BallisticSystem::BallisticSystemRotation());
    }
    if (next >= F64::One) {
        d.NeedDamage = true;
    }
    // Lets the next update set IsActive; a flight still waiting does not get this mark.
    d.IsProcessed = true;
    data_[static_cast<size_t>(index)] = d;
}

const F64Quat& BallisticSystem::BallisticSystemRotation() {
    static const F64Quat rotation = F64Quat::FromAxisAngle(F64Vec3::right, F64(90));
    return rotation;
}

F64Quat BallisticSystem::GetBallisticSystemRotation(F64Quat rotation) { return rotation * BallisticSystemRotation(); }

BallisticSystem::BallisticSystem() { ballisticsDamages_.reserve(kHitQueueCapacity); }

BallisticSystem::~BallisticSystem() { Unsubscribe(); }

std::string_view BallisticSystem::GetSystemTypeName() const { return Ember::TypeName<BallisticSystem>(); }

void BallisticSystem::Initialize(IServiceLocator& locator) {
    timeManager_ = locator.GetInstance<BattleTimeManager>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventBallisticActivated>(this, &BallisticSystem::OnBallisticActivated);
    bus_->Subscribe<EventBallisticDeactivated>(this, &BallisticSystem::OnBallisticDeactivated);
    bus_->Subscribe<EventWarManagerWarEnded>(this, &BallisticSystem::OnWarEnded);
    bus_->Subscribe<EventBattleSetup>(this, &BallisticSystem::OnBattleSetup);
    job_ = std::make_unique<BallisticsJob>(ballisticData_, locator);
}

void BallisticSystem::TearDown() { Unsubscribe(); }

// Runs from both TearDown and the destructor; dropping the bus makes the second call do nothing.
void BallisticSystem::Unsubscribe() {
    if (!bus_) {
        return;
    }
    bus_->Unsubscribe<EventBallisticActivated>(this, &BallisticSystem::OnBallisticActivated);
    bus_->Unsubscribe<EventBallisticDeactivated>(this, &BallisticSystem::OnBallisticDeactivated);
    bus_->Unsubscribe<EventWarManagerWarEnded>(this, &BallisticSystem::OnWarEnded);
    bus_->Unsubscribe<EventBattleSetup>(this, &BallisticSystem::OnBattleSetup);
    bus_.reset();
}

void BallisticSystem::UpdateSystem() {
    // The count is read again each time: a hook may end a flight during the pass.
    for (size_t i = 0; i < ballisticData_.size(); ++i) {
        const BallisticData& d = ballisticData_[i];
        Ballistic* b = d.Ballistic;
        // Copied before the hook runs: a hook that ends a flight reshuffles the list, and the
        // reference may then show another entry.
        const bool needDamage = d.NeedDamage;
        if (d.IsProcessed) {
            b->IsActive = true;
        }
        if (auto* updater = dynamic_cast<IBallisticUpdateProvider*>(b->ExtraLogic.get())) {
            updater->UpdateBallistic();
        }
        // Hits wait for the second loop, so their removals do not disturb this scan. The mark is
        // never cleared, so a handler has to deactivate its flight or the hit is raised again in
        // the next update.
        if (needDamage) {
            ballisticsDamages_.push_back(b);
        }
    }
    // Hits are raised in queue order; a hit removes its entry by swap-back.
    for (size_t i = 0; i < ballisticsDamages_.size(); ++i) {
        ballisticsDamages_[i]->RaiseOnHit();
    }
    ballisticsDamages_.clear();
}

void BallisticSystem::ScheduleJob() { job_->Step(timeManager_->deltaTime, timeManager_->time); }

void BallisticSystem::FinishJob() { job_->Complete(); }

bool BallisticSystem::IsRunning() const { return job_ && job_->IsRunning(); }

int32_t BallisticSystem::GetSystemHashCode() {
    return static_cast<int32_t>(ballisticData_.size() + ballisticsDamages_.size());
}

// Takes the target position once. Even a following flight is therefore moved toward the point its
// target held at launch.
void BallisticSystem::OnBallisticActivated(const EventBallisticActivated& event) {
    Ballistic* b = event.Ballistic;
    ballisticData_.push_back(
        BallisticData{b, b->TargetPosition(), b->StartPosition, b->AnimationDuration, b->MaxBallisticUp, false, false});
}

void BallisticSystem::OnBallisticDeactivated(const EventBallisticDeactivated& event) {
    for (size_t i = 0; i < ballisticData_.size(); ++i) {
        if (ballisticData_[i].Ballistic == event.Ballistic) {
            // The last entry fills the gap, so removal changes the order: taking A from A, B, C
            // leaves C, B. An unlisted flight is ignored.
            ballisticData_[i] = ballisticData_.back();
            ballisticData_.pop_back();
            return;
        }
    }
}

void BallisticSystem::OnWarEnded(const EventWarManagerWarEnded& /*event*/) { CleanUp(); }

void BallisticSystem::OnBattleSetup(const EventBattleSetup& event) {
    // Must come before the reserve, as it moves the list's storage away.
    CleanUp();
    // Room for a flight per unit, so a big fight's volleys do not grow the list mid-battle.
    if (event.Battlefield != nullptr) {
        ballisticData_.reserve(event.Battlefield->Units.size());
    }
}

// Raises the hit of every listed flight, however far it has flown. The list is emptied first, so a
// flight launched by a handler lands in the new list and is not raised here.
void BallisticSystem::CleanUp() {
    // The handlers' deactivations find no entry; last launched first.
    const std::vector<BallisticData> pending = std::move(ballisticData_);
    ballisticData_.clear();
    for (size_t i = pending.size(); i-- > 0;) {
        pending[i].Ballistic->RaiseOnHit();
    }
}

}  // namespace Battle
