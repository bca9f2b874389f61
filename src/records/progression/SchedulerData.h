#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::Schedule {

// Where one active schedule stands.
struct ScheduleEntry : IEncodable {
    // The Order of the slot that last ran or was last tried; -1 before the first.
    int32_t Order = -1;
    // Unix seconds at which the schedule moves on; a new entry is due at once.
    int64_t RefreshAt = std::numeric_limits<int64_t>::min();

    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("Order", Order);
        encoder.Encode("RefreshAt", RefreshAt);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("Order", &ScheduleEntry::Order), Field("RefreshAt", &ScheduleEntry::RefreshAt));
    }
};

// Save section "scheduler": the active schedule keys in activation order and each one's entry.
class SchedulerData : public AbstractSaveData {
public:
    using EntryMap = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, ScheduleEntry>;

    static constexpr std::string_view SavableName = "scheduler";
    static constexpr std::string_view DefaultSavablePath = "SaveData/scheduler";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    std::vector<std::string> ActiveSchedules;
    EntryMap ScheduledEntries;

    void Serialize(IEncoder& encoder) const override {
        encoder.EncodeList("ActiveSchedules", ActiveSchedules);
        encoder.EncodeDictionary("ScheduledEntries", ScheduledEntries);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("ActiveSchedules", &SchedulerData::ActiveSchedules),
                               Field("ScheduledEntries", &SchedulerData::ScheduledEntries));
    }
};

}  // namespace Meta::Managers::SaveData::Schedule

EMBER_TYPE_NAME(Meta::Managers::SaveData::Schedule::SchedulerData,
                "Meta.Managers.SaveData.Schedule.SchedulerData")
