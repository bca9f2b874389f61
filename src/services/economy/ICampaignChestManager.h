/*
 * Declares a query-only view of the campaign chests: its methods are const, and callers take a
 * chest config from TroopsChest or HeroChest, check it for null, and pass it by reference to the
 * per-chest queries. The queries that depend on the moment take the timestamp from the caller, so
 * related answers can be asked for one and the same time.
 */
#pragma once
// What the client's chest service reads of the campaign chests.

#include <cstdint>
#include <optional>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class CampaignChestConfig;
struct CurrencyPrice;
}

namespace Meta::Managers {

class ICampaignChestManager : public virtual Core::ServiceLocation::IService {
public:
    // The two chest kinds the alias row names; null when it names none.
    virtual const Model::Configs::CampaignChestConfig* TroopsChest() const = 0;
    virtual const Model::Configs::CampaignChestConfig* HeroChest() const = 0;
    virtual int32_t AdsTimesLeft() const = 0;
    virtual int64_t AdsResetTime() const = 0;
    // An empty result is distinct from a time of 0, so test it before reading.
    virtual std::optional<int64_t> GetOpenBoxTime(const Model::Configs::CampaignChestConfig& chest) const = 0;
    virtual bool IsAvailableForOpening(const Model::Configs::CampaignChestConfig& chest,
                                       int64_t timestamp) const = 0;
    virtual bool HasAvailableForOpening(int64_t timestamp) const = 0;
    virtual int32_t GetAvailableForOpeningCount(int64_t timestamp) const = 0;
    virtual int32_t GetNumOpenedBoxes(const Model::Configs::CampaignChestConfig& chest) const = 0;
    // Returned by value from a forward declaration: callers and implementers must include the full
    // CurrencyPrice.
    virtual Model::Configs::CurrencyPrice GetOpenPrice(const Model::Configs::CampaignChestConfig& chest,
                                                       int64_t timestamp) const = 0;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::ICampaignChestManager, "Meta.Managers.ICampaignChestManager")
