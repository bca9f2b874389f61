/*
 * Builds one failure of each clan and chat kind and checks the message and public code that a
 * reader of the failure gets. SeenOf reduces an exception to a CodedFailure, which is compared as
 * a whole with the expected pair in a table. A second test reads the accessors directly, for the
 * reason, the typed code and the retry time that this pair does not show. Both tests also make
 * sure that a chest claim token stays out of the text.
 */
#include "client/net/ClanExceptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/ExceptionText.h"
#include "client/core/errors/CodedFailure.h"

namespace Client {
namespace {

using Tests::CodedFailure;
using Tests::SeenOf;

// One row of the table: seen is taken from a real exception while the table is built, expected is
// written by hand, and name tells the rows apart when one fails.
struct SeenCase {
    const char* name;
    CodedFailure seen;
    CodedFailure expected;
};

// A public code is a prefix for the kind of failure followed by the enum's number, padded with
// zeros to two digits. So 3 gives "c6j03", 123 keeps its three digits as "c6j123", and -3 becomes
// "c6j-03", where the sign does not count as a digit. Chest claims have no letter after "c6",
// hence "c603". Changing an enum number or the padding changes codes that are visible outside.
TEST(ClanExceptionsTest, MessagesAndPublicCodes) {
    // Failures with a reason add it to the message, as in "Clan Create Exception Reason :
    // AnotherClan". A chest claim writes its own message, with *** in place of the token and the
    // reason's name after it; a value without a name, such as 9, appears as its number.
    const SeenCase cases[] = {
        {"create",
         SeenOf(ClanCreateException("AnotherClan", ClanCreateErrorCode::UserInAnotherClan,
                                    "Clan Create Exception")),
         {"Clan Create Exception Reason : AnotherClan", "c6c01"}},
        {"input info",
         SeenOf(
             ClanInputInfoException("Name", ClanInputInfoErrorCode::NameIsLong, "Clan Input Info Exception")),
         {"Clan Input Info Exception Reason : Name", "c6ci02"}},
        {"join",
         SeenOf(ClanJoinException(ClanJoinErrorCode::MaxClanCapacityReached, "Clan Join Exception")),
         {"Clan Join Exception", "c6j03"}},
        {"join, three digits",
         SeenOf(ClanJoinException(static_cast<ClanJoinErrorCode>(123), "m")),
         {"m", "c6j123"}},
        {"join, negative",
         SeenOf(ClanJoinException(static_cast<ClanJoinErrorCode>(-3), "m")),
         {"m", "c6j-03"}},
        {"leave",
         SeenOf(ClanLeaveException(ClanLeaveErrorCode::UserIsOwner, "Clan Leave Exception")),
         {"Clan Leave Exception", "c6l03"}},
        {"kick", SeenOf(ClanKickException(ClanKickErrorCode::InsufficientPrivileges, "m")), {"m", "c6k04"}},
        {"remove messages",
         SeenOf(
             ClanChatRemoveMessagesException(ClanChatRemoveMessagesErrorCode::InsufficientPrivileges, "m")),
         {"m", "c6rm03"}},
        {"transfer ownership",
         SeenOf(ClanTransferOwnershipException(ClanTransferOwnershipErrorCode::NotOwner, "m")),
         {"m", "c6t04"}},
        {"change role",
         SeenOf(ClanChangeRoleException(ClanChangeRoleErrorCode::SameRole, "m")),
         {"m", "c6r07"}},
        {"change info",
         SeenOf(ClanChangeInfoException(ClanChangeInfoErrorCode::NotInClan, "m")),
         {"m", "c6i03"}},
        {"get members",
         SeenOf(ClanGetMembersException(ClanGetMembersErrorCode::ClanNotFound, "Clan Get Members Error")),
         {"Clan Get Members Error", "c6m01"}},
        {"get chest", SeenOf(ClanGetChestException(ClanGetChestErrorCode::Unknown, "m")), {"m", "c6cc01"}},
        {"chat message",
         SeenOf(ClanChatMessageException(ClanChatMessageErrorCode::MessageCooldown, 1700000000, "m")),
         {"m", "c6cm30"}},
        {"chat emoji",
         SeenOf(ClanChatEmojiException(ClanChatEmojiErrorCode::InvalidEmoji, 0, "m")),
         {"m", "c6ce50"}},
        {"chat formation",
         SeenOf(ClanChatFormationException(ClanChatFormationErrorCode::FormationTooLong, 0, "m")),
         {"m", "c6cf20"}},
        {"claim chest",
         SeenOf(ClanClaimChestException(ClanClaimChestErrorCode::NotEnoughPoints, "claim-s3cret")),
         {"Error claiming clan chest ***:NotEnoughPoints", "c603"}},
        {"claim chest, unlisted reason",
         SeenOf(ClanClaimChestException(static_cast<ClanClaimChestErrorCode>(9), "t")),
         {"Error claiming clan chest ***:9", "c609"}},
        // The chat failures carry their text and no code.
        {"chat", SeenOf(ClanChatException("Something wrong with response handlers")),
         {"Something wrong with response handlers", std::nullopt}},
        {"chat startup", SeenOf(ClanChatStartupException("Invalid Authorization")),
         {"Invalid Authorization", std::nullopt}},
        {"chat message format", SeenOf(ChatUnknownMessageFormatException("no type")), {"no type", std::nullopt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares message and code together, so a kind without a code must show nullopt and not
        // an empty string.
        EXPECT_EQ(c.seen, c.expected);
    }
}

TEST(ClanExceptionsTest, KeepTheReasonTheTextAndTheRetryTime) {
    // The enum is reached through the exception class here and by its own name below; both must
    // stay the same type for the comparison to compile.
    const ClanInputInfoException input(
        "Description", ClanInputInfoException::ClanInputInfoErrorCode::DescriptionIsShort, "m");
    EXPECT_EQ(input.Reason(), "Description");
    EXPECT_EQ(input.Code(), ClanInputInfoErrorCode::DescriptionIsShort);

    const ClanChatFormationException formation(ClanChatFormationErrorCode::CooldownTill, 1700000123, "m");
    EXPECT_EQ(formation.Code(), ClanChatFormationErrorCode::CooldownTill);
    // The retry time is kept exactly as given. It appears in neither the message nor the public
    // code, so a caller has to read it from the exception.
    EXPECT_EQ(formation.RetryAt(), 1700000123);

    // The claim token reaches no text of the failure.
    const auto claim = std::make_exception_ptr(
        ClanClaimChestException(ClanClaimChestErrorCode::InvalidToken, "claim-s3cret"));
    // The table above checks the message alone. This one goes through the general text function,
    // which works from an exception pointer and could pick up the token by another way.
    EXPECT_THAT(Ember::ExceptionText(claim), testing::Not(testing::HasSubstr("claim-s3cret")));
}

}  // namespace
}  // namespace Client
