/*
 * Declares the manager that other code asks about the mission mode's levels, timers and rewards.
 * It is also the data source and receiver of its own progress line: the helpers it owns call back
 * through the interfaces it implements. Battle results enter through CreateRewards and
 * ApplyReward, claims through TryReceiveReward, and the daily reset through IsNewDay and
 * ProcessNewDay. Progress lives in save data that the class only points to, so it holds config
 * rows, services and helpers but no player state of its own.
 */
#pragma once
// Head hunt: two difficulties, each playing a level set chosen by how many sets it has cleared,
// and a progress reward line fed by every win.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "meta/progression/ExperienceLineHelper.h"
#include "meta/state/INewDayManagerPeon.h"
#include "records/core/PlacementToken.h"
#include "records/modes/ApplyRewardsForBattleAnalyticsMetadata.h"
#include "records/modes/MatchReward.h"
#include "records/modes/MissionsDifficultyMode.h"
#include "records/modes/ModesCommands.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class ContentConfig;
class HeadHunt2LevelSetConfig;
class HeadHunt2ModeConfig;
class IConfigManager;
class RouletteLevelConfig;
}  // namespace Model::Configs

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {
class ApplyRewardsForBattle;
class ContentManager;
class CriteriaWinHeadhuntMissions;
class CriteriaWinHeadhuntSets;
class CurrencyAlias;
class ICommandTimeManager;
class ILogger;
class LevelAnalyticsManager;
class LimitManager;
class MatchRewardsManager;
class RewardSprites;
class WatchAdsCriteriaProcessor;
template <class T>
class BasicCriteriaProcessor;
namespace SaveData::Missions2 {
class MissionsManagerSaveData2;
struct MissionsManagerSaveDataDifficulty2;
}  // namespace SaveData::Missions2
}  // namespace Meta::Managers

