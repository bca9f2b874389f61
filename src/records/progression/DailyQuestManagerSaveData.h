/*
 * Holds the saved state of the quest groups: one shared record per group in an ordered map, plus a
 * flag for the whole section. Fields ties the JSON names to the members, OnDeserialized then
 * tidies what was read, and Serialize hands the state to an encoder. The tidying has to come
 * before code that walks the map and dereferences its pointers, because it is the step that drops
 * null groups. The records are held by shared pointer, so a change made through one holder is seen
 * by the others.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"
#include "records/progression/QuestGroupType.h"

namespace Meta::Managers::SaveData::DailyQuests {

// One quest group's state: when it regenerates next, the daily node it stands on and the keys
// it must not hand out again.
class DailyQuestGroupSaveData : public IEncodable {
public:
    // Never generated.
    static constexpr int64_t NeverGenerated = 0;
    // Reset with a new battle pass season: regenerates at the next check.
    static constexpr int64_t AfterReset = -1;

    // Holds either a time or one of the two markers above. Both markers are zero or less, so a
    // check of the form "now >= value" with a positive clock is also true for them.
    int64_t TimeOfNextGeneration = NeverGenerated;
    std::optional<std::string> QuestNodeId;
    Progression::QuestGroupType QuestGroupTypeId = Progression::QuestGroupType::Daily;
    // A set kept in insertion order.
    std::vector<std::string> UniqueQuests;

    DailyQuestGroupSaveData() = default;
    // Takes the key list as given, repeats included; Deduplicate is the method that removes them.
    DailyQuestGroupSaveData(int64_t timeOfNextGeneration, std::optional<std::string> questNodeId,
                            Progression::QuestGroupType type, std::vector<std::string> uniqueQuests)
        : TimeOfNextGeneration(timeOfNextGeneration),
          QuestNodeId(std::move(questNodeId)),
          QuestGroupTypeId(type),
          UniqueQuests(std::move(uniqueQuests)) {}

    bool HasUnique(const std::string& key) const {
        return std::find(UniqueQuests.begin(), UniqueQuests.end(), key) != UniqueQuests.end();
    }
    // The scan before the append is what keeps the list a set. A push_back straight onto
    // UniqueQuests would bypass it.
    void AddUnique(const std::string& key) {
        if (!HasUnique(key)) UniqueQuests.push_back(key);
    }
    // Drops repeated keys a file may hold, keeping the first.
    void Deduplicate() {
        // Collects into a second list so that the first occurrences keep their order: {a, b, a}
        // becomes {a, b}. Each key is searched among those already kept, so the cost grows with
        // the square of the length.
        std::vector<std::string> keys;
        for (const std::string& key : UniqueQuests) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
        }
        UniqueQuests = std::move(keys);
    }

    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("TimeOfNextGeneration", TimeOfNextGeneration);
        encoder.Encode("QuestNodeId", QuestNodeId);
        // Written as text: Special gives "Special", while a value without a name, such as 7, gives
        // "7".
        encoder.Encode("QuestGroupTypeId", Progression::QuestGroupTypeText(QuestGroupTypeId));
        encoder.EncodeList("UniqueQuests", UniqueQuests);
    }

    // The names here must stay equal to those in Serialize, or a value would be written under one
    // key and looked up under another.
    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        using Self = DailyQuestGroupSaveData;
        return std::make_tuple(Field("TimeOfNextGeneration", &Self::TimeOfNextGeneration),
                               Field("QuestNodeId", &Self::QuestNodeId),
                               Field("QuestGroupTypeId", &Self::QuestGroupTypeId),
                               Field("UniqueQuests", &Self::UniqueQuests));
    }
};

using GroupSavePtr = std::shared_ptr<DailyQuestGroupSaveData>;
// Keyed by the group type's name ("Daily", "Special").
using GroupSaveMap = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, GroupSavePtr>;

// Save section "dailyQuest": the quest groups and whether the first regeneration has run.
class DailyQuestManagerSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "dailyQuest";
    static constexpr std::string_view DefaultSavablePath = "SaveData/dailyQuest";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    GroupSaveMap DailyQuests;
    bool MigratedToBPQuests = false;

    // Builds a new map instead of erasing during the walk, and adds the remaining groups in the
    // order they are visited.
    void OnDeserialized() {
        GroupSaveMap kept;
        for (auto&& entry : DailyQuests) {
            // Must come first, since the next step dereferences the pointer.
            if (entry.second == nullptr) continue;
            entry.second->Deduplicate();
            kept.Add(entry.first, entry.second);
        }
        DailyQuests = kept;
    }

    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("MigratedToBPQuests", MigratedToBPQuests);
        encoder.EncodeDictionary("DailyQuests", DailyQuests);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("DailyQuests", &DailyQuestManagerSaveData::DailyQuests),
                               Field("MigratedToBPQuests", &DailyQuestManagerSaveData::MigratedToBPQuests));
    }
};

}  // namespace Meta::Managers::SaveData::DailyQuests

EMBER_TYPE_NAME(Meta::Managers::SaveData::DailyQuests::DailyQuestManagerSaveData,
                "Meta.Managers.SaveData.DailyQuests.DailyQuestManagerSaveData")
