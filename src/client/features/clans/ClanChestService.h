#pragma once
// The clan chest: the state of the current chest, cached per last claimed clan and chest;
// the claim, one at a time, which turns the server's signed answer into the meta command that
// grants it; and the day's wait after a claim in another clan. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "client/core/Cancellation.h"
#include "client/core/Task.h"
#include "client/net/responses/ClanResponses.h"
#include "client/util/CacheableTaskDictionary.h"
#include "services/IServiceLocator.h"

namespace Client::Net {
class ClanServerRequestManager;
}
namespace Meta::Managers {
class ClanChestManager;
}
namespace Meta::BusEvents {
class EventClanChestClaimed;
}

namespace Client {

class CloudTimeManager;
class ClanChestPointsService;
class ClanMyClanService;
class EventClanMyClanChanged;

// The last claimed clan and chest exactly as the claim manager reports them.
struct ClanChestCacheKey {
    std::optional<std::string> LastClaimedClanId;
    int32_t LastClaimedChestId = -1;

    bool operator==(const ClanChestCacheKey& other) const = default;
};

}  // namespace Client

template <>
struct std::hash<Client::ClanChestCacheKey> {
    size_t operator()(const Client::ClanChestCacheKey& key) const noexcept {
        const size_t clan = key.LastClaimedClanId ? std::hash<std::string>{}(*key.LastClaimedClanId) : 0x9e3779b9u;
        return clan ^ (std::hash<int32_t>{}(key.LastClaimedChestId) + 0x9e3779b9u + (clan << 6) + (clan >> 2));
    }
};

namespace Client {

// What the clans page shows of the chest, built from both chest services.
class ClanChestDto {
public:
    ClanChestDto(int64_t points, Net::NetGetClanChestResponse chest, int64_t lastClaimedTimestamp,
                 bool chestInCooldown);
    ~ClanChestDto();

    const int64_t Points;
    const Net::NetGetClanChestResponse Chest;
    const int64_t LastClaimedTimestamp;
    const bool ChestInCooldown;
};

class ClanChestService : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                         public virtual Meta::Core::ServiceLocation::IServiceLocationTear {
public:
    static constexpr const char* TimerKey = "ClanChestService-Get";
    static constexpr int64_t CacheCooldown = 5;
    static constexpr int64_t ReserveCooldown = 30;
    static constexpr int64_t CooldownSeconds = 86400;

    ClanChestService();
    ~ClanChestService() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // Stops listening and kills the tick.
    void TearDown() override;

    bool IsClaimInProcess() const { return claimTask_.has_value(); }

    // Fails with ClanGetChestException, InternalLogicErrorException "Clan Get Chest Error"
    // without an answer, or the batch's failure; a failure is answered for 5 s.
    Tasks::Task<Net::NetGetClanChestResponse> GetChest(std::optional<std::string> lastClaimedClanId,
                                                       int32_t lastClaimedChestId);
    // Fails with ClanClaimChestException, "No claim clan chest response", the meta command's
    // failure, or at once with InvalidOperationException while another claim runs.
    Tasks::Task<void> ClaimChest(std::string claimToken);
    // True while the last claim was in another clan less than a day ago; marks the wait's end.
    Tasks::Task<bool> CheckChestInCooldown();

    // The end of the wait found by the last check, 0 when none.
    int64_t ChestCooldownTimestamp() const { return chestCooldownTimestamp_; }

private:
    using Cache = CacheableTaskDictionary<ClanChestCacheKey, Net::NetGetClanChestResponse>;

    Tasks::Task<Net::NetGetClanChestResponse> RequestChest(CacheableTask<Net::NetGetClanChestResponse>& task,
                                                           Tasks::CancellationToken token,
                                                           std::optional<std::string> lastClaimedClanId,
                                                           int32_t lastClaimedChestId);
    Tasks::Task<void> ClaimChestInternal(std::string claimToken);
    void InvalidateCache();
    void OnClanMyClanChanged(const EventClanMyClanChanged& event);
    void OnClanChestClaimed(const Meta::BusEvents::EventClanChestClaimed& event);
    void Tick();
    int64_t Now() const;

    std::shared_ptr<ClanMyClanService> clanMyClanService_;
    std::shared_ptr<ClanChestPointsService> clanChestPointsService_;
    std::shared_ptr<Meta::Managers::ClanChestManager> clanChestManager_;
    std::shared_ptr<CloudTimeManager> cloudTimeManager_;
    std::shared_ptr<Net::ClanServerRequestManager> requestManager_;
    Meta::Core::ServiceLocation::IServiceLocator* serviceLocator_ = nullptr;
    std::optional<Tasks::Task<void>> claimTask_;
    int64_t chestCooldownTimestamp_ = 0;
    Cache cache_;
    Tasks::CancellationTokenSource cancellationTokenSource_;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ClanChestService, "Client.ClanChestService")
