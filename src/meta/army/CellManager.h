#pragma once
// The 7-column battlefield grid and the part of it the player's campaign level opens. The open
// area is worked out anew at every query, so a level change shows at once.

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "records/army/BattlefieldSize.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class ArmyFieldConfigConfig;
class IConfigManager;
}  // namespace Model::Configs

namespace Meta::Managers {

class IPlayerManager;

class CellManager : public Core::ServiceLocation::IServiceLocation {
public:
    static constexpr int32_t BattlefieldSideCellsCount = 7;

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // The area of the last army field row (by FromLvl, table order among equals) that the
    // current campaign level has reached; InvalidOperationException when none has.
    virtual BattlefieldSize GetCurrentBattlefieldSize();
    // The area of the row with the highest FromLvl (the last of equals in table order).
    virtual BattlefieldSize GetMaxBattlefieldSize();
    virtual bool IsCellAvailable(int32_t cellIndex);

private:
    const Model::Configs::ArmyFieldConfigConfig& CurrentRow() const;
    static BattlefieldSize SizeOf(const Model::Configs::ArmyFieldConfigConfig& row);

    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    // The locator owns it; the player manager does not know this one.
    IPlayerManager* playerManager_ = nullptr;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::CellManager, "Meta.Managers.CellManager")
