/*
 * Defines the small payload classes that carry battle happenings from a publisher to the
 * subscribers of the bus. A publisher passes everything through the constructor, and a handler
 * reads the public members. Strings, vectors, positions and modifiers are held by value and stay
 * as they were at publication, while units, states, damages and config rows are plain pointers
 * that the event does not own, so a handler sees their present condition. After the classes of a
 * namespace, a registration ties each one to its dotted name.
 */
#pragma once
// The battle bus events not declared in BattleEvents.h and WarManagerEvents.h, each in the
// namespace its views and services look it up by. Those two headers' events are named here
// too, so they are found under their bus namespaces; the shot events, which name the
// projectiles, are in battle/combat/ProjectileShotEvents.h. An event is built once per
// publication with all its members and not changed afterwards; the bus delivers it only to
// subscribers of its exact class.

#include <any>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Damage.h"
#include "math/F64.h"
#include "math/F64Quat.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"
#include "math/OrderedHashSet.h"
#include "records/army/Modifier.h"

namespace Model::Configs {
// A forward declaration is enough, since the effect events hold only a pointer to the row. Code
// that reads the row includes its full definition.
class EffectConfig;
}  // namespace Model::Configs

// The members' classes; the areas, sleep, puddle and tentacle states come with their abilities.
namespace Battle {
// Declared without their headers because the events below only store pointers to them. Unit needs
// no line here: its declaration comes with BattleEvents.h.
class AttackMachineState;
class Ballistic;
class SleepMachineState;
class TentacleMachineState;
class WaterPuddlesMachineState;
}  // namespace Battle

namespace BusEvents {

// Effect metadata: name to value ("aoeId" an int32_t, "stormRadius" a float, "config" the row).
using VfxMetadata = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, std::any>;
using UnitHashSet = ::Battle::Utils::OrderedCollections::OrderedHashSet<::Battle::Unit*>;

using ::Battle::EventAoeHitTargets;
using ::Battle::EventBattleFinished;
using ::Battle::EventBattleSetup;
using ::Battle::EventMinAttackDistanceForMoveChanged;
using ::Battle::EventVFXCall;

}  // namespace BusEvents

namespace BusEvents::WarManagerFlow {
using ::Battle::EventWarManagerPrepareBattleEnd;
using ::Battle::EventWarManagerResetArmy;
using ::Battle::EventWarManagerWarEnded;
using ::Battle::EventWarManagerWarStarted;
}  // namespace BusEvents::WarManagerFlow

namespace BusEvents::Units::StatusEffects {
using ::Battle::EventUnitStatusMindControl;
}  // namespace BusEvents::Units::StatusEffects

namespace BusEvents::Units::HealthAbilities {
using ::Battle::EventUnitKilled;
}  // namespace BusEvents::Units::HealthAbilities

namespace BusEvents::Battle {
using ::Battle::EventArmiesCreated;
using ::Battle::EventUnitCreated;
using ::Battle::EventUnitDisposed;
}  // namespace BusEvents::Battle

namespace BusEvents::Abilities {
using ::Battle::EventAbilityRebirth;
}  // namespace BusEvents::Abilities

namespace BusEvents::Abilities::Stats {
using ::Battle::EventStatChanged;
}  // namespace BusEvents::Abilities::Stats

