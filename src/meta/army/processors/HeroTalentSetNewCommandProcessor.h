/*
 * Carries the new-mark of a hero talent from a command to the talent service, which is looked up
 * once and kept for later commands.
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

class HeroTalentSetNewCommandProcessor final : public ICommandProcessor<HeroTalentSetNewCommand>,
                                               public ::Meta::Core::ServiceLocation::IServiceLocation {
public:
    // Must come before the first Process, since the pointer starts out null.
    void Initialize(::Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        talents_ = ::Meta::Managers::Detail::Require<::Meta::Managers::HeroTalentService>(serviceLocator);
    }

    CommandTask Process(const HeroTalentSetNewCommand& command) override {
        // IsNew is passed through, so the command itself says which way the mark is set. A missing
        // talent key becomes an empty string and is still sent on.
        talents_->SetNew(command.TalentKey.value_or(std::string()), command.IsNew);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::HeroTalentService> talents_;
};

}  // namespace Meta::CommandProcessor::Commands::HeroTalent

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::HeroTalent::HeroTalentSetNewCommandProcessor,
                "Meta.CommandProcessor.Commands.HeroTalent.HeroTalentSetNewCommandProcessor")
