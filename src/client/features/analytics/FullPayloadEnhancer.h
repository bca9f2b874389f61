#pragma once
// The common payload with the player's state: what every event carries once the player's data
// is loaded.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/core/IPayloadEnhancer.h"
#include "client/core/Task.h"
#include "records/army/HeroCollectionBonusStruct.h"

namespace Meta::Core::ServiceLocation {
class IServiceLocator;
}
namespace Meta::Managers {
class EventHeroCollectionRewardClaimed;
}

namespace Client {

class EventPlayerRatingChanged;

// The currencies whose balances the full payload carries.
enum class FullPayloadCurrency { Hard, Soft, HuntMedal, BadgesX2, BadgesX4, AutoBattle, LibraryCurrency, TalentCurrency };

// Where the full payload reads the player's state, at each event.
class IFullPayloadState {
public:
    virtual ~IFullPayloadState();
    virtual int32_t CurrentCampaignLevel() = 0;
    virtual bool IsPremium() = 0;
    virtual int32_t BattlePassLevel() = 0;
    virtual bool IsArenaPremium() = 0;
    virtual int32_t ArenaBattlePassLevel() = 0;
    virtual int32_t CachedPower() = 0;
    virtual int32_t CachedTotalPower() = 0;
    virtual bool IsPayer() = 0;
    virtual int32_t Balance(FullPayloadCurrency currency) = 0;
    virtual bool IsVip() = 0;
    virtual bool IsDaruv() = 0;
    virtual std::string UserId() = 0;
    virtual std::string ConfigsFolder() = 0;
    // The arena player's points.
    virtual Tasks::Task<int32_t> RequestPlayerRating() = 0;
    virtual Meta::Army::HeroCollectionBonusStruct GetBonusAll() = 0;
};

class FullPayloadEnhancer final : public PayloadEnhancer, public std::enable_shared_from_this<FullPayloadEnhancer> {
public:
    explicit FullPayloadEnhancer(std::shared_ptr<IFullPayloadState> state);
    ~FullPayloadEnhancer() override;
    FullPayloadEnhancer(const FullPayloadEnhancer&) = delete;
    FullPayloadEnhancer& operator=(const FullPayloadEnhancer&) = delete;

    // The rating (0 with an error log when its request fails), the bonuses, then the bus
    // subscriptions that keep both current.
    Tasks::Task<void> InitializeAsync();
    void Enhance(AnalyticsPayload& payload) override;

    int32_t CurrentPlayerRating() const { return currentPlayerRating_; }

private:
    Tasks::Task<void> RefreshPlayerRating();
    void RefreshPlayerArmyBonus();
    void OnPlayerRatingChanged(const EventPlayerRatingChanged& event);
    void OnHeroCollectionRewardClaimed(const Meta::Managers::EventHeroCollectionRewardClaimed& event);

    std::shared_ptr<IFullPayloadState> state_;
    int32_t currentPlayerRating_ = 0;
    Meta::Army::HeroCollectionBonusStruct currenPlayerBonuses_;
    bool subscribed_ = false;
};

// What the composition root reads for the full payload from layers above the features: the
// battle's cached army powers and the arena player's points.
struct LocatorFullPayloadReaders {
    std::function<int32_t()> CachedPower;
    std::function<int32_t()> CachedTotalPower;
    std::function<Tasks::Task<int32_t>()> PlayerRating;
};

// The state as the running client has it: the services of the locator and the readers.
std::shared_ptr<IFullPayloadState> MakeLocatorFullPayloadState(Meta::Core::ServiceLocation::IServiceLocator& locator,
                                                               LocatorFullPayloadReaders readers);

}  // namespace Client
