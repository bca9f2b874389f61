/*
 * Credits points to one race and then publishes an event about it on the bus. Both steps use the
 * same race id and the same amount, taken from the command. Initialize must have stored the
 * watcher and the bus first.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "meta/economy/ServiceRequire.h"
#include "meta/progression/IRaceHost.h"
#include "meta/progression/RaceEvents.h"
#include "meta/state/ICommandProcessor.h"
#include "records/cheats/CheatCommands.h"
#include "services/IBusPublisher.h"

namespace Meta::CommandProcessor::Commands::Cheats::Race {

// Developer command: credits race points through the host's watcher and announces them, also
// where the watcher adds nothing.
class CheatRaceAddPointsCommandProcessor final : public ICommandProcessor<CheatRaceAddPointsCommand>,
                                                 public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        racePointWatcher_ =
            ::Meta::Managers::Detail::Require<::Meta::Managers::IRacePointWatcher>(serviceLocator);
        bus_ = ::Meta::Managers::Detail::Require<::Meta::Core::Bus::IBusPublisher>(serviceLocator);
    }

    CommandTask Process(const CheatRaceAddPointsCommand& command) override {
        const std::string raceId = command.RaceId.value_or(std::string());
        // Crediting comes before the announcement, so if Add throws, no event goes out for points
        // that were refused.
        racePointWatcher_->Add(raceId, command.Points);
        // The event takes a list of races, so the single id is wrapped in one. For race "a" and 50
        // points it carries {"a"}, the Cheats source and 50: the amount asked for, not one
        // reported back by the watcher.
        bus_->Publish(::Meta::BusEvents::EventRaceAddPoints(
            std::vector<std::string>{raceId}, ::Meta::Progression::TroopsAcquireSource::Cheats, command.Points));
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::IRacePointWatcher> racePointWatcher_;
    std::shared_ptr<::Meta::Core::Bus::IBusPublisher> bus_;
};

}  // namespace Meta::CommandProcessor::Commands::Cheats::Race

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Cheats::Race::CheatRaceAddPointsCommandProcessor,
                "Meta.CommandProcessor.Commands.Cheats.Race.CheatRaceAddPointsCommandProcessor")
