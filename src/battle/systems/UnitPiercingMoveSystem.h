#pragma once
// The poison trail of the piercing move: a lingering area at every step of a blink, each
// poisoning an enemy once (the same poison on the same unit is prolonged, not stacked).

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/systems/UnitAreaSystem.h"

namespace Battle {

class DamageOverTimeService;
class PiercingMoveMachineState;

class UnitPiercingMoveSystem : public UnitAreaSystem<UnitPiercingMoveSystem> {
public:
    struct PiercingMoveAoe {
        Unit* Source = nullptr;
    };

    static constexpr FixMath::F64 AoeDuration = FixMath::F64::Ratio10(45);

    void Initialize(IServiceLocator& locator) override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override { return "Battle.UnitPiercingMoveSystem"; }

    // Queues one poison area. Virtual for recording doubles.
    virtual void AddAoe(Unit& source, FixMath::F64 radius, FixMath::F64Vec3 position, CharacterGroup targetGroup,
                        PiercingMoveMachineState& state);

protected:
    void ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) override;
    void RemoveAreaEffect(AreaEffect areaEffect) override;
    void ResetValues() override;

private:
    struct AoeEntry {
        int32_t Id = 0;
        PiercingMoveAoe Aoe;
    };

    std::shared_ptr<DamageOverTimeService> damageOverTimeService_;
    // The few live trail areas in a list that keeps its room, so a blink allocates nothing.
    std::vector<AoeEntry> aoes_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitPiercingMoveSystem, "Battle.UnitPiercingMoveSystem")
