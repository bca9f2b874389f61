#pragma once
// The progression feature's services as the rule commands call them. Their behaviour comes
// with the progression feature; until then each member fails loudly.

#include <cstdint>

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "meta/progression/TroopsAcquireData.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class ContentConfig;
class ScheduleConfig;
}  // namespace Model::Configs

namespace Meta::Managers {

class SchedulerService : public virtual Core::ServiceLocation::IService {
public:
    // The schedule's key is in the active schedules.
    virtual bool IsScheduleActivated(const Model::Configs::ScheduleConfig& schedule) {
        (void)schedule;
        throw Ember::NotImplementedException("SchedulerService.IsScheduleActivated");
    }
    // Adds the key to the active schedules once, then refreshes the schedules.
    virtual void ActivateSchedule(const Model::Configs::ScheduleConfig& schedule) {
        (void)schedule;
        throw Ember::NotImplementedException("SchedulerService.ActivateSchedule");
    }
    // Removes the key and its scheduled entry, then refreshes the schedules.
    virtual void DeactivateSchedule(const Model::Configs::ScheduleConfig& schedule) {
        (void)schedule;
        throw Ember::NotImplementedException("SchedulerService.DeactivateSchedule");
    }
};

class ContentManager : public virtual Core::ServiceLocation::IService {
public:
    // The content's key is in the unlocked content.
    virtual bool IsUnlocked(const Model::Configs::ContentConfig& content) {
        (void)content;
        throw Ember::NotImplementedException("ContentManager.IsUnlocked");
    }
    // Adds the key to the unlocked content once.
    virtual void Unlock(const Model::Configs::ContentConfig& content) {
        (void)content;
        throw Ember::NotImplementedException("ContentManager.Unlock");
    }
};

class RaceService : public virtual Core::ServiceLocation::IService {
public:
    // Counts the troops for the player's races active at timestamp that take their source;
    // false when no race counts them.
    virtual bool Add(const Progression::TroopsAcquireData& data, int64_t timestamp) {
        (void)data;
        (void)timestamp;
        throw Ember::NotImplementedException("RaceService.Add");
    }
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::SchedulerService, "Meta.Managers.SchedulerService")
EMBER_TYPE_NAME(Meta::Managers::ContentManager, "Meta.Managers.ContentManager")
EMBER_TYPE_NAME(Meta::Managers::RaceService, "Meta.Managers.RaceService")
