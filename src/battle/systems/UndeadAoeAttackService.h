#pragma once
// The undead swing (a direct hit, or an area around the attacker that always reaches the boss)
// and the marks it leaves: a poison carrying the mark effect. A marked unit's death sends a
// small projectile from the body to the mark's owner, which shortens the owner's cooldowns.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/combat/BaseAttackService.h"
#include "math/F64.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {
class EffectConfig;
class IAbility;
}  // namespace Model::Configs

namespace Battle {

class AbilityManager;
class AttackMachineState;
class DamageOverTimeService;
class DefaultShootProjectileHelper;
class DotContext;
class EffectService;
class EventUnitKilled;
class EventWarManagerWarEnded;
class HealthService;
class IBattleServiceBus;
class SummonOwnersService;
class UndeadAoeAttackMachineState;
class UndeadAoeSystem;
class Unit;

class UndeadAoeAttackService : public BaseAttackService {
public:
    static constexpr std::string_view VfxProjectileParametersKey = "undeadVfxProjectile";
    // View metadata names and values; the simulation does not read them.
    static constexpr std::string_view SourceMetaName = "source";
    static constexpr std::string_view TargetMetaName = "target";
    static constexpr std::string_view PivotKeyMetaName = "pivotKey";
    static constexpr std::string_view SpeedMetaName = "speed";
    static constexpr std::string_view VFXKeyProjectile = "UndeadAoeAttackService_projectile";
    static constexpr std::string_view FinalPivotKey = "projectileVfxFinal";
    static const FixMath::F64 ProjectileVfxSpeed;

    // One marked unit.
    struct AffectedUnitInfo {
        // The latest poison.
        std::shared_ptr<DotContext> dotContext;
        AttackMachineState* state = nullptr;
        const ::Model::Configs::EffectConfig* targetEffect = nullptr;
        // Who marked.
        Unit* sourceUnit = nullptr;
        // Who is paid back: the marker's summoner, or the marker.
        Unit* ownerSourceUnit = nullptr;
        FixMath::F64 cooldownReduction;
    };

    UndeadAoeAttackService() = default;
    UndeadAoeAttackService(const UndeadAoeAttackService&) = delete;
    UndeadAoeAttackService& operator=(const UndeadAoeAttackService&) = delete;
    ~UndeadAoeAttackService() override;

    void Initialize(IServiceLocator& locator) override;
    void PerformAttack(DefaultAttackParameters& parameters) override;

    // Whether this swing of the source marks.
    bool IsApplyEffectToTarget(const Unit& source, const UndeadAoeAttackMachineState& state) const;
    void AddEffect(Unit& source, Unit& target, const ::Model::Configs::EffectConfig* targetEffect,
                   AttackMachineState& state, const ::Model::Configs::IAbility& ability, int32_t damage,
                   FixMath::F64 interval, int32_t count, std::optional<std::string> attackType,
                   FixMath::F64 cooldownReduction);
    void RemoveEffect(Unit& unit);
    void ShootVfxProjectile(Unit& owner, Unit& deadUnit, Unit& target, FixMath::F64 cooldownReduction);

    const Utils::OrderedCollections::OrderedDictionary<Unit*, AffectedUnitInfo>& AffectedUnits() const {
        return affectedUnits_;
    }

private:
    void OnUnitKilled(EventUnitKilled& e);
    void OnWarEnded(EventWarManagerWarEnded& e);

    std::shared_ptr<AbilityManager> abilityManager_;
    std::shared_ptr<UndeadAoeSystem> undeadAoeSystem_;
    std::shared_ptr<IBattleServiceBus> bus_;
    std::shared_ptr<DamageOverTimeService> damageOverTimeService_;
    std::shared_ptr<EffectService> effectService_;
    std::shared_ptr<DefaultShootProjectileHelper> helperShoot_;
    std::shared_ptr<HealthService> healthService_;
    std::shared_ptr<SummonOwnersService> summonOwnersService_;
    // Room for a side's worth of marked units, so marking grows no key list or bucket array.
    static constexpr int32_t AffectedRoom = 64;
    Utils::OrderedCollections::OrderedDictionary<Unit*, AffectedUnitInfo> affectedUnits_ =
        Utils::OrderedCollections::OrderedDictionary<Unit*, AffectedUnitInfo>(AffectedRoom);
    // The mark's projectile key, lent to each shot's announcement.
    std::string vfxKey_ = std::string(VfxProjectileParametersKey);
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UndeadAoeAttackService, "Battle.UndeadAoeAttackService")
