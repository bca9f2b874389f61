/*
 * Describes each reply as a plain record whose static Fields() pairs a text name with a pointer to
 * the member that holds the value. The reader works from that tuple, so the text belongs to the
 * data and the pointer to the code. Strings and lists are optional, which keeps an unset value
 * apart from an empty one, while plain numbers start at 0 and have no unset state. Success and
 * failure are separate types, not a flag inside one record. The macros at the end tie a dotted
 * text name to each struct.
 */
#pragma once
// The replies of the clan API: membership, clan cards, lists, roles and the clan chest.
// Read by Reader::Read; see client/net/ResponseReader.h for the rules.

#include <boost/json/object.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/net/ResponseReader.h"

namespace Client::Net {

// One row of a clan list, shared by the matching and the search replies, so a member added here
// appears in both. It stands ahead of them because they hold it by value in a vector.
struct ClanListEntry {
    // Test this before using it as a key, since a row may hold no id. The two numbers below give
    // no such hint: a count that was not filled and a real count of 0 look the same.
    std::optional<std::string> ClanId;
    int32_t MembersCount = 0;
    int32_t Rating = 0;

    // Static and constexpr, so the list can be asked for without an object and at compile time.
    // The members have different types, which is why the pairs travel in a tuple and not in an
    // array.
    static constexpr auto Fields() {
        // Renaming the C++ member means changing only the pointer. Changing the text changes which
        // value of the reply ends up in the member, and the compiler cannot notice a misspelling
        // there.
        return std::make_tuple(Reader::Field("ClanId", &ClanListEntry::ClanId),
                               Reader::Field("MembersCount", &ClanListEntry::MembersCount),
                               Reader::Field("Rating", &ClanListEntry::Rating));
    }
};

// A row names only the user and the role. The clan is given once, by the ClanId of the response
// that holds the rows, so a row taken out of its response no longer says where it belongs.
struct ClanMembersResponseEntry {
    std::optional<std::string> UserId;
    // Roles are text ids here and in the join and role update records. No enum limits them, so a
    // role id unknown to the client can still be stored and must be handled where it is used.
    std::optional<std::string> RoleId;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("UserId", &ClanMembersResponseEntry::UserId),
                               Reader::Field("RoleId", &ClanMembersResponseEntry::RoleId));
    }
};

// "ClanCreateResponse"
struct NetClanCreateResponse {
    // The only value of the success reply. Name, description, avatar and region are held by
    // NetGetClanInfoResponse, not here.
    std::optional<std::string> ClanId;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("ClanId", &NetClanCreateResponse::ClanId));
    }
};

// "ClanCreateErrorResponse"
struct NetClanCreateErrorResponse {
    // A bare number without an enum, like the other int32_t Code members below. As 0 is the
    // initial value, an unfilled record cannot be told from one that received 0.
    int32_t Code = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Code", &NetClanCreateErrorResponse::Code));
    }
};

// "ClanInfoInputErrorResponse"
struct NetClanInfoInputErrorResponse {
    // This member has the same name as the helper Reader::Field, which affects how the helper can
    // be called inside this struct.
    std::optional<std::string> Field;
    int32_t Code = 0;

    static constexpr auto Fields() {
        // The Reader:: prefix is required here. Inside this struct the unqualified name Field
        // finds the data member, and the call would not compile.
        return std::make_tuple(Reader::Field("Field", &NetClanInfoInputErrorResponse::Field),
                               Reader::Field("Code", &NetClanInfoInputErrorResponse::Code));
    }
};

// "ClanMyClanResponse"
struct NetGetClanMyClanResponse {
    // The same shape as the create reply but a type of its own, so code that expects one cannot be
    // handed the other by accident.
    std::optional<std::string> ClanId;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("ClanId", &NetGetClanMyClanResponse::ClanId));
    }
};

// "ClanNotInClanResponse"
struct NetClanNotInClanResponse {
    // Nothing to fill: the type of the reply is the whole message. The empty tuple keeps the
    // Fields() interface that the other records have, so generic code can walk this one too and
    // simply makes zero steps.
    static constexpr auto Fields() { return std::tuple<>(); }
};

