/*
 * Defines the destructors of the clan events out of line, so that on ABIs with key functions each
 * event's vtable and type information are emitted here once, not in each source that includes the
 * header.
 */
#include "client/features/clans/ClanEvents.h"

namespace Client {

// A new event that declares its destructor in the header needs a definition here too, or linking
// fails.
EventClanMembersChanged::~EventClanMembersChanged() = default;
EventClanCreated::~EventClanCreated() = default;
EventClanUserJoined::~EventClanUserJoined() = default;
EventClanUserLeft::~EventClanUserLeft() = default;
EventClanUserKicked::~EventClanUserKicked() = default;
EventClanUserRoleChanged::~EventClanUserRoleChanged() = default;
EventClanOwnershipTransferred::~EventClanOwnershipTransferred() = default;
EventClanInfoChanged::~EventClanInfoChanged() = default;
EventClanListChanged::~EventClanListChanged() = default;
EventClanChatStartupStatusChanged::~EventClanChatStartupStatusChanged() = default;
EventClanChatHistoryChanged::~EventClanChatHistoryChanged() = default;
EventClanChestChanged::~EventClanChestChanged() = default;
EventClanChestPointsChanged::~EventClanChestPointsChanged() = default;
EventClanRevengeRequested::~EventClanRevengeRequested() = default;
EventClanRevengeTake::~EventClanRevengeTake() = default;

}  // namespace Client
