#pragma once
// The progression reports: the battle passes, the glory road and the quests.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/core/AnalyticsManager.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class BattlepassTypeConfig;
class ExpeditionConfig;
class ExpeditionFactionConfig;
class ExpeditionTaskConfig;
class HeroCollectionTaskConfig;
class HeroConfig;
class QuestConfig;
}  // namespace Model::Configs

namespace Meta::Army {
struct FormationAnalyticsData;
}

namespace Meta::BusEvents {
class EventContentUnlocked;
class EventRaceAddPoints;
class EventGloryRoadMaxExperienceChanged;
class EventGloryRoadRewardGathered;
namespace BattlePass {
class EventBattlePassExperienceChanged;
class EventBattlePassRewardGathered;
}  // namespace BattlePass
}  // namespace Meta::BusEvents

namespace Meta::Managers {
class EventDailyQuestRegenerated;
class EventHeroCollectionRewardClaimed;
class EventHeroProgressChanged;
class EventExpeditionCompleted;
class EventExpeditionRewardFactionClaimCall;
class EventExpeditionRewardFactionSelected;
class EventExpeditionStarted;
class EventFormationUnlocked;
class EventQuestCriteriaMet;
class EventQuestGoClicked;
class EventQuestRewardClaimed;
class EventRouletteSpinsCountChanged;
namespace Missions2 {
class EventMissionsManagerProgressChanged;
}
}  // namespace Meta::Managers

namespace Client {
class EventBattlePassPageOpened;
class EventBrambleSiegeChapterStarsProgressChanged;
class EventQuestsPageOpened;
}  // namespace Client

namespace Client::Analytics {

// What the progression reports read of the meta services; registered by the composition root.
class IAnalyticsProgression : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~IAnalyticsProgression() override;
    // The level the pass of type would have at experience, and its current level.
    virtual int32_t BattlePassLevelByExperience(const Model::Configs::BattlepassTypeConfig& type,
                                                int32_t experience) const = 0;
    virtual int32_t BattlePassCurrentLevel(const Model::Configs::BattlepassTypeConfig& type) const = 0;
    virtual int32_t GloryRoadMaxReachedExperience() const = 0;
    // The ids of the active quests, in the quest manager's order.
    virtual std::vector<std::string> ActiveQuestIds() const = 0;

    struct RaceReading {
        std::optional<std::string> Name;
        int32_t Group = 0;
    };
    // The row's name and the saved group of a race; throws for a race the player is not in
    // or whose row is missing.
    virtual RaceReading Race(const std::string& raceId) const = 0;
    // The player's points in the race.
    virtual int32_t RacePoints(const std::string& raceId) const = 0;
    virtual int32_t CurrentCampaignLevel() const = 0;
    // The keys of the saved formations, in the formation service's order.
    virtual std::vector<std::string> SavedFormationKeys() const = 0;
    // The level of the saved current global expedition level, and a faction's saved progress.
    virtual int32_t ExpeditionGlobalLevel() const = 0;
    virtual int32_t ExpeditionFactionProgress(const Model::Configs::ExpeditionFactionConfig& faction) const = 0;
    // How long a run of the task by the hero lasts, in seconds: the hero may shorten the task.
    virtual int64_t ExpeditionRunDuration(const Model::Configs::ExpeditionTaskConfig& task,
                                          const Model::Configs::HeroConfig& hero) const = 0;
    // The hero collections: a hero's level, a collection's tasks by target level, how many of
    // them are completed, and a task's progress and target.
    virtual int32_t HeroLevel(const Model::Configs::HeroConfig& hero) const = 0;
    virtual std::vector<Model::Configs::HeroCollectionTaskConfig*> CollectionTasks(const std::string& collection) const = 0;
    virtual int32_t CollectionTasksCompleted(const std::string& collection) const = 0;
    virtual int32_t TaskProgress(const std::string& task) const = 0;
    virtual int32_t TaskProgressTarget(const std::string& task) const = 0;
};

// "{soft}_{n}/{hard}_{n}/battlePass_{n}" with the currency keys, all lower case.
std::string FormatQuestReward(const Model::Configs::QuestConfig& quest, const std::string& softKey,
                              const std::string& hardKey);

// "level_reached_{n}", "hard_currency_{n}" or "initial".
std::string GetReasonString(const Meta::Army::FormationAnalyticsData& data);

class ProgressionAnalytics final {
public:
    static constexpr const char* TypeRoulette = "roulette";
    static constexpr const char* TypeHeadHunt = "head_hunt";
    static constexpr const char* TypeBrambleSiege = "bramble_siege";
    static constexpr const char* TypeRace = "race";
    // The window type whose activation is the glory road's "open".
    static constexpr const char* GloryRoadWindow = "UIWindowGloryRoad";

