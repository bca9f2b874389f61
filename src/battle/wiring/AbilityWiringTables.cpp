/*
 * Builds the table that maps a projectile behaviour type to a factory for the matching projectile
 * class. Each factory calls Dependencies::CreatePooled for one concrete class and returns the
 * result as a shared pointer to the base class Projectile. Code that holds the table can thus
 * obtain a projectile from the enum value alone, without naming the concrete type.
 */
#include "battle/wiring/AbilityWiringTables.h"

#include <memory>

#include "battle/combat/ProjectileBehaviourTypeConverter.h"
#include "battle/combat/Projectiles.h"
#include "battle/combat/RangeProjectile.h"
#include "battle/content/ProjectileBehaviourType.h"
#include "battle/wiring/Dependencies.h"

namespace Battle {

// No locator is passed in and the lambdas capture nothing, so this table carries no lifetime
// condition of the kind the ability tables have. The rows are also all added here, with no later
// call that appends more.
ProjectileBehaviourTypeConverter::Table AbilityWiringTables::Projectiles() {
    ProjectileBehaviourTypeConverter::Table table;
    // The explicit conversion to shared_ptr<Projectile> makes the deduced return type the same for
    // each lambda. Without it, a row's return type would follow whatever CreatePooled gives for
    // that class. For example, the Range value leads to CreatePooled<RangeProjectile>, and the
    // caller sees only a Projectile.
    table.Add(ProjectileBehaviourType::Range, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<RangeProjectile>()); });
    table.Add(ProjectileBehaviourType::ClericMulti, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<ClericMultiProjectile>()); });
    table.Add(ProjectileBehaviourType::GhostShip, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<GhostShipProjectile>()); });
    table.Add(ProjectileBehaviourType::MultiRange, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<MultiRangeProjectile>()); });
    // In this row and the next, the enum value and the class share the same full name. Elsewhere
    // in the table the class name is the enum name with Projectile added at the end.
    table.Add(ProjectileBehaviourType::RangeProjectilePierce, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<RangeProjectilePierce>()); });
    table.Add(ProjectileBehaviourType::RangeProjectileWithTrails, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<RangeProjectileWithTrails>()); });
    table.Add(ProjectileBehaviourType::RangeStun, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<RangeStunProjectile>()); });
    table.Add(ProjectileBehaviourType::RayPoison, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<RayPoisonProjectile>()); });
    table.Add(ProjectileBehaviourType::Snowball, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<SnowballProjectile>()); });
    table.Add(ProjectileBehaviourType::Stone, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<StoneProjectile>()); });
    table.Add(ProjectileBehaviourType::Tornado, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<TornadoProjectile>()); });
    table.Add(ProjectileBehaviourType::TwiceShotRange, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<TwiceShotRangeProjectile>()); });
    table.Add(ProjectileBehaviourType::WaterMage, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<WaterMageProjectile>()); });
    table.Add(ProjectileBehaviourType::FollowTarget, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<FollowTargetProjectile>()); });
    table.Add(ProjectileBehaviourType::MultiShotDebuff, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<MultiShotDebuffProjectile>()); });
    table.Add(ProjectileBehaviourType::PoisonPuddle, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<PoisonPuddleProjectile>()); });
    table.Add(ProjectileBehaviourType::RangeFlame, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<RangeFlameProjectile>()); });
    table.Add(ProjectileBehaviourType::Summon, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<SummonProjectile>()); });
    table.Add(ProjectileBehaviourType::Teleport, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<TeleportProjectile>()); });
    table.Add(ProjectileBehaviourType::DarknessMage, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<DarknessMageProjectile>()); });
    // The charged shot is a separate enum value and class, not a setting on
    // DarknessMageProjectile. Exchanging the two rows would compile without complaint, since both
    // factories return a Projectile.
    table.Add(ProjectileBehaviourType::DarknessMageCharged, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<DarknessMageChargedProjectile>()); });
    table.Add(ProjectileBehaviourType::Roots, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<RootsProjectile>()); });
    // Easily confused with the PoisonPuddle row above: the two enum values differ by one word and
    // lead to different classes.
    table.Add(ProjectileBehaviourType::PoisonDebuffPuddle, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<PoisonDebuffPuddleProjectile>()); });
    table.Add(ProjectileBehaviourType::Claws, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<ClawsProjectile>()); });
    table.Add(ProjectileBehaviourType::Barrel, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<BarrelProjectile>()); });
    table.Add(ProjectileBehaviourType::UndeadMark, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<UndeadMarkProjectile>()); });
    // A new behaviour type needs its own Add before this return, because nothing here supplies a
    // default for an enum value without a row.
    return table;
}

}  // namespace Battle
