/*
 * Keeps the library progress as plain data: a season key, four floor numbers and the rewards held
 * over a battle. The class enforces no relation between the floors, so the code that moves them
 * has to keep them consistent. Serialize and Fields list the same six keys in the same order.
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
#include "records/modes/MatchReward.h"

namespace Meta::Managers::SaveData {

// Save section "library": the season in play and the climb through its floors.
class LibrarySaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "library";
    static constexpr std::string_view DefaultSavablePath = "SaveData/library";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    // Key of the scheduler row; absent until the first season starts.
    std::optional<std::string> CurrentSeasonId;
    // With 5 here and 4 in UnlockedFloor, floor 5 is not open yet; a new section has 0 in both, so
    // the two start equal.
    int32_t CurrentFloor = 0;
    // The current floor is open when both are equal.
    int32_t UnlockedFloor = 0;
    int32_t LastReachedFloor = 0;
    int32_t LastMaxFloor = 0;
    // Absent between battles.
    std::optional<std::vector<Modes::MatchReward>> SavedRewards;

    // The two optional members are passed as they are, not unwrapped, so an absent value needs no
    // branch here.
    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("CurrentSeasonId", CurrentSeasonId);
        encoder.Encode("CurrentFloor", CurrentFloor);
        encoder.Encode("UnlockedFloor", UnlockedFloor);
        encoder.Encode("LastReachedFloor", LastReachedFloor);
        encoder.Encode("LastMaxFloor", LastMaxFloor);
        encoder.EncodeList("SavedRewards", SavedRewards);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        // Member pointers under the keys used by Serialize; a new member belongs in both.
        return std::make_tuple(Field("CurrentSeasonId", &LibrarySaveData::CurrentSeasonId),
                               Field("CurrentFloor", &LibrarySaveData::CurrentFloor),
                               Field("UnlockedFloor", &LibrarySaveData::UnlockedFloor),
                               Field("LastReachedFloor", &LibrarySaveData::LastReachedFloor),
                               Field("LastMaxFloor", &LibrarySaveData::LastMaxFloor),
                               Field("SavedRewards", &LibrarySaveData::SavedRewards));
    }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::LibrarySaveData, "Meta.Managers.SaveData.LibrarySaveData")