// "ClanInfoResponse"
struct NetGetClanInfoResponse {
    std::optional<std::string> ClanId;
    std::optional<std::string> Name;
    std::optional<std::string> Description;
    // The avatar and its colour are plain numbers, so an unset one shows as 0 and not as missing,
    // unlike the strings around them.
    int32_t Avatar = 0;
    int32_t AvatarColor = 0;
    // Text in spite of its name: compare it as a string, and expect that it may be unset.
    std::optional<std::string> HashCode;
    std::optional<std::string> RegionId;

    static constexpr auto Fields() {
        // Seven pairs for the seven members above. A member added without its pair here is unknown
        // to the reader and keeps its initial value, with no compile error to point it out.
        return std::make_tuple(Reader::Field("ClanId", &NetGetClanInfoResponse::ClanId),
                               Reader::Field("Name", &NetGetClanInfoResponse::Name),
                               Reader::Field("Description", &NetGetClanInfoResponse::Description),
                               Reader::Field("Avatar", &NetGetClanInfoResponse::Avatar),
                               Reader::Field("AvatarColor", &NetGetClanInfoResponse::AvatarColor),
                               Reader::Field("HashCode", &NetGetClanInfoResponse::HashCode),
                               Reader::Field("RegionId", &NetGetClanInfoResponse::RegionId));
    }
};

// "ClanNotFoundResponse"
struct NetClanNotFoundResponse {
    // Unlike NetClanNotInClanResponse, this reply can name a clan. The id may still be unset, so a
    // message built from it needs a fallback.
    std::optional<std::string> ClanId;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("ClanId", &NetClanNotFoundResponse::ClanId));
    }
};

// "ClanMatchingResponse"
struct NetGetClanListResponse {
    // An unset optional means that no list was stored, an empty vector means a list with zero
    // rows. Check the optional before looping, because dereferencing an empty one is undefined
    // behaviour.
    std::optional<std::vector<ClanListEntry>> Clans;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Clans", &NetGetClanListResponse::Clans));
    }
};

// "ClanSearchResponse"
struct NetClanSearchResponse {
    // Same row type and same field name as in NetGetClanListResponse. The separate struct keeps
    // the source of the list visible in its type, so code that shows both can share the row
    // handling alone.
    std::optional<std::vector<ClanListEntry>> Clans;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Clans", &NetClanSearchResponse::Clans));
    }
};

// "ClanMembersResponse"
struct NetGetClanMembersResponse {
    std::optional<std::string> ClanId;
    // The rows are described by their own Fields(), so this record lists only the vector. A new
    // value per member goes into ClanMembersResponseEntry and needs no change here.
    std::optional<std::vector<ClanMembersResponseEntry>> Members;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("ClanId", &NetGetClanMembersResponse::ClanId),
                               Reader::Field("Members", &NetGetClanMembersResponse::Members));
    }
};

// "ClanMembersErrorResponse"
struct NetGetClanMembersErrorResponse {
    int32_t Code = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Code", &NetGetClanMembersErrorResponse::Code));
    }
};

// "ArenaPointsResponse"
struct NetArenaPointsResponse {
    std::optional<std::string> UserId;
    // Only 32 bits wide, whereas the point values of the clan chest are int64_t. When the two
    // kinds meet in a sum or comparison, widen this one and do not narrow the others.
    int32_t Points = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("UserId", &NetArenaPointsResponse::UserId),
                               Reader::Field("Points", &NetArenaPointsResponse::Points));
    }
};

// "ClanJoinResponse"
struct NetClanJoinResponse {
    // Three optionals of one type, in the order user, clan, role. A positional initialiser with
    // two of them swapped still compiles, so prefer to set the members by name.
    std::optional<std::string> UserId;
    std::optional<std::string> ClanId;
    std::optional<std::string> RoleId;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("UserId", &NetClanJoinResponse::UserId),
                               Reader::Field("ClanId", &NetClanJoinResponse::ClanId),
                               Reader::Field("RoleId", &NetClanJoinResponse::RoleId));
    }
};

// "ClanJoinErrorResponse"
struct NetClanJoinErrorResponse {
    int32_t Code = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Code", &NetClanJoinErrorResponse::Code));
    }
};

// "ClanLeaveResponse"
struct NetClanLeaveResponse {
    // Both the user and the clan are named, so the record can be understood without the request
    // that led to it.
    std::optional<std::string> UserId;
    std::optional<std::string> ClanId;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("UserId", &NetClanLeaveResponse::UserId),
                               Reader::Field("ClanId", &NetClanLeaveResponse::ClanId));
    }
};

