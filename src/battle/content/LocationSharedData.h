#pragma once
// One location of the "locations" document: each side's army frame, the navigable
// rectangle, the circle obstacles, the flag bounds and, on boss locations, the named groups of
// ring-sector areas around the boss.

#include <string>
#include <tuple>
#include <vector>

#include "battle/content/BossUnitsSphereAreaSharedData.h"
#include "battle/content/NavMeshType.h"
#include "battle/world/CharacterGroup.h"
#include "math/F64.h"
#include "math/F64Quat.h"
#include "math/F64Vec2.h"
#include "math/F64Vec3.h"
#include "math/JsonSerializer.h"
#include "math/OrderedDictionary.h"

namespace Battle {

// The frame a side's army is laid out in: its origin and orientation in the world.
struct CharacterGroupSharedData {
    CharacterGroup Group = CharacterGroup::Player;
    FixMath::F64Vec3 Position = FixMath::F64Vec3::Zero();
    FixMath::F64Quat Rotation = FixMath::F64Quat::Identity();

    static constexpr auto JsonMembers() {
        using ::JsonConverters::Member;
        return std::make_tuple(Member("Group", &CharacterGroupSharedData::Group),
                               Member("Position", &CharacterGroupSharedData::Position),
                               Member("Rotation", &CharacterGroupSharedData::Rotation));
    }
};

// The navigable rectangle: Width by Height around Offset. Position and Type are informative.
struct NavigationSharedData {
    FixMath::F64Vec3 Position = FixMath::F64Vec3::Zero();
    FixMath::F64 Width = FixMath::F64::Zero;
    FixMath::F64 Height = FixMath::F64::Zero;
    FixMath::F64Vec2 Offset;
    NavMeshType Type = NavMeshType::Normal;

    static constexpr auto JsonMembers() {
        using ::JsonConverters::Member;
        return std::make_tuple(
            Member("Position", &NavigationSharedData::Position), Member("Width", &NavigationSharedData::Width),
            Member("Height", &NavigationSharedData::Height), Member("Offset", &NavigationSharedData::Offset),
            Member("Type", &NavigationSharedData::Type));
    }
};

// A circle obstacle: centre Position, radius Size.x.
struct NavigationObstacleSharedData {
    FixMath::F64Vec3 Position = FixMath::F64Vec3::Zero();
    FixMath::F64Vec3 Size = FixMath::F64Vec3::Zero();

    static constexpr auto JsonMembers() {
        using ::JsonConverters::Member;
        return std::make_tuple(Member("Position", &NavigationObstacleSharedData::Position),
                               Member("Size", &NavigationObstacleSharedData::Size));
    }
};

// The rectangle that bounds flags and thrown objects: Width along x, Height along z.
struct LocationBoundsSharedData {
    FixMath::F64Vec3 Center = FixMath::F64Vec3::Zero();
    FixMath::F64 Width = FixMath::F64::Zero;
    FixMath::F64 Height = FixMath::F64::Zero;

    static constexpr auto JsonMembers() {
        using ::JsonConverters::Member;
        return std::make_tuple(Member("Center", &LocationBoundsSharedData::Center),
                               Member("Width", &LocationBoundsSharedData::Width),
                               Member("Height", &LocationBoundsSharedData::Height));
    }
};

struct LocationSharedData {
    template <class K, class V>
    using Map = Battle::Utils::OrderedCollections::OrderedDictionary<K, V>;

    // Informative only.
    std::string LocationName;
    Map<CharacterGroup, CharacterGroupSharedData> CharacterGroups;
    Map<std::string, BossUnitsSphereAreaSharedDataGroup> SphereDataGroups;
    Map<NavMeshType, NavigationSharedData> NavigationData;
    std::vector<NavigationObstacleSharedData> NavigationObstacles;
    LocationBoundsSharedData Bounds;

    static constexpr auto JsonMembers() {
        using ::JsonConverters::Member;
        return std::make_tuple(Member("LocationName", &LocationSharedData::LocationName),
                               Member("CharacterGroups", &LocationSharedData::CharacterGroups),
                               Member("SphereDataGroups", &LocationSharedData::SphereDataGroups),
                               Member("NavigationData", &LocationSharedData::NavigationData),
                               Member("NavigationObstacles", &LocationSharedData::NavigationObstacles),
                               Member("Bounds", &LocationSharedData::Bounds));
    }

    // Each lookup gives null when the location has no such entry.
    const CharacterGroupSharedData* GetCharacterGroup(CharacterGroup group) const { return Find(CharacterGroups, group); }
    const BossUnitsSphereAreaSharedDataGroup* GetSphereGroup(const std::string& name) const {
        return Find(SphereDataGroups, name);
    }
    const NavigationSharedData* GetNavigation(NavMeshType type) const { return Find(NavigationData, type); }

private:
    template <class K, class V>
    static const V* Find(const Map<K, V>& map, const K& key) {
        return map.ContainsKey(key) ? &map.Item(key) : nullptr;
    }
};

}  // namespace Battle
