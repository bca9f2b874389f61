#pragma once
// The poison puddles ability's circles: each hurts the opposing side at its interval, starting
// one interval after it lands, and stops hurting once its caster is gone.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/systems/UnitPuddlesPoisonSystemBase.h"

namespace Battle {

class PoisonPuddlesMachineState;

class UnitPuddlesPoisonSystem : public UnitPuddlesPoisonSystemBase {
public:
    void Initialize(IServiceLocator& locator) override;
    std::string_view GetSystemTypeName() const override { return "Battle.UnitPuddlesPoisonSystem"; }

    virtual void AddAoePuddle(Unit& source, FixMath::F64 radius, FixMath::F64Vec3 position,
                              CharacterGroup targetGroup, int32_t countLeft, FixMath::F64 intervalTime,
                              FixMath::F64 damage, std::optional<std::string> attackType,
                              PoisonPuddlesMachineState& state);

protected:
    void PostprocessAreaEffects() override {}
    void OnBeforeScheduled(int32_t /*aoeId*/) override {}

private:
    std::shared_ptr<BattleTimeManager> battleTimeManager_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitPuddlesPoisonSystem, "Battle.UnitPuddlesPoisonSystem")
