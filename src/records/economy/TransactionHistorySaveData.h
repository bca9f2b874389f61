/*
 * Records the ids of finished purchases as one save section. The list is public and has no helper
 * methods: the code that pays out a purchase appends to it and searches it directly, and Serialize
 * and Fields both expose it under the same key.
 */
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/TypeName.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Save section "transactionsData": the purchase transactions already paid out, by id, in the
// order they finished.
class TransactionHistorySaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "transactionsData";
    static constexpr std::string_view DefaultSavablePath = "SaveData/transactionsData";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    // A vector keeps the finishing order but does not reject a repeated id, so uniqueness is up to
    // the code that appends.
    std::vector<std::string> FinishedTransactions;

    void Serialize(IEncoder& encoder) const override {
        encoder.EncodeList("FinishedTransactions", FinishedTransactions);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(
            Field("FinishedTransactions", &TransactionHistorySaveData::FinishedTransactions));
    }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::TransactionHistorySaveData,
                "Meta.Managers.SaveData.TransactionHistorySaveData")
