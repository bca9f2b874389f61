/*
 * Builds a battle unit from its config row, level stats and services, then keeps its health,
 * attack states and movement for as long as it fights. The full constructor fills the fields,
 * gives the modifier tables their room and makes the navigation agent last. From then on
 * FlushPosition pushes position and speed factor to the agent, and UpdatePosition pulls the
 * agent's position back. Damage and Heal change the health before they raise their events. Dispose
 * switches the unit off, clears its states and announces the disposal on the bus.
 */
#include "battle/world/Unit.h"

#include <iterator>
#include <string_view>

#include "base/Format.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/navigation/NavigationSystem.h"
#include "battle/world/BattleEvents.h"
#include "config/IConfigManager.h"
#include "config/battle/IUnitStats.h"
#include "math/VectorExtensions.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec2;
using FixMath::F64Vec3;

namespace {

std::string BoolText(bool value) { return value ? "True" : "False"; }

// The separator closes one angle bracket and opens the next, so entries a and b print as [<'a' =>
// 'x'>, <'b' => 'y'>]. An empty table prints as [<>], and a null value as the word null.
template <class V>
std::string TableText(const Unit::Table<V>& table) {
    std::string entries;
    for (const auto& [key, value] : table) {
        if (!entries.empty()) {
            entries += ">, <";
        }
        entries += Ember::Format("'{0}' => '{1}'", key, value ? value->ToString() : std::string("null"));
    }
    return "[<" + entries + ">]";
}

}  // namespace

// The active flag defaults to false and only this constructor raises it. A unit made by the full
// constructor stays inactive, and so has no move position, until SetIsActive(true).
Unit::Unit() { isActive_ = true; }

// Config and stats must not be null: both are read here. The parameters are moved into the members
// first, so every later read has to go through Config and Stats.
Unit::Unit(std::string squadGuid, int32_t squadId, std::shared_ptr<const ::Model::Configs::IUnit> config,
           std::shared_ptr<const ::Model::Configs::IUnitStats> stats, F64Vec3 position, FixMath::F64Quat rotation,
           CharacterGroup group, IServiceLocator& serviceLocator) {
    navigationSystem_ = serviceLocator.GetInstance<NavigationSystem>();
    serviceBus_ = serviceLocator.GetInstance<IBattleServiceBus>();
    configManager_ = serviceLocator.GetInstance<::Model::Configs::IConfigManager>();
    StatAlias = configManager_->StatAlias();
    SquadGuid = std::move(squadGuid);
    SquadId = squadId;
    Config = std::move(config);
    Stats = std::move(stats);
    Rotation = rotation;
    Group = group;
    Health = F64(Stats->Health());
    MaxHealth = F64(Stats->Health());
    MinAttackDistanceForMove = MinAttackDistanceOverride(Stats->MinAttackDistanceF64());
    KillReward = Config->KillReward();
    Radius = Config->CollisionRadiusF64();
    Position = position;
    // Most units take buffs, resists and slows that come and go: entries made and removed now
    // leave each table its buckets, kept nodes and key texts with room for any id, and a key
    // list with room for a few ids at once, so those first modifiers allocate nothing.
    const auto makeRoom = [](auto& table) {
        constexpr std::string_view kKeyRoom[] = {"                               ",
                                                 "-                              ",
                                                 "--                             "};
        table.KeepRoom(static_cast<int32_t>(std::size(kKeyRoom)));
        // The leading dashes keep the keys distinct; equal keys would fall on one entry and leave
        // room for only one.
        for (const std::string_view key : kKeyRoom) {
            table.SetItem(key, nullptr);
        }
        // The null placeholders must all be gone before the agent is made, because FlushPosition
        // calls each entry of MoveModifiers without a null test.
        for (auto key = std::rbegin(kKeyRoom); key != std::rend(kKeyRoom); ++key) {
            table.Remove(*key);
        }
    };
    makeRoom(AttackModifiers);
    makeRoom(DamageModifiers);
    makeRoom(HealthModifiers);
    makeRoom(MoveModifiers);
    // A unit's first parameter modifier type takes a kept entry, whose table keeps its buckets,
    // key list and two nodes with room for any key: its first modifiers allocate nothing.
    constexpr std::string_view kKeyRoom[] = {"                               ",
                                             "-                              "};
    constexpr auto kAnyType = ::Meta::Army::ModifierType::DamageMultiplier;
    auto& byKey = Modifiers.GetOrAddEmpty(kAnyType);
    byKey.KeepRoom(static_cast<int32_t>(std::size(kKeyRoom)));
    for (const std::string_view key : kKeyRoom) {
        byKey.SetItem(key, ::Meta::Army::Modifier{});
    }
    for (auto key = std::rbegin(kKeyRoom); key != std::rend(kKeyRoom); ++key) {
        byKey.Remove(*key);
    }
    // The type only served to make the entry; with it removed the unit starts without parameter
    // modifiers.
    Modifiers.Remove(kAnyType);
    // The damage services follow a unit's damage from the moment its ability first fires.
    Damaged.Reserve(1);
    // Needs the navigation system, Config, Stats and Position set above, since it reads all of
    // them.
    CreateNavigationAgent();
    if (Config->Key() == "imp") {
        IsBattleInitializing = true;
        serviceLocator.GetInstance<BattleTimerService>()->RegisterDelayed(F64::One,
                                                                           [this] { IsBattleInitializing = false; });
    }
}

