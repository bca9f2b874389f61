/*
 * Charges the player's wallet a single auto-battle ticket and labels the charge with the battle
 * mode. Initialize fetches the wallet and the currency alias, and Process asks the alias which
 * currency is the ticket before it asks the wallet to spend it. The command completes only if the
 * wallet accepted the charge.
 */
#pragma once

#include <memory>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "records/economy/EconomyCommands.h"
#include "records/modes/AnalyticsBattleTypes.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Meta::CommandProcessor::Commands {

// Spends one auto-battle ticket for a battle fought automatically.
class ConsumeAutoBattleCommandProcessor final : public ICommandProcessor<ConsumeAutoBattleCommand>,
                                                public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        wallet_ = ::Meta::Managers::Detail::Require<::Meta::Managers::IPlayerWalletManager>(serviceLocator);
        currencyAlias_ = ::Meta::Managers::Detail::Require<::Meta::Managers::CurrencyAlias>(serviceLocator);
    }

    CommandTask Process(const ConsumeAutoBattleCommand& command) override {
        const Model::Configs::CurrencyConfig* ticket = currencyAlias_->AutoBattle();
        // A null ticket is a configuration problem and not the player's, hence a different
        // exception type from the one for a short balance.
        if (ticket == nullptr)
            throw Ember::GameDesignException("The alias row names no auto-battle currency");
        // Lives on the stack and is passed to Spend by address, so the pointer is good only until
        // Process returns.
        const Economy::CurrencyChangeInfo info(std::string("auto_battle"),
                                               Modes::AnalyticsBattleTypes::GetAnalyticsValue(command.Mode));
        // Spend reports a refusal by returning false; ignoring it would let the battle go on
        // unpaid. For a ticket key "abc" the message reads "Not enough currency, type: abc,
        // amount: 1".
        if (!wallet_->Spend(*ticket, 1, &info)) {
            throw Ember::GameLogicMetaException(
                Ember::Format("Not enough currency, type: {0}, amount: {1}", ticket->Key(), 1));
        }
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::IPlayerWalletManager> wallet_;
    std::shared_ptr<::Meta::Managers::CurrencyAlias> currencyAlias_;
};

}  // namespace Meta::CommandProcessor::Commands

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::ConsumeAutoBattleCommandProcessor,
                "Meta.CommandProcessor.Commands.ConsumeAutoBattleCommandProcessor")