namespace BusEvents {

// The war's time limit ran out.
class EventBattleTimePassed final : public Ember::ClassEvent {};

// One class serves both directions, so a subscriber branches on Paused. The flag is the state to
// take on, not a request to toggle, and handling the same value twice should end in the same
// state.
class EventBattlePaused final : public Ember::ClassEvent {
public:
    // As the only constructor besides the copying ones, it leaves no way to build the event with
    // Paused unset. The explicit keyword stops a bare bool from turning into an event.
    explicit EventBattlePaused(bool paused)
        : Paused(paused) {}
    bool Paused;
};

// The player leaves the battle from its settings, before its resources are freed.
class EventInterruptingBattle final : public Ember::ClassEvent {};

// A named timer's callback threw.
class EventTimerFailed final : public Ember::ClassEvent {
public:
    EventTimerFailed(std::string key, std::exception_ptr exception)
        : Key(std::move(key)), Exception(std::move(exception)) {}
    std::string Key;
    // Holds a shared reference to the thrown object, so it can still be examined after the catch
    // block that captured it has ended. To read it, pass it to std::rethrow_exception inside a try
    // block; that call requires a non-null pointer.
    std::exception_ptr Exception;
};

// Carries only a key and a point. Unlike EventVFXCall it has no rotation and no metadata, so a
// subscriber that needs either must have its own default.
class EventAoeHitSpawnTemplate final : public Ember::ClassEvent {
public:
    EventAoeHitSpawnTemplate(std::string templateKey, FixMath::F64Vec3 targetPosition)
        : TemplateKey(std::move(templateKey)), TargetPosition(targetPosition) {}
    std::string TemplateKey;
    FixMath::F64Vec3 TargetPosition;
};

// Names an attack state instead of a template key and a point. EventVFXCall is a separate class
// and its subscribers do not receive this one, although both metadata types are the same
// dictionary type and a map built for one fits the other.
class EventVFXCallView final : public Ember::ClassEvent {
public:
    // The leading colons matter: a namespace BusEvents::Battle exists above, and a plain Battle::
    // inside BusEvents would be looked up there, where this class is not declared.
    EventVFXCallView(::Battle::AttackMachineState* state, VfxMetadata vfxMeta)
        : State(state), VFXMeta(std::move(vfxMeta)) {}
    ::Battle::AttackMachineState* State;
    // Each value must be read with the exact type it was stored as. An "aoeId" stored as int32_t
    // is read with std::any_cast<int32_t>; asking for int64_t throws std::bad_any_cast, and so
    // does asking for double on a "stormRadius" stored as float.
    VfxMetadata VFXMeta;
};

// Lives directly in BusEvents, while its counterpart EventBallisticDeactivated is in
// BusEvents::Ballistics. Code that follows a projectile through both has to name two namespaces.
class EventBallisticActivated final : public Ember::ClassEvent {
public:
    explicit EventBallisticActivated(::Battle::Ballistic* ballistic)
        : Ballistic(ballistic) {}
    ::Battle::Ballistic* Ballistic;
};

}  // namespace BusEvents

// The registrations stand at global scope, after the namespace is closed, and give each type with
// its full path. The string repeats that path with dots but is written by hand, so moving or
// renaming a class means changing both arguments.
EMBER_TYPE_NAME(BusEvents::EventBattleTimePassed, "BusEvents.EventBattleTimePassed")
EMBER_TYPE_NAME(BusEvents::EventBattlePaused, "BusEvents.EventBattlePaused")
EMBER_TYPE_NAME(BusEvents::EventInterruptingBattle, "BusEvents.EventInterruptingBattle")
EMBER_TYPE_NAME(BusEvents::EventTimerFailed, "BusEvents.EventTimerFailed")
EMBER_TYPE_NAME(BusEvents::EventAoeHitSpawnTemplate, "BusEvents.EventAoeHitSpawnTemplate")
EMBER_TYPE_NAME(BusEvents::EventVFXCallView, "BusEvents.EventVFXCallView")
EMBER_TYPE_NAME(BusEvents::EventBallisticActivated, "BusEvents.EventBallisticActivated")

namespace BusEvents::Units::StatusEffects {

// A stun began (IsActive) or ended.
class EventUnitStun final : public Ember::ClassEvent {
public:
    // Source and target have the same type, so swapped arguments compile without complaint. The
    // order is source first, then target, and it is the same for the hex and aggression events
    // below.
    EventUnitStun(::Battle::Unit* source, ::Battle::Unit* target, bool isActive)
        : Source(source), Target(target), IsActive(isActive) {}
    ::Battle::Unit* Source;
    ::Battle::Unit* Target;
    // The end of a stun comes as a second event of this class with false, so a handler that
    // ignores the flag would treat the end as another start.
    bool IsActive;
};

// A hex began (IsActive) or ended.
class EventUnitStatusHex final : public Ember::ClassEvent {
public:
    EventUnitStatusHex(::Battle::Unit* source, ::Battle::Unit* target, bool isActive)
        : Source(source), Target(target), IsActive(isActive) {}
    ::Battle::Unit* Source;
    ::Battle::Unit* Target;
    bool IsActive;
};

// A unit was pulled into aggression (IsActive) or released.
class EventUnitAggression final : public Ember::ClassEvent {
public:
    // Built like EventUnitStun and EventUnitStatusHex but not related to them by inheritance. A
    // subscriber interested in every one of these states registers for each class.
    EventUnitAggression(::Battle::Unit* source, ::Battle::Unit* target, bool isActive)
        : Source(source), Target(target), IsActive(isActive) {}
    ::Battle::Unit* Source;
    ::Battle::Unit* Target;
    bool IsActive;
};

}  // namespace BusEvents::Units::StatusEffects

