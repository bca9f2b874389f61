#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"
#include "records/progression/ICriteriaProgress.h"
#include "records/progression/QuestGroupType.h"

namespace Meta::Managers::SaveData::Quests {

// One quest of the player: the group that activated it and its progress; the live checker is
// rebuilt from the progress on every load.
class QuestManagerEntry : public IEncodable {
public:
    std::string QuestId;
    Progression::QuestGroupType QuestGroup = Progression::QuestGroupType::Daily;
    // Mutable: writing and hashing first take the live progress.
    mutable int32_t SavedProgress = 0;
    // Not saved.
    std::shared_ptr<ICriteriaProgress> Criteria;
    // Not saved: copied from the quest row with the checker.
    bool IsPremium = false;

    void SyncProgress() const {
        if (Criteria != nullptr) SavedProgress = Criteria->Progress();
    }

    void Serialize(IEncoder& encoder) const override {
        SyncProgress();
        encoder.Encode("QuestId", QuestId);
        encoder.Encode("QuestGroup", static_cast<int32_t>(QuestGroup));
        encoder.Encode("SavedProgress", SavedProgress);
    }

    std::string ToString() const {
        std::string text = "QuestId: " + QuestId + ", QuestGroup: " +
                           Progression::QuestGroupTypeText(QuestGroup) +
                           ", SavedProgress: " + std::to_string(SavedProgress) + " => Criteria: ";
        if (Criteria == nullptr) return text + "unknown";
        return text + std::to_string(Criteria->Progress()) +
               "CriteriaTargetProgress: " + std::to_string(Criteria->TargetProgress());
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("QuestId", &QuestManagerEntry::QuestId),
                               Field("QuestGroup", &QuestManagerEntry::QuestGroup),
                               Field("SavedProgress", &QuestManagerEntry::SavedProgress));
    }
};

using QuestEntryPtr = std::shared_ptr<QuestManagerEntry>;
using QuestEntryMap = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, QuestEntryPtr>;

// Save section "quests": the active quests and the claimed ones, by quest id.
class QuestManagerSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "quests";
    static constexpr std::string_view DefaultSavablePath = "SaveData/quests";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    QuestEntryMap ActiveQuests;
    QuestEntryMap CompletedQuests;

    // A null member stands for nothing: it is dropped rather than kept as an empty entry.
    void OnDeserialized() {
        DropNull(ActiveQuests);
        DropNull(CompletedQuests);
    }

    void OnSerializing() const {
        for (auto&& entry : ActiveQuests) entry.second->SyncProgress();
        for (auto&& entry : CompletedQuests) entry.second->SyncProgress();
    }

    void Serialize(IEncoder& encoder) const override {
        encoder.EncodeDictionary("ActiveQuests", ActiveQuests);
        encoder.EncodeDictionary("CompletedQuests", CompletedQuests);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("ActiveQuests", &QuestManagerSaveData::ActiveQuests),
                               Field("CompletedQuests", &QuestManagerSaveData::CompletedQuests));
    }

private:
    static void DropNull(QuestEntryMap& map) {
        QuestEntryMap kept;
        for (auto&& entry : map) {
            if (entry.second != nullptr) kept.Add(entry.first, entry.second);
        }
        map = kept;
    }
};

}  // namespace Meta::Managers::SaveData::Quests

EMBER_TYPE_NAME(Meta::Managers::SaveData::Quests::QuestManagerSaveData,
                "Meta.Managers.SaveData.Quests.QuestManagerSaveData")
