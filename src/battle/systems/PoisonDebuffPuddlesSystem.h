#pragma once
// The poison debuff puddles: each landing searches its circle again on the puddle interval;
// once per second every unit some puddle caught since the last tick is poisoned, debuffed
// and hurt once, and a unit no puddle caught since the tick before is cleansed.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/systems/UnitAreaSystem.h"
#include "battle/world/CharacterGroup.h"
#include "math/F64.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class AbilityRestrictionService;
class BattleTimerService;
class EffectService;
class EventWarManagerWarEnded;
class HealthService;
class ModifierService;
class PoisonDebuffPuddlesMachineState;

class PoisonDebuffPuddlesSystem : public UnitAreaSystem<PoisonDebuffPuddlesSystem> {
public:
    static constexpr std::string_view DamageModifier = "poisonPuddleDebuff";
    static inline const FixMath::F64 DamageTickInterval = FixMath::F64::One;

    struct Puddle {
        Unit* Source = nullptr;
        // The area ids of its searches.
        std::vector<int32_t> Ticks;
        std::string TimerId;
        int32_t TicksLeft = 0;
        PoisonDebuffPuddlesMachineState* State = nullptr;
        CharacterGroup TargetGroup = CharacterGroup::Enemy;
        bool IsCompleted = false;
    };
    using UnitPuddles = Utils::OrderedCollections::OrderedDictionary<Unit*, std::shared_ptr<Puddle>>;

    void Initialize(IServiceLocator& locator) override;
    int32_t GetSystemHashCode() override;
    void Dispose() override;
    std::string_view GetSystemTypeName() const override { return "Battle.PoisonDebuffPuddlesSystem"; }

    virtual void AddAoePuddle(Unit& source, FixMath::F64Vec3 position, CharacterGroup targetGroup,
                              PoisonDebuffPuddlesMachineState& state);

    const std::vector<std::shared_ptr<Puddle>>& Puddles() const { return puddles_; }
    const UnitPuddles& AllUnitsInLastTick() const { return allUnitsInLastTick_; }
    const UnitPuddles& AllUnitsInPrevTick() const { return allUnitsInPrevTick_; }
    FixMath::F64 NextTickTime() const { return nextTickTime_; }

protected:
    void Update() override;
    void ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) override;

private:
    void StartPuddleTick(const std::shared_ptr<Puddle>& puddle, FixMath::F64Vec3 position);
    void OnWarEnded(const EventWarManagerWarEnded& event);

    std::vector<std::shared_ptr<Puddle>> puddles_;
    UnitPuddles allUnitsInPrevTick_;
    UnitPuddles allUnitsInLastTick_;
    // The tick's copy of a list, reused from tick to tick.
    std::vector<std::pair<Unit*, std::shared_ptr<Puddle>>> tickCopy_;
    std::shared_ptr<BattleTimerService> timerService_;
    std::shared_ptr<AbilityRestrictionService> restrictionService_;
    std::shared_ptr<HealthService> healthService_;
    std::shared_ptr<EffectService> effectService_;
    std::shared_ptr<ModifierService> modifierService_;
    std::shared_ptr<IBattleServiceBus> bus_;
    FixMath::F64 nextTickTime_ = FixMath::F64::Zero;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PoisonDebuffPuddlesSystem, "Battle.PoisonDebuffPuddlesSystem")
