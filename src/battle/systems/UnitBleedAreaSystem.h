#pragma once
// The bleed swing's area around the attacker: every enemy inside takes the hit, then bleeds
// (a damage over time) unless it carries the bleed restriction, and attacks harder while it
// bleeds. A boss target the area missed is hit when the area ends.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/systems/UnitAreaSystem.h"
#include "battle/world/MultiplyAttackModifier.h"
#include "battle/world/SharedModifiers.h"
#include "math/F64.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class AbilityRestrictionService;
class BattleBossManager;
class BleedMachineState;
class DamageOverTimeService;
class DotContext;
class EventUnitKilled;
class HealthService;

class UnitBleedAreaSystem : public UnitAreaSystem<UnitBleedAreaSystem> {
public:
    // The key of the attack modifier a bleeding unit carries.
    static constexpr std::string_view DamageModifierId = "bleed";

    struct AoeInfo {
        BleedMachineState* state = nullptr;
        FixMath::F64 damage;
        std::optional<std::string> attackType;
        FixMath::F64 attackMultiplier;
        int32_t bleedDamage = 0;
        FixMath::F64 bleedInterval;
        int32_t bleedCount = 0;
        FixMath::F64 unmodifiedDamage;
        // The swing's target was a boss the area has not hit yet.
        bool needDamageBoss = false;
    };

    UnitBleedAreaSystem() = default;
    ~UnitBleedAreaSystem() override;

    void Initialize(IServiceLocator& locator) override;
    void Dispose() override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override { return "Battle.UnitBleedAreaSystem"; }

    void AddAoe(Unit& source, FixMath::F64 radius, FixMath::F64Vec3 position, CharacterGroup targetGroup,
                int32_t aoeAngle, FixMath::F64 damage, std::optional<std::string> attackType,
                FixMath::F64 attackMultiplier, int32_t bleedDamage, FixMath::F64 bleedInterval, int32_t bleedCount,
                BleedMachineState& state, FixMath::F64 unmodifiedDamage, bool targetIsBoss);

    bool IsBleeding(const Unit& unit) const { return affectedUnits_.ContainsKey(const_cast<Unit*>(&unit)); }

protected:
    void ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) override;
    void RemoveAreaEffect(AreaEffect areaEffect) override;
    void ResetValues() override;

private:
    void ProcessDamage(Unit& target, Unit& source, const AoeInfo& info);
    void RemoveBleed(Unit& unit);
    void OnUnitKilled(EventUnitKilled& e);

    std::shared_ptr<HealthService> healthService_;
    std::shared_ptr<DamageOverTimeService> damageOverTimeService_;
    std::shared_ptr<AbilityRestrictionService> abilityRestrictionService_;
    // Room made with the battle for the areas and bleeding units held at once.
    static constexpr int32_t HeldRoom = 8;
    Utils::OrderedCollections::OrderedDictionary<Unit*, std::shared_ptr<DotContext>> affectedUnits_{HeldRoom};
    SharedModifiers<MultiplyAttackModifier, FixMath::F64> multipliers_;
    Utils::OrderedCollections::OrderedDictionary<int32_t, AoeInfo> abilityInfos_{HeldRoom};
    std::shared_ptr<IBattleServiceBus> bus_;
    std::shared_ptr<BattleBossManager> battleBossManager_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitBleedAreaSystem, "Battle.UnitBleedAreaSystem")
