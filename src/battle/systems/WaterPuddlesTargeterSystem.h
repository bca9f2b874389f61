#pragma once
// Announces the water puddles of one cast under its chosen targets, one after another on
// the puddle interval, and starts each puddle's flow where its target stands once the flow
// delay has passed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/FixedText.h"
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

    // A puddle announced under the target; timerId is the number of the announcement's own
    // timer, 0 for none.
    void CreatePuddle(WaterPuddlesMachineState& state, Unit& source, Unit& target, uint64_t timerId);
    void StartPuddleAoe(Unit& source, WaterPuddlesMachineState& state, FixMath::F64Vec3 position,
                        CharacterGroup targetGroup, uint64_t timerId);

protected:
    void ResetValues() override;
    void ClearData() override;
    void OnTargetsChoosed(Unit& source, std::vector<Unit*>& targets,
                          WaterPuddlesMachineState& state) override;

private:
    // Timers are kept by number; their id text ("WaterPuddles_{number}") is written in place.
    using IdText = Ember::FixedText<40>;
    static std::string_view TimerIdText(IdText& text, uint64_t number);
    void Forget(uint64_t timerId);

    // Not owned: locator services.
    BattleTimerService* centralizedTimerService_ = nullptr;
    WaterPuddlesSystem* waterPuddlesSystem_ = nullptr;
    IBattleServiceBus* bus_ = nullptr;
    // Pending announcements and flows, in registration order.
    std::vector<uint64_t> timers_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::WaterPuddlesTargeterSystem, "Battle.WaterPuddlesTargeterSystem")
