/*
 * Keeps the older head-hunt progress as two optional difficulties, a reset time and a list of
 * saved rewards. Serialize() passes them to an encoder and Fields() names them for JSON; both
 * cover the same four members, so a new one belongs in both.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/TypeName.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"
#include "records/modes/MatchReward.h"

namespace Meta::Managers::SaveData::Missions {

// One difficulty of the older head-hunt section.
struct MissionsManagerSaveDataDifficulty : ET::Shared::Logic::Utils::Serialization::IEncodable {
    // A fresh difficulty starts at level 1, while its cycle count starts at 0.
    int32_t CurrentLevel = 1;
    int32_t Cycle = 0;

    void Serialize(ET::Shared::Logic::Utils::Serialization::IEncoder& encoder) const override {
        encoder.Encode("CurrentLevel", CurrentLevel);
        encoder.Encode("Cycle", Cycle);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("CurrentLevel", &MissionsManagerSaveDataDifficulty::CurrentLevel),
                               Field("Cycle", &MissionsManagerSaveDataDifficulty::Cycle));
    }
};

// Save section "missionManager": the older head hunt, still loaded and hashed, changed by no service.
class MissionsManagerSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "missionManager";
    static constexpr std::string_view DefaultSavablePath = "SaveData/missionManager";
    // Built from the two constants above, which must stay declared before it. The path spells the
    // section name again, so a rename has to touch both.
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    std::optional<MissionsManagerSaveDataDifficulty> Normal;
    std::optional<MissionsManagerSaveDataDifficulty> Hard;
    int64_t ResetTime = 0;
    std::optional<std::vector<Modes::MatchReward>> SavedRewards;

    void Serialize(IEncoder& encoder) const override {
        // An unset difficulty goes to the encoder as a null pointer. A set one is passed by its
        // address inside this object's optional, without a copy.
        encoder.Encode("Normal", Normal ? static_cast<const IEncodable*>(&*Normal) : nullptr);
        encoder.Encode("Hard", Hard ? static_cast<const IEncodable*>(&*Hard) : nullptr);
        encoder.Encode("ResetTime", ResetTime);
        // Passed as the optional itself, so the encoder can tell an unset list from an empty one.
        encoder.EncodeList("SavedRewards", SavedRewards);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        using Self = MissionsManagerSaveData;
        return std::make_tuple(Field("Normal", &Self::Normal), Field("Hard", &Self::Hard),
                               Field("ResetTime", &Self::ResetTime), Field("SavedRewards", &Self::SavedRewards));
    }
};

}  // namespace Meta::Managers::SaveData::Missions

EMBER_TYPE_NAME(Meta::Managers::SaveData::Missions::MissionsManagerSaveData,
                "Meta.Managers.SaveData.Missions.MissionsManagerSaveData")
