/*
 * Gives the template reader the stored names of a location's fields and gives callers access to
 * what those fields hold. Nodes and components are kept as handles or weak pointers and resolved
 * at the call, so one that is gone shows up as a null, zero or false result. Showing or hiding the
 * terrain changes the scene node and leaves the location object as it was.
 */
#include "client/battle/locations/BattleLocation.h"

#include <array>

#include "platform/Engine.h"

namespace Battle {

// Templates store these strings, so changing one cuts existing templates off from their kind,
// while the enumerator can be renamed freely.
Client::EnumNames<NavMeshType> SerializedEnumNames(NavMeshType) {
    static const std::array<std::pair<std::string_view, NavMeshType>, 2> names{
        {{"Normal", NavMeshType::Normal}, {"Fly", NavMeshType::Fly}}};
    return names;
}

}  // namespace Battle

namespace Client {

NaviLocationSurface::~NaviLocationSurface() = default;
BossUnitsSphereArea::~BossUnitsSphereArea() = default;

Platform::Vector3 BossUnitsSphereArea::Position() const {
    return Node() != nullptr ? Node()->GetTransform().Position() : Platform::Vector3();
}

// Without a node the result has no length, so a caller that normalises it or builds a rotation
// from it has to check first.
Platform::Vector3 BossUnitsSphereArea::Direction() const {
    return Node() != nullptr ? Node()->GetTransform().Forward() : Platform::Vector3();
}

const Platform::SerializedMembers<NaviLocationSurface>& NaviLocationSurface::Serialized() {
    using M = Platform::SerializedMembers<NaviLocationSurface>;
    static const M members{
        M::Member<&NaviLocationSurface::Width>("Width"),
        M::Member<&NaviLocationSurface::Height>("Height"),
        M::Member<&NaviLocationSurface::Offset>("Offset"),
        M::Member<&NaviLocationSurface::Type>("Type"),
    };
    return members;
}

const Platform::SerializedMembers<BossUnitsSphereArea>& BossUnitsSphereArea::Serialized() {
    using M = Platform::SerializedMembers<BossUnitsSphereArea>;
    static const M members{
        M::Member<&BossUnitsSphereArea::RadiusStart>("RadiusStart"),
        M::Member<&BossUnitsSphereArea::RadiusLength>("RadiusLength"),
        M::Member<&BossUnitsSphereArea::DegreesFrom>("DegreesFrom"),
        M::Member<&BossUnitsSphereArea::DegreesTo>("DegreesTo"),
    };
    return members;
}

std::shared_ptr<NaviLocationSurface> BattleLocation::NavSurface(Battle::NavMeshType type) const {
    // Null here means the kind is listed but its surface is gone or was not bound; an absent kind
    // does not get as far as lock().
    return (*navSurfaces_.Dictionary())[type].lock();
}

void BattleLocation::SetTerrainActive(bool active) const {
    if (auto* terrain = terrain_.Get()) {
        Platform::Engine::Current()->SetActive(*terrain, active);
    }
}

// False covers both a hidden terrain and a missing one.
bool BattleLocation::IsTerrainActive() const {
    auto* terrain = terrain_.Get();
    return terrain != nullptr && terrain->ActiveSelf();
}

const Platform::SerializedMembers<BattleLocation>& BattleLocation::Serialized() {
    using M = Platform::SerializedMembers<BattleLocation>;
    static const M members{
        M::Member<&BattleLocation::flagBounds_>("_flagBounds"),
        M::Member<&BattleLocation::terrain_>("_terrain"),
        M::Member<&BattleLocation::playerArmyBase_>("_playerArmyBase"),
        M::Member<&BattleLocation::enemyArmyBase_>("_enemyArmyBase"),
        M::Member<&BattleLocation::navSurfaces_>("_navSurfaces"),
    };
    return members;
}

// The table is typed on the derived class and names the inherited fields itself, so a field added
// to BattleLocation has to be entered here as well.
const Platform::SerializedMembers<BossBattleLocation>& BossBattleLocation::Serialized() {
    using M = Platform::SerializedMembers<BossBattleLocation>;
    static const M members{
        M::Member<&BossBattleLocation::flagBounds_>("_flagBounds"),
        M::Member<&BossBattleLocation::terrain_>("_terrain"),
        M::Member<&BossBattleLocation::playerArmyBase_>("_playerArmyBase"),
        M::Member<&BossBattleLocation::enemyArmyBase_>("_enemyArmyBase"),
        M::Member<&BossBattleLocation::navSurfaces_>("_navSurfaces"),
    };
    return members;
}

}  // namespace Client
