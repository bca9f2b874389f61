#pragma once
// The formation service's bus events.

#include <memory>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "records/army/FormationAnalyticsData.h"
#include "records/army/FormationSaveData.h"

namespace Model::Configs {
class PlayerFormationConfig;
}

namespace Meta::Managers {

// A slot was added to the owned ones.
class EventFormationUnlocked final : public Ember::ClassEvent {
public:
    EventFormationUnlocked(const Model::Configs::PlayerFormationConfig* formationConfig,
                           Army::FormationAnalyticsData formationAnalyticsData)
        : FormationConfig(formationConfig), FormationAnalyticsData(formationAnalyticsData) {}
    const Model::Configs::PlayerFormationConfig* FormationConfig;
    Army::FormationAnalyticsData FormationAnalyticsData;
};

// A slot was renamed; the slot is shared so that a buffered event still reads it.
class EventFormationNameUpdated final : public Ember::ClassEvent {
public:
    explicit EventFormationNameUpdated(std::shared_ptr<const SaveData::Formations::IFormationDataEntry> formation)
        : Formation(std::move(formation)) {}
    std::shared_ptr<const SaveData::Formations::IFormationDataEntry> Formation;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::EventFormationUnlocked, "Meta.Managers.EventFormationUnlocked")
EMBER_TYPE_NAME(Meta::Managers::EventFormationNameUpdated, "Meta.Managers.EventFormationNameUpdated")
