#pragma once
// A unit walking the roads of its path, from the sending tower towards the target.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "modes/bramble_siege/model/Faction.h"
#include "modes/bramble_siege/model/Notification.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Model::Configs {
class BsUnitConfig;
}

namespace BrambleSiege::Gameplay::Data {

class Battlefield;

// Tower ids from the sender to the target; one list is shared by the path cache, the send
// and its units, and never changed.
using TowerPath = std::shared_ptr<const std::vector<int32_t>>;

class BrambleSiegeUnit {
public:
    // Puts the unit at the start of its first road (Move(0)).
    BrambleSiegeUnit(const Model::Configs::BsUnitConfig* config, Data::Faction faction, TowerPath path,
                     UnitPositionOffset offset, Platform::Vector3 position, int32_t targetTowerId,
                     Data::Battlefield* battlefield);
    ~BrambleSiegeUnit();
    BrambleSiegeUnit(const BrambleSiegeUnit&) = delete;
    BrambleSiegeUnit& operator=(const BrambleSiegeUnit&) = delete;

    UnitType Type() const { return UnitType{}; }
    Data::Faction Faction() const { return faction_; }
    Platform::Vector3 Position() const { return position_; }
    Platform::Quaternion Direction() const { return direction_; }
    UnitPositionOffset PositionOffset() const { return positionOffset_; }
    const TowerPath& Path() const { return path_; }
    int32_t TargetTowerId() const { return targetTowerId_; }
    Data::Battlefield* Battlefield() const { return battlefield_; }
    const Model::Configs::BsUnitConfig* Config() const { return config_; }
    float Hp() const { return hp_; }
    float Speed() const;
    int32_t CurrentTowerId() const { return to_; }
    bool IsDead() const { return hp_ <= 0.0f; }

    // True while the unit walks on; false once it arrived, stopped at a lost tower, or is dead.
    bool Move(float dt);
    void Hit(float attack);

    // Raised after every position update.
    Notification<BrambleSiegeUnit&>& Moved() { return moved_; }
    // Raised when a hit brings the hit points to 0 or below.
    Notification<BrambleSiegeUnit&>& Died() { return died_; }

    std::string ToString() const;

private:
    void StartNextRoad();

    const Model::Configs::BsUnitConfig* config_;
    Data::Faction faction_;
    Platform::Vector3 position_;
    Platform::Quaternion direction_ = Platform::Quaternion::Identity();
    UnitPositionOffset positionOffset_;
    TowerPath path_;
    int32_t targetTowerId_;
    Data::Battlefield* battlefield_;
    Notification<BrambleSiegeUnit&> moved_;
    Notification<BrambleSiegeUnit&> died_;
    int32_t currentIndex_ = -1;
    float progress_;
    int32_t from_ = 0;
    int32_t to_ = 0;
    float hp_;
};

}  // namespace BrambleSiege::Gameplay::Data
