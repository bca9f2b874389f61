#pragma once
// The undead area swing: hits and marks every enemy around the attacker in the step after the
// swing, then the boss once if the area missed it, and announces each area's hits.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/systems/UnitAreaSystem.h"
#include "math/F64.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class BattleBossManager;
class HealthService;
class UndeadAoeAttackMachineState;
class UndeadAoeAttackService;

class UndeadAoeSystem : public UnitAreaSystem<UndeadAoeSystem> {
public:
    struct AoeInfo {
        UndeadAoeAttackMachineState* state = nullptr;
        FixMath::F64 damage;
        std::optional<std::string> attackType;
        FixMath::F64 unmodifiedDamage;
        bool isForceAttackBoss = false;
        bool isBossDamaged = false;
    };

    void Initialize(IServiceLocator& locator) override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override { return "Battle.UndeadAoeSystem"; }

    // Queues the area around the state's unit where it stands now.
    void AddAoe(UndeadAoeAttackMachineState& state, FixMath::F64 damage, FixMath::F64 radius,
                std::optional<std::string> attackType, FixMath::F64 unmodifiedDamage, int32_t angle,
                bool isForceAttackBoss);

protected:
    void ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) override;
    void PostprocessAreaEffects() override;
    void RemoveAreaEffect(AreaEffect areaEffect) override;
    void ResetValues() override;

private:
    std::shared_ptr<HealthService> healthService_;
    std::shared_ptr<IBattleServiceBus> bus_;
    // Plain: the service holds this system.
    UndeadAoeAttackService* undeadAoeAttackService_ = nullptr;
    std::shared_ptr<BattleBossManager> battleBossManager_;
    static constexpr size_t HitRoom = 16;
    // Per area id, the units it hit, in hit order.
    Utils::OrderedCollections::OrderedDictionary<int32_t, std::vector<Unit*>> charactersForAoe_;
    Utils::OrderedCollections::OrderedDictionary<int32_t, AoeInfo> abilityInfos_;
    // The step's copy of the areas in progress, reused.
    std::vector<AreaEffect> areasCopy_;
    // Each area's source and hits as announced this step; only the first entries are in use.
    std::vector<std::pair<Unit*, std::vector<Unit*>>> announced_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UndeadAoeSystem, "Battle.UndeadAoeSystem")
