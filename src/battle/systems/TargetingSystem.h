#pragma once
// The battle's regular targeting: every created unit looks for, and can be, a target.

#include <memory>
#include <string_view>

#include "battle/kernel/Services.h"
#include "battle/systems/TargetingSystemBase.h"

namespace Battle {

class TargetingSystem : public TargetingSystemBase {
public:
    void Initialize(IServiceLocator& locator) override;
    std::string_view GetSystemTypeName() const override;

    // Diagnostic: per limited target its assignment count, limit and current attackers.
    void LogMaxAttackers();

private:
    std::shared_ptr<ILogger> log_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::TargetingSystem, "Battle.TargetingSystem")
