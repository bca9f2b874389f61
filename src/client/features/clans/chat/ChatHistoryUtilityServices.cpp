/*
 * Two message consumers stand behind one interface. ConsumeMessage sorts by type string, parses
 * the JSON record and keeps only what later queries need. The revenge consumer keeps its calls in
 * a vector with an index by battle, marks them as superseded, avenged or expired, and adds those
 * still valid to a list the caller passes in. The removal consumer adds nothing and only answers
 * whether a message falls under a recorded removal.
 */
#include "client/features/clans/chat/ChatHistoryUtilityServices.h"

#include "client/core/CloudTimeManager.h"
#include "client/net/ResponseReader.h"

namespace Client {

IChatHistoryUtilityService::~IChatHistoryUtilityService() = default;

StatusWrapperClanChatRevenge::StatusWrapperClanChatRevenge(ClanChatRevengeMessage message,
                                                           bool isLastMessageFromRequestedPlayer)
    : AbstractStatusClanChatUtilityWrapper(std::move(message)),
      IsLastMessageFromRequestedPlayer(isLastMessageFromRequestedPlayer) {}
StatusWrapperClanChatRevenge::~StatusWrapperClanChatRevenge() = default;

ChatRevengeService::ChatRevengeService(std::shared_ptr<const CloudTimeManager> cloudTimeManager)
    : cloudTimeManager_(std::move(cloudTimeManager)) {}
ChatRevengeService::~ChatRevengeService() = default;

// Strict comparison: with the clock at 200000 the limit is 113600, so a call created at 113600 is
// still current and one at 113599 is old.
bool ChatRevengeService::IsOlderThanADay(int64_t createdAt) const {
    return createdAt < cloudTimeManager_->NotRewoundTimestamp() - Day;
}

bool ChatRevengeService::ConsumeMessage(std::string_view type, const boost::json::object& rawMessage) {
    if (type == ClanRevengeMessageType) {
        ParseRevengeRequestMessage(rawMessage);
        return true;
    }
    if (type == ClanRevengeSuccessMessageType) {
        ActionOnStatusMessage(rawMessage);
        return true;
    }
    return false;
}

void ChatRevengeService::ParseRevengeRequestMessage(const boost::json::object& rawMessage) {
    auto message = Net::Reader::Read<ClanChatRevengeMessage>(rawMessage);
    // The sender's earlier open call is hidden before the new one is stored; afterwards the loop
    // would find the new call too. Avenged calls are passed over because IsValid already rejects
    // them.
    for (auto& [battle, request] : innerHistory_) {
        if (request->Message.UserId == message.UserId && request->IsLastMessageFromRequestedPlayer &&
            !request->IsSucceeded()) {
            request->IsLastMessageFromRequestedPlayer = false;
            break;
        }
    }
    auto wrapper = std::make_shared<StatusWrapperClanChatRevenge>(std::move(message), true);
    // A call that arrives too old enters as expired, so it is not shown until the next Update.
    if (IsOlderThanADay(wrapper->MessageCreatedAt()))
        wrapper->SetExpired(true);
    // A copy, because the wrapper is moved away below. Calls without a battle id share the empty
    // key and so replace one another.
    std::string battle = wrapper->Message.RevengedBattleId.value_or(std::string());
    if (const auto found = innerIndex_.find(battle); found != innerIndex_.end()) {
        innerHistory_[found->second].second = std::move(wrapper);
    } else {
        // The index is the size before the append. With battles A and B at 0 and 1, a new call for
        // A goes back into slot 0.
        innerIndex_.emplace(battle, innerHistory_.size());
        innerHistory_.emplace_back(std::move(battle), std::move(wrapper));
    }
}

void ChatRevengeService::ActionOnStatusMessage(const boost::json::object& rawMessage) {
    auto success = std::make_shared<ClanChatRevengeSuccessMessage>(
        Net::Reader::Read<ClanChatRevengeSuccessMessage>(rawMessage));
    if (const auto found = innerIndex_.find(success->RevengedBattleId.value_or(std::string()));
        found != innerIndex_.end()) {
        // Once PlayerId is set the call stops being valid, and the report is shown in its place.
        innerHistory_[found->second].second->PlayerId = success->UserId;
    }
    revengeSuccessMessages_.push_back(std::move(success));
}

// Appends without sorting: valid calls first, then the reports, which do not expire here.
void ChatRevengeService::EnhanceHistory(std::vector<std::shared_ptr<const IClanChatMessage>>& messages) {
    for (const auto& [battle, request] : innerHistory_) {
        if (request->IsValid())
            messages.push_back(request);
    }
    messages.insert(messages.end(), revengeSuccessMessages_.begin(), revengeSuccessMessages_.end());
}

void ChatRevengeService::ClearHistory() {
    // Vector and index must be emptied together, or a kept index would point past the end of the
    // vector.
    innerHistory_.clear();
    innerIndex_.clear();
    revengeSuccessMessages_.clear();
}

bool ChatRevengeService::Update() {
    bool changed = false;
    for (auto& [battle, request] : innerHistory_) {
        if (!request->Expired() && IsOlderThanADay(request->MessageCreatedAt())) {
            request->SetExpired(true);
            changed = true;
        }
    }
    return changed;
}

bool ChatRevengeService::AnyUserHelpRequests(std::string_view userId) const {
    for (const auto& [battle, request] : innerHistory_) {
        if (request->IsValid() && request->MessageSenderId() == userId)
            return true;
    }
    return false;
}

ChatRemoveMessageService::ChatRemoveMessageService() = default;
ChatRemoveMessageService::~ChatRemoveMessageService() = default;

bool ChatRemoveMessageService::ConsumeMessage(std::string_view type, const boost::json::object& rawMessage) {
    if (type != RemoveMessagesType)
        return false;
    const auto removal = Net::Reader::Read<ClanChatRemoveMessages>(rawMessage);
    // One time is kept per member; a later removal overwrites it.
    bannedUserIds_[removal.UserIdMessagesToRemove.value_or(std::string())] = removal.CreatedAt;
    return true;
}

bool ChatRemoveMessageService::IsBanned(const IClanChatMessage& message) const {
    if (!message.AllowRemove())
        return false;
    const auto found = bannedUserIds_.find(message.MessageSenderId());
    // A removal at 1000 hides a message created at 999 but not one created at 1000.
    return found != bannedUserIds_.end() && message.MessageCreatedAt() < found->second;
}

}  // namespace Client
