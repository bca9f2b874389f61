/*
 * Tells the siege service that a chapter was visited and completes in the same call. The processor
 * holds nothing but the service pointer, which Initialize must set before the first Process.
 */
#pragma once

#include <memory>
#include <string>

#include "meta/economy/ServiceRequire.h"
#include "meta/modes/BrambleSiegeService.h"
#include "meta/state/ICommandProcessor.h"
#include "records/modes/ModesCommands.h"

namespace Meta::CommandProcessor::Commands::BrambleSiege {

class BrambleSiegeChapterVisitedCommandProcessor final
    : public ICommandProcessor<Meta::CommandProcessor::Commands::BrambleSiege::BrambleSiegeChapterVisitedCommand>,
      public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        service_ = ::Meta::Managers::Detail::Require<::Meta::Managers::BrambleSiegeService>(serviceLocator);
    }

    CommandTask Process(const Meta::CommandProcessor::Commands::BrambleSiege::BrambleSiegeChapterVisitedCommand& command) override {
        // ChapterKey is optional, and value_or turns a missing one into an empty string instead of
        // reading an empty optional. The service thus receives a string either way, and judging
        // whether it names a chapter is left to it.
        service_->SetChapterVisited(command.ChapterKey.value_or(std::string()));
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::BrambleSiegeService> service_;
};

}  // namespace Meta::CommandProcessor::Commands::BrambleSiege

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::BrambleSiege::BrambleSiegeChapterVisitedCommandProcessor,
                "Meta.CommandProcessor.Commands.BrambleSiege.BrambleSiegeChapterVisitedCommandProcessor")
