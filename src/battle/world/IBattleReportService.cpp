/*
 * Breaks a unit down into the plain values RegisterGuid files; a unit without a Config is filed
 * under an empty key.
 */
#include "battle/world/IBattleReportService.h"

#include "battle/world/Unit.h"

namespace Battle {

IBattleReportService::~IBattleReportService() = default;

void IBattleReportService::RegisterUnit(const Unit& unit, BattleReportUnitType unitType) {
    RegisterGuid(unit.SquadGuid, unit.SquadId, unit.Config ? unit.Config->Key() : std::string(), unit.Group, unitType);
}

}  // namespace Battle
