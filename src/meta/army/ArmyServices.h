#pragma once
// The army feature's services as the rule commands call them. Those not built yet fail loudly in
// every member; the built ones live in their own headers, included here.

#include <cstdint>
#include <string>

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "meta/army/CardsHelper.h"
#include "meta/army/SquadsManager.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class CampaignLocationSkinConfig;
class HeroConfig;
class HeroSkinConfig;
class TroopsConfig;
}  // namespace Model::Configs

namespace Meta::Managers {

class HeroesManager : public virtual Core::ServiceLocation::IService {
public:
    // True when the key is neither absent nor empty and the hero has a progress record.
    virtual bool IsHeroFound(const std::string& heroKey) {
        (void)heroKey;
        throw Ember::NotImplementedException("HeroesManager.IsHeroFound");
    }
    // The hero's level (0 when not found) is at least its MaxLevel.
    virtual bool IsMaxLevel(const Model::Configs::HeroConfig& hero) {
        (void)hero;
        throw Ember::NotImplementedException("HeroesManager.IsMaxLevel");
    }
    // Found, and its shards cover every level up to MaxLevel.
    virtual bool IsProgressEnoughForMaxLevel(const std::string& heroKey) {
        (void)heroKey;
        throw Ember::NotImplementedException("HeroesManager.IsProgressEnoughForMaxLevel");
    }
    // A hero not yet found is found at level 1 with the shards; a found hero gains them.
    virtual void AddHeroCard(const std::string& heroKey, int32_t shards) {
        (void)heroKey;
        (void)shards;
        throw Ember::NotImplementedException("HeroesManager.AddHeroCard");
    }
};

class HeroSkinManager : public virtual Core::ServiceLocation::IService {
public:
    virtual bool IsSkinUnlocked(const Model::Configs::HeroSkinConfig& skin) {
        (void)skin;
        throw Ember::NotImplementedException("HeroSkinManager.IsSkinUnlocked");
    }
};

class LocationSkinService : public virtual Core::ServiceLocation::IService {
public:
    // Unlocks, marks new and selects the skin, unless it is unlocked already.
    virtual void UnlockSkin(const Model::Configs::CampaignLocationSkinConfig& skin) {
        (void)skin;
        throw Ember::NotImplementedException("LocationSkinService.UnlockSkin");
    }
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::HeroesManager, "Meta.Managers.HeroesManager")
EMBER_TYPE_NAME(Meta::Managers::HeroSkinManager, "Meta.Managers.HeroSkinManager")
EMBER_TYPE_NAME(Meta::Managers::LocationSkinService, "Meta.Managers.LocationSkinService")
