#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "base/TypeName.h"
#include "records/progression/AbstractBattlePassManagerSaveData.h"

namespace Meta::Managers::SaveData::BattlePass {

// Save section "battlePassArenaManager": the arena pass, which also keeps the link of its
// season. The expiry and the reached progress stay unused here.
class BattlePassArenaManagerSaveData : public AbstractBattlePassManagerSaveData {
public:
    static constexpr std::string_view SavableName = "battlePassArenaManager";
    static constexpr std::string_view DefaultSavablePath = "SaveData/battlePassArenaManager";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    // Key of the season's battle pass link; null when none.
    std::optional<std::string> CurrentBattlePassLinkId;

    void Serialize(IEncoder& encoder) const override {
        AbstractBattlePassManagerSaveData::Serialize(encoder);
        encoder.Encode("CurrentBattlePassLinkId", CurrentBattlePassLinkId);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::tuple_cat(BaseFields(), std::make_tuple(Field("CurrentBattlePassLinkId",
                                                                  &BattlePassArenaManagerSaveData::CurrentBattlePassLinkId)));
    }
};

}  // namespace Meta::Managers::SaveData::BattlePass

EMBER_TYPE_NAME(Meta::Managers::SaveData::BattlePass::BattlePassArenaManagerSaveData,
                "Meta.Managers.SaveData.BattlePass.BattlePassArenaManagerSaveData")
