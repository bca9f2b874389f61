#pragma once
// Save section "localNotificationService": which local notifications are allowed. The map is
// not one of the stored members, so the file holds an empty object and every run starts with
// no permission.

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "base/TypeName.h"
#include "client/persistence/sections/ClientLocalSection.h"
#include "records/RecordJson.h"

namespace Client {

class LocalNotificationServiceSaveData : public ClientLocalSection {
public:
    static constexpr std::string_view SavableName = "localNotificationService";
    static constexpr std::string_view DefaultSavablePath = "SaveData/localNotificationService";
    static constexpr Meta::Managers::SaveData::SaveDataEntryAttribute SaveDataEntry{
        SavableName, DefaultSavablePath, false};

    void SetAllowed(const std::string& key, bool isAllowed) { notificationAllowed_[key] = isAllowed; }
    bool IsAllowed(const std::string& key) const {
        const auto it = notificationAllowed_.find(key);
        return it != notificationAllowed_.end() && it->second;
    }

    static constexpr auto Fields() { return std::make_tuple(); }

private:
    std::map<std::string, bool> notificationAllowed_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::LocalNotificationServiceSaveData, "Client.LocalNotificationServiceSaveData")
