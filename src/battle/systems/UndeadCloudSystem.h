#pragma once
// The poison cloud left where an after-death bearer fell: once a second, every unit of the
// other side inside is marked (each once per pass, however many clouds cover it). The cloud
// itself deals no damage.

#include <cstdint>
#include <memory>
#include <string_view>

#include "battle/systems/UnitPuddlesPoisonSystemBase.h"

namespace Battle {

class UndeadAoeAfterDeathMachineState;
class UndeadAoeAttackService;

class UndeadCloudSystem : public UnitPuddlesPoisonSystemBase {
public:
    void Initialize(IServiceLocator& locator) override;
    std::string_view GetSystemTypeName() const override { return "Battle.UndeadCloudSystem"; }

    // The first tick falls in the step the cloud is placed; the tick count is the quotient
    // truncated through single precision.
    void AddAoePuddle(Unit& source, FixMath::F64 radius, FixMath::F64Vec3 position, CharacterGroup targetGroup,
                      FixMath::F64 duration, FixMath::F64 interval, UndeadAoeAfterDeathMachineState& state);

protected:
    void PostprocessAreaEffects() override {}
    void OnBeforeScheduled(int32_t /*aoeId*/) override {}
    void ProcessEffectForUnit(AbilityEntryInfo& info, Unit& unit) override;

private:
    std::shared_ptr<BattleTimeManager> battleTimeManager_;
    // Plain: the after-death service, which the special-ability updater holds, reaches it through here.
    UndeadAoeAttackService* undeadAoeAttackService_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UndeadCloudSystem, "Battle.UndeadCloudSystem")
