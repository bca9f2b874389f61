/*
 * Describes the messages a client sends to the clan server as plain structs that carry data and no
 * behaviour. Each struct has a static Fields function that pairs JSON names with member pointers,
 * so generic code can walk a record without knowing its type. The registrations after the
 * namespace attach a textual name to each type. A new request therefore needs its members, a
 * matching Fields tuple and a registration line, and these have to be kept in step by hand.
 */
#pragma once
// The requests of the clan server's command table, plus the revenge history request that no
// table lists. Records are aggregates taking their fields in declaration order; strings and
// lists are none (null) unless set.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/TypeName.h"
#include "client/net/requests/NetRequest.h"
#include "records/RecordJson.h"

namespace Client::Net {

namespace Json = Meta::Records::Json;

// Filled by position, as in {name, description, 3, 1, region}, where 3 lands in Avatar and 1 in
// AvatarColor. Swapping two neighbours of the same type still compiles, so reordering the members
// silently changes what existing callers send. Declaring a constructor would end this form of
// initialisation.
struct NetClanCreate {
    std::optional<std::string> Name;
    std::optional<std::string> Description;
    int32_t Avatar = 0;
    int32_t AvatarColor = 0;
    std::optional<std::string> RegionId;

    // Static and constexpr, so the field list can be read from the type alone, without an
    // instance. A member missing from the tuple is invisible to code that works through Fields,
    // and nothing here makes the compiler notice the omission.
    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("Name", &NetClanCreate::Name),
                               Json::Field("Description", &NetClanCreate::Description),
                               Json::Field("Avatar", &NetClanCreate::Avatar),
                               Json::Field("AvatarColor", &NetClanCreate::AvatarColor),
                               Json::Field("RegionId", &NetClanCreate::RegionId));
    }
};

// Carries no data: the type itself is the whole request. The empty tuple gives it the same
// interface as the other records, so code that calls Fields needs no special case.
struct NetGetMyClan {
    static constexpr auto Fields() { return std::make_tuple(); }
};

struct NetGetClanMatching {
    std::optional<std::string> RegionId;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("RegionId", &NetGetClanMatching::RegionId));
    }
};

struct NetClanSearch {
    std::optional<std::string> Query;

    static constexpr auto Fields() { return std::make_tuple(Json::Field("Query", &NetClanSearch::Query)); }
};

struct NetGetClanInfo {
    // The one list among these requests. Unset and empty are different states: the optional can
    // hold no list at all, or a list with no ids in it.
    std::optional<std::vector<std::string>> ClanIds;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("ClanIds", &NetGetClanInfo::ClanIds));
    }
};

// Same single field as NetClanLeave, yet a separate type: the two are told apart by their C++ type
// and registered name, not by their contents.
struct NetClanJoin {
    std::optional<std::string> ClanId;

    static constexpr auto Fields() { return std::make_tuple(Json::Field("ClanId", &NetClanJoin::ClanId)); }
};

struct NetClanLeave {
    std::optional<std::string> ClanId;

    static constexpr auto Fields() { return std::make_tuple(Json::Field("ClanId", &NetClanLeave::ClanId)); }
};

// ClanId comes first and the text second, both optional strings, so exchanging them in an
// initialiser is not caught by the compiler.
struct NetClanChatMessage {
    std::optional<std::string> ClanId;
    std::optional<std::string> Message;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("ClanId", &NetClanChatMessage::ClanId),
                               Json::Field("Message", &NetClanChatMessage::Message));
    }
};

struct NetClanChatEmoji {
    std::optional<std::string> ClanId;
    // A plain integer with no unset state: a record whose EmojiId was never assigned looks the
    // same as one that asks for 0.
    int32_t EmojiId = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("ClanId", &NetClanChatEmoji::ClanId),
                               Json::Field("EmojiId", &NetClanChatEmoji::EmojiId));
    }
};

struct NetGetClanChatHistory {
    std::optional<std::string> ClanId;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("ClanId", &NetGetClanChatHistory::ClanId));
    }
};