EMBER_TYPE_NAME(BusEvents::Units::StatusEffects::EventUnitStun, "BusEvents.Units.StatusEffects.EventUnitStun")
EMBER_TYPE_NAME(BusEvents::Units::StatusEffects::EventUnitStatusHex, "BusEvents.Units.StatusEffects.EventUnitStatusHex")
EMBER_TYPE_NAME(BusEvents::Units::StatusEffects::EventUnitAggression,
                "BusEvents.Units.StatusEffects.EventUnitAggression")

namespace BusEvents::Units::HealthAbilities {

// A default attack missed; nothing was applied.
class EventUnitMissed final : public Ember::ClassEvent {
public:
    // The event points at the publisher's damage object and does not prolong its life. A handler
    // that needs figures later copies them out instead of keeping the pointer.
    explicit EventUnitMissed(::Battle::Damage* damage)
        : Damage(damage) {}
    ::Battle::Damage* Damage;
};

// The target evaded a default attack; nothing was applied.
class EventUnitEvadedDamage final : public Ember::ClassEvent {
public:
    explicit EventUnitEvadedDamage(::Battle::Damage* damage)
        : Damage(damage) {}
    ::Battle::Damage* Damage;
};

// A damage was applied.
class EventUnitDamaged final : public Ember::ClassEvent {
public:
    // Misses, evasions and applied damage share one payload type but are three classes, so a
    // handler of this one is not called for the other two. A log of all attack outcomes needs
    // three subscriptions.
    explicit EventUnitDamaged(::Battle::Damage* damage)
        : Damage(damage) {}
    ::Battle::Damage* Damage;
};

// A heal was applied.
class EventUnitHealed final : public Ember::ClassEvent {
public:
    // Heals travel in their own type, so a handler written for damages cannot be given one by
    // mistake.
    explicit EventUnitHealed(::Battle::Heal* heal)
        : Heal(heal) {}
    ::Battle::Heal* Heal;
};

}  // namespace BusEvents::Units::HealthAbilities

EMBER_TYPE_NAME(BusEvents::Units::HealthAbilities::EventUnitMissed, "BusEvents.Units.HealthAbilities.EventUnitMissed")
EMBER_TYPE_NAME(BusEvents::Units::HealthAbilities::EventUnitEvadedDamage,
                "BusEvents.Units.HealthAbilities.EventUnitEvadedDamage")
EMBER_TYPE_NAME(BusEvents::Units::HealthAbilities::EventUnitDamaged, "BusEvents.Units.HealthAbilities.EventUnitDamaged")
EMBER_TYPE_NAME(BusEvents::Units::HealthAbilities::EventUnitHealed, "BusEvents.Units.HealthAbilities.EventUnitHealed")

namespace BusEvents::Units::Modifiers {

// A health modifier was added (IsAdded) or removed.
class EventUnitHealthModifier final : public Ember::ClassEvent {
public:
    // Tells that a modifier came or went, but not which one or how large it was. A handler has to
    // read the resulting health figures from the unit itself; EventModifierAdded and
    // EventModifierRemoved do carry the modifier.
    EventUnitHealthModifier(::Battle::Unit* unit, bool isAdded)
        : Unit(unit), IsAdded(isAdded) {}
    ::Battle::Unit* Unit;
    bool IsAdded;
};

}  // namespace BusEvents::Units::Modifiers

EMBER_TYPE_NAME(BusEvents::Units::Modifiers::EventUnitHealthModifier,
                "BusEvents.Units.Modifiers.EventUnitHealthModifier")

