/*
 * Stores a single timestamp in a section of its own, so the next midnight to announce can be
 * carried over from one session to the next.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "base/TypeName.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Save section "midnight": the next UTC midnight to announce.
class MidnightEventManagerSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "midnight";
    static constexpr std::string_view DefaultSavablePath = "SaveData/midnight";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    // Starts at 0, before a midnight has been stored; against a positive clock that value compares
    // as already past.
    int64_t ExpirationTimestamp = 0;

    void Serialize(IEncoder& encoder) const override { encoder.Encode("ExpirationTimestamp", ExpirationTimestamp); }

    static constexpr auto Fields() {
        // The key text appears here and in Serialize, and the two must stay equal for a written
        // value to be found again.
        return std::make_tuple(
            Meta::Records::Json::Field("ExpirationTimestamp", &MidnightEventManagerSaveData::ExpirationTimestamp));
    }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::MidnightEventManagerSaveData,
                "Meta.Managers.SaveData.MidnightEventManagerSaveData")