// The members of NetClanCreate in the same order, with ClanId put in front. An initialiser copied
// from there would be shifted by one: the name would land in ClanId and the description in Name.
struct NetClanChangeInfo {
    std::optional<std::string> ClanId;
    std::optional<std::string> Name;
    std::optional<std::string> Description;
    // Avatar and AvatarColor are not optional, so a record made to change only the description
    // still holds 0 in both unless the caller fills them in. The string members, by contrast, can
    // stay null.
    int32_t Avatar = 0;
    int32_t AvatarColor = 0;
    std::optional<std::string> RegionId;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("ClanId", &NetClanChangeInfo::ClanId),
                               Json::Field("Name", &NetClanChangeInfo::Name),
                               Json::Field("Description", &NetClanChangeInfo::Description),
                               Json::Field("Avatar", &NetClanChangeInfo::Avatar),
                               Json::Field("AvatarColor", &NetClanChangeInfo::AvatarColor),
                               Json::Field("RegionId", &NetClanChangeInfo::RegionId));
    }
};

struct NetClanChangeRole {
    std::optional<std::string> ClanId;
    std::optional<std::string> ToUserId;
    // The role is identified by a string, unlike the integer ids used for avatars and emojis.
    std::optional<std::string> NewRoleId;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("ClanId", &NetClanChangeRole::ClanId),
                               Json::Field("ToUserId", &NetClanChangeRole::ToUserId),
                               Json::Field("NewRoleId", &NetClanChangeRole::NewRoleId));
    }
};

// Has the same members as NetClanKick in the same order. Since each is a distinct struct, one
// cannot be passed where the other is expected, although their field lists are identical.
struct NetClanTransferOwnership {
    std::optional<std::string> ClanId;
    std::optional<std::string> ToUserId;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("ClanId", &NetClanTransferOwnership::ClanId),
                               Json::Field("ToUserId", &NetClanTransferOwnership::ToUserId));
    }
};

struct NetClanKick {
    std::optional<std::string> ClanId;
    std::optional<std::string> ToUserId;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("ClanId", &NetClanKick::ClanId),
                               Json::Field("ToUserId", &NetClanKick::ToUserId));
    }
};

struct NetGetClanMembers {
    std::optional<std::string> ClanId;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("ClanId", &NetGetClanMembers::ClanId));
    }
};

// Left at its defaults, this holds a null clan id and chest id 0. The chest id alone cannot
// express "none", because it is a plain integer; only the clan id can be absent.
struct NetClanGetChest {
    std::optional<std::string> LastClaimedClanId;
    int32_t LastClaimedChestId = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("LastClaimedClanId", &NetClanGetChest::LastClaimedClanId),
                               Json::Field("LastClaimedChestId", &NetClanGetChest::LastClaimedChestId));
    }
};

// Holds nothing but the token, with no clan or chest id beside it, so the token is all this
// request offers to identify the claim.
struct NetClanClaimChest {
    std::optional<std::string> ClaimToken;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("ClaimToken", &NetClanClaimChest::ClaimToken));
    }
};

struct NetClanRevengeRequest {
    std::optional<std::string> MatchToken;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("MatchToken", &NetClanRevengeRequest::MatchToken));
    }
};

struct NetClanChatRemoveMessages {
    std::optional<std::string> ClanId;
    // One string, not a list as in NetGetClanInfo, so a record names a single user.
    std::optional<std::string> UserIdMessagesToRemove;

    static constexpr auto Fields() {
        return std::make_tuple(
            Json::Field("ClanId", &NetClanChatRemoveMessages::ClanId),
            Json::Field("UserIdMessagesToRemove", &NetClanChatRemoveMessages::UserIdMessagesToRemove));
    }
};

struct NetClanChatFormationMessage {
    std::optional<std::string> ClanId;
    std::optional<std::string> Description;
    // Carried as a string, so this struct neither knows nor checks the structure of the formation.
    std::optional<std::string> Formation;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("ClanId", &NetClanChatFormationMessage::ClanId),
                               Json::Field("Description", &NetClanChatFormationMessage::Description),
                               Json::Field("Formation", &NetClanChatFormationMessage::Formation));
    }
};

