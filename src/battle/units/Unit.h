#pragma once
// The battle unit. A shell for now: the members the battle frame reads; the unit combat
// core fills in stats, attacks and movement.

#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/data/IUnitNavigation.h"
#include "battle/units/AttackMachineState.h"
#include "battle/units/CharacterGroup.h"
#include "battle/units/DefaultAttackMachineState.h"
#include "battle/units/MinAttackDistanceOverride.h"
#include "battle/units/StatContainer.h"
#include "config/battle/BossConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/IUnit.h"
#include "config/battle/StatAliasConfig.h"
#include "math/EngineInterfacedList.h"
#include "math/F64.h"
#include "math/F64Quat.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {
class IUnitStats;
}

namespace Battle {

class Unit : public Utils::OrderedCollections::IEngineObject {
public:
    using SpecialAttackStates =
        Battle::Utils::OrderedCollections::OrderedDictionary<std::string, std::shared_ptr<AttackMachineState>>;

    ~Unit() override = default;

    // The unit's index in the unit registry; the smallest int until it is registered.
    int32_t Id() const { return _id; }
    // The navigation agent carries the same id.
    void SetId(int32_t value) {
        _id = value;
        if (NavigationAgent) {
            NavigationAgent->SetId(value);
        }
    }
    int32_t GetInstanceID() const override { return _id; }

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool value) { _isActive = value; }

    // Where the unit is heading; none while it stands.
    virtual std::optional<FixMath::F64Vec3> GetMovePosition() const { return _movePosition; }
    void SetMovePosition(std::optional<FixMath::F64Vec3> value) { _movePosition = value; }

    CharacterGroup Group = CharacterGroup::Player;
    FixMath::F64Vec3 Position;
    FixMath::F64Quat Rotation = FixMath::F64Quat::Identity();
    // Body radius on the ground.
    FixMath::F64 Radius = FixMath::F64::Zero;
    FixMath::F64 Health = FixMath::F64::Zero;
    // Gold for killing this unit, before the battle's multiplier.
    FixMath::F64 KillReward = FixMath::F64::Zero;
    // The unit's config row (hero, troop or boss).
    std::shared_ptr<const ::Model::Configs::IUnit> Config;
    // The stats of its level.
    std::shared_ptr<const ::Model::Configs::IUnitStats> Stats;

    // The unit's agent in the crowd simulation; may be null.
    std::shared_ptr<IUnitNavigation> NavigationAgent;
    std::shared_ptr<DefaultAttackMachineState> DefaultAttackState;
    // The special ability states by ability key, in creation order.
    SpecialAttackStates SpecialAttackStateMachines;
    // Where the unit stops approaching its target.
    MinAttackDistanceOverride MinAttackDistanceForMove;
    Battle::StatContainer StatContainer;
    // The stat-alias row: which counter ids the status queries read. Without it no status
    // is present.
    const ::Model::Configs::StatAliasConfig* StatAlias = nullptr;

    // While set the unit moves there instead of toward its target.
    const std::optional<FixMath::F64Vec3>& OverriddenMoveTarget() const { return _overriddenMoveTarget; }
    void SetOverriddenMoveTarget(std::optional<FixMath::F64Vec3> value) { _overriddenMoveTarget = value; }

    bool IsHero() const { return dynamic_cast<const ::Model::Configs::HeroConfig*>(Config.get()) != nullptr; }
    bool IsBoss() const { return dynamic_cast<const ::Model::Configs::BossConfig*>(Config.get()) != nullptr; }

    bool CanMove() const { return AliasStat(&::Model::Configs::StatAliasConfig::CanNotMove) < 1; }

    // The agent's speed; 0 without an agent.
    FixMath::F64 GetSpeed() const { return NavigationAgent ? NavigationAgent->speed() : FixMath::F64::Zero; }
    void SetSpeed(FixMath::F64 value) {
        if (NavigationAgent) {
            NavigationAgent->SetSpeed(value);
        }
    }

    // The first special state, in insertion order, that is swinging.
    bool TryGetSpecialAttackInProgress(AttackMachineState*& state) const {
        for (const auto& entry : SpecialAttackStateMachines) {
            if (entry.second->IsAttacking()) {
                state = entry.second.get();
                return true;
            }
        }
        state = nullptr;
        return false;
    }

private:
    using AliasMember = const std::optional<std::string>& (::Model::Configs::StatAliasConfig::*)() const;

    int32_t AliasStat(AliasMember member) const {
        if (StatAlias == nullptr) {
            return 0;
        }
        const std::optional<std::string>& id = (StatAlias->*member)();
        return id ? StatContainer.GetStatValue(*id) : 0;
    }

    std::optional<FixMath::F64Vec3> _overriddenMoveTarget;
    int32_t _id = INT32_MIN;
    bool _isActive = true;
    std::optional<FixMath::F64Vec3> _movePosition;
};

}  // namespace Battle
