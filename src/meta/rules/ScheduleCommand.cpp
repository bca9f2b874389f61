/*
 * Runs the schedule commands through a shared first step that turns the "scheduleId" argument into
 * a schedule row and fetches the scheduler from the locator. The public Execute then calls the
 * protected overload of the concrete command, which asks the scheduler a question or changes its
 * state. The query returns a boolean, the two effects return the null value.
 */
#include "meta/rules/ScheduleCommand.h"

#include <string>

#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "config/economy/ScheduleConfig.h"
#include "meta/progression/ProgressionServices.h"
#include "meta/rules/CommandArguments.h"
#include "meta/rules/CommandServices.h"

namespace Meta::Command {

VarPtr ScheduleCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                ExecutionConfig& config) const {
    const std::string id = Args::Key(arguments, "scheduleId", config);
    const Model::Configs::ScheduleConfig* schedule =
        Services::Find(Services::Get<Model::Configs::IConfigManager>(config).ScheduleTable(), id);
    // The row is checked before the scheduler is fetched, so an unknown id is reported as such
    // even when the locator holds no scheduler. The overloads below can therefore take references.
    if (schedule == nullptr) {
        throw Ember::Exception("ScheduleCommand failed: no schedule [" + id + "] found");
    }
    return Execute(*schedule, Services::Get<Managers::SchedulerService>(config));
}

VarPtr IsScheduleActivatedCommand::Execute(const Model::Configs::ScheduleConfig& schedule,
                                           Managers::SchedulerService& schedulerService) const {
    return BooleanVar::Of(schedulerService.IsScheduleActivated(schedule));
}

VarPtr ActivateScheduleCommand::Execute(const Model::Configs::ScheduleConfig& schedule,
                                        Managers::SchedulerService& schedulerService) const {
    schedulerService.ActivateSchedule(schedule);
    return NullVar::Null;
}

VarPtr DeactivateScheduleCommand::Execute(const Model::Configs::ScheduleConfig& schedule,
                                          Managers::SchedulerService& schedulerService) const {
    schedulerService.DeactivateSchedule(schedule);
    return NullVar::Null;
}

}  // namespace Meta::Command
