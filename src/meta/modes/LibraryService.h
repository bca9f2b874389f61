#pragma once
// The library tower: a season window of the scheduler, its floors climbed from floor 0,
// combat floors opened with tower keys and won in battle, treasure floors looted.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "meta/state/INewDayManagerPeon.h"
#include "records/core/PlacementToken.h"
#include "records/modes/ApplyRewardsForBattleAnalyticsMetadata.h"
#include "records/modes/MatchReward.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class IConfigManager;
class LibrarySchedulerConfig;
class LibrarySeasonEntryConfig;
}  // namespace Model::Configs

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {

class ApplyRewardsForBattle;
class ContentManager;
class CurrencyAlias;
class ICommandTimeManager;
class IPlayerWalletManager;
class LevelAnalyticsManager;
class LimitManager;
class MatchRewardsManager;
class WatchAdsCriteriaProcessor;
namespace SaveData {
class LibrarySaveData;
}

class LibraryService : public Core::ServiceLocation::IServiceLocation, public INewDayManagerPeon {
public:
    using Floor = const Model::Configs::LibrarySeasonEntryConfig*;
    using FloorList = std::vector<Floor>;

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    bool IsAvailable() const;
    bool IsActive() const;
    // Null for a null or empty id; an id the table lacks fails as a missing key.
    const Model::Configs::LibrarySchedulerConfig* CurrentSeasonScheduler() const;
    int32_t CurrentFloor() const;
    int32_t LastReachedFloor() const;
    int32_t LastMaxFloor() const;
    Floor CurrentFloorRef() const;
    bool IsCurrentFloorUnlocked() const;
    // Null for a negative index or one past the last floor.
    Floor GetFloor(int32_t floor) const;
    // (every floor but the last, the last floor).
    std::pair<FloorList, Floor> GetFloors() const;
    int32_t GetFloorsCount() const;
    int32_t GetCurrentFloorClamped() const;
    // The season's end less the timestamp: as a span for the notifications, or in seconds.
    std::chrono::seconds GetRemainingTime(int64_t timestamp) const {
        return std::chrono::seconds{GetRemainingTimeLong(timestamp)};
    }
    int64_t GetRemainingTimeLong(int64_t timestamp) const;
    const std::vector<Modes::MatchReward>* GetSavedRewards() const;
    const Core::PlacementTokenPtr& Placement() const { return placement_; }
    Modes::ApplyRewardsForBattleAnalyticsMetadata CreateApplyRewardsForBattleAnalyticsMetadata() const;

    // Starts a season only while none was ever set. The rule language's tests record it.
    virtual void ActivateFirstSeason();
    void ActivateSeason();

    void UnlockCurrentFloor(const std::string& seasonKey);
    void GatherReward(const std::string& seasonKey);
    void CreateRewards(bool isCancelled, bool isPlayerWin, int32_t coinsForKills);
    void ApplyReward(bool useAds, bool useX2, bool useX4, bool isPlayerWin);
    void FinishBattle(const std::string& seasonKey);
    void CompleteSeason(const std::string& seasonKey);
    // Developer hook.
    virtual void CheatSetCurrentFloor(int32_t value);

    bool IsNewDay(int64_t timestamp) override;
    void ProcessNewDay(int64_t timestamp) override;

private:
    // The first window, in table order, open at timestamp (from one second before StartAt).
    const Model::Configs::LibrarySchedulerConfig* FindWindow(int64_t timestamp) const;
    FloorList FloorsOf(const Model::Configs::LibrarySchedulerConfig& window) const;
    FloorList CurrentFloors() const;
    const Model::Configs::LibrarySchedulerConfig& RequireSeason() const;
    void CheckSeason(const std::string& seasonKey) const;
    void CheckNotExpired() const;
    void CheckExpired() const;
    void CheckUnlocked() const;
    // The current floor's entry; past the last floor there is none and the command fails.
    Floor RequireCurrentFloor(const char* command) const;
    void Unlock();
    void ReachFloor(int32_t targetFloor);

    SaveData::LibrarySaveData* saveData_ = nullptr;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<Core::Bus::IBusPublisher> bus_;
    std::shared_ptr<ContentManager> contentManager_;
    std::shared_ptr<ICommandTimeManager> commandTime_;
    std::shared_ptr<IPlayerWalletManager> wallet_;
    std::shared_ptr<CurrencyAlias> currencyAlias_;
    std::shared_ptr<MatchRewardsManager> matchRewards_;
    std::shared_ptr<ApplyRewardsForBattle> applyRewards_;
    std::shared_ptr<LimitManager> limitManager_;
    std::shared_ptr<LevelAnalyticsManager> levelAnalytics_;
    std::shared_ptr<WatchAdsCriteriaProcessor> watchAds_;
    Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    const Core::PlacementTokenPtr placement_ = std::make_shared<const Core::PlacementToken>();
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::LibraryService, "Meta.Managers.LibraryService")