namespace BusEvents::Gameplay::Battle::Model::Connection {

// The unit pointer is the whole message, so a view finds its own object by that pointer. The
// pointer stays valid after the unit is disposed, because BattlefieldOwner keeps its units until
// the battle's locator is torn down.
class EventUnitForceResetAnimation final : public Ember::ClassEvent {
public:
    explicit EventUnitForceResetAnimation(::Battle::Unit* unit)
        : Unit(unit) {}
    ::Battle::Unit* Unit;
};

// No coordinates are carried. A handler takes the position from the unit and so gets the one that
// holds when it runs, not necessarily the one at publication.
class EventUnitNavigationWarpUpdate final : public Ember::ClassEvent {
public:
    explicit EventUnitNavigationWarpUpdate(::Battle::Unit* unit)
        : Unit(unit) {}
    ::Battle::Unit* Unit;
};

// IsVisible is the wanted state, not a toggle, so true followed by true still means visible.
class EventUnitSetVisible final : public Ember::ClassEvent {
public:
    EventUnitSetVisible(::Battle::Unit* unit, bool isVisible)
        : Unit(unit), IsVisible(isVisible) {}
    ::Battle::Unit* Unit;
    bool IsVisible;
};

// The shadow has a class of its own: subscribers of EventUnitSetVisible are not called for it, and
// the two flags can differ for one unit.
class EventUnitSwitchShadowVisible final : public Ember::ClassEvent {
public:
    EventUnitSwitchShadowVisible(::Battle::Unit* unit, bool isVisible)
        : Unit(unit), IsVisible(isVisible) {}
    ::Battle::Unit* Unit;
    bool IsVisible;
};

}  // namespace BusEvents::Gameplay::Battle::Model::Connection

// These names contain Battle and Model as inner parts of the path. Within such a namespace a plain
// Battle:: or Model:: finds the inner one, which is why the classes above write ::Battle::Unit.
EMBER_TYPE_NAME(BusEvents::Gameplay::Battle::Model::Connection::EventUnitForceResetAnimation,
                "BusEvents.Gameplay.Battle.Model.Connection.EventUnitForceResetAnimation")
EMBER_TYPE_NAME(BusEvents::Gameplay::Battle::Model::Connection::EventUnitNavigationWarpUpdate,
                "BusEvents.Gameplay.Battle.Model.Connection.EventUnitNavigationWarpUpdate")
EMBER_TYPE_NAME(BusEvents::Gameplay::Battle::Model::Connection::EventUnitSetVisible,
                "BusEvents.Gameplay.Battle.Model.Connection.EventUnitSetVisible")
EMBER_TYPE_NAME(BusEvents::Gameplay::Battle::Model::Connection::EventUnitSwitchShadowVisible,
                "BusEvents.Gameplay.Battle.Model.Connection.EventUnitSwitchShadowVisible")

namespace BusEvents::Gameplay::Battle::Model::Connection::WaterPuddles {

class EventWaterPuddlesCreated final : public Ember::ClassEvent {
public:
    // The two pointers have different types, so a swapped call does not compile. The state stays
    // with its owner, and its header is needed to read anything from it.
    EventWaterPuddlesCreated(::Battle::WaterPuddlesMachineState* state, ::Battle::Unit* target)
        : State(state), Target(target) {}
    ::Battle::WaterPuddlesMachineState* State;
    ::Battle::Unit* Target;
};

// The units one puddle area (Id) has hit.
class EventWaterPuddlesHitCall final : public Ember::ClassEvent {
public:
    // The set holds a unit once, unlike the vector of EventAoeHitTargets, where a unit may repeat.
    // Because it is shared, an event published with 2 units can show 3 to a handler that looks
    // again later; copy the set to freeze it.
    EventWaterPuddlesHitCall(int32_t id, const UnitHashSet* affectedUnits) : Id(id), AffectedUnits(affectedUnits) {}
    int32_t Id;
    // The puddle's own set, not a copy: it still fills after the event.
    const UnitHashSet* AffectedUnits;
};

}  // namespace BusEvents::Gameplay::Battle::Model::Connection::WaterPuddles

EMBER_TYPE_NAME(BusEvents::Gameplay::Battle::Model::Connection::WaterPuddles::EventWaterPuddlesCreated,
                "BusEvents.Gameplay.Battle.Model.Connection.WaterPuddles.EventWaterPuddlesCreated")
EMBER_TYPE_NAME(BusEvents::Gameplay::Battle::Model::Connection::WaterPuddles::EventWaterPuddlesHitCall,
                "BusEvents.Gameplay.Battle.Model.Connection.WaterPuddles.EventWaterPuddlesHitCall")

