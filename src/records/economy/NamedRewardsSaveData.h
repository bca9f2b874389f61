/*
 * Stores the ids of granted rewards as a growing list, written by Serialize and mapped by Fields
 * under one name. An id found in the list marks a reward as already given.
 */
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/TypeName.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Save section "namedRewards": the one-time named rewards already granted, in order.
class NamedRewardsSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "namedRewards";
    static constexpr std::string_view DefaultSavablePath = "SaveData/namedRewards";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    // A vector doesn't refuse duplicates, so look an id up before appending it. The order is part
    // of what gets encoded, so sorting the list changes the output.
    std::vector<std::string> RegisteredRewards;

    void Serialize(IEncoder& encoder) const override { encoder.EncodeList("RegisteredRewards", RegisteredRewards); }

    static constexpr auto Fields() {
        return std::make_tuple(Meta::Records::Json::Field("RegisteredRewards", &NamedRewardsSaveData::RegisteredRewards));
    }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::NamedRewardsSaveData, "Meta.Managers.SaveData.NamedRewardsSaveData")
