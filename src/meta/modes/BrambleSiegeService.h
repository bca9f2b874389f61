#pragma once
// Bramble Siege progress: chapters and their availability, first-clear rewards of locations,
// stars, each chapter's free and premium reward tracks, and the mode's game count. The
// mode's battles run on the client; only their outcome reaches these rules.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "records/core/PlacementToken.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class BsChapterConfig;
class BsLocationConfig;
class IConfigManager;
class RouletteLevelConfig;
}  // namespace Model::Configs

namespace Meta::Managers {

class ContentManager;
class CurrencyAlias;
class IPlayerManager;
class IPlayerWalletManager;
class IRewardManager;
namespace SaveData::BrambleSiege {
class BrambleSiegeSaveData;
}

class BrambleSiegeService : public Core::ServiceLocation::IServiceLocation {
public:
    using Chapter = Model::Configs::BsChapterConfig;
    using Location = Model::Configs::BsLocationConfig;
    using Track = std::vector<const Model::Configs::RouletteLevelConfig*>;

    // Takes only the locator; the rest is resolved on first use.
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    bool IsAvailable();
    int32_t GetCurrentExperience(const Chapter& chapter);
    int32_t GetChapterStarsCount(const Chapter& chapter) { return GetCurrentExperience(chapter); }
    int32_t GetChapterStarsCountAvailable(const Chapter& chapter);
    std::vector<int32_t> GetStarsAchieved(const Location& location);
    bool IsCompleted(const Location& location);
    std::vector<const Location*> GetChapterLocations(const Chapter& chapter);
    // Null when the chapter is not in the table.
    std::unique_ptr<Track> GetChapterLevels(const Chapter& chapter, bool isPremium);
    bool IsPremium(const Chapter& chapter);
    bool IsRewardGathered(const Chapter& chapter, int32_t contentLevel, bool isPremium);
    bool IsChapterVisited(const Chapter& chapter);
    bool IsChapterLocked(const Chapter& chapter);
    bool IsChapterAvailable(const Chapter& chapter);
    // Null only for an empty chapter table.
    const Chapter* GetLastChapter();
    int32_t GetLevelByExperience(const Chapter& chapter, int32_t experience);
    int32_t GetCurrentLevel(const Chapter& chapter) { return GetLevelByExperience(chapter, GetCurrentExperience(chapter)); }
    int32_t GetExperienceForLevel(const Chapter& chapter, int32_t contentLevel);
    int32_t GetCurrentLevelExperience(const Chapter& chapter);
    int32_t GetExperienceForNextLevel(const Chapter& chapter, int32_t contentLevel);
    int32_t GetFirstAvailableRewardId(const Chapter& chapter);
    // Premium rewards count apart from the free ones.
    int32_t GetAvailableRewardsCount();
    int32_t TotalGamesPlayed();
    const Core::PlacementTokenPtr& Placement() const { return placement_; }

    void SetChapterVisited(const std::string& chapterKey);
    void SaveLastChapter(const std::string& chapterKey);
    void SetCompleted(const std::string& locationKey, const std::vector<int32_t>& stars);
    void EnablePremium(const std::string& chapterKey);
    void GatherReward(const std::string& chapterKey, int32_t contentLevel, bool isPremium);
    // Counts one more Bramble Siege game in the mode's own save.
    virtual void IncreaseGamesPlayed();
    // Developer menu only; never saved.
    void SetOverrideStars(bool isEnabled, int32_t overrideStarsAmount);

private:
    struct Services;
    Services& Deps();
    SaveData::BrambleSiege::BrambleSiegeSaveData& Data();
    const Chapter& RequireChapter(const std::string& chapterKey);
    Track TrackOf(const Chapter& chapter, bool isPremium);

    Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<Services> services_;
    bool isOverrideStars_ = false;
    int32_t overrideStarsAmount_ = 0;
    const Core::PlacementTokenPtr placement_ = std::make_shared<const Core::PlacementToken>();
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::BrambleSiegeService, "Meta.Managers.BrambleSiegeService")
