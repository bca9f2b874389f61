#pragma once
// The army feature's services as the rule commands call them. Those not built yet fail loudly in
// every member; the built ones live in their own headers, included here.

#include <cstdint>
#include <string>

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "meta/army/CardsHelper.h"
#include "meta/army/HeroSkinManager.h"
#include "meta/army/HeroesManager.h"
#include "meta/army/SquadsManager.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class CampaignLocationSkinConfig;
class HeroConfig;
class HeroSkinConfig;
class TroopsConfig;
}  // namespace Model::Configs

namespace Meta::Managers {

class LocationSkinService : public virtual Core::ServiceLocation::IService {
public:
    // Unlocks, marks new and selects the skin, unless it is unlocked already.
    virtual void UnlockSkin(const Model::Configs::CampaignLocationSkinConfig& skin) {
        (void)skin;
        throw Ember::NotImplementedException("LocationSkinService.UnlockSkin");
    }
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::LocationSkinService, "Meta.Managers.LocationSkinService")
