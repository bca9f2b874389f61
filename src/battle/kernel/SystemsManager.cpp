#include "battle/kernel/SystemsManager.h"

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include "base/TypeName.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/IndentedJson.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/world/Battlefield.h"

namespace Battle {

using FixMath::F64;

SystemsManager::~SystemsManager() {
    if (_bus) {
        _bus->Unsubscribe<EventWarManagerWarStarted>(this, &SystemsManager::OnWarStarted);
    }
}

void SystemsManager::Initialize(IServiceLocator& locator) {
    auto getSystems = locator.GetInstance<GetSystemsDelegate>();
    _systems = (*getSystems)();
    for (const auto& system : _systems) {
        if (auto* jobSystem = dynamic_cast<IJobBaseSystem*>(system.get())) {
            _jobSystems.push_back(jobSystem);
        }
    }
    _battlefieldService = locator.GetInstance<BattlefieldService>();
    _battleTimeManager = locator.GetInstance<BattleTimeManager>();
    _bus = locator.GetInstance<IBattleServiceBus>();
    _bus->Subscribe<EventWarManagerWarStarted>(this, &SystemsManager::OnWarStarted);
}

void SystemsManager::TearDown() {
    for (const auto& system : _systems) {
        system->Dispose();
    }
}

bool SystemsManager::BattlefieldIsActive() const {
    const Battlefield* battlefield = _battlefieldService->CurrentBattlefield();
    return battlefield != nullptr && battlefield->IsActive();
}

void SystemsManager::UpdateService(F64 deltaTime) {
    if (_currentStep != 0) {
        for (auto* jobSystem : _jobSystems) {
            jobSystem->FinishJob();
        }
    }
    if (!BattlefieldIsActive()) {
        return;
    }
    _currentStep += 1;
    _battleTimeManager->AddTime(deltaTime);
    for (const auto& system : _systems) {
        system->UpdateSystem();
    }
}

void SystemsManager::LateUpdateService() {
    if (!BattlefieldIsActive() || _currentStep == 0) {
        return;
    }
    for (auto* jobSystem : _jobSystems) {
        jobSystem->ScheduleJob();
    }
}

void SystemsManager::FullUpdateCycle(F64 deltaTime) {
    LateUpdateService();
    UpdateService(deltaTime);
}

bool SystemsManager::StepCompleted() const {
    for (const auto* jobSystem : _jobSystems) {
        if (jobSystem->IsRunning()) {
            return false;
        }
    }
    return true;
}

std::string SystemsManager::CollectAdditionalInfo() const {
    boost::json::object info;
    info["CurrentStep"] = _currentStep;
    for (const auto& system : _systems) {
        int32_t hash = system->GetSystemHashCode();
        if (hash != 0) {
            // A later system of the same short name replaces the value in place.
            info[Ember::ShortTypeName(system->GetSystemTypeName())] = hash;
        }
    }
    return WriteIndentedJson(info);
}

void SystemsManager::OnWarStarted(const EventWarManagerWarStarted& /*event*/) {
    _currentStep = 0;
    _battleTimeManager->time = F64::Zero;
}

}  // namespace Battle
