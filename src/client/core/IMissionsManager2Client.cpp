/*
 * Supplies the destructor and a SelectMission that does nothing unless an implementer overrides
 * it.
 */
#include "client/core/IMissionsManager2Client.h"

namespace Client {

IMissionsManager2Client::~IMissionsManager2Client() = default;

void IMissionsManager2Client::SelectMission(Meta::Modes::MissionsDifficultyMode) {}

}  // namespace Client
