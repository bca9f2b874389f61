#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/TypeName.h"
#include "records/RecordJson.h"
#include "records/army/SquadData.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Save section "squadsData": the player's squads. The file keeps each squad under its troop's
// squad-info name; the run-time lists, shared by pointer, carry troop keys. The stored lists
// are rebuilt from the run-time ones before every write and every hash.
class PlayerSquadsSaveData : public AbstractSaveData {
public:
    using SquadPtr = std::shared_ptr<Army::SquadData>;
    using SquadList = std::vector<SquadPtr>;
    using NameTranslation = std::function<std::string(const std::string&)>;

    static constexpr std::string_view SavableName = "squadsData";
    static constexpr std::string_view DefaultSavablePath = "SaveData/squadsData";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    int32_t SquadDataIdCounter = 0;
    std::vector<std::string> FoundSquads;
    // Stored form; only the file and the hash read these.
    mutable std::vector<Army::SquadData> StoredInventorySquads;
    mutable std::vector<Army::SquadData> StoredBattlefieldSquads;
    // Kept as loaded and written back.
    std::vector<Army::SquadData> InventoryHeroes;

    // Run-time form, in insertion order.
    SquadList InventorySquads;
    SquadList BattlefieldSquads;

    // Builds the run-time lists from the stored ones through load, numbers squads without an id
    // and remembers write for later writes. Two squads with one id fail with
    // GameLogicMetaException, and the run-time lists are left as they were.
    void Initialize(const NameTranslation& load, NameTranslation write);

    // The stored lists from the run-time ones, once a write translation is known.
    void OnSerializing() const;

    void Serialize(IEncoder& encoder) const override;

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("SquadDataIdCounter", &PlayerSquadsSaveData::SquadDataIdCounter),
                               Field("FoundSquads", &PlayerSquadsSaveData::FoundSquads),
                               Field("InventorySquads", &PlayerSquadsSaveData::StoredInventorySquads),
                               Field("BattlefieldSquads", &PlayerSquadsSaveData::StoredBattlefieldSquads),
                               Field("InventoryHeroes", &PlayerSquadsSaveData::InventoryHeroes));
    }

private:
    NameTranslation write_;
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::PlayerSquadsSaveData, "Meta.Managers.SaveData.PlayerSquadsSaveData")
