#pragma once
// The darkness caster's shot and the marks it leaves. A marked unit that dies raises troops
// for the caster's side where it fell, or sends a skull back that counts toward the caster's
// charged shot. Marks live until the war ends and pass on to summoned units.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/combat/BaseAttackService.h"
#include "math/F64.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {
class AbilityDarknessRangeConfig;
class EffectConfig;
class TroopsConfig;
}  // namespace Model::Configs

namespace Battle {

class AbilityManager;
class DarknessProjectile;
class DarknessRangeMachineState;
class DefaultShootProjectileHelper;
class EffectService;
class EventUnitKilled;
class EventWarManagerWarEnded;
class IBattleServiceBus;
class SimpleSequenceService;
class SummonProjectileService;
class Unit;

class DarknessRangeAttackService : public BaseAttackService {
public:
    static constexpr std::string_view ChargedRangePivotKey = "chargedRange";
    static constexpr std::string_view DarknessSkullMovePivotKey = "skullDest";
    static const FixMath::F64 DarknessSkullSpeed;

    // Where a mark came from.
    struct DarknessParameters {
        Unit* Caster = nullptr;
        const ::Model::Configs::AbilityDarknessRangeConfig* Config = nullptr;
    };

    DarknessRangeAttackService() = default;
    DarknessRangeAttackService(const DarknessRangeAttackService&) = delete;
    DarknessRangeAttackService& operator=(const DarknessRangeAttackService&) = delete;
    ~DarknessRangeAttackService() override;

    void Initialize(IServiceLocator& locator) override;
    void PerformAttack(DefaultAttackParameters& parameters) override;
    void PerformAttack(DarknessRangeMachineState& state, DefaultAttackParameters& parameters);

    // Applies the ability's effects when the caster can charge, and records the mark always.
    void ApplyDarkness(Unit& unit, Unit& caster, const ::Model::Configs::AbilityDarknessRangeConfig& config);
    // Records a mark without applying anything.
    void RegisterDarknessUnit(Unit& unit, Unit& caster, const ::Model::Configs::AbilityDarknessRangeConfig& config);
    void SummonDarknessTroops(Unit& unit);
    void SummonDarknessTroops(Unit& parent, Unit& caster, const ::Model::Configs::TroopsConfig* troop,
                              const ::Model::Configs::EffectConfig* effect);
    bool IsDarknessApplied(const Unit& unit) const;
    bool CanChargeDarkness(const Unit& unit, const ::Model::Configs::AbilityDarknessRangeConfig& config) const;

    // The marked units in marking order.
    const Utils::OrderedCollections::OrderedDictionary<Unit*, DarknessParameters>& Parameters() const {
        return parameters_;
    }

private:
    std::shared_ptr<DarknessProjectile> ShootProjectile(const std::string& key, DarknessRangeMachineState& state,
                                                        FixMath::F64 damage, std::optional<std::string> attackType);
    void ChargeDarknessOnDeath(Unit& unit);
    void OnSkullFinishedMove(Unit& caster);
    void OnUnitKilled(EventUnitKilled& e);
    void OnWarEnded(EventWarManagerWarEnded& e);

    std::shared_ptr<DefaultShootProjectileHelper> helperShoot_;
    std::shared_ptr<IBattleServiceBus> bus_;
    std::shared_ptr<EffectService> effectService_;
    std::shared_ptr<SummonProjectileService> summonProjectileService_;
    std::shared_ptr<AbilityManager> abilityManager_;
    std::shared_ptr<SimpleSequenceService> simpleSequenceService_;
    Utils::OrderedCollections::OrderedDictionary<Unit*, DarknessParameters> parameters_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::DarknessRangeAttackService, "Battle.DarknessRangeAttackService")
