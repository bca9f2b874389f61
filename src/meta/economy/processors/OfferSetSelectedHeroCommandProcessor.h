/*
 * Records which hero the player chose for an offer by passing offer key, hero id and hero index to
 * the offer service.
 */
#pragma once

#include <memory>

#include "base/Exceptions.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/economy/EconomyCommands.h"

namespace Meta::CommandProcessor::Commands::Offers {

class OfferSetSelectedHeroCommandProcessor final : public ICommandProcessor<OfferSetSelectedHeroCommand>,
                                                   public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        offers_ = ::Meta::Managers::Detail::Require<::Meta::Managers::OfferService>(serviceLocator);
    }

    CommandTask Process(const OfferSetSelectedHeroCommand& command) override {
        // The hero id is the one field this class insists on; without it the call below would
        // dereference an empty optional.
        if (!command.HeroId) throw Ember::ArgumentNullException("HeroId");
        // The offer key is treated more leniently: if absent it becomes an empty string and the
        // service decides what to do. The index is passed on unchanged.
        offers_->SetSelectedHero(command.OfferKey.value_or(""), *command.HeroId, command.HeroIndex);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::OfferService> offers_;
};

}  // namespace Meta::CommandProcessor::Commands::Offers

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Offers::OfferSetSelectedHeroCommandProcessor,
                "Meta.CommandProcessor.Commands.Offers.OfferSetSelectedHeroCommandProcessor")
