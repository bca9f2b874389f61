#pragma once
// The contract of a battle system: updated once per step in the fixed step order, hashed
// for the diagnostic report, disposed at tear-down. Job systems also start a parallel job
// after the step and complete it at the start of the next one.

#include <cstdint>
#include <string_view>

#include "battle/kernel/Services.h"

namespace Battle {

class IBaseSystem : public virtual IServiceLocation {
public:
    ~IBaseSystem() override = default;

    virtual void UpdateSystem() = 0;
    virtual int32_t GetSystemHashCode() = 0;
    virtual void Dispose() = 0;

    // The namespace-qualified class name ("Battle.TargetingSystem") for the diagnostic report;
    // declared by each system, never taken from typeid.
    virtual std::string_view GetSystemTypeName() const = 0;
};

class IJobBaseSystem : public virtual IBaseSystem {
public:
    virtual void FinishJob() = 0;
    virtual void ScheduleJob() = 0;
    virtual bool IsRunning() const = 0;
};

}  // namespace Battle
