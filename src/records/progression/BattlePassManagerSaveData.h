/*
 * Gives the seasonal pass its own save section while the state and its encoding come from the
 * abstract base, so only the section name, the path and the field list are set here.
 */
#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/progression/AbstractBattlePassManagerSaveData.h"

namespace Meta::Managers::SaveData::BattlePass {

// Save section "battlePassManager": the seasonal pass.
class BattlePassManagerSaveData : public AbstractBattlePassManagerSaveData {
public:
    static constexpr std::string_view SavableName = "battlePassManager";
    static constexpr std::string_view DefaultSavablePath = "SaveData/battlePassManager";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    // The class adds no members, so the base list passes through as it is. A new member would have
    // to be joined to this list and written by an override of Serialize.
    static constexpr auto Fields() { return BaseFields(); }
};

}  // namespace Meta::Managers::SaveData::BattlePass

EMBER_TYPE_NAME(Meta::Managers::SaveData::BattlePass::BattlePassManagerSaveData,
                "Meta.Managers.SaveData.BattlePass.BattlePassManagerSaveData")
