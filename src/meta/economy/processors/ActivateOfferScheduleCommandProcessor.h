/*
 * Turns a server schedule command into two live offers. The key, expiry and signature go to the
 * validator first, then OfferService picks a pair for the key, and both offers of that pair are
 * created with the command's expiry. Initialize must have supplied both services before Process is
 * called.
 */
#pragma once

#include <cctype>
#include <memory>

#include "base/Exceptions.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/economy/processors/OfferCommandTasks.h"
#include "meta/state/ICommandProcessor.h"
#include "meta/state/IOfferScheduleValidator.h"
#include "records/economy/EconomyCommands.h"

namespace Meta::CommandProcessor::Commands::Offers {

// Opens the lobby hero offer pair a validated server schedule entry chooses.
class ActivateOfferScheduleCommandProcessor final : public ICommandProcessor<ActivateOfferScheduleCommand>,
                                                    public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        validator_ = ::Meta::Managers::Detail::Require<::Meta::Managers::IOfferScheduleValidator>(serviceLocator);
        offers_ = ::Meta::Managers::Detail::Require<::Meta::Managers::OfferService>(serviceLocator);
    }

    CommandTask Process(const ActivateOfferScheduleCommand& command) override {
        // A missing key or signature is passed on as an empty string, so the validator judges it
        // too.
        const std::string offerKey = command.OfferKey.value_or("");
        RequireAccepted(validator_->Validate(offerKey, command.ExpireAt, command.Signature.value_or("")),
                        "offer schedule");
        // Three outcomes: a chosen pair is created, a refusal with a message throws, and a refusal
        // with a blank message completes without creating anything.
        const auto choice = offers_->TryChooseOfferPair(offerKey);
        if (choice.Chosen && choice.Pair) {
            offers_->CreateOffer(choice.Pair->OfferX1, command.ExpireAt);
            offers_->CreateOffer(choice.Pair->OfferX12, command.ExpireAt);
        } else if (!IsBlank(choice.ErrorMessage)) {
            throw Ember::GameLogicMetaException(choice.ErrorMessage);
        }
        return CommandTask::Completed();
    }

private:
    // Empty text counts as blank. The cast is needed because std::isspace is undefined for
    // negative char values other than EOF.
    static bool IsBlank(const std::string& text) {
        for (const char c : text) {
            if (!std::isspace(static_cast<unsigned char>(c))) return false;
        }
        return true;
    }

    std::shared_ptr<::Meta::Managers::IOfferScheduleValidator> validator_;
    std::shared_ptr<::Meta::Managers::OfferService> offers_;
};

}  // namespace Meta::CommandProcessor::Commands::Offers

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Offers::ActivateOfferScheduleCommandProcessor,
                "Meta.CommandProcessor.Commands.Offers.ActivateOfferScheduleCommandProcessor")
