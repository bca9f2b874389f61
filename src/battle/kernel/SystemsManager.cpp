/*
 * Drives the systems of a battle step by step, with the job systems also held in a second list for
 * starting, finishing and polling. Initialize must run first, since it fills both lists and the
 * services the step methods use. Jobs started by LateUpdateService are finished at the top of the
 * next UpdateService, before a system updates. The step counter links the two: 0 means no step has
 * run since the war started.
 */
#include "battle/kernel/SystemsManager.h"

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include "base/RememberedCast.h"
#include "base/TypeName.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/IBattlefieldActivity.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/IndentedJson.h"
#include "battle/kernel/WarManagerEvents.h"

namespace Battle {

using FixMath::F64;

SystemsManager::~SystemsManager() {
    // Null when Initialize never got as far as the bus, so there is nothing to unsubscribe.
    if (bus_) {
        bus_->Unsubscribe<EventWarManagerWarStarted>(this, &SystemsManager::OnWarStarted);
    }
}

void SystemsManager::Initialize(IServiceLocator& locator) {
    auto getSystems = locator.GetInstance<GetSystemsDelegate>();
    systems_ = (*getSystems)();
    for (const auto& system : systems_) {
        // These raw pointers own nothing; systems_ keeps the objects alive, and both lists share
        // the step order.
        if (auto* jobSystem = Ember::RememberedCast<IJobBaseSystem, 256>(system.get())) {
            jobSystems_.push_back(jobSystem);
        }
    }
    battlefieldActivity_ = locator.GetInstance<IBattlefieldActivity>();
    battleTimeManager_ = locator.GetInstance<BattleTimeManager>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventWarManagerWarStarted>(this, &SystemsManager::OnWarStarted);
}

void SystemsManager::TearDown() {
    for (const auto& system : systems_) {
        system->Dispose();
    }
}

bool SystemsManager::BattlefieldIsActive() const {
    return battlefieldActivity_->IsBattlefieldActive();
}

void SystemsManager::CompleteJobs() {
    // Matches LateUpdateService, which starts no job at step 0.
    if (currentStep_ != 0) {
        for (auto* jobSystem : jobSystems_) {
            jobSystem->FinishJob();
        }
    }
}

void SystemsManager::UpdateService(F64 deltaTime) {
    // Comes before the activity check, so running jobs are finished even when the battlefield has
    // gone inactive.
    CompleteJobs();
    if (!BattlefieldIsActive()) {
        return;
    }
    currentStep_ += 1;
    battleTimeManager_->AddTime(deltaTime);
    for (const auto& system : systems_) {
        system->UpdateSystem();
    }
}

void SystemsManager::LateUpdateService() {
    if (!BattlefieldIsActive() || currentStep_ == 0) {
        return;
    }
    for (auto* jobSystem : jobSystems_) {
        jobSystem->ScheduleJob();
    }
}

void SystemsManager::FullUpdateCycle(F64 deltaTime) {
    // With the counter at 5 and an active battlefield, this starts step 5's jobs, then
    // UpdateService finishes them and runs step 6.
    LateUpdateService();
    UpdateService(deltaTime);
}

bool SystemsManager::StepCompleted() const {
    for (const auto* jobSystem : jobSystems_) {
        if (jobSystem->IsRunning()) {
            return false;
        }
    }
    return true;
}

std::string SystemsManager::CollectAdditionalInfo() const {
    boost::json::object info;
    info["CurrentStep"] = currentStep_;
    for (const auto& system : systems_) {
        int32_t hash = system->GetSystemHashCode();
        if (hash != 0) {
            // A later system of the same short name replaces the value in place.
            info[Ember::ShortTypeName(system->GetSystemTypeName())] = hash;
        }
    }
    return WriteIndentedJson(info);
}

void SystemsManager::OnWarStarted(const EventWarManagerWarStarted& /*event*/) {
    currentStep_ = 0;
    battleTimeManager_->time = F64::Zero;
}

}  // namespace Battle
