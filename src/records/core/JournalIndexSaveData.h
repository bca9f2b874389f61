/*
 * Keeps the position reached in the player's journal as two 64-bit numbers, which Serialize and
 * Fields() both report in the same order.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "base/TypeName.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// The last journal record applied to this state: its id and timestamp (0 and 0 when new).
class JournalIndexSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "journalIndex";
    static constexpr std::string_view DefaultSavablePath = "SaveData/journalIndex";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    // Same width as the id and timestamp of a journal record, so both can be copied here without
    // narrowing. They describe one record and must be updated together.
    int64_t Index = 0;
    int64_t Timestamp = 0;

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("Index", &JournalIndexSaveData::Index),
                               Field("Timestamp", &JournalIndexSaveData::Timestamp));
    }

    // This list is separate from Fields(), so a new persistent member has to be added to both.
    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("Index", Index);
        encoder.Encode("Timestamp", Timestamp);
    }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::JournalIndexSaveData, "Meta.Managers.SaveData.JournalIndexSaveData")
