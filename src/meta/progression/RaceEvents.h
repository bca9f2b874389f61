/*
 * Payloads that RaceService puts on the bus when its race list changes, an entrance chest is
 * received or points are awarded. Races are named by server id, not by config key, so listeners
 * can pass the ids back to the service.
 */
#pragma once
// What the race service tells the game.

#include <cstdint>
#include <string>
#include <vector>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "records/progression/TroopsAcquireSource.h"

namespace Meta::BusEvents {

class EventRaceChanged final : public Ember::ClassEvent {
public:
    explicit EventRaceChanged(std::vector<std::string> activeServerIdRaces)
        : ActiveServerIdRaces(std::move(activeServerIdRaces)) {}
    // The server ids of every saved race.
    std::vector<std::string> ActiveServerIdRaces;
};

// Published after the chest is added and its received flag is set.
class EventRaceChest final : public Ember::ClassEvent {
public:
    explicit EventRaceChest(std::string raceId) : RaceId(std::move(raceId)) {}
    std::string RaceId;
};

// Points is the amount for one race, not a total: 5 points for each of 3 troops, with two races
// affected, gives 15 here, and each race receives 15.
class EventRaceAddPoints final : public Ember::ClassEvent {
public:
    EventRaceAddPoints(std::vector<std::string> serverIdsOfRacesAffected, Progression::TroopsAcquireSource source,
                       int32_t points)
        : ServerIdsOfRacesAffected(std::move(serverIdsOfRacesAffected)), Source(source), Points(points) {}
    std::vector<std::string> ServerIdsOfRacesAffected;
    Progression::TroopsAcquireSource Source;
    // Awarded to each race named.
    int32_t Points;
};

}  // namespace Meta::BusEvents

EMBER_TYPE_NAME(Meta::BusEvents::EventRaceChanged, "Meta.BusEvents.EventRaceChanged")
EMBER_TYPE_NAME(Meta::BusEvents::EventRaceChest, "Meta.BusEvents.EventRaceChest")
EMBER_TYPE_NAME(Meta::BusEvents::EventRaceAddPoints, "Meta.BusEvents.EventRaceAddPoints")
