#pragma once
// Battle statistics: every unit on the battlefield is registered with them.

#include <cstdint>
#include <string>

#include "battle/kernel/Services.h"
#include "battle/world/CharacterGroup.h"

namespace Battle {

enum class BattleReportUnitType : int32_t {
    Default = 0,
    Hero = 1,
    FlagAbility = 2,
    Boss = 3,
    BossAbility = 4,
};

class Unit;

class IBattleReportService : public virtual IService {
public:
    ~IBattleReportService() override;
    // A unit put on the battlefield; the plain form files it under its squad as given.
    virtual void RegisterUnit(const Unit& unit, BattleReportUnitType unitType);
    virtual void RegisterGuid(const std::string& guid, int32_t squadId, const std::string& key, CharacterGroup group,
                              BattleReportUnitType unitType) = 0;
};

// The headless report: records nothing.
class DummyBattleReportService : public virtual IBattleReportService, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
    void RegisterGuid(const std::string& /*guid*/, int32_t /*squadId*/, const std::string& /*key*/,
                      CharacterGroup /*group*/, BattleReportUnitType /*unitType*/) override {}
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::IBattleReportService, "Battle.IBattleReportService")
EMBER_TYPE_NAME(Battle::DummyBattleReportService, "Battle.DummyBattleReportService")