// The three season share requests have the same single MailId. They stay separate types so that
// the type says which kind of season is shared; merging them would lose that, as no field holds
// it.
struct NetClanChatMailBossSeasonShare {
    std::optional<std::string> MailId;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("MailId", &NetClanChatMailBossSeasonShare::MailId));
    }
};

struct NetClanChatMailArenaSeasonShare {
    std::optional<std::string> MailId;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("MailId", &NetClanChatMailArenaSeasonShare::MailId));
    }
};

struct NetClanChatMailRaceSeasonShare {
    std::optional<std::string> MailId;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("MailId", &NetClanChatMailRaceSeasonShare::MailId));
    }
};

struct NetGetClanRevengeHistory {
    std::optional<std::string> ClanId;

    static constexpr auto Fields() {
        return std::make_tuple(Json::Field("ClanId", &NetGetClanRevengeHistory::ClanId));
    }
};

// The clan command table; a new map at every read.
CommandTable ClanCommands();

}  // namespace Client::Net

// Written after the namespace is closed, hence the fully qualified C++ names. The text uses dots
// in place of "::" and repeats the struct name exactly, so renaming a struct means deciding about
// both arguments of its line.
EMBER_TYPE_NAME(Client::Net::NetClanCreate, "Client.Net.NetClanCreate")
EMBER_TYPE_NAME(Client::Net::NetGetMyClan, "Client.Net.NetGetMyClan")
EMBER_TYPE_NAME(Client::Net::NetGetClanMatching, "Client.Net.NetGetClanMatching")
EMBER_TYPE_NAME(Client::Net::NetClanSearch, "Client.Net.NetClanSearch")
EMBER_TYPE_NAME(Client::Net::NetGetClanInfo, "Client.Net.NetGetClanInfo")
EMBER_TYPE_NAME(Client::Net::NetClanJoin, "Client.Net.NetClanJoin")
EMBER_TYPE_NAME(Client::Net::NetClanLeave, "Client.Net.NetClanLeave")
EMBER_TYPE_NAME(Client::Net::NetClanChatMessage, "Client.Net.NetClanChatMessage")
EMBER_TYPE_NAME(Client::Net::NetClanChatEmoji, "Client.Net.NetClanChatEmoji")
EMBER_TYPE_NAME(Client::Net::NetGetClanChatHistory, "Client.Net.NetGetClanChatHistory")
EMBER_TYPE_NAME(Client::Net::NetClanChangeInfo, "Client.Net.NetClanChangeInfo")
EMBER_TYPE_NAME(Client::Net::NetClanChangeRole, "Client.Net.NetClanChangeRole")
EMBER_TYPE_NAME(Client::Net::NetClanTransferOwnership, "Client.Net.NetClanTransferOwnership")
EMBER_TYPE_NAME(Client::Net::NetClanKick, "Client.Net.NetClanKick")
EMBER_TYPE_NAME(Client::Net::NetGetClanMembers, "Client.Net.NetGetClanMembers")
EMBER_TYPE_NAME(Client::Net::NetClanGetChest, "Client.Net.NetClanGetChest")
EMBER_TYPE_NAME(Client::Net::NetClanClaimChest, "Client.Net.NetClanClaimChest")
EMBER_TYPE_NAME(Client::Net::NetClanRevengeRequest, "Client.Net.NetClanRevengeRequest")
EMBER_TYPE_NAME(Client::Net::NetClanChatRemoveMessages, "Client.Net.NetClanChatRemoveMessages")
EMBER_TYPE_NAME(Client::Net::NetClanChatFormationMessage, "Client.Net.NetClanChatFormationMessage")
EMBER_TYPE_NAME(Client::Net::NetClanChatMailBossSeasonShare, "Client.Net.NetClanChatMailBossSeasonShare")
EMBER_TYPE_NAME(Client::Net::NetClanChatMailArenaSeasonShare, "Client.Net.NetClanChatMailArenaSeasonShare")
EMBER_TYPE_NAME(Client::Net::NetClanChatMailRaceSeasonShare, "Client.Net.NetClanChatMailRaceSeasonShare")
EMBER_TYPE_NAME(Client::Net::NetGetClanRevengeHistory, "Client.Net.NetGetClanRevengeHistory")
