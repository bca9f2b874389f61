/*
 * Removes a letter by picking the validation service for its kind and asking that service to
 * delete it, then announces the removal on the bus. Initialize fills the service map and the
 * publisher that Process relies on.
 */
#pragma once

#include <memory>

#include "meta/modes/MailEvents.h"
#include "meta/modes/processors/MailProcessorSupport.h"
#include "meta/state/ICommandProcessor.h"
#include "records/modes/ModesCommands.h"
#include "services/IBusPublisher.h"

namespace Meta::CommandProcessor::Commands::Mail {

// Deletes a letter through its kind's service.
class MailRemoveCommandProcessor final : public ICommandProcessor<MailRemoveCommand>,
                                         public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        services_ = Detail::ServicesOf(serviceLocator);
        publisher_ = ::Meta::Managers::Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    }

    CommandTask Process(const MailRemoveCommand& command) override {
        auto& service = Detail::ServiceFor(services_, command.MailDataType);
        // This is a reference into the command, not a copy, so it holds only while the command
        // lives. A missing id throws before the service is asked.
        const std::string& mailId = Detail::MailIdOf(command.MailId);
        Detail::Wait(service.Remove(mailId), "removal");
        // Wait throws on an unfinished or faulted removal, so the event is not sent for it.
        publisher_->Publish(BusEvents::EventMailRemoved(mailId));
        return CommandTask::Completed();
    }

private:
    Detail::ServiceMap services_;
    std::shared_ptr<Core::Bus::IBusPublisher> publisher_;
};

}  // namespace Meta::CommandProcessor::Commands::Mail

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Mail::MailRemoveCommandProcessor,
                "Meta.CommandProcessor.Commands.Mail.MailRemoveCommandProcessor")
