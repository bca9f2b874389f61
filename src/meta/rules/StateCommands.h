#pragma once
// The commands that read or change player state through the meta services. Each resolves
// the config manager and its services from the configuration's locator on every evaluation
// and looks rows up by exact key; nothing is cached.

#include <cstdint>

#include "meta/core/ICommand.h"

namespace Meta::Command {

#define EMBER_STATE_COMMAND(Name)                                                                         \
    class Name final : public ICommand {                                                                  \
    public:                                                                                               \
        VarPtr Execute(const Arguments* arguments, const ArgumentLists* argumentLists, const std::any& subject, \
                       ExecutionConfig& executionConfig) const override;                                  \
    };

EMBER_STATE_COMMAND(GetCounterOrZeroCommand)
EMBER_STATE_COMMAND(AddBattlePassPoints)
EMBER_STATE_COMMAND(MoneyAddCommand)
EMBER_STATE_COMMAND(HeroIsAcquiredCommand)
EMBER_STATE_COMMAND(HeroIsMaxCommand)
EMBER_STATE_COMMAND(HeroIsMaxOrEnoughShardsCommand)
EMBER_STATE_COMMAND(HeroSkinIsAcquiredCommand)
EMBER_STATE_COMMAND(IsPayerCommand)
EMBER_STATE_COMMAND(UnlockTroopsCommand)
EMBER_STATE_COMMAND(OverrideCardChestCommand)
EMBER_STATE_COMMAND(OfferRemoveCommand)
EMBER_STATE_COMMAND(ShowInterfaceCommand)
EMBER_STATE_COMMAND(RouletteIsActiveCommand)
EMBER_STATE_COMMAND(UnlockContentCommand)
EMBER_STATE_COMMAND(OfferAddCommand)
EMBER_STATE_COMMAND(AddTroopsCommand)
EMBER_STATE_COMMAND(AddHeroCommand)
EMBER_STATE_COMMAND(UnlockCampaignSkin)

#undef EMBER_STATE_COMMAND

// Runs a bonus row's rule with the caller's configuration. A bonus already on the current
// evaluation path, or a chain deeper than MaxNesting, fails with GameDesignException instead
// of nesting without end on bad game data.
class ExecuteBonusCommand final : public ICommand {
public:
    static constexpr int32_t MaxNesting = 32;

    VarPtr Execute(const Arguments* arguments, const ArgumentLists* argumentLists, const std::any& subject,
                   ExecutionConfig& executionConfig) const override;
};

}  // namespace Meta::Command
