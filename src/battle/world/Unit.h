#pragma once
// One fighter of a battle: a troop soldier, a hero or a boss (UnitBoss). It holds its config
// row and level stats, side, position and rotation, health, modifier tables, attack states,
// stat counters and steering agent; the battle's services read and change it.

#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/combat/AttackMachineState.h"
#include "battle/combat/DefaultAttackMachineState.h"
#include "battle/kernel/Event.h"
#include "battle/kernel/Services.h"
#include "battle/world/CharacterGroup.h"
#include "battle/world/Damage.h"
#include "battle/world/EffectContainer.h"
#include "battle/world/IUnitNavigation.h"
#include "battle/world/MinAttackDistanceOverride.h"
#include "battle/world/StatContainer.h"
#include "battle/world/UnitModifiers.h"
#include "config/battle/IUnit.h"
#include "config/battle/StatAliasConfig.h"
#include "math/EngineInterfacedList.h"
#include "math/F64.h"
#include "math/F64Quat.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"
#include "records/army/Modifier.h"

namespace Model::Configs {
class IConfigManager;
class IUnitStats;
}  // namespace Model::Configs

namespace Battle {

class IBattleServiceBus;
class NavigationSystem;

class Unit : public Utils::OrderedCollections::IEngineObject {
public:
    template <class V>
    using Table = Battle::Utils::OrderedCollections::OrderedDictionary<std::string, V>;
    using SpecialAttackStates = Table<std::shared_ptr<AttackMachineState>>;

    // A unit of the battle: services from the locator, its agent made, the imp's first second
    // of battle spent waiting.
    Unit(std::string squadGuid, int32_t squadId, std::shared_ptr<const ::Model::Configs::IUnit> config,
         std::shared_ptr<const ::Model::Configs::IUnitStats> stats, FixMath::F64Vec3 position,
         FixMath::F64Quat rotation, CharacterGroup group, IServiceLocator& serviceLocator);
    // A bare unit without services or agent, placed by hand (tests, tools); active.
    Unit();
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;
    ~Unit() override = default;

    // The unit's index in the unit registry; the smallest int until it is registered.
    int32_t Id() const { return id_; }
    // The navigation agent carries the same id.
    void SetId(int32_t value);
    int32_t GetInstanceID() const override { return id_; }

    bool IsActive() const { return isActive_; }
    void SetIsActive(bool value) { isActive_ = value; }
    bool IsDisposed() const { return isDisposed_; }

    std::string SquadGuid;
    // -1 for heroes, bosses and template units.
    int32_t SquadId = -1;
    // The unit's config row (hero, troop or boss).
    std::shared_ptr<const ::Model::Configs::IUnit> Config;
    // The stats of its level.
    std::shared_ptr<const ::Model::Configs::IUnitStats> Stats;
    // Kept on the ground plane: every update from the agent writes y = 0.
    FixMath::F64Vec3 Position;
    FixMath::F64Quat Rotation = FixMath::F64Quat::Identity();
    CharacterGroup Group = CharacterGroup::Player;
    // Body radius on the ground.
    FixMath::F64 Radius = FixMath::F64::Zero;
    // After a positive damage amount was taken.
    Event<Unit&, const Battle::Damage&> Damaged;
    // After a heal raised the health.
    Event<Unit&, const Battle::Heal&> Healed;
    // The unit's agent in the crowd simulation; may be null.
    std::shared_ptr<IUnitNavigation> NavigationAgent;
    // How long a killed unit's body stays on top of its death animation.
    FixMath::F64 DisposeDelay = FixMath::F64::One / 8;
    FixMath::F64 Health = FixMath::F64::Zero;
    bool IsDiedOnce = false;
    FixMath::F64 MaxHealth = FixMath::F64::Zero;
    // Gold for killing this unit, before the battle's multiplier.
    int32_t KillReward = 0;
    Table<std::shared_ptr<IDamageModifier>> DamageModifiers;
    Table<std::shared_ptr<IHealthModifier>> HealthModifiers;
    Table<std::shared_ptr<IAttackModifier>> AttackModifiers;
    // Folded into the agent's speed factor by FlushPosition, in insertion order.
    Table<std::shared_ptr<ISpeedModifier>> MoveModifiers;
    Table<std::shared_ptr<IAspdModifier>> AspdModifiers;
    // Parameter modifiers by type and key, folded in insertion order.
    Battle::Utils::OrderedCollections::OrderedDictionary<::Meta::Army::ModifierType, Table<::Meta::Army::Modifier>>
        Modifiers;
    std::shared_ptr<DefaultAttackMachineState> DefaultAttackState;
    // Where the unit stops approaching its target.
    MinAttackDistanceOverride MinAttackDistanceForMove;
    // Whether the last movement decision found the unit within that distance.
    bool MinAttackDistanceFlag = false;
    // The special ability states by ability key, in creation order.
    SpecialAttackStates SpecialAttackStateMachines;
    // Special abilities waiting to fire: the ability manager appends, the updater consumes.
    std::vector<const ::Model::Configs::IAbility*> SpecialAttackStateQueue;
    // Raised on every write of OverriddenMoveTarget, also of an equal value.
    Event<const std::optional<FixMath::F64Vec3>&> OnOverridenMoveTargetChanged;
    // While set the unit takes no action in the step.
    bool IsBattleInitializing = false;
    // While an ability moves the unit itself: the largest date, else the smallest. Nothing in
    // the model reads it yet.
    FixMath::F64 PathfindingCooldownAt = FixMath::F64::MinValue;
    Battle::StatContainer StatContainer;
    Battle::EffectContainer EffectContainer;
    // The stat-alias row the status queries read; taken from the config manager, or set by
    // hand for a bare unit. Without it no status is present.
    const ::Model::Configs::StatAliasConfig* StatAlias = nullptr;