namespace BusEvents::Gameplay::Battle::Model::Connection::StormCloud {

// Only the number travels, with no area, unit or position. A subscriber must have recorded which
// of its effects belongs to that AoeId when the effect was started, or it cannot tell what to
// stop.
class EventStormCloudAoeSystemStop final : public Ember::ClassEvent {
public:
    explicit EventStormCloudAoeSystemStop(int32_t aoeId)
        : AoeId(aoeId) {}
    int32_t AoeId;
};

}  // namespace BusEvents::Gameplay::Battle::Model::Connection::StormCloud

EMBER_TYPE_NAME(BusEvents::Gameplay::Battle::Model::Connection::StormCloud::EventStormCloudAoeSystemStop,
                "BusEvents.Gameplay.Battle.Model.Connection.StormCloud.EventStormCloudAoeSystemStop")

namespace BusEvents::Gameplay::Battle::Model::Connection::FireGolem {

// Not derived from EventUnitKilled, so a subscriber of the general event does not receive this
// one, and a subscriber of this one does not hear of other deaths.
class EventFireGolemKilled final : public Ember::ClassEvent {
public:
    explicit EventFireGolemKilled(::Battle::Unit* unit)
        : Unit(unit) {}
    ::Battle::Unit* Unit;
};

// Has no count or strength. If repeated events for one unit should add up, the subscriber keeps
// that tally itself, keyed by the unit pointer.
class EventFireGolemServiceApplyEffect final : public Ember::ClassEvent {
public:
    explicit EventFireGolemServiceApplyEffect(::Battle::Unit* unit)
        : Unit(unit) {}
    ::Battle::Unit* Unit;
};

// Names the one unit concerned, so state kept for other units must be left alone.
class EventFireGolemServiceReset final : public Ember::ClassEvent {
public:
    explicit EventFireGolemServiceReset(::Battle::Unit* unit)
        : Unit(unit) {}
    ::Battle::Unit* Unit;
};

}  // namespace BusEvents::Gameplay::Battle::Model::Connection::FireGolem

EMBER_TYPE_NAME(BusEvents::Gameplay::Battle::Model::Connection::FireGolem::EventFireGolemKilled,
                "BusEvents.Gameplay.Battle.Model.Connection.FireGolem.EventFireGolemKilled")
EMBER_TYPE_NAME(BusEvents::Gameplay::Battle::Model::Connection::FireGolem::EventFireGolemServiceApplyEffect,
                "BusEvents.Gameplay.Battle.Model.Connection.FireGolem.EventFireGolemServiceApplyEffect")
EMBER_TYPE_NAME(BusEvents::Gameplay::Battle::Model::Connection::FireGolem::EventFireGolemServiceReset,
                "BusEvents.Gameplay.Battle.Model.Connection.FireGolem.EventFireGolemServiceReset")

namespace BusEvents::Gameplay::Battle::Model::Connection::ExtraGoldSystem {

// Sent for one unit at a time, while the matching reset below names none. A subscriber therefore
// remembers the units it has handled.
class EventExtraGoldApplyEffect final : public Ember::ClassEvent {
public:
    explicit EventExtraGoldApplyEffect(::Battle::Unit* unit)
        : Unit(unit) {}
    ::Battle::Unit* Unit;
};

// Without a payload there is no unit to look up: the subscriber works through its own record from
// EventExtraGoldApplyEffect and then empties it.
class EventExtraGoldResetAll final : public Ember::ClassEvent {};

}  // namespace BusEvents::Gameplay::Battle::Model::Connection::ExtraGoldSystem

EMBER_TYPE_NAME(BusEvents::Gameplay::Battle::Model::Connection::ExtraGoldSystem::EventExtraGoldApplyEffect,
                "BusEvents.Gameplay.Battle.Model.Connection.ExtraGoldSystem.EventExtraGoldApplyEffect")
EMBER_TYPE_NAME(BusEvents::Gameplay::Battle::Model::Connection::ExtraGoldSystem::EventExtraGoldResetAll,
                "BusEvents.Gameplay.Battle.Model.Connection.ExtraGoldSystem.EventExtraGoldResetAll")

