/*
 * Declares the grant calls for troops, heroes, skins and chests, singly or in batches. Each call
 * names the configs to grant and a Source saying where the grant comes from, and returns nothing,
 * so a caller learns no outcome from the call itself. The configs are only forward-declared, which
 * keeps their headers out of code that merely passes them on.
 */
#pragma once
// Grants of units and chests; the rows call it, the gacha reward manager implements it.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "records/progression/TroopsAcquireSource.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class HeroConfig;
class HeroSkinConfig;
class OfferLobbyTroopsConfig;
class OfferLobbyTroopsEntryConfig;
class RewardChestConfig;
class TroopChestConfig;
class TroopsLevelConfig;
}  // namespace Model::Configs

namespace Meta::Managers {

class IGachaManager : public virtual Core::ServiceLocation::IService {
public:
    using Source = Progression::TroopsAcquireSource;

    virtual void AddTroops(const Model::Configs::TroopsLevelConfig& troopsLevelConfig, int32_t count,
                           Source source) = 0;
    virtual void AddHero(const Model::Configs::HeroConfig& heroConfig, int32_t count, Source source) = 0;
    virtual void AddHeroes(const std::vector<const Model::Configs::HeroConfig*>& heroes, Source source) = 0;
    virtual void AddHeroSkin(const Model::Configs::HeroSkinConfig& heroSkinConfig, Source source) = 0;
    virtual void AddChest(const Model::Configs::RewardChestConfig& chestConfig, int32_t multiplyCoeff,
                          Source source) = 0;
    // The entries travel apart from their owner, so the caller decides which ones are granted.
    virtual void AddChestTroops(
        const Model::Configs::OfferLobbyTroopsConfig& owner,
        const std::vector<const Model::Configs::OfferLobbyTroopsEntryConfig*>& entries, int32_t multiplyCoeff,
        Source source) = 0;
    // Each pair is a chest config and its own int32_t. The analyticsOwner pointer carries no type,
    // so an implementation cannot read through it without knowing what the caller passed.
    virtual void AddManyChests(
        const std::string& chestKey,
        const std::vector<std::pair<const Model::Configs::TroopChestConfig*, int32_t>>& chestPairs,
        const void* analyticsOwner, const std::string& analyticsRewardId, Source source) = 0;
    // Takes a hero and troops in one call under one source; the two amounts are both int32_t, so
    // swapping them compiles unnoticed.
    virtual void AddUnits(const Model::Configs::HeroConfig& heroConfig, int32_t heroesAmount,
                          const Model::Configs::TroopsLevelConfig& troopsLevelConfig, int32_t troopsAmount,
                          Source source) = 0;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::IGachaManager, "Meta.Managers.IGachaManager")
