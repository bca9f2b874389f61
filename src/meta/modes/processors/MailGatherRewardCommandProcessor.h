/*
 * Runs a reward claim through two services: the validation service of the letter's kind, which
 * checks and consumes it, and MailService, which pays. Both come from Initialize, so that must run
 * first. Every step can stop the claim by throwing, and the steps after it are then skipped.
 */
#pragma once

#include <memory>

#include "meta/modes/MailEvents.h"
#include "meta/modes/MailService.h"
#include "meta/modes/processors/MailProcessorSupport.h"
#include "meta/state/ICommandProcessor.h"
#include "records/modes/ModesCommands.h"
#include "services/IBusPublisher.h"

namespace Meta::CommandProcessor::Commands::Mail {

// Claims a letter's rewards: validated, paid, then consumed; a failed payment leaves it claimable.
class MailGatherRewardCommandProcessor final : public ICommandProcessor<MailGatherRewardCommand>,
                                               public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        services_ = Detail::ServicesOf(serviceLocator);
        publisher_ = ::Meta::Managers::Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
        mail_ = ::Meta::Managers::Detail::Require<::Meta::Managers::MailService>(serviceLocator);
    }

    CommandTask Process(const MailGatherRewardCommand& command) override {
        // Kinds other than Arena, Boss and Race throw here, before anything is paid.
        auto& service = Detail::ServiceFor(services_, command.MailDataType);
        const std::string& mailId = Detail::MailIdOf(command.MailId);
        // Wait throws when the task is unfinished or faulted, so a refused letter does not reach
        // the payment below.
        Detail::Wait(service.Validate(mailId, command.MailRewardsMeta), "validation");
        mail_->GatherReward(mailId, command.MailDataType, command.MailRewardsMeta,
                            command.MailRewardsMetaLegacy);
        Detail::Wait(service.Consume(mailId), "consumption");
        // Published last, so listeners hear of a letter only once it is both paid and consumed.
        publisher_->Publish(BusEvents::EventMailRewardGathered(mailId));
        return CommandTask::Completed();
    }

private:
    Detail::ServiceMap services_;
    std::shared_ptr<Core::Bus::IBusPublisher> publisher_;
    std::shared_ptr<::Meta::Managers::MailService> mail_;
};

}  // namespace Meta::CommandProcessor::Commands::Mail

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Mail::MailGatherRewardCommandProcessor,
                "Meta.CommandProcessor.Commands.Mail.MailGatherRewardCommandProcessor")
