#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::Expeditions {

// Save section "expeditions". Reports its keys with no value until its
// feature keeps its state here.
class ExpeditionSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "expeditions";
    static constexpr std::string_view DefaultSavablePath = "SaveData/expeditions";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder, {"CurrentGlobalLevel", "CurrentFactionProgress", "CurrentGoalProgress",
                                 "CurrentExpeditions", "CurrentExpeditionsCrunchList", "CompletedExpeditions",
                                 "ActiveExpeditions", "ActiveExpeditionsOfPreviousDay",
                                 "CompletedTasksOfExpeditions", "ResetTs", "IsResetTodayFlag"});
    }
};

}  // namespace Meta::Managers::SaveData::Expeditions

EMBER_TYPE_NAME(Meta::Managers::SaveData::Expeditions::ExpeditionSaveData,
                "Meta.Managers.SaveData.Expeditions.ExpeditionSaveData")
