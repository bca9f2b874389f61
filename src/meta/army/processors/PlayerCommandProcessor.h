/*
 * Base for processors that work on the player manager: it fetches the manager once and lends it to
 * the derived class, which supplies Process for its command type.
 */
#pragma once

#include <memory>

#include "meta/army/PlayerManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "services/IServiceLocator.h"

namespace Meta::CommandProcessor::Commands::Player {

// The processors of the player commands: each sets one thing through the player manager.
template <class TCommand>
class PlayerCommandProcessor : public ICommandProcessor<TCommand>,
                               public ::Meta::Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(::Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        // Inside this class the bare name PlayerManager is the accessor below, so the type is
        // written with its namespace.
        playerManager_ = ::Meta::Managers::Detail::Require<::Meta::Managers::PlayerManager>(serviceLocator);
    }

protected:
    ::Meta::Managers::PlayerManager& PlayerManager() { return *playerManager_; }

private:
    // Null until Initialize; the accessor dereferences it without a test.
    std::shared_ptr<::Meta::Managers::PlayerManager> playerManager_;
};

}  // namespace Meta::CommandProcessor::Commands::Player
