/*
 * Defines the payloads that clan services pass to bus subscribers, who choose what they hear by
 * event type. Constructors take their arguments by value and move them in, so an event owns its
 * strings and infos and shares only the member list and chat records. Some events expose public
 * fields, others const getters that return references into the event. Such a reference lives no
 * longer than the event, so a handler that works on later must copy what it needs.
 */
#pragma once
// What the clan services tell the rest of the client, on the service bus. Each event is
// published by reference and not changed afterwards. The chat message event lives with the
// response table that publishes it; the my-clan change is a bus event of the core, which analytics hears too.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/EventClanChatMessageReceived.h"
#include "client/net/responses/ClanResponses.h"

namespace Client {

// The member list of a clan, as the members service holds it; one chat message record.
class ClanMembersDto;
// A declaration is enough here, because a shared_ptr to an incomplete type can be held, copied and
// destroyed. Code that reads a message or a member list needs the full definition.
class IClanChatMessage;

// The player's clan may have changed: ask ClanMyClanService for the id.
class EventClanMembersChanged final : public Ember::ClassEvent {
public:
    // Explicit, so a bare string never turns into an event by accident.
    explicit EventClanMembersChanged(std::string clanId) : ClanId(std::move(clanId)) {}
    ~EventClanMembersChanged() override;

    std::string ClanId;
};

// ClanCreateService publishes this after a successful answer and before its own caller gets the
// id. The id is empty when the answer carried none.
class EventClanCreated final : public Ember::ClassEvent {
public:
    explicit EventClanCreated(std::string clanId) : clanId_(std::move(clanId)) {}
    ~EventClanCreated() override;

    const std::string& ClanId() const { return clanId_; }

private:
    std::string clanId_;
};

class EventClanUserJoined final : public Ember::ClassEvent {
public:
    // The three ids are all plain strings, so the compiler accepts them in a wrong order: clan,
    // then user, then role.
    EventClanUserJoined(std::string clanId, std::string userId, std::string roleId)
        : clanId_(std::move(clanId)), userId_(std::move(userId)), roleId_(std::move(roleId)) {}
    ~EventClanUserJoined() override;

    const std::string& ClanId() const { return clanId_; }
    const std::string& UserId() const { return userId_; }
    const std::string& RoleId() const { return roleId_; }

private:
    std::string clanId_;
    std::string userId_;
    std::string roleId_;
};

// The member list is the members service's own object; the info is a copy taken before the
// leave, so later changes of the cached info do not reach it.
class EventClanUserLeft final : public Ember::ClassEvent {
public:
    // Both heavy arguments are taken by value and moved: the list costs a pointer, while the info
    // is a full structure that the caller copies unless it hands over a temporary or moves it.
    EventClanUserLeft(std::string clanId, std::string userId, std::string roleId,
                      std::shared_ptr<const ClanMembersDto> members, Net::NetGetClanInfoResponse info)
        : clanId_(std::move(clanId)),
          userId_(std::move(userId)),
          roleId_(std::move(roleId)),
          members_(std::move(members)),
          info_(std::move(info)) {}
    ~EventClanUserLeft() override;

    const std::string& ClanId() const { return clanId_; }
    const std::string& UserId() const { return userId_; }
    const std::string& RoleId() const { return roleId_; }
    // A handler that copies the pointer keeps the list alive past the event. The const bars
    // changes through this pointer only, so it is a view of a shared object and not a snapshot. A
    // null pointer given to the constructor comes back as null.
    const std::shared_ptr<const ClanMembersDto>& Members() const { return members_; }
    const Net::NetGetClanInfoResponse& Info() const { return info_; }

private:
    std::string clanId_;
    std::string userId_;
    std::string roleId_;
    std::shared_ptr<const ClanMembersDto> members_;
    Net::NetGetClanInfoResponse info_;
};

// Carries less than EventClanUserLeft: no role, member list or clan info, so a handler that needs
// those has to get them elsewhere.
class EventClanUserKicked final : public Ember::ClassEvent {
public:
    EventClanUserKicked(std::string clanId, std::string userId)
        : clanId_(std::move(clanId)), userId_(std::move(userId)) {}
    ~EventClanUserKicked() override;

    const std::string& ClanId() const { return clanId_; }
    const std::string& UserId() const { return userId_; }

private:
    std::string clanId_;
    std::string userId_;
};

class EventClanUserRoleChanged final : public Ember::ClassEvent {
public:
    // The old role comes before the new one, and swapping them still compiles. With "a" and "b" as
    // the last two arguments, PrevRoleId() gives "a" and NewRoleId() gives "b".
    EventClanUserRoleChanged(std::string clanId, std::string userId, std::string prevRoleId, std::string newRoleId)
        : clanId_(std::move(clanId)),
          userId_(std::move(userId)),
          prevRoleId_(std::move(prevRoleId)),
          newRoleId_(std::move(newRoleId)) {}
    ~EventClanUserRoleChanged() override;

    const std::string& ClanId() const { return clanId_; }
    const std::string& UserId() const { return userId_; }
    const std::string& PrevRoleId() const { return prevRoleId_; }
    const std::string& NewRoleId() const { return newRoleId_; }

private:
    std::string clanId_;
    std::string userId_;
    std::string prevRoleId_;
    std::string newRoleId_;
};

// Names only the new owner; a handler that needs the previous one must already know it.
class EventClanOwnershipTransferred final : public Ember::ClassEvent {
public:
    EventClanOwnershipTransferred(std::string clanId, std::string newOwnerUserId)
        : clanId_(std::move(clanId)), newOwnerUserId_(std::move(newOwnerUserId)) {}
    ~EventClanOwnershipTransferred() override;

