/*
 * Holds the saved state of expeditions as plain data, with the rules about when it changes left to
 * its users. ExpeditionSaveData is the section; it owns lists of small entries through shared
 * pointers, one type for a started run and one for the tasks completed in an expedition. Each of
 * the three types describes its fields twice, in Serialize for an encoder and in Fields as a table
 * of names and member pointers, and both use the same keys. After a load, OnDeserialized has to
 * run before the entry lists are walked, since it drops the null pointers.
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

namespace Meta::Managers::SaveData::Expeditions {

// A started run: which expedition, task and hero, and when it ends.
class ExpeditionSaveDataActiveTask : public IEncodable {
public:
    // Never filled by a start; kept for the saves that carry it.
    std::optional<std::string> FactionId;
    // The ids are optional, so an absent id stays distinct from an empty string; check before
    // reading one.
    std::optional<std::string> ExpeditionId;
    std::optional<std::string> ExpeditionTaskId;
    std::optional<std::string> HeroId;
    int64_t EndTs = 0;

    ExpeditionSaveDataActiveTask() = default;
    // Takes the ids by value and moves them in. FactionId is not a parameter and stays absent.
    ExpeditionSaveDataActiveTask(std::optional<std::string> expeditionId, std::optional<std::string> taskId,
                                 std::optional<std::string> heroId, int64_t endTs)
        : ExpeditionId(std::move(expeditionId)),
          ExpeditionTaskId(std::move(taskId)),
          HeroId(std::move(heroId)),
          EndTs(endTs) {}

    // The keys equal those in Fields() one for one; a field that is added or renamed has to change
    // in both places to keep them in step.
    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("FactionId", FactionId);
        encoder.Encode("ExpeditionId", ExpeditionId);
        encoder.Encode("ExpeditionTaskId", ExpeditionTaskId);
        encoder.Encode("HeroId", HeroId);
        encoder.Encode("EndTs", EndTs);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        using Self = ExpeditionSaveDataActiveTask;
        // Pairs each key with a member pointer, so the table needs no instance and can be built at
        // compile time.
        return std::make_tuple(Field("FactionId", &Self::FactionId),
                               Field("ExpeditionId", &Self::ExpeditionId),
                               Field("ExpeditionTaskId", &Self::ExpeditionTaskId),
                               Field("HeroId", &Self::HeroId), Field("EndTs", &Self::EndTs));
    }
};

// The tasks of one expedition completed so far, each once.
class ExpeditionSaveDataCompletedTask : public IEncodable {
public:
    std::optional<std::string> ExpeditionId;
    // Holds task ids, as the comparison in Has shows. The vector itself does not stop duplicates,
    // so check Has before appending.
    std::vector<std::string> ExpeditionTaskTypeCompleted;

    // Linear search by exact, case-sensitive text; an empty list gives false. With "a" and "b"
    // stored, "b" gives true and "B" gives false.
    bool Has(const std::string& taskId) const {
        return std::find(ExpeditionTaskTypeCompleted.begin(), ExpeditionTaskTypeCompleted.end(), taskId) !=
               ExpeditionTaskTypeCompleted.end();
    }

    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("ExpeditionId", ExpeditionId);
        encoder.EncodeList("ExpeditionTaskTypeCompleted", ExpeditionTaskTypeCompleted);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        using Self = ExpeditionSaveDataCompletedTask;
        return std::make_tuple(Field("ExpeditionId", &Self::ExpeditionId),
                               Field("ExpeditionTaskTypeCompleted", &Self::ExpeditionTaskTypeCompleted));
    }
};

// Active entries are shared: a developer copy of the list holds the very same entries.
using ActiveTaskPtr = std::shared_ptr<ExpeditionSaveDataActiveTask>;
using CompletedTaskPtr = std::shared_ptr<ExpeditionSaveDataCompletedTask>;
using CountMap = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, int32_t>;

// Save section "expeditions": the global level, the faction and goal progress, today's
// offers and reserve, the runs and what was completed since the last daily reset.
class ExpeditionSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "expeditions";
    static constexpr std::string_view DefaultSavablePath = "SaveData/expeditions";
    // Built from the two constants above, which must stay declared before it; changing either one
    // changes the entry too.
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    int32_t CurrentGlobalLevel = 0;
    // Counts per string key, kept in an ordered dictionary rather than a hash map.
    CountMap CurrentFactionProgress;
    CountMap CurrentGoalProgress;
    std::vector<std::string> CurrentExpeditions;
    std::vector<std::string> CurrentExpeditionsCrunchList;
    std::vector<std::string> CompletedExpeditions;
    // Copying this vector copies pointers only: a change to EndTs through one list is seen through
    // the other, while adding or removing an entry is not.
    std::vector<ActiveTaskPtr> ActiveExpeditions;
    std::vector<std::string> ActiveExpeditionsOfPreviousDay;
    std::vector<CompletedTaskPtr> CompletedTasksOfExpeditions;
    // Starts at -1, which keeps a new section distinct from one that stores the timestamp 0.
    int64_t ResetTs = -1;
    bool IsResetTodayFlag = false;

    // A null entry in a file stands for nothing.
    void OnDeserialized() {
        // Removes nulls in place and keeps the order of the rest: [a, null, b] becomes [a, b].
        // Later loops can then dereference entries without a check, provided nobody adds a null
        // afterwards.
        std::erase(ActiveExpeditions, nullptr);
        std::erase(CompletedTasksOfExpeditions, nullptr);
    }

    // Writes every field, defaults included, in the same order as Fields().
    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("CurrentGlobalLevel", CurrentGlobalLevel);
        encoder.EncodeDictionary("CurrentFactionProgress", CurrentFactionProgress);
        encoder.EncodeDictionary("CurrentGoalProgress", CurrentGoalProgress);
        encoder.EncodeList("CurrentExpeditions", CurrentExpeditions);
        encoder.EncodeList("CurrentExpeditionsCrunchList", CurrentExpeditionsCrunchList);
        encoder.EncodeList("CompletedExpeditions", CompletedExpeditions);
        encoder.EncodeList("ActiveExpeditions", ActiveExpeditions);
        encoder.EncodeList("ActiveExpeditionsOfPreviousDay", ActiveExpeditionsOfPreviousDay);
        encoder.EncodeList("CompletedTasksOfExpeditions", CompletedTasksOfExpeditions);
        encoder.Encode("ResetTs", ResetTs);
        encoder.Encode("IsResetTodayFlag", IsResetTodayFlag);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        using Self = ExpeditionSaveData;
        // A field left out here would still be written by Serialize but be missing from this
        // table.
        return std::make_tuple(Field("CurrentGlobalLevel", &Self::CurrentGlobalLevel),
                               Field("CurrentFactionProgress", &Self::CurrentFactionProgress),
                               Field("CurrentGoalProgress", &Self::CurrentGoalProgress),
                               Field("CurrentExpeditions", &Self::CurrentExpeditions),
                               Field("CurrentExpeditionsCrunchList", &Self::CurrentExpeditionsCrunchList),
                               Field("CompletedExpeditions", &Self::CompletedExpeditions),
                               Field("ActiveExpeditions", &Self::ActiveExpeditions),
                               Field("ActiveExpeditionsOfPreviousDay", &Self::ActiveExpeditionsOfPreviousDay),
                               Field("CompletedTasksOfExpeditions", &Self::CompletedTasksOfExpeditions),
                               Field("ResetTs", &Self::ResetTs),
                               Field("IsResetTodayFlag", &Self::IsResetTodayFlag));
    }
};

}  // namespace Meta::Managers::SaveData::Expeditions

EMBER_TYPE_NAME(Meta::Managers::SaveData::Expeditions::ExpeditionSaveData,
                "Meta.Managers.SaveData.Expeditions.ExpeditionSaveData")
