#pragma once
// The first system of the step: carries positions between the units and their steering
// agents. In the step every active unit takes its agent's position (moved by the crowd job
// between steps); after the step every active unit writes its position and speed factor
// back, just before the crowd job starts.

#include <cstdint>
#include <memory>
#include <string_view>

#include "battle/kernel/IBaseSystem.h"
#include "battle/kernel/Services.h"

namespace Battle {

class BattlefieldOwner;

class UnitsPositionUpdater final : public virtual IJobBaseSystem {
public:
    void Initialize(IServiceLocator& locator) override;
    void UpdateSystem() override;
    void ScheduleJob() override;
    void FinishJob() override {}
    bool IsRunning() const override { return false; }
    void Dispose() override {}
    int32_t GetSystemHashCode() override { return 0; }
    std::string_view GetSystemTypeName() const override;

private:
    std::shared_ptr<BattlefieldOwner> battlefieldOwner_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitsPositionUpdater, "Battle.UnitsPositionUpdater")
