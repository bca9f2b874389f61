/*
 * Saves a single timestamp, which Serialize passes to an encoder and Fields maps for the JSON
 * record code under the same name.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "base/TypeName.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Save section "passiveRewardManager": when the idle chest was last emptied (0: not yet).
class PassiveRewardManagerSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "passiveRewardManager";
    static constexpr std::string_view DefaultSavablePath = "SaveData/passiveRewardManager";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    // 64 bits wide, so keep that width when computing with it. As 0 means no claim yet, test for
    // it before taking a difference, or the elapsed time comes out as the whole current time.
    int64_t LastClaimedTime = 0;

    void Serialize(IEncoder& encoder) const override { encoder.Encode("LastClaimedTime", LastClaimedTime); }

    static constexpr auto Fields() {
        return std::make_tuple(
            Meta::Records::Json::Field("LastClaimedTime", &PassiveRewardManagerSaveData::LastClaimedTime));
    }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::PassiveRewardManagerSaveData,
                "Meta.Managers.SaveData.PassiveRewardManagerSaveData")
