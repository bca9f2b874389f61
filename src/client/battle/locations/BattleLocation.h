#pragma once
// What a location template holds for one terrain: the terrain object, the army bases, the flag
// bounds and the planes unit views stand on. Scene data only; the battle model keeps its own
// copy of the geometry in the location document of the same key.

#include <memory>
#include <string>

#include "base/TypeName.h"
#include "battle/content/NavMeshType.h"
#include "client/config/settings/SettingsEnums.h"
#include "client/util/SerializableDictionary.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector2.h"
#include "platform/physics/Collider.h"
#include "platform/resources/SerializedMembers.h"

namespace Battle {
// Found by argument lookup when a template stores surface kinds by name.
Client::EnumNames<NavMeshType> SerializedEnumNames(NavMeshType);
}  // namespace Battle

namespace Client {

// A navigation plane of a location: its size and offset on the node's frame.
class NaviLocationSurface final : public Platform::Component {
public:
    ~NaviLocationSurface() override;

    float Width = 0.0f;
    float Height = 0.0f;
    Platform::Vector2 Offset;
    Battle::NavMeshType Type = Battle::NavMeshType::Normal;
    static const Platform::SerializedMembers<NaviLocationSurface>& Serialized();
};

// A ring sector of a boss location, placed and turned with its node.
class BossUnitsSphereArea final : public Platform::Component {
public:
    ~BossUnitsSphereArea() override;

    float RadiusStart = 0.0f;
    float RadiusLength = 0.0f;
    float DegreesFrom = 0.0f;
    float DegreesTo = 0.0f;
    // The node's world position and forward vector; zero without a node.
    Platform::Vector3 Position() const;
    Platform::Vector3 Direction() const;
    static const Platform::SerializedMembers<BossUnitsSphereArea>& Serialized();
};

class BattleLocation {
public:
    using Surfaces = SerializableDictionary<Battle::NavMeshType, std::weak_ptr<NaviLocationSurface>>;

    std::shared_ptr<Platform::Collider> FlagBounds() const { return flagBounds_.lock(); }
    Platform::SceneNode* Terrain() const { return terrain_.Get(); }
    Platform::SceneNode* PlayerArmyBase() const { return playerArmyBase_.Get(); }
    Platform::SceneNode* EnemyArmyBase() const { return enemyArmyBase_.Get(); }
    // The surface of the kind; a kind the location lacks fails with the map's missing-key error.
    std::shared_ptr<NaviLocationSurface> NavSurface(Battle::NavMeshType type) const;
    // Shows or hides the terrain object (nothing without one).
    void SetTerrainActive(bool active) const;
    bool IsTerrainActive() const;

    std::weak_ptr<Platform::Collider> flagBounds_;
    Platform::NodeHandle terrain_;
    Platform::NodeHandle playerArmyBase_;
    Platform::NodeHandle enemyArmyBase_;
    Surfaces navSurfaces_;
    static const Platform::SerializedMembers<BattleLocation>& Serialized();
};

// The boss fight terrain: a battle location with nothing added.
class BossBattleLocation final : public BattleLocation {
public:
    static const Platform::SerializedMembers<BossBattleLocation>& Serialized();
};

}  // namespace Client

EMBER_TYPE_NAME(Client::NaviLocationSurface, "Client.NaviLocationSurface")
EMBER_TYPE_NAME(Client::BossUnitsSphereArea, "Client.BossUnitsSphereArea")
EMBER_TYPE_NAME(Client::BattleLocation, "Client.BattleLocation")
EMBER_TYPE_NAME(Client::BossBattleLocation, "Client.BossBattleLocation")
