/*
 * Changes the player's wallet by a signed amount of one currency. Process turns the currency key
 * into its config row, then passes the row, the amount and the reason to the wallet. Initialize
 * must have stored the wallet and the config manager.
 */
#pragma once

#include <memory>
#include <string>

#include "config/IConfigManager.h"
#include "meta/cheats/processors/CheatTables.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/cheats/CheatCommands.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Meta::CommandProcessor::Commands::Cheats {

// Developer command: adds (or with a negative value takes) currency for the given reason.
class CheatsAddCurrencyCommandProcessor final : public ICommandProcessor<CheatsAddCurrencyCommand>,
                                                public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        wallet_ = ::Meta::Managers::Detail::Require<::Meta::Managers::IPlayerWalletManager>(serviceLocator);
        configManager_ = ::Meta::Managers::Detail::Require<::Model::Configs::IConfigManager>(serviceLocator);
    }

    CommandTask Process(const CheatsAddCurrencyCommand& command) override {
        // Row runs before Add because it supplies an argument, so an unloaded table or a null row
        // throws and the wallet is not called. A Value of -50 asks to take 50. The reason is
        // passed as a pointer into the command, valid only while the command lives.
        wallet_->Add(CheatTables::Row(configManager_->CurrencyTable(),
                                      command.CurrencyConfigKey.value_or(std::string())),
                     command.Value, &command.CurrencyChangeInfo);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::IPlayerWalletManager> wallet_;
    std::shared_ptr<::Model::Configs::IConfigManager> configManager_;
};

}  // namespace Meta::CommandProcessor::Commands::Cheats

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Cheats::CheatsAddCurrencyCommandProcessor,
                "Meta.CommandProcessor.Commands.Cheats.CheatsAddCurrencyCommandProcessor")
