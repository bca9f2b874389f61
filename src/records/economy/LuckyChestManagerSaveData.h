/*
 * Saves the state of the lucky chest: a running count, the cards of an open still in play and a
 * list of troops to show. The last two are optional, so null stays distinct from a present but
 * empty value. Serialize hands them to an encoder and Fields lists the same members for the JSON
 * record code.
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
#include "records/economy/ChestProcessorSave.h"

namespace Meta::Managers::SaveData::Boxes {

// Save section "luckyChestManager": the lucky chests completed, the cards of the current open
// still on the table and the troops the last open showed (kept until its first pick).
class LuckyChestManagerSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "luckyChestManager";
    static constexpr std::string_view DefaultSavablePath = "SaveData/luckyChestManager";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    int32_t OpenNumber = 0;
    // Null in a new section, so check it before reading; a present record may still have an empty
    // card list.
    std::optional<Meta::Economy::ChestProcessorSave> RolledDrop;
    std::optional<std::vector<std::string>> TroopsToShow;

    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("OpenNumber", OpenNumber);
        // Gives the encoder the address of the record inside the optional, or null when there is
        // none. The pointer is valid only while the optional keeps its value.
        encoder.Encode("RolledDrop", RolledDrop ? static_cast<const IEncodable*>(&*RolledDrop) : nullptr);
        encoder.EncodeList("TroopsToShow", TroopsToShow);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("OpenNumber", &LuckyChestManagerSaveData::OpenNumber),
                               Field("RolledDrop", &LuckyChestManagerSaveData::RolledDrop),
                               Field("TroopsToShow", &LuckyChestManagerSaveData::TroopsToShow));
    }
};

}  // namespace Meta::Managers::SaveData::Boxes

EMBER_TYPE_NAME(Meta::Managers::SaveData::Boxes::LuckyChestManagerSaveData,
                "Meta.Managers.SaveData.Boxes.LuckyChestManagerSaveData")
