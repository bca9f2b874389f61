#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "base/TypeName.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Save section "limits": the paid losses left today and when that allowance expires.
class LimitSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "limits";
    static constexpr std::string_view DefaultSavablePath = "SaveData/limits";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    int32_t LoseCounter = 0;
    // Unix seconds of the UTC midnight at which the allowance expires.
    int64_t ExpirationTimestamp = 0;

    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("LoseCounter", LoseCounter);
        encoder.Encode("ExpirationTimestamp", ExpirationTimestamp);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("LoseCounter", &LimitSaveData::LoseCounter),
                               Field("ExpirationTimestamp", &LimitSaveData::ExpirationTimestamp));
    }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::LimitSaveData, "Meta.Managers.SaveData.LimitSaveData")
