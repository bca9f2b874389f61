/*
 * Keeps one reward list across the gap between the end of a battle and the moment it is applied.
 * An absent list and an empty one are different states: the first means nothing is pending, the
 * second is a stored result without rewards.
 */
#pragma once

#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/TypeName.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"
#include "records/modes/MatchReward.h"

namespace Meta::Managers::SaveData {

// Save section "levelService": the rewards of the last campaign battle until they are applied.
class LevelServiceSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "levelService";
    static constexpr std::string_view DefaultSavablePath = "SaveData/levelService";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    // Absent between battles.
    std::optional<std::vector<Modes::MatchReward>> SavedRewards;

    // The optional itself goes to the encoder, so the absent case is passed on and not turned into
    // an empty list here.
    void Serialize(IEncoder& encoder) const override { encoder.EncodeList("SavedRewards", SavedRewards); }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("SavedRewards", &LevelServiceSaveData::SavedRewards));
    }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::LevelServiceSaveData, "Meta.Managers.SaveData.LevelServiceSaveData")
