#pragma once
// The battle's location. The war manager loads the location of each battle set up; until the
// location document is read, the loaded location is given with SetCurrentSharedData. Holds
// the boss-fight areas and draws their random points from the battle's random source.

#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "battle/core/Services.h"
#include "battle/data/ILocation.h"
#include "battle/data/LocationSharedData.h"

namespace Battle {

class BattleRandom;

class LocationWrap : public virtual ILocation, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override;

    virtual void LoadLocationData(const std::string& locationKey) { (void)locationKey; }

    // The current location; null before one is loaded.
    const LocationSharedData* GetCurrentSharedData() const { return _locationData.get(); }
    void SetCurrentSharedData(std::string locationKey, std::shared_ptr<const LocationSharedData> data);

    FixMath::F64Vec3 GetRandomPositionMoveTo(const std::string& attackType, FixMath::F64 aoeRadius) override;
    bool IsPointInSomeArea(FixMath::F64Vec3 point, const std::string& attackType) const override;
    FixMath::F64Vec3 GetRandomPositionAwayMoveTo() override;

    // The group's areas; a location without areas in the group is bad data and fails with a
    // GameDesignException naming both, before any number is drawn.
    const BossUnitsSphereAreaSharedDataGroup& GetNonEmptySphereGroup(const std::string& name) const;
    // The error of a group without areas.
    Ember::GameDesignException NoAreasError(const std::string& groupName) const;

private:
    FixMath::F64Vec3 GetRandomPositionInGroup(const std::string& name);

    std::string _locationKey;
    std::shared_ptr<const LocationSharedData> _locationData;
    std::shared_ptr<BattleRandom> _battleRandom;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::LocationWrap, "Battle.LocationWrap")
