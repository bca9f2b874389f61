#pragma once
// The chat history as list rows. Rows are rebuilt wholesale from the composed history; a row's
// names are read from the local caches each time it is asked for, and paging only asks the user
// info service for the senders that come into view. Never fetches history. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "client/features/clans/ClanMembersService.h"
#include "client/features/clans/chat/ClanChatMessages.h"
#include "client/ui/clans/chat/ClanChatCompositeDto.h"
#include "client/ui/framework/UIInfinityScroll2Template.h"
#include "services/IServiceLocator.h"

namespace Client::Boss {
class UserInfoManager;
}
namespace Client::Net {
class GameServerRequestManager;
}

namespace Client {

class ClanInfoService;

class PageClanChatRequester final : public IInfinityScroll2Requester<ClanChatCompositeDto> {
public:
    // Seconds between two texts of one sender after which the later one opens a new group.
    static constexpr int64_t MessageCreateDifferenceForHeader = 60;

    PageClanChatRequester();
    explicit PageClanChatRequester(Meta::Core::ServiceLocation::IServiceLocator& locator);
    ~PageClanChatRequester() override;

    // The history oldest first, one row per message.
    void UpdateData(const std::vector<std::shared_ptr<const IClanChatMessage>>& chatMessages,
                    const ClanMembersDto::Members& clanMembers);

    int32_t TotalCount() const override { return static_cast<int32_t>(chatMessages_.size()); }
    // Resolves the row's names from the caches; never sends a request.
    ClanChatCompositeDto GetItem(int32_t rowIndex) const override;
    // One user info request for the window's missing names; skipped while the game client is busy.
    void Load(int32_t startIndex, int32_t count) override;

    // The first row from startIndex, stepping by direction, whose message is a T; -1 when none.
    template <class T>
    int32_t GetFirstMessageIndexByType(int32_t startIndex, int32_t direction) const {
        for (int32_t i = startIndex; i >= 0 && i < TotalCount(); i += direction) {
            if (dynamic_cast<const T*>(chatMessages_[static_cast<size_t>(i)]->ClanChatMessage.get()) !=
                nullptr) {
                return i;
            }
            if (direction == 0)
                break;
        }
        return -1;
    }

    // ArgumentOutOfRangeException naming "argument" for a kind outside the enumeration.
    std::string GetArgument(ChatNotificationArgument argument, const std::string& argumentId) const;
    std::string GetUsername(const std::string& id) const;
    std::string GetClanName(const std::string& id) const;
    std::string GetRoleName(const std::string& id) const;

    // The header rule over the history at index.
    static bool IsHeader(const std::vector<std::shared_ptr<const IClanChatMessage>>& chatMessages,
                         size_t index);

private:
    std::shared_ptr<Boss::UserInfoManager> userInfoManager_;
    std::shared_ptr<ClanInfoService> clanInfoService_;
    std::shared_ptr<Net::GameServerRequestManager> serverRequestManager_;
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    // Shared so that a bound copy and the list see the same resolved names.
    std::vector<std::shared_ptr<ClanChatCompositeDto>> chatMessages_;
};

}  // namespace Client
