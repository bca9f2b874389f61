#pragma once
// Battle bus events of armies, battlefield and units (model to view).

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "battle/world/ArmiesCreationResult.h"
#include "battle/world/CharacterGroup.h"
#include "math/F64.h"
#include "math/F64Quat.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class Battlefield;
class Unit;

class EventArmiesCreated final : public Ember::ClassEvent {
public:
    explicit EventArmiesCreated(Battle::ArmiesCreationResult result) : ArmiesCreationResult(std::move(result)) {}
    Battle::ArmiesCreationResult ArmiesCreationResult;
};

class EventBattleSetup final : public Ember::ClassEvent {
public:
    explicit EventBattleSetup(Battle::Battlefield* battlefield) : Battlefield(battlefield) {}
    Battle::Battlefield* Battlefield;
};

class EventBattleFinished final : public Ember::ClassEvent {
public:
    EventBattleFinished(Battle::Battlefield* battlefield, CharacterGroup winner)
        : Battlefield(battlefield), Winner(winner) {}
    Battle::Battlefield* Battlefield;
    CharacterGroup Winner;
};

class EventUnitKilled final : public Ember::ClassEvent {
public:
    explicit EventUnitKilled(Battle::Unit* unit) : Unit(unit) {}
    Battle::Unit* Unit;
};

class EventUnitCreated final : public Ember::ClassEvent {
public:
    explicit EventUnitCreated(Battle::Unit* unit) : Unit(unit) {}
    Battle::Unit* Unit;
};

class EventUnitDisposed final : public Ember::ClassEvent {
public:
    explicit EventUnitDisposed(Battle::Unit* unit) : Unit(unit) {}
    Battle::Unit* Unit;
};

// A mind control began (IsActive) or ended. The target's side is already turned when it begins.
class EventUnitStatusMindControl final : public Ember::ClassEvent {
public:
    EventUnitStatusMindControl(Battle::Unit* source, Battle::Unit* target, bool isActive)
        : Source(source), Target(target), IsActive(isActive) {}
    Battle::Unit* Source;
    Battle::Unit* Target;
    bool IsActive;
};

// A unit's attack distances changed for a while (IsBecomeMelee: it now fights at close
// range) or were given back (IsRestored).
class EventMinAttackDistanceForMoveChanged final : public Ember::ClassEvent {
public:
    EventMinAttackDistanceForMoveChanged(Battle::Unit* unit, bool isBecomeMelee, bool isRestored,
                                         FixMath::F64 aoeRadius)
        : Unit(unit), IsBecomeMelee(isBecomeMelee), IsRestored(isRestored), AoeRadius(aoeRadius) {}
    Battle::Unit* Unit;
    bool IsBecomeMelee;
    bool IsRestored;
    FixMath::F64 AoeRadius;
};

// One stat counter of a unit has changed; Source may be null.
class EventStatChanged final : public Ember::ClassEvent {
public:
    EventStatChanged(Battle::Unit* unit, Battle::Unit* source, std::string statId, int32_t prevValue, int32_t value)
        : Unit(unit), Source(source), StatId(std::move(statId)), PrevValue(prevValue), Value(value) {}
    bool HasStat() const { return Value > 0; }
    Battle::Unit* Unit;
    Battle::Unit* Source;
    std::string StatId;
    int32_t PrevValue;
    int32_t Value;
};

// A rebirth of the unit has begun (IsEnabled) or ended.
class EventAbilityRebirth final : public Ember::ClassEvent {
public:
    EventAbilityRebirth(Battle::Unit* unit, bool isEnabled) : Unit(unit), IsEnabled(isEnabled) {}
    Battle::Unit* Unit;
    bool IsEnabled;
};

// A unit held off the navigation area by the boss's tentacle is back on it.
class EventUnitReturnedToNavMesh final : public Ember::ClassEvent {
public:
    explicit EventUnitReturnedToNavMesh(Battle::Unit* unit) : Unit(unit) {}
    Battle::Unit* Unit;
};

// Show the hit effect of that key at a point.
class EventVFXCall final : public Ember::ClassEvent {
public:
    using Meta = Battle::Utils::OrderedCollections::OrderedDictionary<std::string, std::any>;
    EventVFXCall(std::string templateKey, FixMath::F64Vec3 targetPosition, FixMath::F64Quat targetRotation,
                 Meta vfxMeta)
        : TemplateKey(std::move(templateKey)),
          TargetPosition(targetPosition),
          TargetRotation(targetRotation),
          VFXMeta(std::move(vfxMeta)) {}
    std::string TemplateKey;
    FixMath::F64Vec3 TargetPosition;
    FixMath::F64Quat TargetRotation;
    Meta VFXMeta;
};

// The units one source's area hits reached in this step, in hit order (a unit may repeat).
class EventAoeHitTargets final : public Ember::ClassEvent {
public:
    EventAoeHitTargets(Battle::Unit* sourceUnit, std::vector<Battle::Unit*> targets)
        : SourceUnit(sourceUnit), Targets(std::move(targets)) {}
    Battle::Unit* SourceUnit;
    std::vector<Battle::Unit*> Targets;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::EventArmiesCreated, "Battle.EventArmiesCreated")
EMBER_TYPE_NAME(Battle::EventBattleSetup, "Battle.EventBattleSetup")
EMBER_TYPE_NAME(Battle::EventBattleFinished, "Battle.EventBattleFinished")
EMBER_TYPE_NAME(Battle::EventUnitKilled, "Battle.EventUnitKilled")
EMBER_TYPE_NAME(Battle::EventUnitCreated, "Battle.EventUnitCreated")
EMBER_TYPE_NAME(Battle::EventUnitDisposed, "Battle.EventUnitDisposed")
EMBER_TYPE_NAME(Battle::EventUnitStatusMindControl, "Battle.EventUnitStatusMindControl")
EMBER_TYPE_NAME(Battle::EventMinAttackDistanceForMoveChanged, "Battle.EventMinAttackDistanceForMoveChanged")
EMBER_TYPE_NAME(Battle::EventStatChanged, "Battle.EventStatChanged")
EMBER_TYPE_NAME(Battle::EventAbilityRebirth, "Battle.EventAbilityRebirth")
EMBER_TYPE_NAME(Battle::EventUnitReturnedToNavMesh, "Battle.EventUnitReturnedToNavMesh")
EMBER_TYPE_NAME(Battle::EventVFXCall, "Battle.EventVFXCall")
EMBER_TYPE_NAME(Battle::EventAoeHitTargets, "Battle.EventAoeHitTargets")
