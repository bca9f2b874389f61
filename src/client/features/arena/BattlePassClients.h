/*
 * Declares services that are created empty and wired up later through Initialize, where they fetch
 * their managers from the locator. The arena client and the placement service then follow bus
 * events and keep the resulting state for callers to read, while the normal pass client computes
 * its answer from the manager on each call. Both pass clients share one interface for the
 * remaining time, so a caller can treat them alike.
 */
#pragma once
// The client glue of the two battle passes: the arena pass unlocked by rating and activated
// once per arena season from its signed link, the normal pass's remaining time, the lobby
// placements of the pass offer, and the reward command of a pass type.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/core/events/BusEvents.h"
#include "client/net/responses/ArenaResponses.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {
class BattlePassArenaManager;
class BattlePassManager;
}  // namespace Meta::Managers

namespace Meta::BusEvents::BattlePass {
class EventBattlePassLevelChanged;
class EventBattlePassUpgraded;
class EventBattlePassActivated;
}  // namespace Meta::BusEvents::BattlePass

namespace Model::Configs {
class PlacementLobbyBattlepassConfig;
}

namespace Client {
class AuthFlagsService;
class CloudTimeManager;
}  // namespace Client

namespace Client::Arena {

class PvpPlayerManager;
class PvpSeasonManager;

// Lets a caller ask for the time left without knowing which pass is behind it. Callers supply the
// current time themselves, and the result can be negative once the end has passed.
class IBattlePassServiceClient {
public:
    virtual ~IBattlePassServiceClient();
    // The pass's end minus the given Unix time.
    virtual std::chrono::seconds GetRemainingTime(int64_t currentTimestamp) const = 0;
    // The same difference as a plain number of seconds; both implementations build the chrono
    // version from it.
    virtual int64_t GetRemainingTimeLong(int64_t currentTimestamp) const = 0;
};

// Holds the latest season answer apart from the values of the last activation. The two can differ,
// for example when a season has arrived but its window is not open yet.
class BattlePassArenaServiceClient : public Meta::Core::ServiceLocation::IServiceLocation,
                                     public IBattlePassServiceClient {
public:
    BattlePassArenaServiceClient();
    ~BattlePassArenaServiceClient() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    void OnEventGameLoaded(EventGameLoaded& event);
    void OnNetBattlePassScheduleResult(const Net::NetGetSeasonInfoResult& info);
    void OnEventPlayerRatingChanged(EventPlayerRatingChanged& event);

    // Runs detached; an unlock that waits for the profile takes effect at the next trigger.
    Tasks::Task<void> TryUnlock();
    // Can be called repeatedly: a season number that is already active sends no second command.
    void ActivateNext();

    bool IsBattlePassFlag() const;
    // Writes message on every path, clearing it when the pass is available, so an earlier text
    // never remains.
    bool IsAvailable(std::string& message) const;
    std::chrono::seconds GetRemainingTime(int64_t currentTimestamp) const override;
    int64_t GetRemainingTimeLong(int64_t currentTimestamp) const override;

    // A reference to the member, whose text changes with the next activation or reset; copy it to
    // keep the value.
    const std::string& BattlePassLinkId() const { return battlePassLinkId_; }
    const std::string& Signature() const { return signature_; }
    int32_t SeasonNumber() const { return seasonNumber_; }
    int64_t FinishAt() const { return finishAt_; }

private:
    Tasks::Task<void> LoadSeasonThenUpdate();
    void Trigger();
    int32_t RequiredRating() const;

    // Not owned, so the locator must outlive this service. Null until Initialize, which the
    // destructor uses to tell whether there are subscriptions to remove.
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<AuthFlagsService> authFlags_;
    std::shared_ptr<Meta::Managers::BattlePassArenaManager> arenaPass_;
    std::shared_ptr<PvpPlayerManager> players_;
    std::shared_ptr<PvpSeasonManager> seasons_;
    std::shared_ptr<CloudTimeManager> clock_;
    // Replaced by each season answer, whether or not it leads to an activation. Empty until the
    // first one arrives.
    std::optional<Net::NetGetSeasonInfoResult> lastSeason_;
    std::string battlePassLinkId_;
    std::string signature_;
    // The number of the last activated season, which guards against activating it twice; -1 after
    // a reset.
    int32_t seasonNumber_ = 0;
    // The activated season's end in Unix seconds, -1 after a reset.
    int64_t finishAt_ = 0;
    bool ignoredSwitchLogged_ = false;
};

class BattlePassServiceClient : public Meta::Core::ServiceLocation::IServiceLocation, public IBattlePassServiceClient {
public:
    BattlePassServiceClient();
    ~BattlePassServiceClient() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    std::chrono::seconds GetRemainingTime(int64_t currentTimestamp) const override;
    int64_t GetRemainingTimeLong(int64_t currentTimestamp) const override;

private:
    std::shared_ptr<Meta::Managers::BattlePassManager> pass_;
};

// Tracks which lobby placement rows apply to the player's current level. Rows are offered only
// while the pass is not upgraded, and a change is announced through
// EventBattlePassPlacementsChanged.
class BattlePassPlacementService : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    using PlacementSet = std::set<const Model::Configs::PlacementLobbyBattlepassConfig*>;

    BattlePassPlacementService();
    ~BattlePassPlacementService() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    const PlacementSet& ActivePlacements() const { return activePlacements_; }
    void UpdateActivePlacements();

    void OnLevelChanged(Meta::BusEvents::BattlePass::EventBattlePassLevelChanged& event);
    void OnUpgraded(Meta::BusEvents::BattlePass::EventBattlePassUpgraded& event);
    void OnActivated(Meta::BusEvents::BattlePass::EventBattlePassActivated& event);

private:
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<Meta::Managers::BattlePassManager> pass_;
    // The pointers refer to rows of the config table and are not owned, so they hold only as long
    // as those rows exist.
    PlacementSet activePlacements_;
    // The working set of UpdateActivePlacements, cleared at the start of each run and meaningless
    // to other methods.
    PlacementSet scratch_;
};

class ServiceLocatorExtensionsBattlePass {
public:
    // The normal and the arena type each run their own reward command; another type runs none.
    static void ProcessBattlePassReceiveRewardCommand(Meta::Core::ServiceLocation::IServiceLocator& locator,
                                                      const std::string& type, int32_t level, bool isGold);
};

}  // namespace Client::Arena

EMBER_TYPE_NAME(Client::Arena::BattlePassArenaServiceClient, "Client.Arena.BattlePassArenaServiceClient")
EMBER_TYPE_NAME(Client::Arena::BattlePassServiceClient, "Client.Arena.BattlePassServiceClient")
EMBER_TYPE_NAME(Client::Arena::BattlePassPlacementService, "Client.Arena.BattlePassPlacementService")
