/*
 * Redeems a promo code in a fixed order: check the fields, parse the bonus program, have the host
 * consume the code, then run the program. Each step throws on failure, so a later step runs only
 * after the earlier ones succeeded. Initialize fetches the two services this needs.
 */
#pragma once

#include <memory>

#include "base/Exceptions.h"
#include "meta/economy/PromoCodesService.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "meta/state/IPromoCodesConsumeService.h"
#include "records/economy/EconomyCommands.h"

namespace Meta::CommandProcessor::Commands::PromoCodes {

// Uses a promo code and runs its bonus program.
class ProcessPromoCodeCommandProcessor final : public ICommandProcessor<ProcessPromoCodeCommand>,
                                               public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        service_ = ::Meta::Managers::Detail::Require<::Meta::Managers::PromoCodesService>(serviceLocator);
        consume_ =
            ::Meta::Managers::Detail::Require<::Meta::Managers::IPromoCodesConsumeService>(serviceLocator);
    }

    CommandTask Process(const ProcessPromoCodeCommand& command) override {
        if (!command.PromoCode)
            throw Ember::ArgumentNullException("PromoCode");
        if (!command.BonusAction)
            throw Ember::ArgumentNullException("BonusAction");
        // A malformed program fails before the code is used up.
        const boost::json::object program =
            ::Meta::Managers::PromoCodesService::ParseRewardCommand(*command.BonusAction);
        // The consumer gets the bonus action as raw text, while the parsed program is kept for the
        // reward step, so both come from the same string.
        const CommandTask consumed = consume_->Consume(*command.PromoCode, *command.BonusAction);
        // Pending counts as failure, since Process does not wait. This test comes before
        // ThrowIfFaulted because a fault can be relied on only once the task has finished.
        if (!consumed.IsCompleted()) {
            throw Ember::InvalidOperationException("The promo code was not consumed in time");
        }
        consumed.ThrowIfFaulted();
        // Reached only with a consumed code; moving it up would grant the bonus for a code the
        // host may still reject.
        service_->ExecuteRewardCommand(program, *command.PromoCode);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::PromoCodesService> service_;
    std::shared_ptr<::Meta::Managers::IPromoCodesConsumeService> consume_;
};

}  // namespace Meta::CommandProcessor::Commands::PromoCodes

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::PromoCodes::ProcessPromoCodeCommandProcessor,
                "Meta.CommandProcessor.Commands.PromoCodes.ProcessPromoCodeCommandProcessor")
