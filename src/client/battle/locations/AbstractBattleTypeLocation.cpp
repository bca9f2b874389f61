/*
 * Answers geometry and object queries for whichever battle location the derived class returns from
 * GetBattleLocation. Army positions go through the transform of the group's base, and keyed
 * objects through the registry. A missing base, object or surface throws instead of giving null,
 * so callers get a valid reference. The random position and area queries return fixed defaults.
 */
#include "client/battle/locations/AbstractBattleTypeLocation.h"

#include "base/Exceptions.h"

namespace Client {

AbstractBattleTypeLocation::~AbstractBattleTypeLocation() = default;

const Platform::Transform& AbstractBattleTypeLocation::Base(Battle::CharacterGroup group) const {
    const auto& location = GetBattleLocation();
    auto* base =
        group == Battle::CharacterGroup::Player ? location.PlayerArmyBase() : location.EnemyArmyBase();
    if (base == nullptr)
        throw Ember::NullReferenceException("The location has no army base for the group");
    return base->GetTransform();
}

Platform::Vector3 AbstractBattleTypeLocation::GetWorldPosition(Battle::CharacterGroup group,
                                                               Platform::Vector3 offset) const {
    // The offset takes on the base's whole transform. With an unrotated, unscaled base at (10, 0,
    // 0), offset (1, 0, 2) becomes (11, 0, 2), and GetOffset turns that back into (1, 0, 2).
    return Base(group).TransformPoint(offset);
}

Platform::Vector3 AbstractBattleTypeLocation::GetOffset(Battle::CharacterGroup group,
                                                        Platform::Vector3 worldPosition) const {
    return Base(group).InverseTransformPoint(worldPosition);
}

Platform::SceneNode& AbstractBattleTypeLocation::GetObjectByKey(const std::string& key) const {
    const auto* found = objectRegistry_.Dictionary()->ValueOrNull(key);
    // A registered key whose node is gone ends in the same error as an unknown key.
    auto* node = found != nullptr ? found->Get() : nullptr;
    if (node == nullptr)
        throw Ember::ArgumentOutOfRangeException("Object '" + key + "' not found");
    return *node;
}

Platform::Transform& AbstractBattleTypeLocation::GetNavMeshSurface(Battle::NavMeshType type) const {
    auto surface = GetBattleLocation().NavSurface(type);
    if (!surface || surface->Node() == nullptr)
        throw Ember::NullReferenceException("The navigation surface is gone");
    return surface->Node()->GetTransform();
}

Platform::Vector3 AbstractBattleTypeLocation::GetRandomPositionMoveTo(const std::string&, float) const {
    return {};
}

Platform::Vector3 AbstractBattleTypeLocation::GetRandomPositionAwayMoveTo() const {
    return {};
}

bool AbstractBattleTypeLocation::IsPointInSomeArea(Platform::Vector3, const std::string&) const {
    return false;
}

}  // namespace Client
