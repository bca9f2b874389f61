/*
 * Takes the price of a clan action through the clan spend manager, after making sure the command
 * names a currency; ClanChargebackCommandProcessor is the way back if the action is refused.
 */
#pragma once

#include <memory>

#include "base/Exceptions.h"
#include "meta/economy/ClanSpendManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/economy/EconomyCommands.h"

namespace Meta::CommandProcessor::Commands::Clan {

// Pays a clan action's price and keeps it as the open reservation.
class ClanSpendCommandProcessor final : public ICommandProcessor<ClanSpendCommand>,
                                        public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        manager_ = ::Meta::Managers::Detail::Require<::Meta::Managers::ClanSpendManager>(serviceLocator);
    }

    CommandTask Process(const ClanSpendCommand& command) override {
        // Without a key there is no currency to charge, so the command fails before the manager is
        // touched and no reservation is opened.
        if (!command.CurrencyConfigKey)
            throw Ember::ArgumentNullException("CurrencyConfigKey");
        // Value and change info are forwarded as they came; limits on the amount are up to Spend.
        manager_->Spend(*command.CurrencyConfigKey, command.Value, command.CurrencyChangeInfo);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::ClanSpendManager> manager_;
};

}  // namespace Meta::CommandProcessor::Commands::Clan

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Clan::ClanSpendCommandProcessor,
                "Meta.CommandProcessor.Commands.Clan.ClanSpendCommandProcessor")
