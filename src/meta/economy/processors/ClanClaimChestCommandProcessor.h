/*
 * Checks that a clan chest claim carries a token and hands that token to the clan chest manager,
 * which Initialize must have set beforehand.
 */
#pragma once

#include <memory>

#include "base/Exceptions.h"
#include "meta/economy/ClanChestManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/economy/EconomyCommands.h"

namespace Meta::CommandProcessor::Commands::Clan {

// Claims a clan chest with the clan server's token.
class ClanClaimChestCommandProcessor final : public ICommandProcessor<ClanClaimChestCommand>,
                                             public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        manager_ = ::Meta::Managers::Detail::Require<::Meta::Managers::ClanChestManager>(serviceLocator);
    }

    CommandTask Process(const ClanClaimChestCommand& command) override {
        if (!command.Jwt)
            throw Ember::ArgumentNullException("Jwt");
        // The check above has to stay in front of this line, because dereferencing an empty
        // optional is undefined behaviour. It tests presence only: a token that is present but
        // empty still goes to the manager, which does all reading of its contents.
        manager_->ClaimClanChest(*command.Jwt);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::ClanChestManager> manager_;
};

}  // namespace Meta::CommandProcessor::Commands::Clan

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Clan::ClanClaimChestCommandProcessor,
                "Meta.CommandProcessor.Commands.Clan.ClanClaimChestCommandProcessor")