    ProgressionAnalytics(AnalyticsManager& manager, Meta::Core::ServiceLocation::IServiceLocator& locator);
    ~ProgressionAnalytics();
    ProgressionAnalytics(const ProgressionAnalytics&) = delete;
    ProgressionAnalytics& operator=(const ProgressionAnalytics&) = delete;

    void SubscribeBattlePass();
    // The bus events and the UI manager's window activations (before the window table's).
    void SubscribeGloryRoad();
    void SubscribeQuests();
    // The race actions; subscribed before the reward line's race progress bars.
    void SubscribeRace();
    void SubscribeRewardLine();
    void SubscribeFormations();
    void SubscribeExpeditions();
    void SubscribeHeroCollection();

    void OnBattlePassRewardGathered(const Meta::BusEvents::BattlePass::EventBattlePassRewardGathered& event);
    void OnBattlePassPageOpened(const EventBattlePassPageOpened& event);
    void OnBattlePassExperienceChanged(const Meta::BusEvents::BattlePass::EventBattlePassExperienceChanged& event);
    void OnGloryRoadMaxExperienceChanged(const Meta::BusEvents::EventGloryRoadMaxExperienceChanged& event);
    void OnGloryRoadRewardGathered(const Meta::BusEvents::EventGloryRoadRewardGathered& event);
    // The registered type name of an activated window.
    void OnWindowActivatedForGloryRoad(const std::string& windowType);
    void OnEventDailyQuestRegenerated(const Meta::Managers::EventDailyQuestRegenerated& event);
    void OnQuestCriteriaMet(const Meta::Managers::EventQuestCriteriaMet& event);
    void OnQuestRewardClaimed(const Meta::Managers::EventQuestRewardClaimed& event);
    void OnQuestGoClicked(const Meta::Managers::EventQuestGoClicked& event);
    void OnQuestsPageOpened(const EventQuestsPageOpened& event);
    void OnEventRaceAddPointsLiveOps(const Meta::BusEvents::EventRaceAddPoints& event);
    void OnEventRouletteSpinsChanged(const Meta::Managers::EventRouletteSpinsCountChanged& event);
    void OnEventMissionsManagerProgressChanged(const Meta::Managers::Missions2::EventMissionsManagerProgressChanged& event);
    void OnEventBrambleSiegeChapterStarsProgressChanged(const EventBrambleSiegeChapterStarsProgressChanged& event);
    void OnEventRaceAddPointsRewardLine(const Meta::BusEvents::EventRaceAddPoints& event);
    void OnEventFormationUnlocked(const Meta::Managers::EventFormationUnlocked& event);
    void OnEventContentFormationUnlocked(const Meta::BusEvents::EventContentUnlocked& event);
    void OnEventHeroCollectionTaskProgress(const Meta::Managers::EventHeroProgressChanged& event);
    void OnEventHeroCollectionRewardClaimed(const Meta::Managers::EventHeroCollectionRewardClaimed& event);
    void OnEventExpeditionStarted(const Meta::Managers::EventExpeditionStarted& event);
    void OnEventExpeditionCompleted(const Meta::Managers::EventExpeditionCompleted& event);
    void OnEventExpeditionRewardFactionClaimCall(const Meta::Managers::EventExpeditionRewardFactionClaimCall& event);
    void OnEventExpeditionRewardFactionSelected(const Meta::Managers::EventExpeditionRewardFactionSelected& event);

private:
    void ReportBattlePass(const std::string& action, const Model::Configs::BattlepassTypeConfig* type,
                          const AnalyticsPayload& extra);
    void ReportGloryRoad(const std::string& action, const std::optional<AnalyticsValue>& rewardId);
    void ReportQuestAction(const std::string& action, const Model::Configs::QuestConfig* quest);
    void AddQuestFields(AnalyticsPayload& payload, const Model::Configs::QuestConfig& quest);
    void ReportProgressBar(const std::string& kind, int32_t amount, int32_t total, const std::string& itemId);
    void EnrichSpecificFields(const std::string& kind, AnalyticsPayload& payload);
    // "expedition_level", "race", "duration", "hero_name" and "expedition_id" of a run.
    AnalyticsPayload ExpeditionRun(const Model::Configs::ExpeditionConfig* expedition,
                                   const Model::Configs::HeroConfig* hero, const Model::Configs::ExpeditionTaskConfig* task);

    AnalyticsManager& manager_;
    Meta::Core::ServiceLocation::IServiceLocator& locator_;
    unsigned subscribed_ = 0;
    uint64_t windowToken_ = 0;
};

}  // namespace Client::Analytics

EMBER_TYPE_NAME(Client::Analytics::IAnalyticsProgression, "Client.Analytics.IAnalyticsProgression")
