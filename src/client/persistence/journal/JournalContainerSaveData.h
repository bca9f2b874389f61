#pragma once
// Save section "journalSaveData": the commands run on this device that the server has not
// confirmed yet, kept on the device so that they survive a restart.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "records/MetaSaveDataList.h"
#include "records/core/AbstractSaveData.h"
#include "records/core/JournalRecord.h"

namespace Client {

class JournalContainerSaveData final : public Meta::Managers::SaveData::AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "journalSaveData";
    static constexpr std::string_view DefaultSavablePath = "SaveData/journalSaveData";
    static constexpr Meta::Managers::SaveData::SaveDataEntryAttribute SaveDataEntry{
        SavableName, DefaultSavablePath, false};

    // Plain and extended records in ascending Id order; never null elements.
    std::vector<std::shared_ptr<const Meta::Journal::JournalRecord>> Journal;

    // The list under "Journal"; the section takes no part in the full state hash.
    void Serialize(Meta::Managers::SaveData::IEncoder& encoder) const override;

    // The file form {"Journal":[...]}; records are read by the journal record reader.
    static std::unique_ptr<Meta::Managers::SaveData::AbstractSaveData> ReadFile(std::string_view text);
    static std::string WriteFile(const Meta::Managers::SaveData::AbstractSaveData& section);
};

}  // namespace Client

EMBER_TYPE_NAME(Client::JournalContainerSaveData, "Client.JournalContainerSaveData")
