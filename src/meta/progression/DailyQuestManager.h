#pragma once
// Which quests the player has: the daily group replaces its quests every day by walking the
// quest node graph with the seeded meta random source; the special group tops up battle pass
// quests by the ratio of the season's day. Both regenerate at the daily reset (order 1, after
// the regular battle pass) and are reset when a new battle pass season starts. Criteria
// processors resolve this service, so quests have registered their checkers first.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "meta/progression/QuestManager.h"
#include "meta/state/INewDayManagerPeon.h"
#include "records/core/PlacementToken.h"
#include "records/progression/DailyQuestManagerSaveData.h"
#include "records/progression/QuestGroupType.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class BattlepassSettingsConfig;
class ContentConfig;
class CurrencyConfig;
class IConfigManager;
class QuestConfig;
class QuestNodeConfig;
class QuestRatioScheduleNestedConfig;
class QuestSetSpecialConfig;
class QuestSetSpecialNestedConfig;
}  // namespace Model::Configs

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {

class BattlePassManager;
class ContentManager;
class ICommandTimeManager;
class ILogger;
class IRewardManager;
class RandomManager;
class CriteriaCompleteQuest;
class EventDailyQuestReward;
template <class TCriteriaChecker, class TEvent>
class EventCriteriaProcessor;

// What both groups work with.
struct QuestGroupServices {
    std::shared_ptr<QuestManager> Quests;
    std::shared_ptr<Model::Configs::IConfigManager> Config;
    std::shared_ptr<ICommandTimeManager> CommandTime;
    std::shared_ptr<RandomManager> Random;
    std::shared_ptr<BattlePassManager> BattlePass;
    std::shared_ptr<ILogger> Log;
};

class AbstractQuestGroup {
public:
    static constexpr int32_t DurationDays = 1;

    AbstractQuestGroup(const QuestGroupServices& services, SaveData::DailyQuests::GroupSavePtr saveData)
        : services_(services), saveData_(std::move(saveData)) {}
    virtual ~AbstractQuestGroup() = default;
    AbstractQuestGroup(const AbstractQuestGroup&) = delete;
    AbstractQuestGroup& operator=(const AbstractQuestGroup&) = delete;

    virtual Progression::QuestGroupType QuestGroup() const = 0;

    int64_t GetTimeOfNextGeneration() const { return saveData_->TimeOfNextGeneration; }
    void SetCompletedQuest(const std::string& questKey) { saveData_->AddUnique(questKey); }
    // The active entries, then the claimed ones, of this group, each in map order.
    std::vector<SaveData::Quests::QuestEntryPtr> GetCurrentQuests() const;
    const SaveData::DailyQuests::GroupSavePtr& GetSaveData() const { return saveData_; }
    // Moves the group to the next day. A data gap (a missing row, node or ratio) is logged and
    // leaves the quests as they are, so the rest of the daily reset still runs.
    void Regenerate();
    void Reset();
    void ClearCompleted();
    // Deactivates every active quest of this group.
    void DeactivateAll();

protected:
    // What a regeneration needs, found before anything moves; none (with the error logged)
    // for a data gap.
    struct Plan {
        const Model::Configs::QuestNodeConfig* NextNode = nullptr;
        // Of the special group.
        const Model::Configs::QuestSetSpecialConfig* Pool = nullptr;
        const Model::Configs::QuestRatioScheduleNestedConfig* Ratio = nullptr;
        int32_t Day = 0;
    };
    virtual std::optional<Plan> Prepare() = 0;
    virtual void ProceedToNextDay(const Plan& plan) = 0;
    virtual void Deactivate() = 0;
    virtual void Activate(const Plan& plan) = 0;

    // The settings row of the regular pass's current link; none with the error logged.
    const Model::Configs::BattlepassSettingsConfig* CurrentSettings() const;
    void LogDataError(const std::string& message) const;

    const QuestGroupServices services_;
    SaveData::DailyQuests::GroupSavePtr saveData_;
};

class QuestGroupDaily final : public AbstractQuestGroup {
public:
    using AbstractQuestGroup::AbstractQuestGroup;
    Progression::QuestGroupType QuestGroup() const override { return Progression::QuestGroupType::Daily; }

protected:
    std::optional<Plan> Prepare() override;
    void ProceedToNextDay(const Plan& plan) override;
    void Deactivate() override { DeactivateAll(); }
    void Activate(const Plan& plan) override;
};

class QuestGroupSpecial final : public AbstractQuestGroup {
public:
    using AbstractQuestGroup::AbstractQuestGroup;
    Progression::QuestGroupType QuestGroup() const override { return Progression::QuestGroupType::Special; }

protected:
    std::optional<Plan> Prepare() override;
    void ProceedToNextDay(const Plan&) override {}
    void Deactivate() override {}
    void Activate(const Plan& plan) override;

private:
    std::vector<const Model::Configs::QuestSetSpecialNestedConfig*> Candidates(const Plan& plan, bool premium) const;
    void ActivateRow(const Model::Configs::QuestSetSpecialNestedConfig& row);
};

// Grants a daily or special quest's soft, hard and battle pass rewards under one placement.
class DailyQuestRewardProcessor final : public IQuestRewardProcessor {
public:
    // Every row the grant needs is found here, so a gap fails before anything is granted.
    DailyQuestRewardProcessor(Core::PlacementTokenPtr placement, const Model::Configs::QuestConfig& questConfig,
                              Core::ServiceLocation::IServiceLocator& serviceLocator);
    void Reward() override;

private:
    Core::PlacementTokenPtr placement_;
    const Model::Configs::QuestConfig& questConfig_;
    std::shared_ptr<IRewardManager> rewardManager_;
    const Model::Configs::CurrencyConfig* soft_;
    const Model::Configs::CurrencyConfig* hard_;
    std::string battlePassType_;
};

class DailyQuestManager : public Core::ServiceLocation::IServiceLocation, public INewDayManagerPeon {
public:
    using GroupMap =
        ::Battle::Utils::OrderedCollections::OrderedDictionary<Progression::QuestGroupType,
                                                               std::shared_ptr<AbstractQuestGroup>>;

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    SaveData::DailyQuests::GroupSavePtr GetSaveData(Progression::QuestGroupType questType) const;
    bool IsLocked() const;
    bool IsNewDay(int64_t timestamp) override;
    // Regenerates at the command's own time.
    void ProcessNewDay(int64_t timestamp) override;
    bool IsNeedRegenerate(int64_t timestamp) const;
    void RegenerateGroups();
    void ClaimReward(const std::string& questKey, Progression::QuestGroupType questType);
    // Resets both groups when the regular battle pass starts a season.
    virtual void Reset();
    // Null for a type without a group.
    AbstractQuestGroup* GetGroup(Progression::QuestGroupType questType) const;
    int32_t GetUnclaimedRewardsCount() const;

private:
    Core::ServiceLocation::IServiceLocator* serviceLocator_ = nullptr;
    SaveData::DailyQuests::DailyQuestManagerSaveData* saveData_ = nullptr;
    QuestGroupServices services_;
    std::shared_ptr<Core::Bus::IBusPublisher> bus_;
    std::shared_ptr<ContentManager> contentManager_;
    std::shared_ptr<EventCriteriaProcessor<CriteriaCompleteQuest, EventDailyQuestReward>> criteriaCompleteQuest_;
    GroupMap dailyQuestGroups_;
    const Model::Configs::ContentConfig* lockContent_ = nullptr;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::DailyQuestManager, "Meta.Managers.DailyQuestManager")
