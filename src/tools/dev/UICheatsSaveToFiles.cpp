/*
 * Turns a click into a dump of the loaded save data, and sends one save file back to the server.
 * The dump goes from the click through the local time to a folder name, which the save provider
 * receives as its target. The upload goes the other way: it finds the registered section type,
 * reads and parses the file, replaces the loaded section and then sends the same section object.
 * Both paths check their inputs before they change anything.
 */
#include "tools/dev/UICheatsSaveToFiles.h"

#include <boost/json.hpp>

#include <chrono>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "base/Exceptions.h"
#include "base/JsonText.h"
#include "client/core/ServiceLocator.h"
#include "client/net/AuthInfoManager.h"
#include "client/net/RequestManagers.h"
#include "client/net/requests/MatchmakingRequests.h"
#include "client/util/PathHelper.h"
#include "records/MetaSaveDataList.h"
#include "services/army/IPlayerManager.h"
#include "tools/dev/CheatSaveUtils.h"

namespace DevTools {

using Client::Tasks::Task;
using Meta::Managers::SaveData::SaveDataType;

UICheatsSaveToFiles::UICheatsSaveToFiles() : Client::UIComponentBase(Platform::ComponentUpdates::None) {}

UICheatsSaveToFiles::~UICheatsSaveToFiles() = default;

void UICheatsSaveToFiles::Initialize() {
    UIComponentBase::Initialize();
    OnClick.Subscribe([] { DumpSaves(); });
}

// tm_mon counts from 0 and tm_year from 1900, hence the two additions. Level 7 on 5 March 2024 at
// 09:04:02 for user "u1" gives "Dump_L7 05.03.2024 09;04;02 u1".
std::string UICheatsSaveToFiles::DumpFolderName(int32_t level, const std::tm& localTime, std::string_view userId) {
    return fmt::format("Dump_L{} {:02}.{:02}.{:02} {:02};{:02};{:02} {}", level, localTime.tm_mday,
                       localTime.tm_mon + 1, localTime.tm_year + 1900, localTime.tm_hour, localTime.tm_min,
                       localTime.tm_sec, userId);
}

void UICheatsSaveToFiles::DumpSaves() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    DumpSaves(local);
}

void UICheatsSaveToFiles::DumpSaves(const std::tm& localTime) {
    Client::SaveDataProvider* provider = CheatSaveUtils::GetSaveDataProvider();
    if (provider == nullptr) return;
    auto& locator = Client::ServiceLocator::Instance();
    const auto authInfo = locator.GetInstance<Client::Net::AuthInfoManager>();
    const auto players = locator.GetInstance<Meta::Managers::IPlayerManager>();
    if (authInfo == nullptr || players == nullptr) {
        throw Ember::InvalidOperationException("The dump needs the player's user id and campaign level");
    }
    // The user id is the server's answer: it names a folder only when it is a plain name.
    const std::string& userId = authInfo->UserId();
    if (!Client::PathHelper::IsPlainName(userId)) {
        throw Ember::ArgumentException("The user id is not a plain folder name: '" + userId + "'", "userId");
    }
    provider->SaveAllTo(DumpFolderName(players->CurrentLevel(), localTime, userId));
}

// Both arguments are taken by value, so the coroutine frame holds its own copies while the request
// is pending.
Task<void> UICheatsSaveToFiles::UploadSave(std::string path, std::type_index type) {
    const SaveDataType* sectionType = nullptr;
    for (const auto& registered : Meta::Managers::SaveData::MetaSaveDataList::RegisteredMetaSaveDataTypes()) {
        if (registered.Type == type) sectionType = &registered;
    }
    if (sectionType == nullptr) throw Ember::ArgumentException("Not a registered save section type", "type");
    const std::string text = CheatSaveUtils::ReadAllText(CheatSaveUtils::ResolveSavesPath(path));
    // A file holding just the JSON text null parses without error, so it is refused here before
    // Read sees it.
    if (Ember::ParseJson(text).is_null()) {
        throw Ember::FormatException("The save file holds no section: " + path);
    }
    std::shared_ptr<Meta::Managers::SaveData::AbstractSaveData> section = sectionType->Read(text);
    // Without a provider the upload still goes on. With one, the section is replaced before the
    // request, so a failed request leaves the new section loaded.
    if (Client::SaveDataProvider* provider = CheatSaveUtils::GetSaveDataProvider()) {
        provider->ReplaceSection(type, section);
    }
    // "SaveUserData" is in the command table of the locator's ServerRequestManager.
    const auto server = Client::ServiceLocator::Instance().GetInstance<Client::Net::ServerRequestManager>();
    if (server == nullptr) throw Ember::InvalidOperationException("No server client to send the section with");
    std::vector<Client::Net::NetRequest> requests;
    // The type registration found above also drives the form, so reading and sending use the same
    // section description.
    requests.emplace_back(Client::Net::NetSaveUserData({Client::Net::SaveSectionForm(*section, *sectionType)}));
    co_await server->RequestAsync(std::move(requests));
}

// The table is built on the first call and shared afterwards; the string is the name under which
// the field is serialized.
const Platform::SerializedMembers<UICheatsSaveToFiles>& UICheatsSaveToFiles::Serialized() {
    using M = Platform::SerializedMembers<UICheatsSaveToFiles>;
    static const M members{M::Member<&UICheatsSaveToFiles::receiveClicks_>("ReceiveClicks")};
    return members;
}

}  // namespace DevTools
