#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class ContentConfig;
class GloryRoadConfig;
class IConfigManager;
}  // namespace Model::Configs

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {

class ArmyPowerCalculator;
class ContentManager;
class NamedRewardsManager;
namespace SaveData {
class GloryRoadManagerSaveData;
}

// The permanent track on army power. Claims count against the best rating ever reached, so a
// level reached once stays claimable when the army weakens.
class GloryRoadService : public Core::ServiceLocation::IServiceLocation,
                         public Core::ServiceLocation::IServiceLocationInitialize {
public:
    // Keeps the locator; the collaborators are resolved when the service first needs them,
    // so stand-ins that replace the unlock hook need none and never update.
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // Becomes available when the lock content is unlocked, then updates the experience and the rewards.
    void InitializeSystem() override;

    // The glory road becomes available once its own content is unlocked; revoking is ignored.
    virtual void OnContentUnlocked(const Model::Configs::ContentConfig& content, bool isUnlocked);
    // Sets the experience to the army rating while the glory road is available.
    virtual void UpdateExperience();
    // Reaches every level up to the best rating and frees claimed levels whose named reward is gone.
    void UpdateRewards();

    bool IsAvailable() const { return isAvailable_; }
    void ReceiveReward(int32_t level);
    bool IsRewardGathered(int32_t level);

    int32_t CurrentMaxLevel();
    int32_t GetMaxReachedExperience();
    int32_t GetCurrentExperience();
    int32_t GetLevelByExperience(int32_t experience);
    int32_t GetCurrentLevel() { return GetLevelByExperience(GetCurrentExperience()); }
    int32_t GetMaxReachedLevel() { return GetLevelByExperience(GetMaxReachedExperience()); }
    const Model::Configs::GloryRoadConfig* GetLevelReward(int32_t level);
    int32_t GetExperienceForLevel(int32_t level);
    int32_t GetExperienceForNextLevel(int32_t level);
    int32_t GetCurrentLevelExperience() { return GetLevelExperienceByExperience(GetCurrentExperience()); }
    int32_t GetLevelExperienceByExperience(int32_t experience);
    int32_t GetCurrentLevelMaxReachedExperience() { return GetLevelExperienceByExperience(GetMaxReachedExperience()); }

    bool HasAnyEligibleRewards();
    int32_t CountEligibleRewards();
    // The highest claimable level, or -1.
    int32_t GetFirstEligibleRewardLevel();
    std::pair<int32_t, bool> GetNextFirstEligibleRewardLevel(int32_t previousLevel);
    std::pair<int32_t, bool> GetPrevFirstEligibleRewardLevel(int32_t previousLevel);
    int32_t GetFirstEligibleSpecialRewardLevel();
    std::vector<int32_t> GetSpecialRewards();

private:
    void EnsureResolved();
    const std::vector<const Model::Configs::GloryRoadConfig*>& Levels();
    void ReachLevels();

    Core::ServiceLocation::IServiceLocator* serviceLocator_ = nullptr;
    bool resolved_ = false;
    std::vector<const Model::Configs::GloryRoadConfig*> levels_;
    const Model::Configs::ContentConfig* lockContent_ = nullptr;
    std::shared_ptr<NamedRewardsManager> namedRewards_;
    SaveData::GloryRoadManagerSaveData* saveData_ = nullptr;
    std::shared_ptr<ContentManager> contentManager_;
    std::shared_ptr<Core::Bus::IBusPublisher> bus_;
    std::shared_ptr<ArmyPowerCalculator> armyPower_;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    bool isAvailable_ = false;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::GloryRoadService, "Meta.Managers.GloryRoadService")
