#pragma once
// The spine of the battle loop. UpdateService runs one step: complete the jobs started
// after the previous step, advance the step counter and the battle clock, update every
// system in the fixed order. LateUpdateService then starts the job systems' parallel jobs,
// which run on the shared pool until the next step.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/kernel/IBaseSystem.h"
#include "battle/kernel/Services.h"
#include "math/F64.h"

namespace Battle {

class BattleTimeManager;
class IBattleServiceBus;
class EventWarManagerWarStarted;
class IBattlefieldActivity;

class SystemsManager final : public IServiceLocation, public IServiceLocationTear {
public:
    // One twentieth of a second, truncated: raw 214748364.
    static inline const FixMath::F64 TimeStep = FixMath::F64::One / 20;

    // The step order, fixed by the composition root; invoking it creates the systems. A
    // service of its own so that the composition root can register (and wrap) it.
    class GetSystemsDelegate final : public virtual IService {
    public:
        using Function = std::function<std::vector<std::shared_ptr<IBaseSystem>>()>;
        explicit GetSystemsDelegate(Function function) : function_(std::move(function)) {}
        std::vector<std::shared_ptr<IBaseSystem>> operator()() const { return function_(); }

    private:
        Function function_;
    };

    ~SystemsManager() override;

    int32_t CurrentStep() const { return currentStep_; }
    void SetCurrentStep(int32_t value) { currentStep_ = value; }

    void Initialize(IServiceLocator& locator) override;
    void TearDown() override;

    void UpdateService(FixMath::F64 deltaTime);
    // Completes the parallel jobs started after the last step, without stepping (a host that
    // ends the war between steps does this first).
    void CompleteJobs();
    void LateUpdateService();
    void FullUpdateCycle(FixMath::F64 deltaTime);

    // No job system has a job running (also when there are none).
    bool StepCompleted() const;

    // Indented JSON: "CurrentStep", then each non-zero system hash under the system's short
    // type name, in step order.
    std::string CollectAdditionalInfo() const;

    void OnWarStarted(const EventWarManagerWarStarted& event);

    const std::vector<std::shared_ptr<IBaseSystem>>& Systems() const { return systems_; }

private:
    bool BattlefieldIsActive() const;

    int32_t currentStep_ = 0;
    std::vector<std::shared_ptr<IBaseSystem>> systems_;
    std::vector<IJobBaseSystem*> jobSystems_;
    std::shared_ptr<IBattlefieldActivity> battlefieldActivity_;
    std::shared_ptr<BattleTimeManager> battleTimeManager_;
    std::shared_ptr<IBattleServiceBus> bus_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::SystemsManager, "Battle.SystemsManager")
EMBER_TYPE_NAME(Battle::SystemsManager::GetSystemsDelegate, "Battle.SystemsManager.GetSystemsDelegate")
