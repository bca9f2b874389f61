/*
 * Answers the IUnit getters from the object's own fields, so a test writes a field and the next
 * call sees the new value. Strings, optionals and the level map go out by reference: they stay
 * valid while the fake lives, and they change under a holder when the test writes the field. The
 * links to rarity, localization and sprite rows have no field behind them and are null.
 */
#pragma once
// A unit kind made in code, for tests that need an IUnit without loading tables. Every
// member is a public field.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "config/battle/IUnit.h"

namespace Battle::TestKit {

class FakeUnit final : public Model::Configs::IUnit {
public:
    FakeUnit() = default;
    explicit FakeUnit(std::string key) : key(std::move(key)) {}

    const std::string& Key() const override { return key; }
    const std::optional<std::string>& SquadInfoName() const override { return squadInfoName; }
    const std::optional<std::string>& RarityId() const override { return rarityId; }
    const LevelStatsMap& LevelStats() const override { return levelStats; }
    int32_t Order() const override { return order; }
    const std::optional<std::string>& AttackType() const override { return attackType; }
    int32_t KillReward() const override { return killReward; }
    // The row links are null whatever rarityId holds, so setting the id does not make a rarity row
    // reachable from this unit.
    Model::Configs::RarityConfig* RarityIdRef() const override { return nullptr; }
    Model::Configs::LocalizationConfig* NameRef() const override { return nullptr; }
    Model::Configs::ResourceBundleSpriteConfig* IconRef() const override { return nullptr; }
    ::Meta::Army::SquadType SquadType() const override { return squadType; }
    int32_t MaxLevel() const override { return maxLevel; }
    int32_t StoppingDistance() const override { return stoppingDistance; }
    int32_t NavigationPriority() const override { return navigationPriority; }
    int32_t NavigationMask() const override { return navigationMask; }
    float CollisionRadius() const override { return collisionRadius; }
    bool IsEngagementMovement() const override { return isEngagementMovement; }
    bool IsNavigationStatic() const override { return isNavigationStatic; }
    const std::optional<std::string>& FactionId() const override { return factionId; }

    std::string key;
    std::optional<std::string> squadInfoName;
    std::optional<std::string> rarityId;
    LevelStatsMap levelStats;
    int32_t order = 0;
    // Starts filled while the other optional strings start empty, so a test of a unit without an
    // attack type must reset it.
    std::optional<std::string> attackType = std::string("Melee");
    int32_t killReward = 0;
    ::Meta::Army::SquadType squadType = ::Meta::Army::SquadType::TROOP;
    int32_t maxLevel = 0;
    int32_t stoppingDistance = 0;
    int32_t navigationPriority = 0;
    int32_t navigationMask = 0;
    float collisionRadius = 0;
    bool isEngagementMovement = false;
    bool isNavigationStatic = false;
    std::optional<std::string> factionId;
};

}  // namespace Battle::TestKit