void Unit::CreateNavigationAgent() {
    // Both vectors are zero here; the FlushPosition call at the end gives the agent the unit's
    // real position and speed factor.
    NavigationAgent = navigationSystem_->createAgent(F64Vec2(F64::Zero, F64::Zero), F64(3), 5, F64::One, F64::One,
                                                     Config->CollisionRadiusF64(), Stats->MoveSpeedF64(),
                                                     Config->NavigationMask(), F64Vec2(F64::Zero, F64::Zero));
    // The hero's 0.1 is the raw one divided by ten, not the nearest float's raw.
    NavigationAgent->SetStoppedSpeed(IsHero() ? F64::One / 10 : F64::Half);
    NavigationAgent->SetIsStopped(true);
    NavigationAgent->SetAvoidancePriority(Config->NavigationPriority());
    // A unit whose config marks it as static still gets an agent, but a disabled one, so the null
    // tests on NavigationAgent do not tell the two kinds apart.
    NavigationAgent->SetEnabled(!Config->IsNavigationStatic());
    FlushPosition();
}

// The agent is made before the unit has an index, so it gets its id here, when UnitSystem
// registers the unit.
void Unit::SetId(int32_t value) {
    id_ = value;
    if (NavigationAgent) {
        NavigationAgent->SetId(value);
    }
}

void Unit::SetOverriddenMoveTarget(std::optional<F64Vec3> value) {
    overriddenMoveTarget_ = value;
    // Raised after the write, so a subscriber that reads OverriddenMoveTarget finds the new value.
    OnOverridenMoveTargetChanged.Invoke(overriddenMoveTarget_);
}

// Without an agent the position stays as it was placed by hand.
void Unit::UpdatePosition() {
    if (NavigationAgent) {
        Position = Core::Extensions::VectorExtensions::FromXZ(NavigationAgent->Position());
    }
}

void Unit::FlushPosition() {
    if (!NavigationAgent) {
        return;
    }
    // Folding restarts from one on each call, so nothing accumulates between calls: modifiers that
    // multiply by 0.5 and 0.8 give 1, 0.5, 0.4 every time. An empty table sends 1, which lifts an
    // earlier slow. A change to MoveModifiers reaches the agent only through this method.
    F64 factor = F64::One;
    for (const auto& [key, modifier] : MoveModifiers) {
        factor = modifier->ModifySpeed(factor);
    }
    NavigationAgent->SetSpeedModifier(factor);
    // This overwrites the agent's own position. If the agent has moved since the last
    // UpdatePosition, that movement is lost.
    NavigationAgent->SetPosition(Core::Extensions::VectorExtensions::XZ(Position));
}

// The point is a place in the world, not a direction; the unit's position is subtracted to get the
// facing.
void Unit::LookAt(F64Vec3 point) { Rotation = FixMath::F64Quat::LookRotation(point - Position); }

void Unit::Damage(const Battle::Damage& damage) {
    // There is no clamp: 30 health less 50 damage leaves -20. Health changes first, so Damaged
    // subscribers see the reduced value.
    Health -= damage.DamageAmount;
    OnDamaged(damage);
}

// Shared with UnitBoss, whose Damage counts the amount elsewhere but raises the same event. A zero
// amount raises nothing.
void Unit::OnDamaged(const Battle::Damage& damage) {
    if (damage.DamageAmount > F64::Zero) {
        Damaged.Invoke(*this, damage);
    }
}

