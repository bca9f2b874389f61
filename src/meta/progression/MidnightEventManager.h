#pragma once

#include <memory>

#include "base/TypeName.h"
#include "meta/state/INewDayManagerPeon.h"
#include "services/AbstractInstanceEvent.h"
#include "services/IServiceLocator.h"

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::BusEvents {

// Published once per UTC day, by the daily reset.
class EventMidnight final : public ::BusEvents::AbstractInstanceEvent<EventMidnight> {};

}  // namespace Meta::BusEvents

EMBER_TYPE_NAME(Meta::BusEvents::EventMidnight, "Meta.BusEvents.EventMidnight")

namespace Meta::Managers {

class ICommandTimeManager;
namespace SaveData {
class MidnightEventManagerSaveData;
}

// Announces each UTC midnight once, inside the new-day command.
class MidnightEventManager : public Core::ServiceLocation::IServiceLocation, public INewDayManagerPeon {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // Expiry at the next UTC midnight after the command, then EventMidnight.
    void Prolongate();
    bool IsTimeExpired(int64_t timestamp) const;

    bool IsNewDay(int64_t timestamp) override { return IsTimeExpired(timestamp); }
    void ProcessNewDay(int64_t timestamp) override;

private:
    SaveData::MidnightEventManagerSaveData* saveData_ = nullptr;
    std::shared_ptr<ICommandTimeManager> commandTime_;
    std::shared_ptr<Core::Bus::IBusPublisher> bus_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::MidnightEventManager, "Meta.Managers.MidnightEventManager")
