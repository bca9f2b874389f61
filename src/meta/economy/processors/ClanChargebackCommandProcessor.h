/*
 * Undoes a clan payment by passing the command's change info to the clan spend manager, the same
 * manager type that ClanSpendCommandProcessor uses to take the payment.
 */
#pragma once

#include <memory>

#include "base/Exceptions.h"
#include "meta/economy/ClanSpendManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/economy/EconomyCommands.h"

namespace Meta::CommandProcessor::Commands::Clan {

// The clan server refused the action: the reserved price comes back.
class ClanChargebackCommandProcessor final : public ICommandProcessor<ClanChargebackCommand>,
                                             public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        manager_ = ::Meta::Managers::Detail::Require<::Meta::Managers::ClanSpendManager>(serviceLocator);
    }

    CommandTask Process(const ClanChargebackCommand& command) override {
        // Currency key and amount are separate arguments of Spend but are not passed here, so the
        // refund rests on the reservation the manager kept from that earlier call. This makes a
        // chargeback meaningful only after a spend.
        manager_->Chargeback(command.CurrencyChangeInfo);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::ClanSpendManager> manager_;
};

}  // namespace Meta::CommandProcessor::Commands::Clan

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Clan::ClanChargebackCommandProcessor,
                "Meta.CommandProcessor.Commands.Clan.ClanChargebackCommandProcessor")