    // While set the unit moves there instead of toward its target.
    const std::optional<FixMath::F64Vec3>& OverriddenMoveTarget() const { return overriddenMoveTarget_; }
    void SetOverriddenMoveTarget(std::optional<FixMath::F64Vec3> value);

    bool IsMaxHeals() const { return Health >= MaxHealth; }
    // Position = the agent's 2D position on the ground plane.
    void UpdatePosition();
    // Pushes the folded speed factor and the position to the agent.
    void FlushPosition();
    // The agent's speed; 0 without an agent.
    FixMath::F64 GetSpeed() const { return NavigationAgent ? NavigationAgent->speed() : FixMath::F64::Zero; }
    void SetSpeed(FixMath::F64 value) {
        if (NavigationAgent) {
            NavigationAgent->SetSpeed(value);
        }
    }

    virtual void LookAt(FixMath::F64Vec3 point);
    // Health may fall to zero or below: the kill is the damage pipeline's decision.
    virtual void Damage(const Battle::Damage& damage);
    void Heal(const Battle::Heal& heal);
    void ResetAttackStates();
    void StoreLastTargetPosition();
    // Where the unit wants to go: none while inactive.
    std::optional<FixMath::F64Vec3> GetMovePosition() const;
    // The first special state, in insertion order, that is swinging.
    bool TryGetSpecialAttackInProgress(AttackMachineState*& state) const;
    bool CanRotate() const;
    // Once only; subscribers of the disposal still see the unit as not disposed.
    virtual void Dispose();
    virtual std::string ToString() const;
    // "id|key|group", for messages about the unit.
    std::string ToLogString() const;

    bool IsHero() const { return Config && Config->Class() == ::Model::Configs::IUnit::RowClass::Hero; }
    bool IsBoss() const { return Config && Config->Class() == ::Model::Configs::IUnit::RowClass::Boss; }
    bool IsInvulnerable() const { return AliasStat(&Alias::Invulnerable) > 0; }
    bool IsDarknessInvulnerable() const { return AliasStat(&Alias::DarknessInvulnerable) > 0; }
    bool IsAiDisabled() const { return AliasStat(&Alias::AiDisabled) > 0; }
    // A stun is an effect that raises the AI-disabled counter.
    bool IsStunned() const { return AliasStat(&Alias::AiDisabled) > 0; }
    bool IsMoveBlocked() const { return AliasStat(&Alias::CanNotMove) > 0 || AliasStat(&Alias::AiDisabled) > 0; }
    bool CanMove() const { return AliasStat(&Alias::CanNotMove) < 1; }
    bool CanNotAttack() const { return AliasStat(&Alias::CanNotAttack) > 0; }
    bool CanNotSpecialAttack() const { return AliasStat(&Alias::CanNotSpecialAttack) > 0; }
    bool CanBeStunned() const { return isActive_ && !IsHero() && !IsBoss() && !IsInvulnerable(); }
    bool CanBeMindControlled() const { return isActive_ && !IsHero() && !IsBoss(); }
    bool IsHexible() const { return !IsInvulnerable() && !IsBoss(); }
    bool CanBeDarknessDebuffApplied() const {
        return !IsInvulnerable() && !IsBoss() && !IsHero() && !IsDarknessInvulnerable();
    }
    bool CanBeMultiShotDebuffPApplied() const { return !IsBoss() && !IsHero(); }

protected:
    void OnDamaged(const Battle::Damage& damage);

private:
    using Alias = ::Model::Configs::StatAliasConfig;
    using AliasMember = const std::optional<std::string>& (Alias::*)() const;

    int32_t AliasStat(AliasMember member) const {
        if (StatAlias == nullptr) {
            return 0;
        }
        const std::optional<std::string>& id = (StatAlias->*member)();
        return id ? StatContainer.GetStatValue(*id) : 0;
    }
    void CreateNavigationAgent();

    bool isDisposed_ = false;
    int32_t id_ = INT32_MIN;
    std::shared_ptr<NavigationSystem> navigationSystem_;
    std::shared_ptr<IBattleServiceBus> serviceBus_;
    std::shared_ptr<::Model::Configs::IConfigManager> configManager_;
    bool isActive_ = false;
    std::optional<FixMath::F64Vec3> overriddenMoveTarget_;
    std::optional<FixMath::F64Vec3> lastTargetPosition_;
};

// A boss: damage adds to ReceivedDamage and never lowers its health; it keeps its rotation.
class UnitBoss final : public Unit {
public:
    // A hand-placed boss without services, like the bare Unit().
    UnitBoss() = default;
    UnitBoss(std::string squadGuid, std::shared_ptr<const ::Model::Configs::IUnit> config,
             std::shared_ptr<const ::Model::Configs::IUnitStats> stats, FixMath::F64Vec3 position,
             FixMath::F64Quat rotation, CharacterGroup group, IServiceLocator& serviceLocator)
        : Unit(std::move(squadGuid), -1, std::move(config), std::move(stats), position, rotation, group,
               serviceLocator) {}

    // The damage taken in this battle; the boss fight reads it floored.
    FixMath::F64 ReceivedDamage = FixMath::F64::Zero;

    void Damage(const Battle::Damage& damage) override {
        ReceivedDamage += damage.DamageAmount;
        OnDamaged(damage);
    }
    void Dispose() override {
        Unit::Dispose();
        ReceivedDamage = FixMath::F64::Zero;
    }
    void LookAt(FixMath::F64Vec3 /*point*/) override {}
};

}  // namespace Battle
