/*
 * Carries battle news over the bus as small classes, each with a TypeName text and its payload.
 * The armies' result is held by value, while battlefields and units are plain pointers the events
 * do not own, so a receiver must not keep them past the life of the battlefield.
 */
#pragma once
// Battle bus events of armies, battlefield and units (model to view).

#include <string_view>
#include <utility>

#include "base/ClassEvent.h"
#include "battle/units/ArmiesCreationResult.h"
#include "battle/units/CharacterGroup.h"

namespace Battle {

class Battlefield;
class Unit;

class EventArmiesCreated final : public Ember::ClassEvent {
public:
    static constexpr std::string_view TypeName = "Battle.EventArmiesCreated";
    explicit EventArmiesCreated(Battle::ArmiesCreationResult result) : ArmiesCreationResult(std::move(result)) {}
    // The member shares its type's name, so the type is spelled with Battle:: here; inside the
    // class the bare name means the member.
    Battle::ArmiesCreationResult ArmiesCreationResult;
};

class EventBattleSetup final : public Ember::ClassEvent {
public:
    static constexpr std::string_view TypeName = "Battle.EventBattleSetup";
    explicit EventBattleSetup(Battle::Battlefield* battlefield) : Battlefield(battlefield) {}
    Battle::Battlefield* Battlefield;
};

class EventBattleFinished final : public Ember::ClassEvent {
public:
    static constexpr std::string_view TypeName = "Battle.EventBattleFinished";
    EventBattleFinished(Battle::Battlefield* battlefield, CharacterGroup winner)
        : Battlefield(battlefield), Winner(winner) {}
    Battle::Battlefield* Battlefield;
    CharacterGroup Winner;
};

class EventUnitKilled final : public Ember::ClassEvent {
public:
    static constexpr std::string_view TypeName = "Battle.EventUnitKilled";
    explicit EventUnitKilled(Battle::Unit* unit) : Unit(unit) {}
    // The object outlives the kill, since Battlefield::Units keeps dead units too.
    Battle::Unit* Unit;
};

// A unit held off the navigation area by the boss's tentacle is back on it.
class EventUnitReturnedToNavMesh final : public Ember::ClassEvent {
public:
    static constexpr std::string_view TypeName = "Battle.EventUnitReturnedToNavMesh";
    explicit EventUnitReturnedToNavMesh(Battle::Unit* unit) : Unit(unit) {}
    Battle::Unit* Unit;
};

}  // namespace Battle