    const std::string& ClanId() const { return clanId_; }
    const std::string& NewOwnerUserId() const { return newOwnerUserId_; }

private:
    std::string clanId_;
    std::string newOwnerUserId_;
};

// Both infos are copies.
class EventClanInfoChanged final : public Ember::ClassEvent {
public:
    // Old info first, new info second, both of the same type. The event does not say which fields
    // differ and does not check that any do, so handlers compare the two themselves.
    EventClanInfoChanged(std::string clanId, Net::NetGetClanInfoResponse prevClanInfo,
                         Net::NetGetClanInfoResponse newClanInfo)
        : clanId_(std::move(clanId)), prevClanInfo_(std::move(prevClanInfo)), newClanInfo_(std::move(newClanInfo)) {}
    ~EventClanInfoChanged() override;

    const std::string& ClanId() const { return clanId_; }
    const Net::NetGetClanInfoResponse& PrevClanInfo() const { return prevClanInfo_; }
    const Net::NetGetClanInfoResponse& NewClanInfo() const { return newClanInfo_; }

private:
    std::string clanId_;
    Net::NetGetClanInfoResponse prevClanInfo_;
    Net::NetGetClanInfoResponse newClanInfo_;
};

// A bare signal without data: handlers have to fetch the list themselves.
class EventClanListChanged final : public Ember::ClassEvent {
public:
    EventClanListChanged() = default;
    ~EventClanListChanged() override;
};

// False when the chat session stops; true for a start answer outside a start request.
class EventClanChatStartupStatusChanged final : public Ember::ClassEvent {
public:
    explicit EventClanChatStartupStatusChanged(bool isSuccess) : IsSuccess(isSuccess) {}
    ~EventClanChatStartupStatusChanged() override;

    // ClanInfoService empties its info cache on false and ignores true.
    bool IsSuccess;
};

// The vector belongs to the event, but its elements are shared pointers, so the message records
// are shared with other holders and are read-only through them. The order is the one the publisher
// passed in.
class EventClanChatHistoryChanged final : public Ember::ClassEvent {
public:
    explicit EventClanChatHistoryChanged(std::vector<std::shared_ptr<const IClanChatMessage>> chatHistory)
        : ChatHistory(std::move(chatHistory)) {}
    ~EventClanChatHistoryChanged() override;

    std::vector<std::shared_ptr<const IClanChatMessage>> ChatHistory;
};

// Carries neither chest nor clan, so a handler that shows the chest has to ask for its state
// again.
class EventClanChestChanged final : public Ember::ClassEvent {
public:
    EventClanChestChanged() = default;
    ~EventClanChestChanged() override;
};

// Unlike EventClanChestChanged this brings its value along, in 64 bits like the points in
// ClanChestDto.
class EventClanChestPointsChanged final : public Ember::ClassEvent {
public:
    explicit EventClanChestPointsChanged(int64_t points) : Points(points) {}
    ~EventClanChestPointsChanged() override;

    int64_t Points;
};

// Has the same shape as EventClanRevengeTake but is a type of its own, because bus subscriptions
// are made per event type; merging the two would leave handlers unable to tell them apart.
class EventClanRevengeRequested final : public Ember::ClassEvent {
public:
    explicit EventClanRevengeRequested(std::string userId) : UserId(std::move(userId)) {}
    ~EventClanRevengeRequested() override;

    std::string UserId;
};

class EventClanRevengeTake final : public Ember::ClassEvent {
public:
    explicit EventClanRevengeTake(std::string userId) : UserId(std::move(userId)) {}
    ~EventClanRevengeTake() override;

    std::string UserId;
};

}  // namespace Client

// Each event above has its line here, outside the namespace and with its qualified name; a new
// event needs one as well.
EMBER_TYPE_NAME(Client::EventClanMembersChanged, "Client.EventClanMembersChanged")
EMBER_TYPE_NAME(Client::EventClanCreated, "Client.EventClanCreated")
EMBER_TYPE_NAME(Client::EventClanUserJoined, "Client.EventClanUserJoined")
EMBER_TYPE_NAME(Client::EventClanUserLeft, "Client.EventClanUserLeft")
EMBER_TYPE_NAME(Client::EventClanUserKicked, "Client.EventClanUserKicked")
EMBER_TYPE_NAME(Client::EventClanUserRoleChanged, "Client.EventClanUserRoleChanged")
EMBER_TYPE_NAME(Client::EventClanOwnershipTransferred, "Client.EventClanOwnershipTransferred")
EMBER_TYPE_NAME(Client::EventClanInfoChanged, "Client.EventClanInfoChanged")
EMBER_TYPE_NAME(Client::EventClanListChanged, "Client.EventClanListChanged")
EMBER_TYPE_NAME(Client::EventClanChatStartupStatusChanged, "Client.EventClanChatStartupStatusChanged")
EMBER_TYPE_NAME(Client::EventClanChatHistoryChanged, "Client.EventClanChatHistoryChanged")
EMBER_TYPE_NAME(Client::EventClanChestChanged, "Client.EventClanChestChanged")
EMBER_TYPE_NAME(Client::EventClanChestPointsChanged, "Client.EventClanChestPointsChanged")
EMBER_TYPE_NAME(Client::EventClanRevengeRequested, "Client.EventClanRevengeRequested")
EMBER_TYPE_NAME(Client::EventClanRevengeTake, "Client.EventClanRevengeTake")
