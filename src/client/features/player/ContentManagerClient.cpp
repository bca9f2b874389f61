/*
 * Sends a visit command only while the content manager reports the content as unvisited, so
 * opening the same window again sends nothing more.
 */
#include "client/features/player/ContentManagerClient.h"

#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceLocator.h"
#include "config/economy/ContentConfig.h"
#include "meta/progression/ContentManager.h"
#include "records/progression/ProgressionCommands.h"

namespace Client {

void ContentManagerClient::Visit(const Model::Configs::ContentConfig& content) {
    Visit(ServiceLocator::Instance(), content);
}

void ContentManagerClient::Visit(Meta::Core::ServiceLocation::IServiceLocator& locator,
                                 const Model::Configs::ContentConfig& content) {
    // The state is read from the same locator that receives the command, so both concern the same
    // profile.
    if (locator.GetInstance<Meta::Managers::ContentManager>()->IsVisited(content)) {
        return;
    }
    ServiceLocatorExtensions::ProcessCommand(
        locator, Meta::CommandProcessor::Commands::Content::ContentManagerVisitCommand(content.Key()));
}

}  // namespace Client
