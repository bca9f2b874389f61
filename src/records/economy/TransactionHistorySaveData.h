#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Save section "transactionsData". Reports its keys with no value until its
// feature keeps its state here.
class TransactionHistorySaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "transactionsData";
    static constexpr std::string_view DefaultSavablePath = "SaveData/transactionsData";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override { EncodeKeysOnly(encoder, {"FinishedTransactions"}); }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::TransactionHistorySaveData,
                "Meta.Managers.SaveData.TransactionHistorySaveData")
