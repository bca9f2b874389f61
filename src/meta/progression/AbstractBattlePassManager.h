#pragma once
// The battle passes: a seasonal track of levels earned with experience, each level with a free
// and a premium reward, and endless levels above the last one that repeat the loop reward.
// The regular pass takes its seasons from the schedule table; the arena pass follows the
// arena season the client activates.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "meta/state/INewDayManagerPeon.h"
#include "records/core/PlacementToken.h"
#include "services/IServiceLocator.h"
#include "services/LazyService.h"

namespace Model::Configs {
class BattlepassArenaSettingsConfig;
class BattlepassLevelsConfig;
class BattlepassLinkConfig;
class BattlepassScheduleConfig;
class BattlepassTypeConfig;
class IConfigManager;
}  // namespace Model::Configs

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {

class ContentManager;
class DailyQuestManager;
class ICommandTimeManager;
class IQuestPointWatcher;
namespace SaveData::BattlePass {
class AbstractBattlePassManagerSaveData;
class BattlePassArenaManagerSaveData;
class BattlePassManagerSaveData;
}  // namespace SaveData::BattlePass

class AbstractBattlePassManager : public Core::ServiceLocation::IServiceLocation {
public:
    using LevelRow = Model::Configs::BattlepassLevelsConfig;

    // The values of a level row's Type.
    static constexpr std::string_view Free = "free";
    static constexpr std::string_view Premium = "premium";
    static constexpr std::string_view Loop = "loop";

    struct RewardLevel {
        int32_t Level;
        bool IsPremium;
        bool operator==(const RewardLevel&) const = default;
    };

    // Resolves the config manager and the bus, then the subclass's save section.
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    virtual const Model::Configs::BattlepassLinkConfig* CurrentBattlepassLink() const = 0;
    virtual const Model::Configs::BattlepassTypeConfig* BattlePassType() const = 0;
    virtual bool IsActive() const = 0;
    virtual void LoadSaveData(Core::ServiceLocation::IServiceLocator& serviceLocator) = 0;
    // Raises the saved experience, also while inactive (a season change drops it then).
    virtual void AddExperience(int32_t experience);

    SaveData::BattlePass::AbstractBattlePassManagerSaveData* SaveData() const { return saveData_; }
    int32_t CurrentMaxLevel() const { return currentMaxLevel_; }
    const std::vector<const LevelRow*>& FreeLevels() const { return freeLevels_; }
    const std::vector<const LevelRow*>& PremiumLevels() const { return premiumLevels_; }
    const LevelRow* LoopLevel() const { return loopLevel_; }
    // Tags the points that level offers grant, so the client can animate them.
    const Core::PlacementTokenPtr& Placement() const { return placement_; }
    bool IsUpgraded() const;
    void SetIsUpgraded(bool value);

    // Every level query is 0 while the pass is inactive.
    int32_t GetCurrentExperience() const;
    int32_t GetLevelByExperience(int32_t experience) const;
    int32_t GetCurrentLevel() const;
    int32_t GetExperienceForLevel(int32_t level) const;
    int32_t GetExperienceForNextLevel(int32_t level) const { return GetExperienceForLevel(level + 1); }
    int32_t GetLevelExperienceByExperience(int32_t experience) const;
    int32_t GetCurrentLevelExperience() const { return GetLevelExperienceByExperience(GetCurrentExperience()); }
    // Whole level steps from the current level, ignoring experience already gained inside it.
    int32_t GetExperienceRequiredForNextLevels(int32_t wantLevels) const;

    // Opens the premium track and adds the experience of additionalLevels further levels.
    void Upgrade(int32_t additionalLevels);
    // Grants a reached level's free or premium reward once; a refused claim changes nothing.
    void ReceiveReward(int32_t level, bool isPremium);
    bool IsRewardGathered(int32_t level, bool isPremium) const;
    void MarkRewardGathered(int32_t level, bool isPremium);
    // The loop row above the maximum level; null while inactive or without a row.
    const LevelRow* GetLevelReward(int32_t level, bool isPremium) const;

    // Reward searches for windows and reminders; all find nothing while inactive.
    bool HasAnyEligibleRewards() const;
    bool GetFirstEligibleRewardLevel(int32_t& level, bool& isGold) const;
    bool GetLastEligibleRewardLevel(int32_t& level, bool& isGold) const;
    bool GetFirstEligibleSpecialRewardLevel(int32_t& level, bool& isGold) const;
    int32_t CountEligibleRewards() const;
    int32_t GetEligibleEndlessRewardLevel() const;
    std::vector<RewardLevel> GetSpecialRewards() const;

protected:
    void SetSaveData(SaveData::BattlePass::AbstractBattlePassManagerSaveData* saveData) { saveData_ = saveData; }
    Model::Configs::IConfigManager& ConfigManager() const { return *configManager_; }
    Core::Bus::IBusPublisher& Bus() const { return *bus_; }
    Core::ServiceLocation::IServiceLocator& ServiceLocator() const { return *serviceLocator_; }

    // The current link's rows in table order; none while inactive.
    std::optional<std::vector<const LevelRow*>> GetLevels() const;
    // Rebuilds the level lists from the current link; keeps the previous ones while inactive.
    void LoadLevels();
    // The pass's type row; a missing alias row or type is a data error.
    const Model::Configs::BattlepassTypeConfig& RequiredType() const;

private:
    int32_t Step() const;
    int32_t EndlessStep() const;
    // Rows by position (level - 1), null outside the lists.
    const LevelRow* FreeAt(int32_t level) const;
    const LevelRow* PremiumAt(int32_t level) const;
    bool IsPremiumEligible(int32_t level) const;
    bool FindEligible(int32_t from, int32_t to, int32_t& level, bool& isGold) const;

    SaveData::BattlePass::AbstractBattlePassManagerSaveData* saveData_ = nullptr;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<Core::Bus::IBusPublisher> bus_;
    Core::ServiceLocation::IServiceLocator* serviceLocator_ = nullptr;
    int32_t currentMaxLevel_ = 0;
    std::vector<const LevelRow*> freeLevels_;
    std::vector<const LevelRow*> premiumLevels_;
    const LevelRow* loopLevel_ = nullptr;
    Core::PlacementTokenPtr placement_ = std::make_shared<const Core::PlacementToken>();
};

// The regular pass: numbered seasons from the schedule table, renewed at the daily reset.
class BattlePassManager : public AbstractBattlePassManager, public INewDayManagerPeon {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    const Model::Configs::BattlepassLinkConfig* CurrentBattlepassLink() const override;
    const Model::Configs::BattlepassTypeConfig* BattlePassType() const override;
    bool IsActive() const override { return currentSchedule_ != nullptr; }
    void LoadSaveData(Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // Also hands the points to the quest point watcher.
    void AddExperience(int32_t experience) override;
    // True once an active season has expired and a schedule row covers the timestamp.
    bool IsNewDay(int64_t timestamp) override;
    // Starts the next season at the command's time.
    void ProcessNewDay(int64_t timestamp) override;

    const Model::Configs::BattlepassScheduleConfig* CurrentBattlepassScheduleConfig() const {
        return currentSchedule_;
    }
    int32_t CurrentId() const;
    int32_t ExpireAt() const;

    // Starts the first season unless one is loaded; runs before the content is marked unlocked.
    virtual void ActivateFirstTime();

private:
    // Finds the row and everything the change needs before the save moves; dropCurrent
    // forgets the saved season first, so it is not kept in the reached progress.
    void ActivateNextBattlePass(bool dropCurrent);
    void LoadCurrentSchedule();
    // The first row (table order) open at the timestamp: StartAt - 1 <= t < EndAt.
    const Model::Configs::BattlepassScheduleConfig* FindSchedule(int64_t timestamp) const;

    SaveData::BattlePass::BattlePassManagerSaveData* section_ = nullptr;
    const Model::Configs::BattlepassScheduleConfig* currentSchedule_ = nullptr;
    std::shared_ptr<ICommandTimeManager> commandTime_;
    // The daily quests read this pass in turn, so they are reached when used.
    std::optional<Core::ServiceLocation::LazyService<DailyQuestManager>> dailyQuestManager_;
};

// The arena pass: unlocked once, then activated, kept or reset by the client's commands.
class BattlePassArenaManager : public AbstractBattlePassManager {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    const Model::Configs::BattlepassLinkConfig* CurrentBattlepassLink() const override { return currentLink_; }
    const Model::Configs::BattlepassTypeConfig* BattlePassType() const override;
    bool IsActive() const override { return currentLink_ != nullptr; }
    void LoadSaveData(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    bool IsUnlocked() const;
    const Model::Configs::BattlepassArenaSettingsConfig* CurrentSettings() const { return currentSettings_; }
    // The same season again keeps its progress; another one starts from zero.
    void ActivateBattlePass(const std::string& linkId, int32_t number);
    // Drops the season and its progress; the pass becomes inactive.
    void Reset();

private:
    struct Season {
        const Model::Configs::BattlepassLinkConfig* Link;
        const Model::Configs::BattlepassArenaSettingsConfig* Settings;
    };
    // The link row and its settings row, or a GameLogicMetaException naming the key.
    Season FindSeason(const std::string& linkId) const;
    void LoadCurrentConfig();

    SaveData::BattlePass::BattlePassArenaManagerSaveData* section_ = nullptr;
    const Model::Configs::BattlepassLinkConfig* currentLink_ = nullptr;
    const Model::Configs::BattlepassArenaSettingsConfig* currentSettings_ = nullptr;
    std::shared_ptr<ContentManager> contentManager_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::AbstractBattlePassManager, "Meta.Managers.AbstractBattlePassManager")
EMBER_TYPE_NAME(Meta::Managers::BattlePassManager, "Meta.Managers.BattlePassManager")
EMBER_TYPE_NAME(Meta::Managers::BattlePassArenaManager, "Meta.Managers.BattlePassArenaManager")
