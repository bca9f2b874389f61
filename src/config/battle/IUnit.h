#pragma once
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigExtensions.h"
#include "math/F64.h"
#include "math/OrderedDictionary.h"
#include "records/army/SquadType.h"

namespace Model::Configs {

class IUnitStats;
class LocalizationConfig;
class RarityConfig;
class ResourceBundleSpriteConfig;

// A unit kind as every reader sees it, whether hero, troop or boss. The rows merged into
// UnitTable carry it.
class IUnit {
public:
    using LevelStatsMap = Battle::Utils::OrderedCollections::OrderedDictionary<int32_t, IUnitStats*>;

    virtual ~IUnit() = default;

    // The id the unit's battle units and squad records carry.
    virtual const std::string& Key() const = 0;
    // The name squad info is exchanged under; converted to and from Key.
    virtual const std::optional<std::string>& SquadInfoName() const = 0;
    virtual const std::optional<std::string>& RarityId() const = 0;
    virtual const LevelStatsMap& LevelStats() const = 0;
    virtual int32_t Order() const = 0;
    // "Melee" or "Range".
    virtual const std::optional<std::string>& AttackType() const = 0;
    // Gold for killing one unit of this kind.
    virtual int32_t KillReward() const = 0;
    virtual RarityConfig* RarityIdRef() const = 0;
    virtual LocalizationConfig* NameRef() const = 0;
    virtual ResourceBundleSpriteConfig* IconRef() const = 0;
    virtual ::Meta::Army::SquadType SquadType() const = 0;
    virtual int32_t MaxLevel() const = 0;
    virtual int32_t StoppingDistance() const = 0;
    virtual int32_t NavigationPriority() const = 0;
    virtual int32_t NavigationMask() const = 0;
    // Body and navigation radius. The data key begins with a Cyrillic capital Es (U+0421),
    // not a Latin C.
    virtual float CollisionRadius() const = 0;
    // A unit stopped at its minimum attack distance stays stopped up to that distance plus 1
    // from its target's edge.
    virtual bool IsEngagementMovement() const = 0;
    // The navigation agent starts disabled: the unit does not steer.
    virtual bool IsNavigationStatic() const = 0;
    virtual const std::optional<std::string>& FactionId() const = 0;

    FixMath::F64 CollisionRadiusF64() const { return ConfigExtensions::ToF64(CollisionRadius()); }

    // The battlefield hash of Key(), which the battle hash adds for every unit on every step:
    // computed on first use and kept in the row, so a long key costs its length once.
    int32_t KeyHash() const;
    // A row that changes its key drops the hash it had; a copy starts without one.
    void ForgetKeyHash() { keyHash_.store(0, std::memory_order_release); }

    // Which row class this is: a battle asks it of every unit each step, and a virtual call
    // costs a fraction of a cast through the class tree.
    enum class RowClass : uint8_t { Other, Hero, Boss };
    virtual RowClass Class() const { return RowClass::Other; }

protected:
    IUnit() = default;
    IUnit(const IUnit&) {}
    IUnit& operator=(const IUnit&) {
        ForgetKeyHash();
        return *this;
    }

private:
    // The hash in the low 32 bits and a set bit above them once computed; 0 when not yet.
    // Threads that compute it at once store the same value.
    mutable std::atomic<uint64_t> keyHash_{0};
};

}  // namespace Model::Configs
