#pragma once
#include <chrono>

namespace Meta::Core::ServiceLocation {
class IServiceLocator;
}

namespace Model::Configs {

// Carried by the rows merged into ScheduleItemTable: what a schedule entry runs.
class IScheduleItem {
public:
    virtual ~IScheduleItem() = default;

    // Runs the item for duration from the command time on.
    virtual void Schedule(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator,
                          std::chrono::duration<double> duration) const = 0;

protected:
    IScheduleItem() = default;
    IScheduleItem(const IScheduleItem&) = default;
    IScheduleItem& operator=(const IScheduleItem&) = default;
};

}  // namespace Model::Configs
