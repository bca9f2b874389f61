#pragma once
// A tower of the battlefield: its level row, garrison, owner, upgrade and abilities.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "modes/bramble_siege/model/BrambleSiegeEvents.h"
#include "modes/bramble_siege/model/Faction.h"
#include "platform/math/Vector3.h"

namespace Model::Configs {
class IBsTower;
}

namespace BrambleSiege::Gameplay {
class BrambleSiegeDevAccess;
}

namespace BrambleSiege::Gameplay::Data {

class Battlefield;
class BrambleSiegeUnit;
class ITowerAbility;

class Tower {
public:
    // A negative initial count means a full tower; the abilities are made while it is still
    // negative.
    Tower(int32_t id, std::string type, Battlefield* battlefield, int32_t level, int32_t initialCount,
          Data::Faction faction, Platform::Vector3 position);
    ~Tower();
    Tower(const Tower&) = delete;
    Tower& operator=(const Tower&) = delete;

    int32_t Id() const { return id_; }
    const std::string& Type() const { return type_; }
    int32_t Level() const { return level_; }
    float UnitsCount() const { return unitsCount_; }
    // For the developer tools; nothing is published.
    void SetUnitsCount(float value) { unitsCount_ = value; }
    Data::Faction Faction() const { return faction_; }
    Platform::Vector3 Position() const { return position_; }
    bool CanUpgrade() const { return canUpgrade_; }
    bool Upgrading() const { return upgrading_; }
    const Model::Configs::IBsTower* Config() const { return config_; }
    const std::vector<std::unique_ptr<ITowerAbility>>& Abilities() const { return abilities_; }

    void Update(float dt);
    // An arrival of count units of the unit's faction and kind: reinforcement, attack or capture.
    void AddUnits(const BrambleSiegeUnit& unit, int32_t count);
    // The count becomes the ceiling of count + n.
    void ProduceUnits(int32_t count);
    // No rounding, no lower bound: callers check first.
    void RemoveUnits(int32_t count);
    void Upgrade();
    void CheckUpgrade();
    void Changed();
    void ReinitializeAbilities();
    void LoadConfig();
    // 1 when an upgrade starts, falling towards 0.
    float UpgradePercent() const;
    int32_t UnitsCountForUI() const;

private:
    // The developer tools set the level of a running tower.
    friend class Gameplay::BrambleSiegeDevAccess;

    void PublishChanged();

    int32_t id_;
    std::string type_;
    int32_t level_;
    float unitsCount_;
    Data::Faction faction_;
    Platform::Vector3 position_;
    bool canUpgrade_ = false;
    bool upgrading_ = false;
    const Model::Configs::IBsTower* config_ = nullptr;
    std::vector<std::unique_ptr<ITowerAbility>> abilities_;
    EventBrambleSiegeTowerChanged eventBrambleSiegeTowerChanged_;
    float upgradeTime_ = 0.0f;
};

}  // namespace BrambleSiege::Gameplay::Data
