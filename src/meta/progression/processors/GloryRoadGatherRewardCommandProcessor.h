/*
 * Passes the level of a glory road claim to the GloryRoadService, which Initialize takes from the
 * service locator.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/progression/GloryRoadService.h"
#include "meta/state/ICommandProcessor.h"
#include "records/progression/ProgressionCommands.h"

namespace Meta::CommandProcessor::Commands::GloryRoad {

// Claims a glory road level reached by the best army rating.
class GloryRoadGatherRewardCommandProcessor final : public ICommandProcessor<GloryRoadGatherRewardCommand>,
                                                    public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        gloryRoad_ = ::Meta::Managers::Detail::Require<::Meta::Managers::GloryRoadService>(serviceLocator);
    }

    CommandTask Process(const GloryRoadGatherRewardCommand& command) override {
        // Only the level comes from the command. No rating is sent along or compared here, so the
        // service has to work from what it holds itself. An exception it throws reaches the caller
        // in place of a completed task.
        gloryRoad_->ReceiveReward(command.Level);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::GloryRoadService> gloryRoad_;
};

}  // namespace Meta::CommandProcessor::Commands::GloryRoad

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::GloryRoad::GloryRoadGatherRewardCommandProcessor,
                "Meta.CommandProcessor.Commands.GloryRoad.GloryRoadGatherRewardCommandProcessor")
