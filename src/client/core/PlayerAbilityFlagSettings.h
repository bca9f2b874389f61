#pragma once
// The player's battle flag: a new place is journalled as its own command just before the
// next meta command runs.

#include <optional>

#include "records/serialization/Vector3.h"
#include "services/IServiceLocator.h"

namespace Client {

class PlayerAbilityFlagSettings {
public:
    // The flag was placed here; the next EnsureFlagCommandScheduled sends it.
    static void SetPendingFlagPosition(const Meta::Vector3& position) { Pending() = position; }
    static bool HasPendingFlagPosition() { return Pending().has_value(); }

    // When a position is pending: clears the mark, then sends a SetFlagPositionCommand with it
    // through the locator's command processor.
    static void EnsureFlagCommandScheduled(Meta::Core::ServiceLocation::IServiceLocator& locator);

private:
    static std::optional<Meta::Vector3>& Pending();
};

}  // namespace Client
