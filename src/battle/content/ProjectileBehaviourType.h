/*
 * Numbers the projectile kinds and maps each number to its name through a switch. The numbers have
 * a gap, which is why the name lookup does not index an array by value. Adding a kind takes both
 * an enumerator and a case in ProjectileBehaviourTypeName.
 */
#pragma once
// How a projectile flies and hits; the projectile table makes one class per kind.

#include <cstdint>
#include <string_view>

namespace Battle {

// The values are spelled out, so inserting or reordering enumerators does not renumber the others.
// The fixed int32_t base lets a variable of this type hold any 32-bit number, including ones with
// no enumerator.
enum class ProjectileBehaviourType : int32_t {
    // Zero, so a value-initialised ProjectileBehaviourType is None.
    None = 0,
    Range = 1,
    ClericMulti = 2,
    GhostShip = 3,
    MultiRange = 4,
    RangeProjectilePierce = 5,
    RangeProjectileWithTrails = 6,
    RangeStun = 7,
    RayPoison = 8,
    Snowball = 9,
    Stone = 10,
    Tornado = 11,
    TwiceShotRange = 12,
    WaterMage = 13,
    FollowTarget = 14,
    MultiShotDebuff = 15,
    PoisonPuddle = 16,
    RangeFlame = 17,
    Summon = 18,
    Teleport = 19,
    // The sequence skips 20. An array of names indexed by value would need a filler there, or the
    // entries from here on would be off by one.
    DarknessMage = 21,
    DarknessMageCharged = 22,
    Roots = 23,
    PoisonDebuffPuddle = 24,
    Claws = 25,
    Barrel = 26,
    UndeadMark = 27,
};

// The kind's name; empty for a value the enumeration lacks.
inline std::string_view ProjectileBehaviourTypeName(ProjectileBehaviourType type) {
    // There is no default case, so compilers that check switches over enumerations can warn when
    // an enumerator is left out. The returned views point to string literals and stay valid for
    // the whole run.
    switch (type) {
        case ProjectileBehaviourType::None:
            return "None";
        case ProjectileBehaviourType::Range:
            return "Range";
        case ProjectileBehaviourType::ClericMulti:
            return "ClericMulti";
        case ProjectileBehaviourType::GhostShip:
            return "GhostShip";
        case ProjectileBehaviourType::MultiRange:
            return "MultiRange";
        case ProjectileBehaviourType::RangeProjectilePierce:
            return "RangeProjectilePierce";
        case ProjectileBehaviourType::RangeProjectileWithTrails:
            return "RangeProjectileWithTrails";
        case ProjectileBehaviourType::RangeStun:
            return "RangeStun";
        case ProjectileBehaviourType::RayPoison:
            return "RayPoison";
        case ProjectileBehaviourType::Snowball:
            return "Snowball";
        case ProjectileBehaviourType::Stone:
            return "Stone";
        case ProjectileBehaviourType::Tornado:
            return "Tornado";
        case ProjectileBehaviourType::TwiceShotRange:
            return "TwiceShotRange";
        case ProjectileBehaviourType::WaterMage:
            return "WaterMage";
        case ProjectileBehaviourType::FollowTarget:
            return "FollowTarget";
        case ProjectileBehaviourType::MultiShotDebuff:
            return "MultiShotDebuff";
        case ProjectileBehaviourType::PoisonPuddle:
            return "PoisonPuddle";
        case ProjectileBehaviourType::RangeFlame:
            return "RangeFlame";
        case ProjectileBehaviourType::Summon:
            return "Summon";
        case ProjectileBehaviourType::Teleport:
            return "Teleport";
        case ProjectileBehaviourType::DarknessMage:
            return "DarknessMage";
        case ProjectileBehaviourType::DarknessMageCharged:
            return "DarknessMageCharged";
        case ProjectileBehaviourType::Roots:
            return "Roots";
        case ProjectileBehaviourType::PoisonDebuffPuddle:
            return "PoisonDebuffPuddle";
        case ProjectileBehaviourType::Claws:
            return "Claws";
        case ProjectileBehaviourType::Barrel:
            return "Barrel";
        case ProjectileBehaviourType::UndeadMark:
            return "UndeadMark";
    }
    // Reached for a number without an enumerator, such as 20 or 28. The view is empty and its
    // data() is null, so test empty() before handing the pointer to a function that expects a C
    // string. None is different: it returns the text "None".
    return {};
}

}  // namespace Battle
