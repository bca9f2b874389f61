/*
 * Sends a waiting flag position as a command, at most once per placement; the one pending slot is
 * shared by the whole process.
 */
#include "client/core/PlayerAbilityFlagSettings.h"

#include "client/core/IClientCommandProcessor.h"
#include "records/army/ArmyCommands.h"

namespace Client {

void PlayerAbilityFlagSettings::EnsureFlagCommandScheduled(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    auto& pending = Pending();
    if (!pending) {
        return;
    }
    // Copied first, because pending refers to the slot that the reset empties.
    const Meta::Vector3 position = *pending;
    pending.reset();
    ServiceLocatorExtensions::ProcessCommand(locator, Meta::CommandProcessor::Commands::Player::SetFlagPositionCommand(position));
}

std::optional<Meta::Vector3>& PlayerAbilityFlagSettings::Pending() {
    static std::optional<Meta::Vector3> pending;
    return pending;
}

}  // namespace Client
