/*
 * Carries a flag position from the battle input to the running battle: the position is set on
 * construction or from JSON, and Execute hands it to the flag input found through the locator.
 */
#pragma once
// Places the player's flag.

#include <memory>
#include <tuple>

#include "battle/input/IBattleCommand.h"
#include "battle/world/BattleCommandTargets.h"
#include "math/F64Vec3.h"
#include "math/JsonSerializer.h"

namespace Battle {

class PlaceFlagCommand final : public IBattleCommand {
public:
    PlaceFlagCommand() = default;  // for reading it back from JSON
    explicit PlaceFlagCommand(FixMath::F64Vec3 position) : position_(position) {}

    FixMath::F64Vec3 Position() const { return position_; }

    void Execute(Meta::Core::ServiceLocation::IServiceLocator& locator) override {
        ResolveCommandTarget<IFlagPositionInput>(locator).SetFlagPosition(position_);
    }

    // "Position" is the key in stored inputs, so changing it stops older ones from matching.
    static constexpr auto JsonMembers() {
        return std::make_tuple(JsonConverters::Member("Position", &PlaceFlagCommand::position_));
    }

private:
    FixMath::F64Vec3 position_;
};

}  // namespace Battle