namespace BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::Darkness {

// A dying unit's darkness charge flies to Target.
class EventDarknessRangeAttackServiceChargeDarknessOnDeath final : public Ember::ClassEvent {
public:
    // Both ends of the flight are given as units rather than points, so a view can follow a target
    // that moves. The source may be disposed while the charge is still flying; its address remains
    // valid because BattlefieldOwner keeps disposed units.
    EventDarknessRangeAttackServiceChargeDarknessOnDeath(::Battle::Unit* source, ::Battle::Unit* target, FixMath::F64 speed, std::string pivotKey)
        : Source(source), Target(target), Speed(speed), PivotKey(std::move(pivotKey)) {}
    ::Battle::Unit* Source;
    ::Battle::Unit* Target;
    FixMath::F64 Speed;
    std::string PivotKey;
};

// The skull has reached its target. The constructor takes the target first.
class EventDarknessRangeAttackServiceSkullFinishedMove final : public Ember::ClassEvent {
public:
    // Members are initialised in the order they are declared, whatever the parameter order, so the
    // list starts with the string to match the declarations below.
    EventDarknessRangeAttackServiceSkullFinishedMove(::Battle::Unit* target, std::string skullVfxPivot)
        : SkullVfxPivot(std::move(skullVfxPivot)), Target(target) {}
    std::string SkullVfxPivot;
    ::Battle::Unit* Target;
};

}  // namespace BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::Darkness

EMBER_TYPE_NAME(BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::Darkness::EventDarknessRangeAttackServiceChargeDarknessOnDeath,
                "BusEvents.Gameplay.Battle.Model.Common.DefaultAttack.Darkness.EventDarknessRangeAttackServiceChargeDarknessOnDeath")
EMBER_TYPE_NAME(BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::Darkness::EventDarknessRangeAttackServiceSkullFinishedMove,
                "BusEvents.Gameplay.Battle.Model.Common.DefaultAttack.Darkness.EventDarknessRangeAttackServiceSkullFinishedMove")

namespace BusEvents::Battle::Modifiers {

// Holds its own Modifier, so the event does not depend on where the unit stores its modifiers or
// on how long they stay there.
class EventModifierAdded final : public Ember::ClassEvent {
public:
    EventModifierAdded(::Battle::Unit* unit, ::Meta::Army::Modifier modifier)
        : Unit(unit), Modifier(std::move(modifier)) {}
    ::Battle::Unit* Unit;
    ::Meta::Army::Modifier Modifier;
};

// The value held here matters most on removal: the handler can still read what was taken away
// after the unit no longer has it.
class EventModifierRemoved final : public Ember::ClassEvent {
public:
    EventModifierRemoved(::Battle::Unit* unit, ::Meta::Army::Modifier modifier)
        : Unit(unit), Modifier(std::move(modifier)) {}
    ::Battle::Unit* Unit;
    ::Meta::Army::Modifier Modifier;
};

}  // namespace BusEvents::Battle::Modifiers

EMBER_TYPE_NAME(BusEvents::Battle::Modifiers::EventModifierAdded, "BusEvents.Battle.Modifiers.EventModifierAdded")
EMBER_TYPE_NAME(BusEvents::Battle::Modifiers::EventModifierRemoved, "BusEvents.Battle.Modifiers.EventModifierRemoved")

namespace BusEvents::Ballistics {

// Identifies the projectile by the same kind of pointer as EventBallisticActivated, so a view can
// use it as the key to the object it made then. The event does not own the projectile, and that
// key should be dropped once this has been handled.
class EventBallisticDeactivated final : public Ember::ClassEvent {
public:
    explicit EventBallisticDeactivated(::Battle::Ballistic* ballistic)
        : Ballistic(ballistic) {}
    ::Battle::Ballistic* Ballistic;
};

}  // namespace BusEvents::Ballistics

EMBER_TYPE_NAME(BusEvents::Ballistics::EventBallisticDeactivated, "BusEvents.Ballistics.EventBallisticDeactivated")

namespace BusEvents::Boss {

// The damage dealt to the boss reached its maximum.
class EventBossMaxDamage final : public Ember::ClassEvent {};

}  // namespace BusEvents::Boss

EMBER_TYPE_NAME(BusEvents::Boss::EventBossMaxDamage, "BusEvents.Boss.EventBossMaxDamage")

