#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/INewDayManagerPeon.h"
#include "services/IBusPublisher.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

// Gathers the features with a daily or periodic reset in a fixed order, answers whether any is
// due, and runs the due resets at the time of the command being executed.
class NewDayManager : public Core::ServiceLocation::IServiceLocation {
public:
    // The order of every participant that needs no particular place.
    static constexpr int32_t DefaultOrder = 1000;

    struct Entry {
        Entry(std::shared_ptr<INewDayManagerPeon> service, int32_t order)
            : Service(std::move(service)), Order(order) {}
        std::shared_ptr<INewDayManagerPeon> Service;
        int32_t Order;
    };

    // A participant's locator key and its order.
    struct Participant {
        Core::ServiceLocation::ServiceType Type;
        int32_t Order;
    };

    // The participants in registration order.
    static const std::vector<Participant>& Participants();
    // Resolves every participant in the given order, then sorts stably by order, ascending.
    static std::vector<Entry> BuildEntries(Core::ServiceLocation::IServiceLocator& serviceLocator,
                                           const std::vector<Participant>& participants);

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // True at the first participant due at timestamp; the later ones are not asked. Changes nothing.
    bool IsNewDay(int64_t timestamp);
    // Runs every due reset at the command clock's time, each participant asked in its turn so
    // that it sees the resets before it, then publishes EventNewDay. Only inside a command.
    void ProcessNewDay();

    const std::vector<Entry>& Entries() const { return services_; }

private:
    std::shared_ptr<Core::Bus::IBusPublisher> bus_;
    std::shared_ptr<ICommandTimeManager> timeManager_;
    std::vector<Entry> services_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::NewDayManager, "Meta.Managers.NewDayManager")
