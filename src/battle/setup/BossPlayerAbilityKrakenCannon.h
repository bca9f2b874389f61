#pragma once
// The cannon the player fires at the Kraken. The shot flies for a second, then hurts the
// Kraken, switches its AI off until the restore delay after firing has passed, cuts every
// attack it is making, drops what its tentacle holds and, unless it is busy with another
// special ability than the listed ones, throws out the units it has eaten.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/setup/BossPlayerAbility.h"
#include "battle/setup/IBossPlayerAbilityUnitSource.h"
#include "config/battle/AbilityKrakenCannonConfig.h"
#include "math/F64.h"
#include "math/F64Vec2.h"
#include "math/OrderedHashSet.h"

namespace Model::Configs {
class IConfigManager;
}

namespace Battle {

class AbilityManager;
class AttackStateService;
class BattleRandom;
class BattleTimerService;
class BattlefieldService;
class EventWarManagerWarEnded;
class HealthService;
class IAnimationService;
class IBattleServiceBus;
class IMoveService;
class StatService;
class TentacleGrabSystem;
class TentacleMachineState;
class Unit;

class BossPlayerAbilityKrakenCannon final
    : public BossPlayerAbility<::Model::Configs::AbilityKrakenCannonConfig>,
      public IBossPlayerAbilityUnitSource,
      public std::enable_shared_from_this<BossPlayerAbilityKrakenCannon> {
public:
    static constexpr const char* UnitDamageSourceKey = "bossPlayerAbilityKrakenCannonUnit";
    // From the throw to the release of the thrown units.
    static inline const FixMath::F64 ThrowDuration = FixMath::F64::One;
    // The shot's flight.
    static inline const FixMath::F64 ExplodeProjectileDelay = FixMath::F64::One;
    // Where thrown units land, in the ground plane (x, z), and how far around it.
    static inline const FixMath::F64Vec2 ThrowPivot{FixMath::F64::Zero, FixMath::F64(-14)};
    static inline const FixMath::F64 ThrowRadius = FixMath::F64(5);
    // Special abilities during which the Kraken still throws its eaten units out.
    static inline const Utils::OrderedCollections::OrderedHashSet<std::string> ThrowUnitsAbilities{
        "bossKraken_defaultAoe"};

    // Made at boss loading, before the armies: its damage source unit asks the crowd for an
    // agent like every unit, which the template's static navigation switches off.
    BossPlayerAbilityKrakenCannon(const ::Model::Configs::AbilityKrakenCannonConfig& ability, FixMath::F64 cooldown,
                                  IServiceLocator& locator);
    ~BossPlayerAbilityKrakenCannon() override;

    Unit* BossPlayerAbilityUnitSource() const override { return templateDamageSource_.get(); }
    // The Kraken, from StartBattle on; null when the battlefield has no boss.
    Unit* BossUnit() const { return bossUnit_; }

    void StartBattle() override;
    void Subscribe() override;
    void Unsubscribe() override;

protected:
    void ApplyAbility() override;

private:
    void Explode();
    void Restore();
    void Throw(TentacleMachineState* state);
    void Release(TentacleMachineState* state);
    void OnWarEnded(const EventWarManagerWarEnded& event);
    // A timer callback that does nothing once the cannon is gone.
    template <class F>
    std::function<void()> Guarded(F action) {
        return [weak = weak_from_this(), action] {
            if (auto self = weak.lock()) {
                action(*self);
            }
        };
    }

    Unit* bossUnit_ = nullptr;
    // Services not owned: several of them reach the boss manager, which holds this ability.
    HealthService* healthService_;
    AttackStateService* attackStateService_;
    BattleTimerService* centralizedTimerService_;
    StatService* statService_;
    std::shared_ptr<IBattleServiceBus> bus_;
    std::shared_ptr<::Model::Configs::IConfigManager> configManager_;
    IAnimationService* animationService_;
    TentacleGrabSystem* tentacleGrabSystem_;
    BattleRandom* battleRandom_;
    IMoveService* moveService_;
    AbilityManager* abilityManager_;
    BattlefieldService* battlefieldService_;
    std::string cannonRestoreTimerId_;
    std::string explodeProjectileTimerId_;
    std::string throwUnitsTimerId_;
    // Never given a value.
    std::string freeUnitsTimerId_;
    std::unique_ptr<Unit> templateDamageSource_;
    bool isSubscribed_ = false;
};

}  // namespace Battle
