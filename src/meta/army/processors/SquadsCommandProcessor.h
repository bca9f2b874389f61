#pragma once

#include <memory>

#include "meta/army/PlayerSquadsManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "services/IServiceLocator.h"

namespace Meta::CommandProcessor::Commands::Squads {

// The processors of the placement commands that work through the player's squads alone. Every
// squad lookup runs before the first change, so a refused command leaves the lists as they were.
template <class TCommand>
class SquadsCommandProcessor : public ICommandProcessor<TCommand>,
                               public ::Meta::Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(::Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        squads_ = ::Meta::Managers::Detail::Require<::Meta::Managers::PlayerSquadsManager>(serviceLocator);
    }

protected:
    ::Meta::Managers::PlayerSquadsManager& Squads() { return *squads_; }

private:
    std::shared_ptr<::Meta::Managers::PlayerSquadsManager> squads_;
};

}  // namespace Meta::CommandProcessor::Commands::Squads
