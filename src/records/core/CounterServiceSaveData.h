#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Named player counters ("Counters"): they only grow by what is added, never reset.
class CounterServiceSaveData : public AbstractSaveData {
public:
    using CounterMap = Battle::Utils::OrderedCollections::OrderedDictionary<std::string, int32_t>;

    static constexpr std::string_view SavableName = "counters";
    static constexpr std::string_view DefaultSavablePath = "SaveData/counters";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    // The stored value, or -1 for a key never added; a stored -1 reads the same.
    int32_t GetValue(const std::string& key) const;
    // Adds to the counter (a missing one starts from 0), wrapping at 32 bits.
    void AddValue(const std::string& key, int32_t add);

    const CounterMap& Counters() const { return counters_; }

    void Serialize(IEncoder& encoder) const override { encoder.EncodeDictionary("Counters", counters_); }

    static constexpr auto Fields() {
        return std::make_tuple(Meta::Records::Json::Field("Counters", &CounterServiceSaveData::counters_));
    }

private:
    CounterMap counters_;
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::CounterServiceSaveData,
                "Meta.Managers.SaveData.CounterServiceSaveData")