namespace BusEvents::Abilities {

// Carries the state as well as the unit, so a handler can tell which sleep has stopped when it
// keeps its records by state.
class EventAbilitySleepStop final : public Ember::ClassEvent {
public:
    EventAbilitySleepStop(::Battle::SleepMachineState* machineState, ::Battle::Unit* unit)
        : MachineState(machineState), Unit(unit) {}
    ::Battle::SleepMachineState* MachineState;
    ::Battle::Unit* Unit;
};

// IsActivated gives the direction of the change, so one subscription covers both the start and the
// end.
class EventSpiritDruidChanged final : public Ember::ClassEvent {
public:
    EventSpiritDruidChanged(::Battle::Unit* unit, bool isActivated)
        : Unit(unit), IsActivated(isActivated) {}
    ::Battle::Unit* Unit;
    bool IsActivated;
};

// The new level is not in the event. A handler reads it from the unit and gets the value current
// at that moment.
class EventUnitBattleLevelUp final : public Ember::ClassEvent {
public:
    explicit EventUnitBattleLevelUp(::Battle::Unit* unit)
        : Unit(unit) {}
    ::Battle::Unit* Unit;
};

// The unit takes another look (NewUnitViewKey) or its own again (none).
class EventUnitViewChanged final : public Ember::ClassEvent {
public:
    EventUnitViewChanged(::Battle::Unit* unit, std::optional<std::string> newUnitViewKey)
        : Unit(unit), NewUnitViewKey(std::move(newUnitViewKey)) {}
    ::Battle::Unit* Unit;
    // Test it before use: calling value() on an empty optional throws std::bad_optional_access,
    // and an empty one is a normal case here, not an error.
    std::optional<std::string> NewUnitViewKey;
};

class EventAbilityFlagPlaced final : public Ember::ClassEvent {};

}  // namespace BusEvents::Abilities

EMBER_TYPE_NAME(BusEvents::Abilities::EventAbilitySleepStop, "BusEvents.Abilities.EventAbilitySleepStop")
EMBER_TYPE_NAME(BusEvents::Abilities::EventSpiritDruidChanged, "BusEvents.Abilities.EventSpiritDruidChanged")
EMBER_TYPE_NAME(BusEvents::Abilities::EventUnitBattleLevelUp, "BusEvents.Abilities.EventUnitBattleLevelUp")
EMBER_TYPE_NAME(BusEvents::Abilities::EventUnitViewChanged, "BusEvents.Abilities.EventUnitViewChanged")
EMBER_TYPE_NAME(BusEvents::Abilities::EventAbilityFlagPlaced, "BusEvents.Abilities.EventAbilityFlagPlaced")

namespace BusEvents::Abilities::Effects {

// Effect points to a const config row that the event does not own. There is no number for the
// single application, so two applications of one row to the same unit look alike, and a subscriber
// that must tell them apart has to count them.
class EventEffectApplied final : public Ember::ClassEvent {
public:
    EventEffectApplied(::Battle::Unit* unit, const ::Model::Configs::EffectConfig* effect)
        : Unit(unit), Effect(effect) {}
    ::Battle::Unit* Unit;
    const ::Model::Configs::EffectConfig* Effect;
};

// Same members as EventEffectApplied, so a subscriber can match the pair by unit and row and lower
// the count it raised then.
class EventEffectRemoved final : public Ember::ClassEvent {
public:
    EventEffectRemoved(::Battle::Unit* unit, const ::Model::Configs::EffectConfig* effect)
        : Unit(unit), Effect(effect) {}
    ::Battle::Unit* Unit;
    const ::Model::Configs::EffectConfig* Effect;
};

}  // namespace BusEvents::Abilities::Effects

EMBER_TYPE_NAME(BusEvents::Abilities::Effects::EventEffectApplied, "BusEvents.Abilities.Effects.EventEffectApplied")
EMBER_TYPE_NAME(BusEvents::Abilities::Effects::EventEffectRemoved, "BusEvents.Abilities.Effects.EventEffectRemoved")