void Unit::Heal(const Battle::Heal& heal) {
    if (heal.HealAmount > F64::Zero && Health < MaxHealth) {
        // With 90 of 100 health, a heal of 25 stops at 100. The event still carries the full 25,
        // not the 10 gained. At full health neither the value nor the event is touched.
        Health = F64::Min(Health + heal.HealAmount, MaxHealth);
        Healed.Invoke(*this, heal);
    }
}

void Unit::ResetAttackStates() {
    if (DefaultAttackState) {
        DefaultAttackState->Reset();
    }
    for (const auto& [key, state] : SpecialAttackStateMachines) {
        state->Reset();
    }
}

// Without a target the stored position is kept, which lets GetMovePosition lead the unit to where
// its target was last recorded.
void Unit::StoreLastTargetPosition() {
    if (DefaultAttackState && DefaultAttackState->Target() != nullptr) {
        lastTargetPosition_ = DefaultAttackState->Target()->Position;
    }
}

// The sources are tried in order of priority: the override, the live target, then the last stored
// position. The result is also empty when an active unit has none of the three.
std::optional<F64Vec3> Unit::GetMovePosition() const {
    if (!isActive_) {
        return std::nullopt;
    }
    if (overriddenMoveTarget_) {
        return overriddenMoveTarget_;
    }
    if (DefaultAttackState && DefaultAttackState->Target() != nullptr) {
        return DefaultAttackState->Target()->Position;
    }
    return lastTargetPosition_;
}

// The state is written on both paths, null when nothing is swinging. The pointer is borrowed from
// the table, which keeps ownership.
bool Unit::TryGetSpecialAttackInProgress(AttackMachineState*& state) const {
    for (const auto& entry : SpecialAttackStateMachines) {
        if (entry.second->IsAttacking()) {
            state = entry.second.get();
            return true;
        }
    }
    state = nullptr;
    return false;
}

// One special state that is attacking in the freeze mode is enough to block turning. The default
// attack is not consulted.
bool Unit::CanRotate() const {
    for (const auto& entry : SpecialAttackStateMachines) {
        if (entry.second->RotationMode() == RotationMode::FreezeIfAttacking && entry.second->IsAttacking()) {
            return false;
        }
    }
    return true;
}

void Unit::Dispose() {
    if (isDisposed_) {
        return;
    }
    // Cleared first, so subscribers called further down already get no move position from this
    // unit.
    isActive_ = false;
    if (NavigationAgent) {
        NavigationAgent->SetEnabled(false);
    }
    ResetAttackStates();
    MinAttackDistanceForMove.Restore();
    // This raises the move target event even when no override was set.
    SetOverriddenMoveTarget(std::nullopt);
    if (serviceBus_) {
        // Published once the states are reset; UnitSystem answers by marking the unit as not
        // existing. A bare unit has no bus and skips this.
        serviceBus_->Publish(EventUnitDisposed(this));
    }
    isDisposed_ = true;
}

// Config, Stats and the override may each be missing, so a bare unit can be printed too.
std::string Unit::ToString() const {
    const std::string key = Config ? Config->Key() : std::string();
    const std::string stats = Stats ? std::to_string(Stats->Level()) : std::string("null");
    const std::string target = overriddenMoveTarget_ ? overriddenMoveTarget_->ToString() : std::string("null");
    return Ember::Format(
        "{0}: {1}, {2}: {3}, {4}: ({5}) , {6}: {7}, {8}: {9}, {10}: {11}, {12}: {13}, {14}: {15}, {16}: {17}, "
        "{18}: {19}, {20}: {21}, {22}: {23}",
        "Id", id_, "Config", key, "Stats", stats, "Group", EnumName(Group), "IsActive", BoolText(isActive_), "Health",
        Health.ToString(), "DamageModifiers", TableText(DamageModifiers), "HealthModifiers", TableText(HealthModifiers),
        "AttackModifiers", TableText(AttackModifiers), "MoveModifiers", TableText(MoveModifiers),
        "OverriddenMoveTarget", target, "Radius", Radius.ToString());
}

// A bare, unregistered unit gives -2147483648, an empty key and its group.
std::string Unit::ToLogString() const {
    return Ember::Format("{0}|{1}|{2}", id_, Config ? Config->Key() : std::string(), EnumName(Group));
}

}  // namespace Battle
