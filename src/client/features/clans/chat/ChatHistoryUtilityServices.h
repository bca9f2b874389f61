#pragma once
// The chat messages that change what the history shows instead of being shown: revenge calls
// with their success reports, and removals of a member's messages. The history offers them
// every message it has no record reader for, lets them add their entries and hide others, and
// ages them every 30th frame. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/json/object.hpp>

#include "client/features/clans/chat/ClanChatMessages.h"

namespace Client {

class CloudTimeManager;

class IChatHistoryUtilityService {
public:
    virtual ~IChatHistoryUtilityService();
    // True when the service took the message.
    virtual bool ConsumeMessage(std::string_view type, const boost::json::object& rawMessage) = 0;
    virtual void EnhanceHistory(std::vector<std::shared_ptr<const IClanChatMessage>>& messages) = 0;
    virtual void ClearHistory() = 0;
    // True when the visible history changed.
    virtual bool Update() = 0;
};

// A record with a status, shown as a chat message that is never removed.
template <class T>
class AbstractStatusClanChatUtilityWrapper : public IClanChatMessage {
public:
    explicit AbstractStatusClanChatUtilityWrapper(T message) : Message(std::move(message)) {}

    std::string_view Id() const override { return Message.Id(); }
    std::string_view MessageType() const override { return Message.MessageType(); }
    std::string_view MessageSenderId() const override { return Message.MessageSenderId(); }
    int64_t MessageCreatedAt() const override { return Message.MessageCreatedAt(); }
    bool AllowRemove() const override { return false; }

    const T Message;
};

class StatusWrapperClanChatRevenge final
    : public AbstractStatusClanChatUtilityWrapper<ClanChatRevengeMessage> {
public:
    StatusWrapperClanChatRevenge(ClanChatRevengeMessage message, bool isLastMessageFromRequestedPlayer);
    ~StatusWrapperClanChatRevenge() override;

    bool Expired() const { return expired_; }
    void SetExpired(bool expired) { expired_ = expired; }
    bool IsSucceeded() const { return PlayerId && !PlayerId->empty(); }
    // Shown: the sender's latest call, not expired, not avenged.
    bool IsValid() const { return IsLastMessageFromRequestedPlayer && !expired_ && !IsSucceeded(); }

    bool IsLastMessageFromRequestedPlayer;
    // Who took the revenge; none while nobody has.
    std::optional<std::string> PlayerId;

private:
    bool expired_ = false;
};

class ChatRevengeService final : public IChatHistoryUtilityService {
public:
    static constexpr std::string_view ClanRevengeMessageType = "SystemClanRevenge";
    static constexpr std::string_view ClanRevengeSuccessMessageType = "SystemClanRevengeSuccess";
    static constexpr int64_t Day = 86400;

    explicit ChatRevengeService(std::shared_ptr<const CloudTimeManager> cloudTimeManager);
    ~ChatRevengeService() override;

    bool ConsumeMessage(std::string_view type, const boost::json::object& rawMessage) override;
    void EnhanceHistory(std::vector<std::shared_ptr<const IClanChatMessage>>& messages) override;
    void ClearHistory() override;
    bool Update() override;

    // An open call of that member is shown.
    bool AnyUserHelpRequests(std::string_view userId) const;

private:
    void ParseRevengeRequestMessage(const boost::json::object& rawMessage);
    void ActionOnStatusMessage(const boost::json::object& rawMessage);
    bool IsOlderThanADay(int64_t createdAt) const;

    std::shared_ptr<const CloudTimeManager> cloudTimeManager_;
    // By the avenged battle, in the order of first arrival; a later call for a battle takes
    // the earlier one's place.
    std::vector<std::pair<std::string, std::shared_ptr<StatusWrapperClanChatRevenge>>> innerHistory_;
    std::unordered_map<std::string, size_t> innerIndex_;
    std::vector<std::shared_ptr<const IClanChatMessage>> revengeSuccessMessages_;
};

class ChatRemoveMessageService final : public IChatHistoryUtilityService {
public:
    static constexpr std::string_view RemoveMessagesType = "RemoveMessages";

    ChatRemoveMessageService();
    ~ChatRemoveMessageService() override;

    bool ConsumeMessage(std::string_view type, const boost::json::object& rawMessage) override;
    void EnhanceHistory(std::vector<std::shared_ptr<const IClanChatMessage>>&) override {}
    // Removals outlive the history: they keep applying to the next one.
    void ClearHistory() override {}
    bool Update() override { return false; }

    // Sent by a removed member before the removal, and removable.
    bool IsBanned(const IClanChatMessage& message) const;

private:
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const noexcept {
            return std::hash<std::string_view>{}(text);
        }
    };
    // Looked up once per composed entry, without copying the sender id.
    std::unordered_map<std::string, int64_t, TextHash, std::equal_to<>> bannedUserIds_;
};

}  // namespace Client
