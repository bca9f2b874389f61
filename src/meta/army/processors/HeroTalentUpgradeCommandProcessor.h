/*
 * Forwards a talent upgrade command to the talent service and completes as soon as the call
 * returns.
 */
#pragma once

#include <memory>
#include <string>

#include "meta/army/HeroTalentService.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/army/ArmyCommands.h"
#include "services/IServiceLocator.h"

namespace Meta::CommandProcessor::Commands::HeroTalent {

class HeroTalentUpgradeCommandProcessor final : public ICommandProcessor<HeroTalentUpgradeCommand>,
                                                public ::Meta::Core::ServiceLocation::IServiceLocation {
public:
    // Fetches the service once; Process relies on it being there and does not look it up again.
    void Initialize(::Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        talents_ = ::Meta::Managers::Detail::Require<::Meta::Managers::HeroTalentService>(serviceLocator);
    }

    CommandTask Process(const HeroTalentUpgradeCommand& command) override {
        // The command supplies the talent key and nothing else, and a missing key arrives as an
        // empty string. If the service throws, the exception passes through and no completed task
        // is returned.
        talents_->UpgradeHeroTalent(command.TalentKey.value_or(std::string()));
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::HeroTalentService> talents_;
};

}  // namespace Meta::CommandProcessor::Commands::HeroTalent

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::HeroTalent::HeroTalentUpgradeCommandProcessor,
                "Meta.CommandProcessor.Commands.HeroTalent.HeroTalentUpgradeCommandProcessor")
