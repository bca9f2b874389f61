#pragma once
// What the race rules ask of the host. The device's validators complete at once; a checking
// host fails the returned task, which fails the command before it changes anything, and keeps
// the race points in its watcher.

#include <cstdint>
#include <string>

#include "base/TypeName.h"
#include "meta/state/CommandTask.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

class IRaceValidator : public virtual Core::ServiceLocation::IService {
public:
    virtual CommandProcessor::CommandTask Validate(const std::string& serverId, const std::string& configId,
                                                 int64_t startAt, int64_t finishAt, int32_t announceDuration,
                                                 int32_t groupIndex) = 0;
};

class IRacePointsValidator : public virtual Core::ServiceLocation::IService {
public:
    // Whether the player holds at least points in the race.
    virtual CommandProcessor::CommandTask Validate(const std::string& serverId, int32_t points) = 0;
};

class IRacePointWatcher : public virtual Core::ServiceLocation::IService {
public:
    virtual void Add(const std::string& raceId, int32_t points) = 0;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::IRaceValidator, "Meta.Managers.IRaceValidator")
EMBER_TYPE_NAME(Meta::Managers::IRacePointsValidator, "Meta.Managers.IRacePointsValidator")
EMBER_TYPE_NAME(Meta::Managers::IRacePointWatcher, "Meta.Managers.IRacePointWatcher")
