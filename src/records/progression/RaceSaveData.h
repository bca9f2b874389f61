/*
 * Holds the save section for races as records that describe themselves twice: Serialize reports
 * the fields to an encoder, and Fields gives the JSON side a tuple of names and member pointers.
 * The section reports its list under one key, and the entries then report their own fields in list
 * order. The two descriptions are separate lists kept in step by hand, so a field added to one has
 * to be added to the other under the same name.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/TypeName.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::Race {

// One registered race instance: its server id, row, window, group, chest and claimed levels.
struct RaceServiceSaveDataEntry : IEncodable {
    // An absent id reaches the encoder as no text at all, which the state hash counts as 0.
    std::optional<std::string> RaceId;
    std::optional<std::string> RaceConfigId;
    // Unix seconds.
    int64_t StartAt = 0;
    int64_t FinishAt = 0;
    // Seconds after StartAt during which the race is shown but does not score.
    int32_t AnnounceDuration = 0;
    int32_t GroupIndex = 0;
    bool IsChestReceived = false;
    // The state hash adds these numbers as they stand, so {2, 5} contributes 7 besides the key.
    std::vector<int32_t> GatheredRewards;

    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("RaceId", RaceId);
        encoder.Encode("RaceConfigId", RaceConfigId);
        encoder.Encode("StartAt", StartAt);
        encoder.Encode("FinishAt", FinishAt);
        encoder.Encode("AnnounceDuration", AnnounceDuration);
        encoder.Encode("GroupIndex", GroupIndex);
        encoder.Encode("IsChestReceived", IsChestReceived);
        encoder.EncodeList("GatheredRewards", GatheredRewards);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        using Self = RaceServiceSaveDataEntry;
        return std::make_tuple(Field("RaceId", &Self::RaceId), Field("RaceConfigId", &Self::RaceConfigId),
                               Field("StartAt", &Self::StartAt), Field("FinishAt", &Self::FinishAt),
                               Field("AnnounceDuration", &Self::AnnounceDuration),
                               Field("GroupIndex", &Self::GroupIndex),
                               Field("IsChestReceived", &Self::IsChestReceived),
                               Field("GatheredRewards", &Self::GatheredRewards));
    }
};

// Save section "race": the registered races in registration order.
class RaceSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "race";
    static constexpr std::string_view DefaultSavablePath = "SaveData/race";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    // Entries are held by value, so registering another race can move them; a pointer or reference
    // to an entry must not be kept across an insertion.
    std::vector<RaceServiceSaveDataEntry> Races;

    // The entries go out as encodables; with no races the key is still reported.
    void Serialize(IEncoder& encoder) const override { encoder.EncodeList("Races", Races); }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("Races", &RaceSaveData::Races));
    }
};

}  // namespace Meta::Managers::SaveData::Race

EMBER_TYPE_NAME(Meta::Managers::SaveData::Race::RaceSaveData, "Meta.Managers.SaveData.Race.RaceSaveData")
