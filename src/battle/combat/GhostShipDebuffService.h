#pragma once
// The ghost ship's debuff: a damage multiplier and a target effect on the hit unit for a
// configured time; a renewal on the same unit finishes the old debuff first.

#include <string>
#include <string_view>

#include "battle/combat/TimedUnitStatusService.h"
#include "battle/kernel/Services.h"

namespace Model::Configs {
class AbilityPiercingShipConfig;
}

namespace Battle {

class Unit;

// One unit's ghost ship debuff.
struct GhostShipDebuffContext {
    Unit* Source = nullptr;
    Unit* Target = nullptr;
    const ::Model::Configs::AbilityPiercingShipConfig* Config = nullptr;
    std::string TimerId;
};

class GhostShipDebuffService : public TimedUnitStatusService<GhostShipDebuffContext> {
public:
    using DebuffContext = GhostShipDebuffContext;

    static constexpr std::string_view DamageModifier = "ghostShipDebuff";

    void Initialize(IServiceLocator& locator) override;

    virtual void AddDebuff(Unit* source, Unit* target, const ::Model::Configs::AbilityPiercingShipConfig& config);
    void Finish(const DebuffContext& context);
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::GhostShipDebuffService, "Battle.GhostShipDebuffService")
