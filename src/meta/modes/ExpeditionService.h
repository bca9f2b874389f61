#pragma once
// The expedition map: a seeded set of offers drawn every UTC day for the player's global
// level, at most one shown per map slot; heroes sent on tasks, and the runs collected for
// gold, faction progress and the global goals that raise the level.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "meta/state/INewDayManagerPeon.h"
#include "records/core/PlacementToken.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class ExpeditionConfig;
class ExpeditionFactionConfig;
class ExpeditionGlobalGoalConfig;
class ExpeditionGlobalLevelConfig;
class ExpeditionRarityDurationConfig;
class ExpeditionTaskConfig;
class HeroConfig;
class IConfigManager;
}  // namespace Model::Configs

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {

class ContentManager;
class CriteriaExpedition;
class CurrencyAlias;
class EventExpeditionCompleted;
class HeroesManager;
class ICommandTimeManager;
class ILogger;
class IRewardManager;
class RandomManager;
template <class TCriteriaChecker, class TEvent>
class EventCriteriaProcessor;
namespace SaveData::Expeditions {
class ExpeditionSaveData;
}

class ExpeditionService : public Core::ServiceLocation::IServiceLocation, public INewDayManagerPeon {
public:
    using IdList = std::vector<std::string>;
    // Expedition id -> end of its run, 0 when not started; in listing order.
    using ListingMap = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, int64_t>;
    using RarityDurationMap = ::Battle::Utils::OrderedCollections::OrderedDictionary<
        std::string, Model::Configs::ExpeditionRarityDurationConfig>;

    // The placement of the expedition gold grants; only its identity counts.
    static const Core::PlacementTokenPtr& ExpeditionsRewardPlacement();
    static const IdList& EmptyList();

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    bool IsAvailable() const;
    const Model::Configs::ExpeditionGlobalLevelConfig& GetCurrentGlobalLevel() const;
    // The first row of that level in table order; none fails with GameDesignException.
    const Model::Configs::ExpeditionGlobalLevelConfig& GetGlobalLevel(int32_t level) const;
    // Null at the top level.
    const Model::Configs::ExpeditionGlobalLevelConfig* GetNextGlobalLevel() const;
    const Model::Configs::ExpeditionConfig& GetExpeditionConfig(const std::string& id) const;

    int64_t GetResetTs() const;
    bool IsResetToday() const;
    void MarkResetTodayViewed();
    bool IsResetTime(int64_t timestamp) const;
    // Whether or not the mode is unlocked: the offers are drawn every day.
    bool IsNewDay(int64_t timestamp) override;
    void ProcessNewDay(int64_t timestamp) override;

    // The daily reset: today's offers drawn, yesterday's runs carried.
    virtual void InitializeNewExpeditions();
    // The seeded draw: (offers, reserve). previousExpeditions stay offered;
    // previousExpeditionsOfDay are carried from yesterday.
    std::pair<IdList, IdList> CreateExpeditions(const IdList& previousExpeditions,
                                                const IdList& previousExpeditionsOfDay);
    // Rebuilds what the map shows; promotes reserve entries whose slot is free.
    void GenerateGetExpeditions();
    const ListingMap& GetExpeditions() const { return currentExpeditions_; }

    // Starts a run of the hero on the task. Unknown keys, a busy hero, a task outside the
    // expedition's set, a second run and a full limit are refused before any change.
    void CreateExpedition(const std::string& selectedExpeditionKey, const std::string& selectedTaskKey,
                          const std::string& selectedHeroKey);
    // Collects a finished run; every refusal comes before any change.
    void TryCompleteExpedition(const std::string& expeditionKey);

    int64_t GetDurationByHero(int64_t originalDuration, const Model::Configs::HeroConfig& hero,
                              const RarityDurationMap& taskDurationRarity) const;
    bool IsExpeditionLimitReached() const;
    int32_t GetActiveExpeditionsCount() const;
    bool IsExpeditionActive(const Model::Configs::ExpeditionConfig& expedition) const;
    // (false, the run's faction id) for a hero on a run; starts never fill it, so it is none.
    std::pair<bool, std::optional<std::string>> IsHeroAvailable(const Model::Configs::HeroConfig& hero) const;
    bool IsAnyHeroAvailable() const;
    bool IsTaskOfExpeditionCompleted(const Model::Configs::ExpeditionConfig& expedition,
                                     const Model::Configs::ExpeditionTaskConfig& task) const;
    const Model::Configs::HeroConfig* GetHeroOfExpedition(
        const Model::Configs::ExpeditionConfig& expedition) const;
    // Runs finished and not yet collected.
    int32_t GetCompletedExpeditionsCount(int64_t currentTimestamp) const;
    int32_t GetFactionRewardsCount() const;
    int32_t GetCurrentFactionProgress(const Model::Configs::ExpeditionFactionConfig& faction) const;
    int32_t GetCurrentProgressOfGoal(const Model::Configs::ExpeditionGlobalGoalConfig& goal) const;
    // Takes one reward's worth off the faction's progress; the surplus carries over.
    void ResetFactionProgress(const std::string& factionKey);

    // Developer hooks.
    virtual void FinishAllCurrentExpeditions();
    virtual void DuplicateActive();
    virtual void SetGlobalLevel(int32_t value);
    virtual void SerFactionProgress(const std::string& faction, int32_t progress);

private:
    const Model::Configs::ExpeditionConfig* FindExpedition(const std::string& id) const;
    // The first data gap the draw would meet, as a message; none when the data is whole.
    std::optional<std::string> FindDrawGap(const IdList& previousExpeditions,
                                           const IdList& previousExpeditionsOfDay,
                                           const IdList& completed) const;
    void LogError(const std::string& message) const;

    SaveData::Expeditions::ExpeditionSaveData* saveData_ = nullptr;
    std::shared_ptr<Core::Bus::IBusPublisher> bus_;
    std::shared_ptr<ContentManager> contentManager_;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<ICommandTimeManager> commandTime_;
    std::shared_ptr<IRewardManager> rewardManager_;
    std::shared_ptr<RandomManager> random_;
    std::shared_ptr<HeroesManager> heroesManager_;
    std::shared_ptr<CurrencyAlias> currencyAlias_;
    std::shared_ptr<EventCriteriaProcessor<CriteriaExpedition, EventExpeditionCompleted>> criteriaProcessor_;
    std::shared_ptr<ILogger> logger_;
    // Rebuilt by every listing, never saved.
    ListingMap currentExpeditions_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::ExpeditionService, "Meta.Managers.ExpeditionService")
