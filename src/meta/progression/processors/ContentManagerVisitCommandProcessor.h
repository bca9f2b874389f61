/*
 * Forwards the content key of a visit command to the ContentManager and completes once the visit
 * is recorded without an exception.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/progression/ContentManager.h"
#include "meta/state/ICommandProcessor.h"
#include "records/progression/ProgressionCommands.h"

namespace Meta::CommandProcessor::Commands::Content {

// Marks the content as looked at; a key the content table lacks fails the command.
class ContentManagerVisitCommandProcessor final : public ICommandProcessor<ContentManagerVisitCommand>,
                                                  public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        contentManager_ = ::Meta::Managers::Detail::Require<::Meta::Managers::ContentManager>(serviceLocator);
    }

    CommandTask Process(const ContentManagerVisitCommand& command) override {
        // The key is optional in the command. A null key is passed on as an empty string, so the
        // manager's own key lookup handles it and no separate null branch is needed here.
        contentManager_->Visit(command.ContentKey.value_or(std::string()));
        return CommandTask::Completed();
    }

private:
    // Shared ownership keeps the manager alive for as long as this processor holds it.
    std::shared_ptr<::Meta::Managers::ContentManager> contentManager_;
};

}  // namespace Meta::CommandProcessor::Commands::Content

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Content::ContentManagerVisitCommandProcessor,
                "Meta.CommandProcessor.Commands.Content.ContentManagerVisitCommandProcessor")
