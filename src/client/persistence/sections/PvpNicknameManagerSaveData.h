#pragma once
// Save section "pvpNicknames": the arena nicknames fetched ahead and which one comes next.

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/TypeName.h"
#include "client/persistence/sections/ClientLocalSection.h"
#include "records/RecordJson.h"

namespace Client {

class PvpNicknameManagerSaveData : public ClientLocalSection {
public:
    static constexpr std::string_view SavableName = "pvpNicknames";
    static constexpr std::string_view DefaultSavablePath = "SaveData/pvpNicknames";
    static constexpr Meta::Managers::SaveData::SaveDataEntryAttribute SaveDataEntry{
        SavableName, DefaultSavablePath, false};

    std::vector<std::string> Nicknames;
    int32_t Offset = 0;  // the position of the next nickname to use

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("Nicknames", &PvpNicknameManagerSaveData::Nicknames),
                               Field("Offset", &PvpNicknameManagerSaveData::Offset));
    }
};

}  // namespace Client

EMBER_TYPE_NAME(Client::PvpNicknameManagerSaveData, "Client.PvpNicknameManagerSaveData")
