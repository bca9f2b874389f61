/*
 * Defines the race window's setup data; the default form leaves the id empty and the group 0.
 */
#include "client/features/races/UISetupWindowRace.h"

#include <utility>

namespace Client::Races {

UISetupWindowRace::UISetupWindowRace() = default;
UISetupWindowRace::UISetupWindowRace(std::string raceId, int32_t groupIndex)
    : RaceId(std::move(raceId)), GroupIndex(groupIndex) {}
UISetupWindowRace::~UISetupWindowRace() = default;

}  // namespace Client::Races
