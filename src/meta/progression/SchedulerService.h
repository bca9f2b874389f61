#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "meta/state/INewDayManagerPeon.h"
#include "services/IServiceLocator.h"
#include "services/LazyService.h"

namespace Model::Configs {
class IConfigManager;
class ScheduleConfig;
class ScheduleNestedConfig;
}  // namespace Model::Configs

namespace Meta::Command {
class IProcessor;
}

namespace Meta::Managers {

class ICommandTimeManager;
class ILogger;
namespace SaveData::Schedule {
class SchedulerData;
struct ScheduleEntry;
}  // namespace SaveData::Schedule

// Steps every active schedule through its timed slots, inside commands only. Slot durations
// count from the start of the command's UTC day.
class SchedulerService : public Core::ServiceLocation::IServiceLocation,
                         public Core::ServiceLocation::IServiceLocationInitialize,
                         public INewDayManagerPeon {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    void InitializeSystem() override { RefreshSchedule(); }

    // Moves every due active schedule on; reads the command time.
    virtual void RefreshSchedule();
    virtual bool IsScheduleActivated(const Model::Configs::ScheduleConfig& schedule);
    // Adds the key once, then refreshes.
    virtual void ActivateSchedule(const Model::Configs::ScheduleConfig& schedule);
    // Forgets the key and its position, then refreshes.
    virtual void DeactivateSchedule(const Model::Configs::ScheduleConfig& schedule);

    // The saved RefreshAt under alias; -1 for an absent or empty alias or one without an entry.
    int64_t GetNextRefresh(const std::optional<std::string>& alias) const;
    // An entry exists and currentTs is before its RefreshAt.
    bool IsScheduleActive(const std::string& scheduleKey, int64_t currentTs) const;
    // Only reads: an active key without an entry is due, but the entry is made by a refresh.
    bool NeedRefreshSchedule(int64_t timestamp) const;

    bool IsNewDay(int64_t timestamp) override { return NeedRefreshSchedule(timestamp); }
    void ProcessNewDay(int64_t timestamp) override;

private:
    void Refresh(const Model::Configs::ScheduleConfig& schedule, SaveData::Schedule::ScheduleEntry& entry,
                 int64_t now, int64_t dayStart);
    bool MayRun(const Model::Configs::ScheduleNestedConfig& slot);
    void RecomputeMinRefreshAt();

    Core::ServiceLocation::IServiceLocator* serviceLocator_ = nullptr;
    SaveData::Schedule::SchedulerData* saveData_ = nullptr;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<ICommandTimeManager> commandTime_;
    std::optional<Core::ServiceLocation::LazyService<Command::IProcessor>> processor_;
    std::optional<Core::ServiceLocation::LazyService<ILogger>> logger_;
    // The smallest saved RefreshAt: the frequent due check stops here for most frames.
    int64_t minRefreshAt_ = std::numeric_limits<int64_t>::max();
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::SchedulerService, "Meta.Managers.SchedulerService")
