#pragma once
// The server's offer schedule on the device: the schedule client collects the entries the
// server sends, and the offer client opens the due ones as registered offers through a meta
// command, waking again at the next start or expiry. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Meta::BusEvents {
class EventContentUnlocked;
}
namespace Meta::Managers {
class ContentManager;
class OfferService;
}  // namespace Meta::Managers
namespace Model::Configs {
class ContentConfig;
class IConfigManager;
}  // namespace Model::Configs

namespace Client {
class CloudTimeManager;
}
namespace Client::Net {
struct NetOfferScheduleResult;
}

namespace Client::Shop {

class OfferServiceScheduleClient final : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    using Callback = std::function<void()>;

    OfferServiceScheduleClient();
    ~OfferServiceScheduleClient() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    void OnNetOfferScheduleResult(const Net::NetOfferScheduleResult& result);

    // In arrival order.
    std::vector<Net::NetOfferScheduleResult>& Schedule() { return schedule_; }

    // ScheduleUpdated: callbacks may be added or removed while it runs; a removed one is not
    // called again, an added one only from the next invocation.
    uint64_t AddScheduleUpdated(Callback callback);
    void RemoveScheduleUpdated(uint64_t token);
    void InvokeScheduleUpdated();

private:
    struct Entry {
        uint64_t Token;
        std::shared_ptr<Callback> Call;
    };

    std::vector<Net::NetOfferScheduleResult> schedule_;
    std::vector<Entry> scheduleUpdated_;
    uint64_t nextToken_ = 1;
    bool subscribed_ = false;
};

class OfferServiceClient final : public Meta::Core::ServiceLocation::IServiceLocation,
                                 public Meta::Core::ServiceLocation::IServiceLocationTear {
public:
    static constexpr const char* TimerKey = "OfferServiceClient";

    OfferServiceClient();
    ~OfferServiceClient() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // Drops the subscriptions and kills the per-frame check.
    void TearDown() override;

    // Activates at most one due entry per pass, walking from the newest.
    void UpdateRemoteOffers();
    // The per-frame check of the pending wake-up time.
    void UpdateFutureScheduledOffers();
    void OnContentUnlocked(Meta::BusEvents::EventContentUnlocked& event);

    // Unix seconds; -1 when nothing waits.
    int64_t NextUpdateAt() const { return nextUpdateAt_; }
    std::vector<Net::NetOfferScheduleResult>& Schedule();

private:
    // True when the entry was handled (activated or dropped as broken).
    bool ProcessOffer(const Net::NetOfferScheduleResult& entry, int64_t now, int64_t& foundTime);

    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<Meta::Managers::OfferService> offers_;
    std::shared_ptr<OfferServiceScheduleClient> scheduleClient_;
    std::shared_ptr<Meta::Managers::ContentManager> contentManager_;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<CloudTimeManager> clock_;
    const Model::Configs::ContentConfig* lockContent_ = nullptr;
    int64_t nextUpdateAt_ = -1;
    uint64_t scheduleToken_ = 0;
    bool subscribed_ = false;
    bool timerRegistered_ = false;
};

}  // namespace Client::Shop

EMBER_TYPE_NAME(Client::Shop::OfferServiceScheduleClient, "Client.Shop.OfferServiceScheduleClient")
EMBER_TYPE_NAME(Client::Shop::OfferServiceClient, "Client.Shop.OfferServiceClient")
