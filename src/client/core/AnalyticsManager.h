#pragma once
// Turns what happens in the game into named analytics events. The event handlers and the
// window table come with the analytics feature, which registers them here; the manager keeps
// what several reports share: the screen name for analytics, the payload fields that other
// services attach to an owner object for 120 s, and the season-number helpers.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/core/AnalyticsOverlayMetadata.h"
#include "client/core/AnalyticsPayload.h"
#include "client/core/Task.h"
#include "services/IAnalyticsManager.h"

namespace Client {

// None: the opening is not reported (a row named by metadata opened without a name).
using AnalyticsManagerOverlayPayloadDelegate =
    std::function<std::optional<AnalyticsPayload>(const AnalyticsOverlayMetadata& metadata)>;

// One row of the window table.
struct AnalyticsOverlayEntry {
    std::string WindowName;
    std::string AnalyticsEventName;
    AnalyticsManagerOverlayPayloadDelegate PayloadCreate;
};

// The window table, by the registered name of a window's or popup's exact type.
using AnalyticsOverlayTable = std::map<std::string, AnalyticsOverlayEntry, std::less<>>;

// The current arena and boss season numbers, from the season clients above core.
class IAnalyticsSeasons {
public:
    virtual ~IAnalyticsSeasons();
    virtual Tasks::Task<int32_t> ArenaSeasonNumber() = 0;
    virtual Tasks::Task<int32_t> BossSeasonNumber() = 0;
};

// A clan member as the clan action report reads it.
struct AnalyticsClanMember {
    std::string UserId;
    std::string RoleId;
    int32_t ArenaPoints = 0;
};

// The clan clients above core, as the clan action report asks them.
class IAnalyticsClans {
public:
    virtual ~IAnalyticsClans();
    // "" for no clan.
    virtual Tasks::Task<std::string> GetMyClan() = 0;
    virtual Tasks::Task<std::vector<AnalyticsClanMember>> GetClanMembers(const std::string& clanId) = 0;
    // The clan info's region id.
    virtual Tasks::Task<std::string> GetOrLoadInfoRegion(const std::string& clanId) = 0;
    // The region row's country ISO code; fails for a region the table lacks.
    virtual std::string CountryOfRegion(const std::string& regionId) = 0;
    virtual std::string CurrentUserId() = 0;
};

class AnalyticsManager final : public Meta::Managers::IAnalyticsManager {
public:
    using Payload = std::map<Meta::Managers::PayloadProperty, std::any>;
    // The older text form of a payload, which converts into AnalyticsPayload.
    using Parameters = AnalyticsTextPairs;
    // A group of handlers as the analytics feature subscribes it; named so its order shows.
    struct Subscription {
        std::string Name;
        std::function<void()> Subscribe;
    };

    static constexpr float CumulativePayloadClearDelay = 120.0f;

    // The process-wide manager.
    static const std::shared_ptr<AnalyticsManager>& Instance();

    AnalyticsManager();
    ~AnalyticsManager() override;

    // Stores value for owner (an object compared by identity) for 120 s of real time; every
    // call starts its own timer, whose end drops whatever the owner then has.
    void AddPayloadField(const void* owner, Meta::Managers::PayloadProperty property, std::any value) override;
    // Nothing (and no timer) when fromOwner has no value of property.
    void CopyPayloadField(const void* fromOwner, const void* toOwner,
                          Meta::Managers::PayloadProperty property) override;
    void RemovePayloadField(const void* owner);
    // Writes owner's stored values under "source", "level", "reward_type" and "offer",
    // replacing keys of those names.
    void MergeCumulativePayload(AnalyticsPayload& payload, const void* owner) const;
    // The value of property filed for owner, left in place; none when there is none.
    std::optional<std::any> PayloadField(const void* owner, Meta::Managers::PayloadProperty property) const;
    // The fields filed for owner, which are then forgotten.
    Payload TakePayload(const void* owner);

    // The handlers to subscribe, in order; Initialize runs them once. Nothing unsubscribes.
    void SetSubscriptions(std::vector<Subscription> subscriptions);
    std::vector<std::string> SubscriptionNames() const;
    void Initialize();
    bool IsInitialized() const;

    // Builds the user-profile handlers and sends every attribute; registered by the analytics
    // feature.
    void SetUserProfileStarter(std::function<void()> starter);
    void EnableUserProfileAttributes();
    bool IsUserProfileAttributesEnabled() const;

    // Through MetricsWrapper unchanged, which holds every event until the player's consent is known.
    void TrackEvent(const std::string& name, AnalyticsPayload payload);
    // Reports, then asks the SDK to send its buffer now.
    void ReportAndFlush(const std::string& name, AnalyticsPayload payload);

    // "LoadingScreen" until the game is loaded; then the top overlay's window-table name (its
    // class name without a row), else what the screen source names (the sub-screen on the
    // battle screen, the page in the lobby, the screen elsewhere).
    std::string GetCurrentScreenForAnalytics();
    void SetGameLoaded(bool isLoaded);
    bool IsGameLoaded() const;
    void SetScreenSource(std::function<std::string()> source);
    // The registered type name of the top overlay (the active popup, else the active window),
    // or none.
    void SetTopOverlaySource(std::function<std::optional<std::string>()> source);

    // Built once, the first time it is needed.
    void SetWindowTableBuilder(std::function<AnalyticsOverlayTable()> builder);
    const AnalyticsOverlayTable& WindowTable();
    // A window or popup opened: reports the row of its exact type, if it has one.
    void OnOverlayActivated(const std::string& registeredTypeName, const AnalyticsOverlayMetadata* metadata);

    void SetClans(std::shared_ptr<IAnalyticsClans> clans);
    // Reports "clan_action" once what is missing is fetched; returns at once. A failure is
    // logged as "Exception when sending clan analytics event '{0}': {1}" and nothing is reported.
    void SendClanActionEvent(const std::string& action, const std::string& otherUserId, int32_t cost,
                             std::optional<std::string> clanId, std::optional<std::string> ownRoleId,
                             std::optional<std::vector<AnalyticsClanMember>> members,
                             std::optional<std::string> clanRegionId);

    void SetSeasons(std::shared_ptr<IAnalyticsSeasons> seasons);
    // -2 with "Can't get season number for arena! Exception: {0}" on a failure.
    Tasks::Task<int32_t> TryGetSeasonNumberArena();
    // -1 with "Can't get season number for boss! Exception: {0}" on a failure.
    Tasks::Task<int32_t> TryGetSeasonNumberBoss();

    // Back to a fresh state (tests); keeps what the features registered.
    void Reset();

private:
    mutable std::mutex lock_;
    bool initialized_ = false;
    bool userProfileAttributes_ = false;
    std::map<const void*, Payload> cumulativePayloads_;
    bool isGameLoaded_ = false;
    std::function<std::string()> screenSource_;
    std::function<std::optional<std::string>()> topOverlaySource_;
    std::vector<Subscription> subscriptions_;
    std::function<void()> userProfileStarter_;
    std::function<AnalyticsOverlayTable()> windowTableBuilder_;
    std::optional<AnalyticsOverlayTable> supportedOverlays_;
    std::shared_ptr<IAnalyticsSeasons> seasons_;
    std::shared_ptr<IAnalyticsClans> clans_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::AnalyticsManager, "Client.AnalyticsManager")
