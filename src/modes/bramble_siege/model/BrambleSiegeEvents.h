#pragma once
// The model's events on the client bus. Publication is synchronous and the model reacts to
// its own events, so the order of publications is behaviour.

#include <cstdint>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "modes/bramble_siege/model/Faction.h"

namespace BrambleSiege::Gameplay::Data {

class Tower;

// Every change of a tower. Each tower publishes one object of its own again and again, so a
// handler must not keep it.
class EventBrambleSiegeTowerChanged : public Ember::ClassEvent {
public:
    explicit EventBrambleSiegeTowerChanged(Data::Tower* tower) : tower_(tower) {}
    Data::Tower* Tower() const { return tower_; }

private:
    Data::Tower* tower_;
};

class EventBrambleSiegeTowerUpgradeStarted : public Ember::ClassEvent {
public:
    explicit EventBrambleSiegeTowerUpgradeStarted(Data::Tower* tower) : tower_(tower) {}
    Data::Tower* Tower() const { return tower_; }

private:
    Data::Tower* tower_;
};

class EventBrambleSiegeTowerUpgradeCompleted : public Ember::ClassEvent {
public:
    explicit EventBrambleSiegeTowerUpgradeCompleted(Data::Tower* tower) : tower_(tower) {}
    Data::Tower* Tower() const { return tower_; }

private:
    Data::Tower* tower_;
};

// Before the tower changes hands; the owner is the side losing it.
class EventBrambleSiegeTowerBeforeCapture : public Ember::ClassEvent {
public:
    EventBrambleSiegeTowerBeforeCapture(Data::Tower* tower, Data::Faction owner, Data::Faction invader)
        : tower_(tower), factionInvader_(invader), factionOwner_(owner) {}
    Data::Tower* Tower() const { return tower_; }
    Data::Faction FactionInvader() const { return factionInvader_; }
    Data::Faction FactionOwner() const { return factionOwner_; }

private:
    Data::Tower* tower_;
    Data::Faction factionInvader_;
    Data::Faction factionOwner_;
};

// After the tower changed hands; the owner is the new one, the invader.
class EventBrambleSiegeTowerCaptured : public Ember::ClassEvent {
public:
    EventBrambleSiegeTowerCaptured(Data::Tower* tower, Data::Faction owner, Data::Faction invader)
        : tower_(tower), factionInvader_(invader), factionOwner_(owner) {}
    Data::Tower* Tower() const { return tower_; }
    Data::Faction FactionInvader() const { return factionInvader_; }
    Data::Faction FactionOwner() const { return factionOwner_; }

private:
    Data::Tower* tower_;
    Data::Faction factionInvader_;
    Data::Faction factionOwner_;
};

// After every arrival at a tower, friendly or hostile.
class EventBrambleSiegeUnitAdded : public Ember::ClassEvent {
public:
    EventBrambleSiegeUnitAdded(Data::Tower* tower, Data::Faction unitFaction, int32_t count)
        : tower_(tower), unitFaction_(unitFaction), count_(count) {}
    Data::Tower* Tower() const { return tower_; }
    Data::Faction UnitFaction() const { return unitFaction_; }
    int32_t Count() const { return count_; }

private:
    Data::Tower* tower_;
    Data::Faction unitFaction_;
    int32_t count_;
};

class EventBrambleSiegeBattlefieldStateChanged : public Ember::ClassEvent {
public:
    explicit EventBrambleSiegeBattlefieldStateChanged(Data::BattlefieldState state) : state_(state) {}
    Data::BattlefieldState BattlefieldState() const { return state_; }

private:
    Data::BattlefieldState state_;
};

}  // namespace BrambleSiege::Gameplay::Data

EMBER_TYPE_NAME(BrambleSiege::Gameplay::Data::EventBrambleSiegeTowerChanged,
                "BrambleSiege.Gameplay.Data.EventBrambleSiegeTowerChanged")
EMBER_TYPE_NAME(BrambleSiege::Gameplay::Data::EventBrambleSiegeTowerUpgradeStarted,
                "BrambleSiege.Gameplay.Data.EventBrambleSiegeTowerUpgradeStarted")
EMBER_TYPE_NAME(BrambleSiege::Gameplay::Data::EventBrambleSiegeTowerUpgradeCompleted,
                "BrambleSiege.Gameplay.Data.EventBrambleSiegeTowerUpgradeCompleted")
EMBER_TYPE_NAME(BrambleSiege::Gameplay::Data::EventBrambleSiegeTowerBeforeCapture,
                "BrambleSiege.Gameplay.Data.EventBrambleSiegeTowerBeforeCapture")
EMBER_TYPE_NAME(BrambleSiege::Gameplay::Data::EventBrambleSiegeTowerCaptured,
                "BrambleSiege.Gameplay.Data.EventBrambleSiegeTowerCaptured")
EMBER_TYPE_NAME(BrambleSiege::Gameplay::Data::EventBrambleSiegeUnitAdded,
                "BrambleSiege.Gameplay.Data.EventBrambleSiegeUnitAdded")
EMBER_TYPE_NAME(BrambleSiege::Gameplay::Data::EventBrambleSiegeBattlefieldStateChanged,
                "BrambleSiege.Gameplay.Data.EventBrambleSiegeBattlefieldStateChanged")
