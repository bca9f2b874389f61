/*
 * Fills a static map with random text rows and serves them as a source for the chat list.
 * GenerateTest has to run first: before it, TotalCount already reports the full count while
 * GetItem throws and Load finds no row to fill. Load then writes generated user infos into the
 * rows, and as the map is static, the change is seen through each instance.
 */
#include "client/ui/clans/chat/TestControlPageClanChatRequester.h"

#include <memory>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/ServiceLocator.h"
#include "client/features/clans/chat/ClanChatMessages.h"
#include "client/features/player/AvatarCollection.h"
#include "client/net/AuthInfoManager.h"
#include "platform/EngineRandom.h"

namespace Client::DevTest {

std::map<int32_t, ClanChatCompositeDto>& TestControlPageClanChatRequester::Entries() {
    // Built on the first call and handed out by reference, so callers change the one shared map.
    static std::map<int32_t, ClanChatCompositeDto> entries;
    return entries;
}

TestControlPageClanChatRequester::TestControlPageClanChatRequester() = default;
TestControlPageClanChatRequester::~TestControlPageClanChatRequester() = default;

ClanChatCompositeDto TestControlPageClanChatRequester::GetItem(int32_t rowIndex) const {
    const auto& entries = Entries();
    const auto found = entries.find(rowIndex);
    if (found == entries.end())
        throw Ember::KeyNotFoundException(Ember::Format("The given key '{0}' was not present in the dictionary.", rowIndex));
    return found->second;
}

std::string TestControlPageClanChatRequester::GenerateMessage(int32_t index) {
    // The upper bound is exclusive, as it also is where a sender is picked by index below.
    return GenerateMessage(index, Platform::EngineRandom::Range(1, 101));
}

std::string TestControlPageClanChatRequester::GenerateMessage(int32_t index, int32_t words) {
    // An index of 7 with 2 words gives "7: msg msg"; with 0 words only the "7: " prefix remains.
    std::string text = Ember::Format("{0}: ", index);
    for (int32_t i = 0; i < words; ++i) text += i == 0 ? "msg" : " msg";
    return text;
}

void TestControlPageClanChatRequester::GenerateTest() {
    auto& entries = Entries();
    if (!entries.empty()) return;
    auto auth = ServiceLocator::Instance().GetInstance<Net::AuthInfoManager>();
    // The logged-in player is among the senders, so that some rows can take the player's side of
    // the list.
    const std::vector<std::string> senders{auth != nullptr ? auth->UserId() : std::string(), "player1", "player2",
                                           "player3", "player4", "player5"};
    entries.clear();
    std::string previousSender;
    for (int32_t i = 0; i < Count; ++i) {
        const std::string& sender =
            senders[static_cast<size_t>(Platform::EngineRandom::Range(0, static_cast<int32_t>(senders.size())))];
        auto message = std::make_shared<ClanChatTextMessage>();
        message->Type = "message";
        message->ClanId = "clanId";
        message->MessageId = std::to_string(i);
        message->SenderId = sender;
        message->CreatedAt = Platform::EngineRandom::Range(1, 1000000);
        message->Message = GenerateMessage(i);
        // Looks only at a change of sender. The creation times are random and unordered, so a time
        // gap between neighbours would say nothing here.
        const bool header = i == 0 || previousSender != sender;
        previousSender = sender;
        entries.emplace(i, ClanChatCompositeDto(std::move(message), nullptr, header));
    }
}

void TestControlPageClanChatRequester::Load(int32_t startIndex, int32_t count) {
    auto avatars = ServiceLocator::Instance().GetInstance<AvatarCollection>();
    auto& entries = Entries();
    for (int32_t key = startIndex; key < startIndex + count; ++key) {
        const auto found = entries.find(key);
        // Keys outside the generated rows are passed over, so the range needs no clipping.
        if (found == entries.end()) continue;
        auto& row = found->second;
        // A row that already has a user keeps it, so scrolling back does not change the name.
        if (row.UserInfo.UserId.has_value() && !row.UserInfo.UserId->empty()) continue;
        const std::string userId = Ember::Format("user_id{0}", Platform::EngineRandom::Range(1000, 9000));
        Net::NetGetUserInfoResult info;
        info.UserId = userId;
        if (avatars != nullptr) info.Avatar = avatars->GetRandomAvatarIdFromSet("silverLeague3");
        info.Nickname = userId;
        row.SetFullData(std::move(info));
    }
}

}  // namespace Client::DevTest