// "ClanLeaveErrorResponse"
struct NetClanLeaveErrorResponse {
    int32_t Code = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Code", &NetClanLeaveErrorResponse::Code));
    }
};

// "ClanKickResponse"
struct NetClanKickResponse {
    // Carries no ids. It is easily confused with NetClanKickedResponse, which is the record that
    // names the user, the clan and the one who kicked.
    static constexpr auto Fields() { return std::tuple<>(); }
};

// "ClanKickErrorResponse"
struct NetClanKickErrorResponse {
    int32_t Code = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Code", &NetClanKickErrorResponse::Code));
    }
};

// "ClanKickedResponse"
struct NetClanKickedResponse {
    std::optional<std::string> UserId;
    std::optional<std::string> ClanId;
    // A second user id with the same type as UserId. Mixing them up compiles and would show the
    // wrong person as removed.
    std::optional<std::string> KickedById;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("UserId", &NetClanKickedResponse::UserId),
                               Reader::Field("ClanId", &NetClanKickedResponse::ClanId),
                               Reader::Field("KickedById", &NetClanKickedResponse::KickedById));
    }
};

// "ClanChangeInfoResponse"
struct NetClanChangeInfoResponse {
    // A bare confirmation: the changed values are not in it, so a caller has to keep its own copy
    // or take them from a NetGetClanInfoResponse.
    static constexpr auto Fields() { return std::tuple<>(); }
};

// "ClanChangeInfoErrorResponse"
struct NetClanChangeInfoErrorResponse {
    int32_t Code = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Code", &NetClanChangeInfoErrorResponse::Code));
    }
};

// "ClanChangeRoleResponse"
struct NetClanChangeRoleResponse {
    // Does not say which role was set or for whom. Those values have their place in
    // NetClanUpdateRoleResponse.
    static constexpr auto Fields() { return std::tuple<>(); }
};

// "ClanChangeRoleErrorResponse"
struct NetClanChangeRoleErrorResponse {
    int32_t Code = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Code", &NetClanChangeRoleErrorResponse::Code));
    }
};

// "ClanUpdateRoleResponse"
struct NetClanUpdateRoleResponse {
    // The clan comes first and the user second, the reverse of the join, leave and kicked records.
    // Since all three members are optional strings, an initialiser copied from one of those would
    // put the ids into the wrong members without an error.
    std::optional<std::string> ClanId;
    std::optional<std::string> UserId;
    // The field is called NewRoleId, not RoleId as in the join reply, so a pair copied from there
    // would look for the wrong name.
    std::optional<std::string> NewRoleId;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("ClanId", &NetClanUpdateRoleResponse::ClanId),
                               Reader::Field("UserId", &NetClanUpdateRoleResponse::UserId),
                               Reader::Field("NewRoleId", &NetClanUpdateRoleResponse::NewRoleId));
    }
};

// "ClanTransferOwnershipResponse"
struct NetClanTransferOwnershipResponse {
    // Names neither the former nor the new owner; the arrival of this type is all the information
    // there is.
    static constexpr auto Fields() { return std::tuple<>(); }
};

// "ClanTransferOwnershipErrorResponse"
struct NetClanTransferOwnershipErrorResponse {
    int32_t Code = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Code", &NetClanTransferOwnershipErrorResponse::Code));
    }
};

// "ClanRevengeResponse"
struct NetClanRevengeResponse {
    // No payload on success. The outcome is told by which of the two types arrives, this one or
    // the error with its Code.
    static constexpr auto Fields() { return std::tuple<>(); }
};

// "ClanRevengeErrorResponse"
struct NetClanRevengeErrorResponse {
    int32_t Code = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Code", &NetClanRevengeErrorResponse::Code));
    }
};

