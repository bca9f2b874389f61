#pragma once
// Switches automatic use of the player's abilities on or off.

#include <memory>
#include <tuple>

#include "battle/input/IBattleCommand.h"
#include "battle/world/BattleCommandTargets.h"
#include "math/JsonSerializer.h"

namespace Battle {

class AutoUseAbilityCommand final : public IBattleCommand {
public:
    AutoUseAbilityCommand() = default;  // for reading it back from JSON
    explicit AutoUseAbilityCommand(bool autoUse) : autoUse_(autoUse) {}

    bool AutoUse() const { return autoUse_; }

    void Execute(Meta::Core::ServiceLocation::IServiceLocator& locator) override {
        ResolveCommandTarget<IPlayerAbilitiesInput>(locator).SetAutoUseAbilities(autoUse_);
    }

    static constexpr auto JsonMembers() {
        return std::make_tuple(JsonConverters::Member("AutoUse", &AutoUseAbilityCommand::autoUse_));
    }

private:
    bool autoUse_ = false;
};

}  // namespace Battle