namespace Meta::Managers::Missions2 {

using Meta::CommandProcessor::Commands::Missions2::Missions2ReceiveRewardExperienceCommand;
using Modes::MissionsDifficultyMode;

// Initialize hands *this to the helpers, so the object has to stay at the same address for as long
// as they live.
class MissionsManager2 : public Core::ServiceLocation::IServiceLocation,
                         public Core::ServiceLocation::IServiceLocationInitialize,
                         public Support::ExperienceLine::IExperienceLineDataProvider,
                         public Support::ExperienceLine::IExperienceLineDataRewardProvider,
                         public Support::ExperienceLine::IExperienceLineReceiveCommandGenerator,
                         public Support::ExperienceLine::IExperienceLineDataRewardReceiver,
                         public INewDayManagerPeon {
public:
    // The daily reset treats a difficulty at this level as not started and leaves its level set
    // alone.
    static constexpr int32_t LevelInitial = 1;
    static constexpr std::string_view ExperienceLinePopupKey = "headhunt_progress_reward_hint";

    MissionsManager2();
    ~MissionsManager2() override;

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // Needs the pointers that Initialize sets, so it has to run after it.
    void InitializeSystem() override;

    bool IsAvailable() const;
    // Points into the save data and is null for a difficulty without an entry, so test it before
    // use.
    const SaveData::Missions2::MissionsManagerSaveDataDifficulty2* GetDifficulty(MissionsDifficultyMode mode) const;
    int32_t GetDifficultyLevel(MissionsDifficultyMode mode) const;
    // May be null even when the entry exists, namely when its set key is empty or unknown to the
    // config.
    const Model::Configs::HeadHunt2LevelSetConfig* GetLevelSetConfig(MissionsDifficultyMode mode) const;
    bool IsDifficultyAvailable(MissionsDifficultyMode mode) const;
    bool IsNextLevelAvailable(MissionsDifficultyMode mode) const;
    bool IsTimerAvailable(MissionsDifficultyMode mode, int64_t timestamp) const;
    // The caller supplies the time here and in IsTimerAvailable; neither reads a clock.
    int64_t GetTimeLeft(MissionsDifficultyMode mode, int64_t timestamp) const;
    int32_t GetTimeReset(MissionsDifficultyMode mode) const;
    // [] above the set's level count; a level below 1 or a mode without an entry fails.
    std::vector<Modes::MatchReward> GetRewardsForDifficulty(MissionsDifficultyMode mode, int32_t level) const;
    int32_t GetCounter() const;
    // Developer command only: counter = max(0, counter + value), worked out in 64 bits and kept
    // within 32 bits.
    void IncreaseCounter(int32_t value);
    // Developer command only: the mode starts again (level 1, no reset time) on the level set its
    // own counter picks.
    void ChangeLevelSet(MissionsDifficultyMode mode);
    // Dereferences helper_, which is null until Initialize has run.
    const Support::ExperienceLine::ExperienceLineHelper<Missions2ReceiveRewardExperienceCommand>& GetController()
        const {
        return *helper_;
    }
    bool IsVisitedOnResetTimer() const;
    // Null when no battle is waiting to be paid, which differs from an empty list, the result of
    // an unpaid loss. The pointer holds only until the next CreateRewards or ApplyReward.
    const std::vector<Modes::MatchReward>* GetSavedRewards() const;
    static std::string GetAnalyticsValue(MissionsDifficultyMode mode);
    Modes::ApplyRewardsForBattleAnalyticsMetadata CreateApplyRewardsForBattleAnalyticsMetadata(
        MissionsDifficultyMode mode) const;

    // Has to come before ApplyReward, which pays exactly what this stored. With isCancelled set,
    // at most the countdown changes.
    void CreateRewards(bool isCancelled, bool isPlayerWin, int32_t coinsForKills, MissionsDifficultyMode mode,
                       int32_t targetLevel);
    // Takes no mode, because the one saved by CreateRewards is used. The value of isPlayerWin
    // should match the one given there, since here it decides whether the level goes up.
    void ApplyReward(bool useAds, bool useX2, bool useX4, bool isPlayerWin);
    void TryReceiveReward(int32_t level);
    void SetVisitOnReset();

    // Experience line of the progress rewards.
    int32_t GetExperience() const override;
    // Gives the progress needed for the level at this zero-based position, so level 3 is read with
    // index 2.
    int32_t GetLevelData(int32_t arrayIndex) const override;
    int32_t GetAvailableRewardsCount() const override;
    int32_t Length() const override;
    int32_t MaxLevel() const override { return Length(); }
    // Counts levels from 1 and returns null outside 1 to Length().
    const Model::Configs::IRewardLine* GetLevelReward(int32_t contentLevel) const override;
    bool IsRewardGathered(int32_t level) const override;
    std::unique_ptr<Support::ExperienceLine::IExperienceLineReceiveRewardCommand> GetReceiveRewardCommand(
        int32_t level) const override;
    // Can restart the whole line when this was its last open reward, after which IsRewardGathered
    // is false for every level.
    void MarkRewardGathered(int32_t level) override;
    void GatherReward(int32_t level) override;

    bool IsNewDay(int64_t timestamp) override;
    void ProcessNewDay(int64_t timestamp) override;

    // Two separate token objects, created once per manager, let the reward code tell by pointer
    // which difficulty a payout came from.
    const Core::PlacementTokenPtr MissionsNormalPlacement = std::make_shared<const Core::PlacementToken>();
    const Core::PlacementTokenPtr MissionsHardPlacement = std::make_shared<const Core::PlacementToken>();

    // Row lookups, public for the battle input record and the tests.
    const Model::Configs::HeadHunt2ModeConfig& GetModeConfig(MissionsDifficultyMode mode) const;
    const Model::Configs::HeadHunt2LevelSetConfig& GetLevelSetForCounter(const Model::Configs::HeadHunt2ModeConfig& row,
                                                                        int32_t counter) const;
    std::string GetRewardLineForCounter(int32_t counter) const;

private:
    SaveData::Missions2::MissionsManagerSaveDataDifficulty2& RequireEntry(MissionsDifficultyMode mode) const;
    void RaiseLevel(MissionsDifficultyMode mode);
    void RestartLine(const std::string& link, int32_t removal);
    void ApplyOverflow();

    // Not owned. It is kept after Initialize because GatherReward passes it on to the reward, so
    // the locator has to outlive this object.
    Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<MatchRewardsManager> matchRewardsManager_;
    std::shared_ptr<ICommandTimeManager> time_;
    std::shared_ptr<Core::Bus::IBusPublisher> publisher_;
    std::shared_ptr<RewardSprites> rewardSprites_;
    std::shared_ptr<CurrencyAlias> currencyAlias_;
    std::shared_ptr<ContentManager> contentManager_;
    std::shared_ptr<LevelAnalyticsManager> levelAnalytics_;
    std::shared_ptr<ILogger> logger_;
    std::shared_ptr<WatchAdsCriteriaProcessor> watchAds_;
    std::shared_ptr<BasicCriteriaProcessor<CriteriaWinHeadhuntMissions>> winCriteria_;
    std::shared_ptr<BasicCriteriaProcessor<CriteriaWinHeadhuntSets>> setCriteria_;
    std::shared_ptr<ApplyRewardsForBattle> applyRewardsForBattle_;
    std::shared_ptr<LimitManager> limitManager_;
    // Not owned; it comes from the save data provider. Changes made through it are changes to the
    // stored progress itself.
    SaveData::Missions2::MissionsManagerSaveData2* saveData_ = nullptr;
    const Model::Configs::ContentConfig* content_ = nullptr;
    // Rows of one reward line in rising RollAmount order, owned by the config. Filled only in
    // Initialize, so the level numbers stay the same until it runs again.
    std::vector<const Model::Configs::RouletteLevelConfig*> currentRewardLevels_;
    // Declared before receiveHelper_, which refers to it; members are destroyed in reverse order,
    // so the referring helper goes first.
    std::unique_ptr<Support::ExperienceLine::ExperienceLineHelper<Missions2ReceiveRewardExperienceCommand>> helper_;
    std::unique_ptr<Support::ExperienceLine::ExperienceLineReceiveRewardHelper<Missions2ReceiveRewardExperienceCommand>>
        receiveHelper_;
};

}  // namespace Meta::Managers::Missions2

EMBER_TYPE_NAME(Meta::Managers::Missions2::MissionsManager2, "Meta.Managers.Missions2.MissionsManager2")
