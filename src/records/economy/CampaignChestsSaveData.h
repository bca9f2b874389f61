/*
 * Stores the progress of the campaign chests in two maps keyed by chest kind, plus two numbers for
 * the ad skips. It holds data only: nothing here starts a timer, counts a chest or refills skips.
 * Serialize passes the four members to an encoder, and Fields() names them for the JSON file form.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::Boxes {

// Save section "campaignChests": per chest kind (its key) how many were opened and when the
// waiting one opens by itself (absent while none waits), and the day's ad skips.
class CampaignChestsSaveData : public AbstractSaveData {
public:
    using CountMap = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, int32_t>;
    using TimeMap = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, int64_t>;

    static constexpr std::string_view SavableName = "campaignChests";
    static constexpr std::string_view DefaultSavablePath = "SaveData/campaignChests";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    CountMap OpenedBoxes;
    // The missing key is the mark that no chest waits, so a time of 0 is not the same as no entry.
    // Nothing here ties these keys to those of OpenedBoxes.
    TimeMap BoxesOpenTimes;
    // Both ad values start at 0 in a new section and keep that when the file lacks them.
    int32_t AdsTimesLeft = 0;
    int64_t AdsResetTime = 0;

    void Serialize(IEncoder& encoder) const override {
        encoder.EncodeDictionary("OpenedBoxes", OpenedBoxes);
        encoder.EncodeDictionary("BoxesOpenTimes", BoxesOpenTimes);
        encoder.Encode("AdsTimesLeft", AdsTimesLeft);
        encoder.Encode("AdsResetTime", AdsResetTime);
    }

    // Keys and order match Serialize; keep the two in step when a member is added.
    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("OpenedBoxes", &CampaignChestsSaveData::OpenedBoxes),
                               Field("BoxesOpenTimes", &CampaignChestsSaveData::BoxesOpenTimes),
                               Field("AdsTimesLeft", &CampaignChestsSaveData::AdsTimesLeft),
                               Field("AdsResetTime", &CampaignChestsSaveData::AdsResetTime));
    }
};

}  // namespace Meta::Managers::SaveData::Boxes

EMBER_TYPE_NAME(Meta::Managers::SaveData::Boxes::CampaignChestsSaveData,
                "Meta.Managers.SaveData.Boxes.CampaignChestsSaveData")
