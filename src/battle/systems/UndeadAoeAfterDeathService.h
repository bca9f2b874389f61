#pragma once
// The after-death passive: once its bearer's death animation is over, a poison cloud rises
// where the bearer's "cloudVfx" pivot was at the fatal hit.

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/combat/StateMachineService.h"
#include "battle/combat/UndeadMachineStates.h"
#include "battle/kernel/Event.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class AbilityPivotSharedDataRegistry;
class BattleTimerService;
class EventWarManagerWarEnded;
class IAnimationService;
class IBattleServiceBus;
class UndeadCloudSystem;
struct Damage;

class UndeadAoeAfterDeathService : public PassiveAbilityService<UndeadAoeAfterDeathMachineState> {
public:
    static constexpr std::string_view CloudVfxPivotKey = "cloudVfx";

    UndeadAoeAfterDeathService() = default;
    UndeadAoeAfterDeathService(const UndeadAoeAfterDeathService&) = delete;
    UndeadAoeAfterDeathService& operator=(const UndeadAoeAfterDeathService&) = delete;
    ~UndeadAoeAfterDeathService() override;

    void Initialize(IServiceLocator& locator) override;

    void OnDamaged(Unit& unit, const Damage& damage);
    void ActionWhenDeadBodyHidden(UndeadAoeAfterDeathMachineState& state, FixMath::F64Vec3 pivotPosition);
    void ClearState(UndeadAoeAfterDeathMachineState& state);

    // The bearers whose death is awaited.
    const Utils::OrderedCollections::OrderedDictionary<Unit*, UndeadAoeAfterDeathMachineState*>& States() const {
        return states_;
    }

protected:
    void ApplyAbility(UndeadAoeAfterDeathMachineState& state) override;

private:
    void OnWarEnded(EventWarManagerWarEnded& e);

    Utils::OrderedCollections::OrderedDictionary<Unit*, UndeadAoeAfterDeathMachineState*> states_;
    // The bearers' damage subscriptions; looked up only, never walked.
    std::vector<std::pair<Unit*, Subscription>> damaged_;
    std::shared_ptr<IBattleServiceBus> bus_;
    std::shared_ptr<IAnimationService> animationService_;
    std::shared_ptr<BattleTimerService> timerService_;
    std::shared_ptr<AbilityPivotSharedDataRegistry> abilityPivotStorage_;
    // Plain: the special-ability updater holds this service, and the cloud's services reach it.
    UndeadCloudSystem* undeadCloudSystem_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UndeadAoeAfterDeathService, "Battle.UndeadAoeAfterDeathService")
