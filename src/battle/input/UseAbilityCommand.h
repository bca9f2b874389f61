/*
 * Carries an ability key from the battle input to the running battle, where Execute passes it to
 * the player abilities input found through the locator.
 */
#pragma once
// Uses the player ability with a key.

#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "battle/input/IBattleCommand.h"
#include "battle/world/BattleCommandTargets.h"
#include "math/JsonSerializer.h"

namespace Battle {

class UseAbilityCommand final : public IBattleCommand {
public:
    UseAbilityCommand() = default;  // for reading it back from JSON
    explicit UseAbilityCommand(std::string key) : key_(std::move(key)) {}

    const std::string& Key() const { return key_; }

    // Leaves key_ untouched, so the same command can be stored or run again afterwards.
    void Execute(Meta::Core::ServiceLocation::IServiceLocator& locator) override {
        ResolveCommandTarget<IPlayerAbilitiesInput>(locator).UsePlayerAbility(key_);
    }

    static constexpr auto JsonMembers() {
        return std::make_tuple(JsonConverters::Member("Key", &UseAbilityCommand::key_));
    }

private:
    std::string key_;
};

}  // namespace Battle
