#pragma once
// The root component of every location template: it owns the template's battle locations and
// decides which one is shown. Views, effects, hero points and the flag read its geometry;
// the battle model never does.

#include <memory>
#include <string>

#include "base/TypeName.h"
#include "battle/content/NavMeshType.h"
#include "battle/world/CharacterGroup.h"
#include "client/battle/locations/BattleLocation.h"
#include "client/util/SerializableDictionary.h"
#include "platform/Component.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/Transform.h"
#include "platform/math/Vector3.h"

namespace Client {

class AbstractBattleTypeLocation : public Platform::Component {
public:
    ~AbstractBattleTypeLocation() override;

    virtual void Init() = 0;
    virtual void ActivateBattleLocation() = 0;
    virtual void DeactivateBattleLocation() = 0;
    // The battle location in use.
    virtual const BattleLocation& GetBattleLocation() const = 0;

    std::shared_ptr<Platform::Collider> FlagBounds() const { return GetBattleLocation().FlagBounds(); }

    // An army-local offset in the player's base frame for Player, the enemy's for any other group.
    Platform::Vector3 GetWorldPosition(Battle::CharacterGroup group, Platform::Vector3 offset) const;
    Platform::Vector3 GetOffset(Battle::CharacterGroup group, Platform::Vector3 worldPosition) const;
    // A keyed object of the location; an unknown key fails with an out-of-range error.
    Platform::SceneNode& GetObjectByKey(const std::string& key) const;
    Platform::Transform& GetNavMeshSurface(Battle::NavMeshType type) const;
    // The effect played where a squad is placed; null when the location has none.
    std::shared_ptr<const Platform::NodeTemplate> GetVfxNewUnit() const { return vfxNewSquad_; }

    // The model answers these from its own location data.
    Platform::Vector3 GetRandomPositionMoveTo(const std::string& attackType, float aoeRadius) const;
    Platform::Vector3 GetRandomPositionAwayMoveTo() const;
    bool IsPointInSomeArea(Platform::Vector3 position, const std::string& attackType) const;

    SerializableDictionary<std::string, Platform::NodeHandle> objectRegistry_;
    std::shared_ptr<const Platform::NodeTemplate> vfxNewSquad_;

protected:
    const Platform::Transform& Base(Battle::CharacterGroup group) const;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::AbstractBattleTypeLocation, "Client.AbstractBattleTypeLocation")
