#pragma once
// The player's quests: the active ones, each with a live checker counting towards its
// target, and the claimed ones, kept until their group clears them. The quest groups decide
// which quests exist; this service only activates, counts, claims and removes them.

#include <cstdint>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "records/progression/QuestGroupType.h"
#include "records/progression/QuestManagerSaveData.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class IConfigManager;
class QuestConfig;
}  // namespace Model::Configs

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {

class ICriteriaChecker;
class ILogger;

// Grants a quest's reward.
class IQuestRewardProcessor {
public:
    virtual ~IQuestRewardProcessor() = default;
    virtual void Reward() = 0;

protected:
    IQuestRewardProcessor() = default;
    IQuestRewardProcessor(const IQuestRewardProcessor&) = default;
    IQuestRewardProcessor& operator=(const IQuestRewardProcessor&) = default;
};

class QuestManager : public Core::ServiceLocation::IServiceLocation {
public:
    using Entry = SaveData::Quests::QuestManagerEntry;
    using EntryMap = SaveData::Quests::QuestEntryMap;
    static constexpr const char* CriteriaGroup = "quest";
    // What the developer hook adds to every active quest.
    static constexpr int32_t CompleteAllAmount = 200000;

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    const EntryMap& ActiveQuests() const;
    const EntryMap& CompletedQuests() const;

    void ActivateQuest(const std::string& questId, Progression::QuestGroupType questGroup, int32_t progress);
    void AddActiveQuest(const std::string& questId, Progression::QuestGroupType questGroup, int32_t progress);
    void DeactivateQuest(const std::string& questId);
    // Logs and changes nothing for an unknown, incomplete or row-less quest.
    void ClaimReward(const std::string& questId, IQuestRewardProcessor& rewardProcessor);
    bool IsQuestCompleted(const std::string& questId) const;
    virtual void IncreaseProgress(const std::string& questId, int32_t progressAmount);
    virtual void CompleteAllQuests();
    // Drops a claimed quest; its group clears them at regeneration.
    void RemoveCompletedQuest(const std::string& questId);
    const Model::Configs::QuestConfig* GetConfig(const std::string& questId) const;
    // An unregistered checker; a row without a criterion is a data error.
    std::shared_ptr<ICriteriaChecker> CreateCriteria(const std::string& questId, int32_t progress,
                                                     const Model::Configs::QuestConfig& questConfig);

    // The live checker of an entry, null when it has none.
    static ICriteriaChecker* Checker(const Entry& entry);

private:
    // A registered checker from the row, subscribed unless already at its target.
    void AttachChecker(Entry& entry, const Model::Configs::QuestConfig& row, int32_t progress);
    void OnProgressChanged(const std::string& group, const std::string& key, int32_t previous);

    Core::ServiceLocation::IServiceLocator* serviceLocator_ = nullptr;
    std::shared_ptr<Core::Bus::IBusPublisher> bus_;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<ILogger> log_;
    SaveData::Quests::QuestManagerSaveData* saveData_ = nullptr;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::QuestManager, "Meta.Managers.QuestManager")
