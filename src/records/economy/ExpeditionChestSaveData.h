#pragma once

#include <optional>
#include <string_view>
#include <tuple>

#include "base/TypeName.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"
#include "records/economy/ChestProcessorSave.h"

namespace Meta::Managers::SaveData::Boxes {

// Save section "expeditionChest": the cards of the last faction chest claim still on the table.
class ExpeditionChestSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "expeditionChest";
    static constexpr std::string_view DefaultSavablePath = "SaveData/expeditionChest";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    // A new section starts with an empty record; an old save may hold null.
    std::optional<Meta::Economy::ChestProcessorSave> RolledDrop = Meta::Economy::ChestProcessorSave();

    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("RolledDrop", RolledDrop ? static_cast<const IEncodable*>(&*RolledDrop) : nullptr);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("RolledDrop", &ExpeditionChestSaveData::RolledDrop));
    }
};

}  // namespace Meta::Managers::SaveData::Boxes

EMBER_TYPE_NAME(Meta::Managers::SaveData::Boxes::ExpeditionChestSaveData,
                "Meta.Managers.SaveData.Boxes.ExpeditionChestSaveData")
