#pragma once
// The rule commands over the player's schedules: each looks the "scheduleId" row up and hands
// it with the scheduler to its own operation.

#include "meta/core/ICommand.h"

namespace Model::Configs {
class ScheduleConfig;
}
namespace Meta::Managers {
class SchedulerService;
}

namespace Meta::Command {

class ScheduleCommand : public ICommand {
public:
    VarPtr Execute(const Arguments* arguments, const ArgumentLists* argumentLists, const std::any& subject,
                   ExecutionConfig& executionConfig) const final;

protected:
    virtual VarPtr Execute(const Model::Configs::ScheduleConfig& schedule,
                           Managers::SchedulerService& schedulerService) const = 0;
};

// "scheduleIsActivated": TRUE when the schedule is active.
class IsScheduleActivatedCommand final : public ScheduleCommand {
protected:
    VarPtr Execute(const Model::Configs::ScheduleConfig& schedule,
                   Managers::SchedulerService& schedulerService) const override;
};

// "scheduleActivate"
class ActivateScheduleCommand final : public ScheduleCommand {
protected:
    VarPtr Execute(const Model::Configs::ScheduleConfig& schedule,
                   Managers::SchedulerService& schedulerService) const override;
};

// "scheduleDeactivate"
class DeactivateScheduleCommand final : public ScheduleCommand {
protected:
    VarPtr Execute(const Model::Configs::ScheduleConfig& schedule,
                   Managers::SchedulerService& schedulerService) const override;
};

}  // namespace Meta::Command
