#pragma once
// Makes every unit of a battle from a config key, level stats, side and position: the key is
// looked up in the troops, then the heroes, then the bosses table. The unit is returned
// inactive and off the battlefield; the battle's unit owner keeps it.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/kernel/Services.h"
#include "battle/world/CharacterGroup.h"
#include "math/F64Quat.h"
#include "math/F64Vec3.h"

namespace Model::Configs {
class IConfigManager;
class IUnitStats;
}  // namespace Model::Configs

namespace Battle {

class AttackMachineStateFactory;
class BattlefieldOwner;
class ILocation;
class Unit;

class UnitFactory : public virtual IServiceLocation {
public:
    // Player units look toward forward, every other side toward back.
    static FixMath::F64Quat PlayerUnitRotation();
    static FixMath::F64Quat EnemyUnitRotation();

    void Initialize(IServiceLocator& serviceLocator) override;

    Unit& CreateAtPosition(const std::string& key, const std::string& squadGuid, int32_t squadId,
                           FixMath::F64Vec3 worldPosition, std::shared_ptr<const ::Model::Configs::IUnitStats> stats,
                           CharacterGroup group);
    // Whether CreateAtPosition would find a config for the key.
    bool HasConfig(const std::string& key) const;
    // The offset is in the side's army frame.
    Unit& CreateWithOffset(const std::string& key, const std::string& squadGuid, int32_t squadId,
                           FixMath::F64Vec3 offset, std::shared_ptr<const ::Model::Configs::IUnitStats> stats,
                           CharacterGroup group);

private:
    std::shared_ptr<AttackMachineStateFactory> attackMachineStateFactory_;
    std::shared_ptr<::Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<ILocation> location_;
    IServiceLocator* serviceLocator_ = nullptr;
    std::shared_ptr<BattlefieldOwner> battlefieldOwner_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitFactory, "Battle.UnitFactory")
