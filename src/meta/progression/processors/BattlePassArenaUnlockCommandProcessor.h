/*
 * Resolves the arena pass's content row through the alias config and hands that row to the
 * ContentManager to unlock. The command carries nothing that Process reads; the config alone
 * decides which content is meant.
 */
#pragma once

#include <memory>

#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/ContentConfig.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/ContentManager.h"
#include "meta/state/ICommandProcessor.h"
#include "records/progression/ProgressionCommands.h"

namespace Meta::CommandProcessor::Commands::BattlePass {

// Unlocks the arena pass's content once the player's arena rating reaches the constant.
class BattlePassArenaUnlockCommandProcessor final : public ICommandProcessor<BattlePassArenaUnlockCommand>,
                                                    public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        configManager_ = ::Meta::Managers::Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
        contentManager_ = ::Meta::Managers::Detail::Require<::Meta::Managers::ContentManager>(serviceLocator);
    }

    CommandTask Process(const BattlePassArenaUnlockCommand&) override {
        // Looked up for each command and not kept from Initialize, so no row pointer is held
        // between commands.
        const Model::Configs::AliasConfig* alias = configManager_->Alias();
        // The null test comes first so that the reference is never followed through a missing
        // alias row.
        const Model::Configs::ContentConfig* content =
            alias != nullptr ? alias->ContentBattlePassArenaIdRef() : nullptr;
        // Catches both a missing alias row and an alias row without a content reference. Throwing
        // here keeps the dereference below valid and leaves the ContentManager untouched.
        if (content == nullptr) {
            throw Ember::GameDesignException("The alias row names no content row for the arena battle pass");
        }
        contentManager_->Unlock(*content);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<::Meta::Managers::ContentManager> contentManager_;
};

}  // namespace Meta::CommandProcessor::Commands::BattlePass

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::BattlePass::BattlePassArenaUnlockCommandProcessor,
                "Meta.CommandProcessor.Commands.BattlePass.BattlePassArenaUnlockCommandProcessor")