// "ClanGetChestResponse"
struct NetGetClanChestResponse {
    // A number here, but an optional string under the same name in NetClanClaimChestResponse.
    // Comparing the two needs a conversion, and a member copied between the structs must take the
    // right type along.
    int32_t ChestId = 0;
    // Can be unset while the numbers are filled, so test it before passing it on.
    std::optional<std::string> ClaimToken;
    // Both bounds start at 0, so their difference on an unfilled record is 0. Code that divides by
    // that difference, for a progress share for example, has to guard against it.
    int64_t StartPoints = 0;
    int64_t EndPoints = 0;
    // A text key next to the numeric ChestId. The two are filled independently, and nothing in
    // this record checks that they belong together.
    std::optional<std::string> ConfigChestKey;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("ChestId", &NetGetClanChestResponse::ChestId),
                               Reader::Field("ClaimToken", &NetGetClanChestResponse::ClaimToken),
                               Reader::Field("StartPoints", &NetGetClanChestResponse::StartPoints),
                               Reader::Field("EndPoints", &NetGetClanChestResponse::EndPoints),
                               Reader::Field("ConfigChestKey", &NetGetClanChestResponse::ConfigChestKey));
    }
};

// "ClanGetChestErrorResponse"
struct NetGetClanChestErrorResponse {
    int32_t Code = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Code", &NetGetClanChestErrorResponse::Code));
    }
};

// "ClanChestPointsResponse"
struct NetGetClanChestPointsResponse {
    // The same width as StartPoints and EndPoints, so it can be compared with them without a cast
    // or a loss of range.
    int64_t Points = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Points", &NetGetClanChestPointsResponse::Points));
    }
};

// "ClanClaimChestResponse"
struct NetClanClaimChestResponse {
    // A different field name from the ClaimToken of NetGetClanChestResponse. Keep the two apart,
    // since both are optional strings and the compiler accepts either in place of the other.
    std::optional<std::string> ClanChestJournalClaimToken;
    std::optional<std::string> ChestId;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("ClanChestJournalClaimToken",
                                             &NetClanClaimChestResponse::ClanChestJournalClaimToken),
                               Reader::Field("ChestId", &NetClanClaimChestResponse::ChestId));
    }
};

// "ClanClaimChestErrorResponse"
struct NetClanClaimChestErrorResponse {
    // The numbers are written out and the underlying type is fixed, so a code keeps its value when
    // lines are moved. Give a new code an unused number and add it to EnumNames as well, because
    // the two lists are not tied together by the compiler.
    enum class ClanClaimChestErrorCode : int32_t {
        UserNotInClan = 1,
        ClanNotMatched = 2,
        NotEnoughPoints = 3,
        InvalidToken = 4,
        UserNotMatched = 5,
    };

    // A friend defined inside the struct is found only through its argument: a call with a
    // ClanClaimChestErrorCode reaches it because the enum is a member of this struct. The
    // parameter has no name since its type alone selects the function; its value is ignored.
    friend constexpr auto EnumNames(ClanClaimChestErrorCode) {
        // The element type and the length of 5 are deduced from the list, which works only while
        // each entry is a pair of string_view and this enum. The views point at string literals,
        // so they stay valid after the array is gone.
        return std::array{
            std::pair{std::string_view("UserNotInClan"), ClanClaimChestErrorCode::UserNotInClan},
            std::pair{std::string_view("ClanNotMatched"), ClanClaimChestErrorCode::ClanNotMatched},
            std::pair{std::string_view("NotEnoughPoints"), ClanClaimChestErrorCode::NotEnoughPoints},
            std::pair{std::string_view("InvalidToken"), ClanClaimChestErrorCode::InvalidToken},
            std::pair{std::string_view("UserNotMatched"), ClanClaimChestErrorCode::UserNotMatched}};
    }

    // The empty braces give the value 0, which none of the five enumerators has. An unfilled Code
    // therefore equals no named error, and a switch over the names needs a default branch.
    ClanClaimChestErrorCode Code = ClanClaimChestErrorCode{};

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Code", &NetClanClaimChestErrorResponse::Code));
    }
};

}  // namespace Client::Net

