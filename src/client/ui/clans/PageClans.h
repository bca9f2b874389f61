#pragma once
// The lobby's Clans page: a locked overlay while clans are locked, else a loading view while it
// fetches the player's clan and then either the recommended clans (search mode) or the clan's
// info, chat, members and chest (chat mode). While shown it keeps the chat current on the clan
// events.

#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "client/core/Cancellation.h"
#include "client/core/Task.h"
#include "client/features/clans/ClanMatchingService.h"
#include "client/features/clans/chat/ClanChatHistoryService.h"
#include "client/net/responses/ClanResponses.h"
#include "client/ui/framework/AbstractPage.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Meta::Managers {
class ClanChestManager;
}

namespace Client {

class ClanChestDto;
class ClanMembersDto;
class EventClanChatHistoryChanged;
class EventClanChestChanged;
class EventClanChestPointsChanged;
class EventClanInfoChanged;
class EventClanMembersChanged;
class EventClanMyClanChanged;
class IClanChatPage;
class PageClansSearch;
class UIEffectLoadingAnimation;
class UniqueTaskProcessor;

class PageClans final : public AbstractPage {
public:
    PageClans();
    ~PageClans() override;

    std::shared_ptr<IReminderSource> ReminderSource() override;
    void RefreshContent() override;
    void RefreshOpenedContent() override;
    bool HandleBack() override;
    // A content load without the lock check.
    void RefreshContentInternal();

    std::shared_ptr<PageClansSearch> InstanceSearch() const { return instanceSearch_.lock(); }
    std::shared_ptr<IClanChatPage> InstanceChat() const { return instanceChat_.lock(); }
    bool IsUpdating() const { return isUpdating_; }
    const std::string& PlayerClanId() const { return playerClanId_; }
    const ClanChatHistoryService::ComposedHistory& ChatHistory() const { return chatHistory_; }

    static const Platform::SerializedMembers<PageClans>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void TearDown() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    bool CheckLock();
    void SetModeLoading(bool isVisible);
    Tasks::Task<void> RunContentLoad(std::shared_ptr<bool> alive);
    Tasks::Task<void> SetupClanContentAsync(Tasks::CancellationToken token);
    void ShowSearch();
    void ShowChat();
    void HideSearch();
    void HideChat();
    bool IsShown() const;
    // Chest, history and members updates; none is gated by a running setup.
    Tasks::Task<void> UpdateChest(std::shared_ptr<bool> alive, Tasks::CancellationToken token);
    Tasks::Task<void> UpdateHistory(std::shared_ptr<bool> alive, std::optional<ClanChatHistoryService::ComposedHistory> history);
    Tasks::Task<void> UpdateMembers(std::shared_ptr<bool> alive, std::string clanId);
    Tasks::Task<std::shared_ptr<const ClanChestDto>> LoadChest(std::shared_ptr<bool> alive, Tasks::CancellationToken token,
                                                               bool fromSetup);

    void OnMyClanChanged(const EventClanMyClanChanged& event);
    void OnInfoChanged(const EventClanInfoChanged& event);
    void OnMembersChanged(const EventClanMembersChanged& event);
    void OnChestChanged(const EventClanChestChanged& event);
    void OnChestPointsChanged(const EventClanChestPointsChanged& event);
    void OnChatHistoryChanged(const EventClanChatHistoryChanged& event);

    std::weak_ptr<UIEffectLoadingAnimation> modeLoading_;
    Platform::NodeHandle modeLocked_;
    Platform::NodeHandle modesRoot_;
    std::shared_ptr<const Platform::NodeTemplate> modeSearchTemplate_;
    std::shared_ptr<const Platform::NodeTemplate> modeChatTemplate_;
    std::weak_ptr<PageClansSearch> instanceSearch_;
    std::weak_ptr<IClanChatPage> instanceChat_;
    std::shared_ptr<ClanChatHistoryService> clanChatHistoryService_;
    std::string playerClanId_;
    Net::NetGetClanInfoResponse playerClanInfo_;
    ClanList clanList_;
    ClanChatHistoryService::ComposedHistory chatHistory_;
    std::shared_ptr<ClanMembersDto> clanMembers_;
    std::shared_ptr<Meta::Managers::ClanChestManager> clanChestManager_;
    std::shared_ptr<const ClanChestDto> clanChest_;
    bool isUpdating_ = false;
    std::optional<Tasks::CancellationTokenSource> cancellationTokenSource_;
    std::unique_ptr<UniqueTaskProcessor> taskProcessor_;
    std::shared_ptr<IReminderSource> pageReminderSource_;
    // Cleared when the page goes, so a call that resumes later leaves it alone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::PageClans, "Client.PageClans")
