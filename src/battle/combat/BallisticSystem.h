#pragma once
// Moves every launched flight once per step in a parallel job between steps and, at its
// place in the next step, raises the hits of the flights that arrived, in list order.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/kernel/IBaseSystem.h"
#include "battle/kernel/Job.h"
#include "battle/kernel/Services.h"
#include "math/F64.h"
#include "math/F64Quat.h"
#include "math/F64Vec3.h"

namespace BusEvents {
class EventBallisticActivated;
}
namespace BusEvents::Ballistics {
class EventBallisticDeactivated;
}

namespace Battle {

class Ballistic;
class BattleTimeManager;
class EventBattleSetup;
class EventWarManagerWarEnded;
class IBattleServiceBus;

// One listed flight; the path is copied at launch and never changes.
struct BallisticData {
    ::Battle::Ballistic* Ballistic = nullptr;
    FixMath::F64Vec3 TargetPosition;
    FixMath::F64Vec3 StartPosition;
    FixMath::F64 AnimationDuration;
    FixMath::F64 MaxBallisticUp;
    // Set by the job and never cleared.
    bool IsProcessed = false;
    bool NeedDamage = false;
};

class BallisticsJob final : public Job {
public:
    struct TransformData {
        ::Battle::Ballistic* Ballistic = nullptr;
        bool Skip = false;
    };

    BallisticsJob(std::vector<BallisticData>& data, IServiceLocator& locator);

    // Stores the step's times and starts over the current entries; none starts nothing.
    void Step(FixMath::F64 deltaTime, FixMath::F64 currentTime);
    void Start(int count) override;

protected:
    void Execute(int index) override;

private:
    std::vector<TransformData> transformData_;
    std::vector<BallisticData>& data_;
    FixMath::F64 deltaTime_;
    FixMath::F64 currentTime_;
};

class BallisticSystem final : public virtual IJobBaseSystem, public virtual IServiceLocationTear {
public:
    // A quarter turn about X, applied on the right of a look rotation.
    static const FixMath::F64Quat& BallisticSystemRotation();
    static FixMath::F64Quat GetBallisticSystemRotation(FixMath::F64Quat rotation);

    BallisticSystem();
    BallisticSystem(const BallisticSystem&) = delete;
    BallisticSystem& operator=(const BallisticSystem&) = delete;
    ~BallisticSystem() override;

    void Initialize(IServiceLocator& locator) override;
    void TearDown() override;
    void Dispose() override {}

    void UpdateSystem() override;
    void ScheduleJob() override;
    void FinishJob() override;
    bool IsRunning() const override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override;

    const std::vector<BallisticData>& Entries() const { return ballisticData_; }

private:
    void OnBallisticActivated(const BusEvents::EventBallisticActivated& event);
    void OnBallisticDeactivated(const BusEvents::Ballistics::EventBallisticDeactivated& event);
    void OnWarEnded(const EventWarManagerWarEnded& event);
    void OnBattleSetup(const EventBattleSetup& event);
    void CleanUp();
    void Unsubscribe();

    std::vector<BallisticData> ballisticData_;
    // A queue drained in order within the update; its room is kept, so steps allocate nothing.
    std::vector<Ballistic*> ballisticsDamages_;
    std::unique_ptr<BallisticsJob> job_;
    std::shared_ptr<IBattleServiceBus> bus_;
    std::shared_ptr<BattleTimeManager> timeManager_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BallisticSystem, "Battle.BallisticSystem")
