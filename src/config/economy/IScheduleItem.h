#pragma once

namespace Model::Configs {

// Carried by the rows merged into ScheduleItemTable.
class IScheduleItem {
public:
    virtual ~IScheduleItem() = default;

protected:
    IScheduleItem() = default;
    IScheduleItem(const IScheduleItem&) = default;
    IScheduleItem& operator=(const IScheduleItem&) = default;
};

}  // namespace Model::Configs
