/*
 * Sells an extra arena battle: the command's key leads to a price row, the row leads to a
 * currency, the wallet is charged, and the battle is then added. Initialize resolves the three
 * services this needs and must run first. Refusals are thrown as GameLogicMetaException, and
 * Process returns a completed task only when every step went through.
 */
#pragma once

#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/PvpExtraBattlesConfig.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/modes/ModesHostServices.h"
#include "meta/state/ICommandProcessor.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "records/modes/ModesCommands.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Meta::CommandProcessor::Commands::Pvp {

// Buys one extra arena battle for the row's price; every check comes before the charge.
class PvpBuyExtraBattleCommandProcessor final : public ICommandProcessor<PvpBuyExtraBattleCommand>,
                                                public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        configManager_ = ::Meta::Managers::Detail::Require<::Model::Configs::IConfigManager>(serviceLocator);
        wallet_ = ::Meta::Managers::Detail::Require<::Meta::Managers::IPlayerWalletManager>(serviceLocator);
        extraBattles_ = ::Meta::Managers::Detail::Require<::Meta::Managers::IPvpExtraBattles>(serviceLocator);
    }

    CommandTask Process(const PvpBuyExtraBattleCommand& command) override {
        // A missing key becomes an empty string and goes through the same table lookup as a given
        // one.
        const std::string key = command.Key.value_or(std::string());
        ::Model::Configs::PvpExtraBattlesConfig* row = nullptr;
        // An entry that exists but holds a null row is treated like an absent one, so row can be
        // dereferenced below.
        if (!configManager_->PvpExtraBattlesTable()->TryGetValue(key, row) || row == nullptr) {
            throw Ember::GameLogicMetaException("Can't find target config for BuyExtraBattle: " + key);
        }
        const std::string currencyId = row->PriceCurrencyId().value_or(std::string());
        ::Model::Configs::CurrencyConfig* currency = nullptr;
        if (!configManager_->CurrencyTable()->TryGetValue(currencyId, currency) || currency == nullptr) {
            throw Ember::GameLogicMetaException("Can't find currency config for BuyExtraBattle: " + currencyId);
        }
        const int32_t price = row->PriceCurrencyAmount();
        // For a price of 50 and a balance of 30, this throws with both numbers in the message and
        // Spend is not called.
        if (!wallet_->Has(*currency, price)) {
            throw Ember::GameLogicMetaException(Ember::Format("Currency is not enough: {0}, required: {1}, current: {2}",
                                                              currencyId, price, wallet_->Get(*currency)));
        }
        // Records what the money went on: the reason and the key of the bought row. Spend gets its
        // address, so it must live through that call.
        const Meta::Economy::CurrencyChangeInfo info(std::string("extra_arena_battles"), key, nullptr);
        // Spend reports a refusal through its result, so that result is tested even after Has.
        // Ignoring it would add a battle that was not paid for.
        if (!wallet_->Spend(*currency, price, &info)) {
            throw Ember::GameLogicMetaException(Ember::Format("Currency is not enough: {0}, required: {1}, current: {2}",
                                                              currencyId, price, wallet_->Get(*currency)));
        }
        // The battle is identified by the row's index, not by the key used for the lookup.
        extraBattles_->AddExtraBattle(row->Index()).ThrowIfFaulted();
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<::Meta::Managers::IPlayerWalletManager> wallet_;
    std::shared_ptr<::Meta::Managers::IPvpExtraBattles> extraBattles_;
};

}  // namespace Meta::CommandProcessor::Commands::Pvp

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Pvp::PvpBuyExtraBattleCommandProcessor,
                "Meta.CommandProcessor.Commands.Pvp.PvpBuyExtraBattleCommandProcessor")
