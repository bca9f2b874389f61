#pragma once
// The battle's location: loads a location of the "locations" document into the crowd
// steering (navigable rectangle, circle obstacles), turns army-frame offsets into battlefield
// positions and back, bounds flags, and draws random points of the boss areas from the
// battle's random source.

#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "battle/content/LocationSharedData.h"
#include "battle/kernel/Services.h"
#include "battle/navigation/ILocation.h"
#include "records/modes/BattleMode.h"
#include "services/LazyService.h"

namespace Battle {

class BattleRandom;
class IBattleService;
class IBossManager;
class ILocationSkinService;
class LocationSharedDataRegistry;
class NavigationSystem;

class LocationWrap : public virtual ILocation, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override;

    // Makes the document's entry the current location and replaces the crowd's bounds and
    // obstacles with its own. An unknown key fails and leaves no location.
    virtual void LoadLocationData(const std::string& locationKey);
    // The location of the mode, as the player's location skins name it.
    void LoadLocationData(Meta::Modes::BattleMode mode);

    // The current location; null before one is loaded.
    const LocationSharedData* GetCurrentSharedData() const { return locationData_.get(); }
    // A location given directly, outside the document (tools, tests).
    void SetCurrentSharedData(std::string locationKey, std::shared_ptr<const LocationSharedData> data);

    FixMath::F64Vec3 GetWorldPosition(CharacterGroup group, FixMath::F64Vec3 offset) const override;
    FixMath::F64Vec3 GetOffset(CharacterGroup group, FixMath::F64Vec3 worldPosition) const override;
    FixMath::F64Vec3 GetRandomPositionMoveTo(const std::string& attackType, FixMath::F64 aoeRadius) override;
    bool IsPointInSomeArea(FixMath::F64Vec3 point, const std::string& attackType) const override;
    FixMath::F64Vec3 GetRandomPositionAwayMoveTo() override;
    bool IsPointWithinBounds(FixMath::F64Vec3 point) const override;
    FixMath::F64Vec3 GetClosestPointToFlagBounds(FixMath::F64Vec3 point) const override;

    // The group's areas; a location without areas in the group is bad data and fails with a
    // GameDesignException naming both, before any number is drawn.
    const BossUnitsSphereAreaSharedDataGroup& GetNonEmptySphereGroup(const std::string& name) const;
    // The error of a group without areas.
    Ember::GameDesignException NoAreasError(const std::string& groupName) const;

private:
    FixMath::F64Vec3 GetRandomPositionInGroup(const std::string& name);
    const LocationSharedData& Current() const;
    const CharacterGroupSharedData& Side(CharacterGroup group) const;
    std::string LocationKeyOf(Meta::Modes::BattleMode mode) const;

    std::unique_ptr<Meta::Core::ServiceLocation::LazyService<IBossManager>> bossManager_;
    // Not owned: the battle service holds this location.
    IBattleService* battleService_ = nullptr;
    std::unique_ptr<Meta::Core::ServiceLocation::LazyService<ILocationSkinService>> locationSkinService_;
    std::shared_ptr<LocationSharedDataRegistry> locationSharedDataRegistry_;
    std::string locationKey_;
    // Points into the registry, or owns a location given directly.
    std::shared_ptr<const LocationSharedData> locationData_;
    std::shared_ptr<BattleRandom> battleRandom_;
    std::shared_ptr<NavigationSystem> navigationSystem_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::LocationWrap, "Battle.LocationWrap")