namespace BusEvents::Abilities::Kraken {

// The delay is given at the moment of firing, so a view can plan the explosion ahead. No position
// or unit comes with it.
class EventKrakenCannonFired final : public Ember::ClassEvent {
public:
    explicit EventKrakenCannonFired(FixMath::F64 explodeProjectileDelay)
        : ExplodeProjectileDelay(explodeProjectileDelay) {}
    FixMath::F64 ExplodeProjectileDelay;
};

class EventKrakenCannonHit final : public Ember::ClassEvent {
public:
    // The flag comes first and pointers convert to bool without a cast, so take care with the
    // argument order when adding or reordering parameters.
    EventKrakenCannonHit(bool mustThrowEatenUnits, ::Battle::TentacleMachineState* state, ::Battle::Unit* source)
        : MustThrowEatenUnits(mustThrowEatenUnits), State(state), Source(source) {}
    bool MustThrowEatenUnits;
    ::Battle::TentacleMachineState* State;
    ::Battle::Unit* Source;
};

class EventKrakenUnitsThrown final : public Ember::ClassEvent {};

// The only one of the Kraken events that lists units. Those published without a list rely on what
// a subscriber remembered from here.
class EventKrakenGrabTentacle final : public Ember::ClassEvent {
public:
    // TotalUnitsCount is stored as given and not checked against the list: 3 units with a total of
    // 5 are both kept as they are. Use the list's own size to walk it.
    EventKrakenGrabTentacle(::Battle::Unit* source, std::vector<::Battle::Unit*> units, int32_t totalUnitsCount)
        : Source(source), Units(std::move(units)), TotalUnitsCount(totalUnitsCount) {}
    ::Battle::Unit* Source;
    std::vector<::Battle::Unit*> Units;
    int32_t TotalUnitsCount;
};

// Names the source but not the freed units, so the subscriber takes them from its record for that
// source.
class EventKrakenUnitsFreed final : public Ember::ClassEvent {
public:
    explicit EventKrakenUnitsFreed(::Battle::Unit* source)
        : Source(source) {}
    ::Battle::Unit* Source;
};

// The point is copied, so it stays the destination given at publication. No duration or speed is
// included.
class EventKrakenTentacleMove final : public Ember::ClassEvent {
public:
    explicit EventKrakenTentacleMove(FixMath::F64Vec3 targetPosition)
        : TargetPosition(targetPosition) {}
    FixMath::F64Vec3 TargetPosition;
};

// Like the other Kraken events without members, it is a bare signal: two of them cannot be told
// apart, and any detail has to come from state the subscriber already holds.
class EventKrakenGrabbedUnitsEaten final : public Ember::ClassEvent {};

class EventKrakenDropTentacle final : public Ember::ClassEvent {};

class EventKrakenTentacles final : public Ember::ClassEvent {};

}  // namespace BusEvents::Abilities::Kraken

EMBER_TYPE_NAME(BusEvents::Abilities::Kraken::EventKrakenCannonFired,
                "BusEvents.Abilities.Kraken.EventKrakenCannonFired")
EMBER_TYPE_NAME(BusEvents::Abilities::Kraken::EventKrakenCannonHit, "BusEvents.Abilities.Kraken.EventKrakenCannonHit")
EMBER_TYPE_NAME(BusEvents::Abilities::Kraken::EventKrakenUnitsThrown,
                "BusEvents.Abilities.Kraken.EventKrakenUnitsThrown")
EMBER_TYPE_NAME(BusEvents::Abilities::Kraken::EventKrakenGrabTentacle,
                "BusEvents.Abilities.Kraken.EventKrakenGrabTentacle")
EMBER_TYPE_NAME(BusEvents::Abilities::Kraken::EventKrakenUnitsFreed, "BusEvents.Abilities.Kraken.EventKrakenUnitsFreed")
EMBER_TYPE_NAME(BusEvents::Abilities::Kraken::EventKrakenTentacleMove,
                "BusEvents.Abilities.Kraken.EventKrakenTentacleMove")
EMBER_TYPE_NAME(BusEvents::Abilities::Kraken::EventKrakenGrabbedUnitsEaten,
                "BusEvents.Abilities.Kraken.EventKrakenGrabbedUnitsEaten")
EMBER_TYPE_NAME(BusEvents::Abilities::Kraken::EventKrakenDropTentacle,
                "BusEvents.Abilities.Kraken.EventKrakenDropTentacle")
EMBER_TYPE_NAME(BusEvents::Abilities::Kraken::EventKrakenTentacles, "BusEvents.Abilities.Kraken.EventKrakenTentacles")
