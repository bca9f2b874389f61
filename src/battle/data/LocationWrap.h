#pragma once
// The battle's location. A shell for now: the war manager loads the location of each
// battle set up; the shared battle data fills in areas and loading.

#include <string>

#include "battle/core/Services.h"
#include "battle/data/ILocation.h"

namespace Battle {

class LocationWrap : public virtual ILocation {
public:
    virtual void LoadLocationData(const std::string& locationKey) { (void)locationKey; }
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::LocationWrap, "Battle.LocationWrap")
