#pragma once
// Announces the water puddles of one cast under its chosen targets, one after another on
// the puddle interval, and starts each puddle's flow where its target stands once the flow
// delay has passed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/combat/WaterPuddlesMachineState.h"
#include "battle/systems/PuddlesTargeterSystem.h"
#include "math/F64Vec3.h"

namespace Battle {

class BattleTimerService;
class WaterPuddlesSystem;

class WaterPuddlesTargeterSystem
    : public PuddlesTargeterSystem<WaterPuddlesTargeterSystem, WaterPuddlesMachineState> {
public:
    void Initialize(IServiceLocator& locator) override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override { return "Battle.WaterPuddlesTargeterSystem"; }

    // A puddle announced under the target; timerId is the announcement's own timer, if any.
    void CreatePuddle(WaterPuddlesMachineState& state, Unit& source, Unit& target,
                      const std::string& timerId);
    void StartPuddleAoe(Unit& source, WaterPuddlesMachineState& state, FixMath::F64Vec3 position,
                        CharacterGroup targetGroup, const std::string& timerId);

protected:
    void ClearData() override;
    void OnTargetsChoosed(Unit& source, std::vector<Unit*>& targets,
                          WaterPuddlesMachineState& state) override;

private:
    std::string NewTimerId();
    void Forget(const std::string& timerId);

    // Not owned: locator services.
    BattleTimerService* centralizedTimerService_ = nullptr;
    WaterPuddlesSystem* waterPuddlesSystem_ = nullptr;
    IBattleServiceBus* bus_ = nullptr;
    // Pending announcements and flows, in registration order.
    std::vector<std::string> timers_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::WaterPuddlesTargeterSystem, "Battle.WaterPuddlesTargeterSystem")
