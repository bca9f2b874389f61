#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "base/TypeName.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::Boxes {

// Save section "cardChestManager": card chests bought over all chests, the troop the next one
// is forced to give (none when null or empty) and the card the shop popup showed last.
class CardChestManagerSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "cardChestManager";
    static constexpr std::string_view DefaultSavablePath = "SaveData/cardChestManager";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    int32_t OpenNumber = 0;
    std::optional<std::string> NextTroopsId;
    int32_t UICardIndex = 0;

    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("OpenNumber", OpenNumber);
        encoder.Encode("NextTroopsId", NextTroopsId);
        encoder.Encode("UICardIndex", UICardIndex);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("OpenNumber", &CardChestManagerSaveData::OpenNumber),
                               Field("NextTroopsId", &CardChestManagerSaveData::NextTroopsId),
                               Field("UICardIndex", &CardChestManagerSaveData::UICardIndex));
    }
};

}  // namespace Meta::Managers::SaveData::Boxes

EMBER_TYPE_NAME(Meta::Managers::SaveData::Boxes::CardChestManagerSaveData,
                "Meta.Managers.SaveData.Boxes.CardChestManagerSaveData")