// These stand at global scope, hence the full path in the first argument; the text repeats that
// path with dots. The two row types are listed along with the replies. A new struct needs its own
// line, and a rename has to touch both halves, as the text is not checked against the type.
EMBER_TYPE_NAME(Client::Net::NetClanCreateResponse, "Client.Net.NetClanCreateResponse")
EMBER_TYPE_NAME(Client::Net::NetClanCreateErrorResponse, "Client.Net.NetClanCreateErrorResponse")
EMBER_TYPE_NAME(Client::Net::NetClanInfoInputErrorResponse, "Client.Net.NetClanInfoInputErrorResponse")
EMBER_TYPE_NAME(Client::Net::NetGetClanMyClanResponse, "Client.Net.NetGetClanMyClanResponse")
EMBER_TYPE_NAME(Client::Net::NetClanNotInClanResponse, "Client.Net.NetClanNotInClanResponse")
EMBER_TYPE_NAME(Client::Net::NetGetClanInfoResponse, "Client.Net.NetGetClanInfoResponse")
EMBER_TYPE_NAME(Client::Net::NetClanNotFoundResponse, "Client.Net.NetClanNotFoundResponse")
EMBER_TYPE_NAME(Client::Net::NetGetClanListResponse, "Client.Net.NetGetClanListResponse")
EMBER_TYPE_NAME(Client::Net::NetClanSearchResponse, "Client.Net.NetClanSearchResponse")
EMBER_TYPE_NAME(Client::Net::ClanListEntry, "Client.Net.ClanListEntry")
EMBER_TYPE_NAME(Client::Net::NetGetClanMembersResponse, "Client.Net.NetGetClanMembersResponse")
EMBER_TYPE_NAME(Client::Net::ClanMembersResponseEntry, "Client.Net.ClanMembersResponseEntry")
EMBER_TYPE_NAME(Client::Net::NetGetClanMembersErrorResponse, "Client.Net.NetGetClanMembersErrorResponse")
EMBER_TYPE_NAME(Client::Net::NetArenaPointsResponse, "Client.Net.NetArenaPointsResponse")
EMBER_TYPE_NAME(Client::Net::NetClanJoinResponse, "Client.Net.NetClanJoinResponse")
EMBER_TYPE_NAME(Client::Net::NetClanJoinErrorResponse, "Client.Net.NetClanJoinErrorResponse")
EMBER_TYPE_NAME(Client::Net::NetClanLeaveResponse, "Client.Net.NetClanLeaveResponse")
EMBER_TYPE_NAME(Client::Net::NetClanLeaveErrorResponse, "Client.Net.NetClanLeaveErrorResponse")
EMBER_TYPE_NAME(Client::Net::NetClanKickResponse, "Client.Net.NetClanKickResponse")
EMBER_TYPE_NAME(Client::Net::NetClanKickErrorResponse, "Client.Net.NetClanKickErrorResponse")
EMBER_TYPE_NAME(Client::Net::NetClanKickedResponse, "Client.Net.NetClanKickedResponse")
EMBER_TYPE_NAME(Client::Net::NetClanChangeInfoResponse, "Client.Net.NetClanChangeInfoResponse")
EMBER_TYPE_NAME(Client::Net::NetClanChangeInfoErrorResponse, "Client.Net.NetClanChangeInfoErrorResponse")
EMBER_TYPE_NAME(Client::Net::NetClanChangeRoleResponse, "Client.Net.NetClanChangeRoleResponse")
EMBER_TYPE_NAME(Client::Net::NetClanChangeRoleErrorResponse, "Client.Net.NetClanChangeRoleErrorResponse")
EMBER_TYPE_NAME(Client::Net::NetClanUpdateRoleResponse, "Client.Net.NetClanUpdateRoleResponse")
EMBER_TYPE_NAME(Client::Net::NetClanTransferOwnershipResponse, "Client.Net.NetClanTransferOwnershipResponse")
EMBER_TYPE_NAME(Client::Net::NetClanTransferOwnershipErrorResponse,
                "Client.Net.NetClanTransferOwnershipErrorResponse")
EMBER_TYPE_NAME(Client::Net::NetClanRevengeResponse, "Client.Net.NetClanRevengeResponse")
EMBER_TYPE_NAME(Client::Net::NetClanRevengeErrorResponse, "Client.Net.NetClanRevengeErrorResponse")
EMBER_TYPE_NAME(Client::Net::NetGetClanChestResponse, "Client.Net.NetGetClanChestResponse")
EMBER_TYPE_NAME(Client::Net::NetGetClanChestErrorResponse, "Client.Net.NetGetClanChestErrorResponse")
EMBER_TYPE_NAME(Client::Net::NetGetClanChestPointsResponse, "Client.Net.NetGetClanChestPointsResponse")
EMBER_TYPE_NAME(Client::Net::NetClanClaimChestResponse, "Client.Net.NetClanClaimChestResponse")
EMBER_TYPE_NAME(Client::Net::NetClanClaimChestErrorResponse, "Client.Net.NetClanClaimChestErrorResponse")
