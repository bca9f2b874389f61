#pragma once
// The progression feature's services as the rule commands call them. Those not built yet fail
// loudly in every member; the built ones live in their own headers, included here.

#include <cstdint>

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/SchedulerService.h"
#include "meta/progression/TroopsAcquireData.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class ContentConfig;
}

namespace Meta::Managers {

// The glory road as the content manager tells it about unlocks.
class GloryRoadService : public virtual Core::ServiceLocation::IService {
public:
    // The glory road becomes available once its own content is unlocked; revoking is ignored.
    virtual void OnContentUnlocked(const Model::Configs::ContentConfig& content, bool isUnlocked) {
        (void)content;
        (void)isUnlocked;
        throw Ember::NotImplementedException("GloryRoadService.OnContentUnlocked");
    }
    // Sets the experience to the army rating while the glory road is available. Every army
    // change calls it, so until the glory road is built it does nothing.
    virtual void UpdateExperience() {}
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

EMBER_TYPE_NAME(Meta::Managers::GloryRoadService, "Meta.Managers.GloryRoadService")
EMBER_TYPE_NAME(Meta::Managers::RaceService, "Meta.Managers.RaceService")
