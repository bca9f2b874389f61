// The chat history as list rows: the grouping rule, names and system-message arguments read
// from the local caches, the user info paging, the composed system texts, the time-ago texts
// and the you/I names.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClanChatRowsFixture.h"
#include "base/Exceptions.h"
#include "client/features/clans/ClanInfoService.h"
#include "client/features/clans/chat/ChatHistoryUtilityServices.h"
#include "client/net/RequestManagers.h"
#include "client/net/requests/GameRequests.h"
#include "client/ui/clans/chat/ClanChatUtilities.h"
#include "client/ui/clans/chat/PageClanChatRequester.h"
#include "client/util/Localization.h"
#include "client/util/SecurityHelper.h"
#include "client/util/format/TimeUtils.h"

namespace ClanChatTesting {
namespace {

using namespace Client;
using History = std::vector<std::shared_ptr<const IClanChatMessage>>;

// The sender and the time are parameters so that a case can place this message right before a text
// of the same sender. Only its kind is then left to explain a new header.
std::shared_ptr<ClanChatEmojiMessage> EmojiOf(const std::string& id, const std::string& sender, int64_t at,
                                              int32_t emoji = 1) {
    auto message = std::make_shared<ClanChatEmojiMessage>();
    message->Type = "Emoji";
    message->MessageId = id;
    message->SenderId = sender;
    message->CreatedAt = at;
    message->EmojiId = emoji;
    return message;
}

std::shared_ptr<ClanChatFormationMessage> FormationOf(const std::string& id, const std::string& sender,
                                                      int64_t at) {
    auto message = std::make_shared<ClanChatFormationMessage>();
    message->Type = "Formation";
    message->MessageId = id;
    message->SenderId = sender;
    message->CreatedAt = at;
    message->Description = "Try this";
    return message;
}

std::shared_ptr<ClanChatMailShareSeasonArenaMessage> MailOf(const std::string& id, const std::string& sender,
                                                            int64_t at) {
    auto message = std::make_shared<ClanChatMailShareSeasonArenaMessage>();
    message->Type = "SeasonArena";
    message->MessageId = id;
    message->SenderId = sender;
    message->CreatedAt = at;
    return message;
}

// Sets no SenderId and no CreatedAt, unlike the chat messages above. The id that becomes the
// text's argument is ToUserId, the removed player: KickOf("k1", "x", "named") composes to "Nora
// was removed", and "x" does not show up in it.
std::shared_ptr<ClanChatSystemKickMessage> KickOf(const std::string& id, const std::string& from,
                                                  const std::string& to) {
    auto message = std::make_shared<ClanChatSystemKickMessage>();
    message->Type = "System";
    message->MessageId = id;
    message->UserId = from;
    message->ToUserId = to;
    return message;
}

// Both ids turn into arguments of "{0} avenged {1}", the avenger at {0} and the avenged at {1}.
// Passing one id twice is therefore a case of its own, which the argument test uses.
std::shared_ptr<ClanChatRevengeSuccessMessage> RevengeSuccessOf(const std::string& id,
                                                                const std::string& avenger,
                                                                const std::string& avenged) {
    auto message = std::make_shared<ClanChatRevengeSuccessMessage>();
    message->Type = "SystemClanRevengeSuccess";
    message->MessageId = id;
    message->UserId = avenger;
    message->ThirdPartyId = avenged;
    return message;
}

class ClanChatRowsDataTest : public ClanChatRowsFixture {
protected:
    // The entries are keyed by user id and all get the role "member", which the fixture's clanRole
    // table knows. An empty list of ids gives a clan without members, so no sender is found in it.
    ClanMembersDto::Members Members(const std::vector<std::string>& ids) {
        ClanMembersDto::Members members;
        for (const auto& id : ids)
            members.Add(id, Member(id, "member"));
        return members;
    }
};

// Each case is a history of two rows. Row 0 is there to be the predecessor, and the check reads
// row 1.
TEST_F(ClanChatRowsDataTest, TheHeaderRuleGroupsTextsOfOneSenderWithinAMinute) {
    // Read once, so the gaps between the two messages of a case are exactly the seconds written
    // there.
    const int64_t t = Now();
    struct Case {
        const char* What;
        std::shared_ptr<const IClanChatMessage> Previous;
        std::shared_ptr<const IClanChatMessage> Message;
        bool Header;
    };
    // The minute is inclusive: a gap of 60 s keeps the text in its group, 61 s opens a new one.
    // The last case has another sender before it, which would give a text a header, and still
    // expects none because the message is an emoji.
    const std::vector<Case> cases = {
        {"45 s apart", TextOf("p", "a", t), TextOf("m", "a", t + 45), false},
        {"75 s apart", TextOf("p", "a", t), TextOf("m", "a", t + 75), true},
        {"exactly 60 s", TextOf("p", "a", t), TextOf("m", "a", t + 60), false},
        {"61 s", TextOf("p", "a", t), TextOf("m", "a", t + 61), true},
        {"after an emoji", EmojiOf("p", "a", t), TextOf("m", "a", t + 1), true},
        {"after a formation", FormationOf("p", "a", t), TextOf("m", "a", t + 1), true},
        {"after a mail", MailOf("p", "a", t), TextOf("m", "a", t + 1), true},
        {"after a system message", KickOf("p", "a", "b"), TextOf("m", "a", t + 1), true},
        {"after another sender", TextOf("p", "b", t), TextOf("m", "a", t + 1), true},
        {"an emoji is never one", TextOf("p", "b", t), EmojiOf("m", "a", t + 1), false},
    };
    for (const auto& c : cases) {
        // A new requester per case, so no rows or members of the case before can affect the
        // result.
        PageClanChatRequester requester(Locator());
        requester.UpdateData({c.Previous, c.Message}, Members({"a", "b"}));
        ASSERT_EQ(requester.TotalCount(), 2) << c.What;
        EXPECT_EQ(requester.GetItem(1).IsHeaderMessage, c.Header) << c.What;
    }
    PageClanChatRequester requester(Locator());
    // Row 0 has no predecessor to compare with. The empty member list also shows that an unknown
    // sender gives a null entry and not an exception.
    requester.UpdateData({TextOf("first", "a", t)}, Members({}));
    const auto first = requester.GetItem(0);
    EXPECT_TRUE(first.IsHeaderMessage) << "a text at index 0";
    EXPECT_EQ(first.ClanMembersEntry, nullptr) << "a sender who is no longer a member";
    // The same message again, now with its sender in the clan. The second UpdateData replaces both
    // rows and members, so the entry that was null a moment ago is filled.
    requester.UpdateData({TextOf("first", "a", t)}, Members({"a"}));
    ASSERT_NE(requester.GetItem(0).ClanMembersEntry, nullptr);
    EXPECT_EQ(requester.GetItem(0).ClanMembersEntry->UserId, "a");
}

TEST_F(ClanChatRowsDataTest, SystemArgumentsResolveFromTheCachesOnEveryGetItem) {
    // This sets what the server will answer and caches nothing. The names arrive with CacheUsers
    // further down, which leaves room to check the unresolved state first.
    AnswerUsers({R"({"UserInfoResponse":{"UserId":"named","Avatar":"Infantry","Nickname":"Nora"}})",
                 R"({"UserInfoResponse":{"UserId":"blank","Avatar":"Infantry","Nickname":"  "}})"});
    PageClanChatRequester requester(Locator());
    requester.UpdateData(
        {KickOf("k1", "x", "named"), KickOf("k2", "x", "blank"), RevengeSuccessOf("r1", "named", "named")},
        Members({}));
    // The row is a copy held by the test, so it has to be fetched again after the cache has
    // changed.
    auto row = requester.GetItem(0);
    // An unresolved id is already a key with an empty value, so at() finds it and does not throw.
    EXPECT_EQ(row.Arguments().at("named"), "") << "nothing cached yet";
    EXPECT_TRUE(row.IsEmpty());
    CacheUsers({"named", "blank"});
    row = requester.GetItem(0);
    EXPECT_EQ(row.Arguments().at("named"), "Nora") << "the next GetItem fills it in";
    EXPECT_FALSE(row.IsEmpty());
    EXPECT_EQ(row.ComposeMessage(), "Nora was removed");
    // The blank nickname of two spaces counts as no name, so the row gets the default name made
    // from the user id.
    EXPECT_EQ(requester.GetItem(1).Arguments().at("blank"), SecurityHelper::GetObfuscatedPlayerName("blank"));
    // Arguments are stored by id, so avenger and avenged share the single entry "named". The row
    // counts as empty although that name is cached.
    const auto same = requester.GetItem(2);
    EXPECT_EQ(same.Arguments().size(), 1U) << "one id for two kinds is stored once";
    EXPECT_TRUE(same.IsEmpty());

    // The other resolvers: the clan name from the clan cache, the role's title, and range.
    EXPECT_EQ(requester.GetArgument(ChatNotificationArgument::ClanName, "nowhere"), "");
    // The resolver goes from the role id to its Title_Localized key in the clanRole table and then
    // to the text, here "Member". An id that is missing in the table gives an empty string.
    EXPECT_EQ(requester.GetArgument(ChatNotificationArgument::Role, "member"),
              Localization::Get("clan_role_member"));
    EXPECT_EQ(requester.GetArgument(ChatNotificationArgument::Role, "nobody"), "");
    // The exception is caught by hand because its ParamName is checked as well, which EXPECT_THROW
    // alone would not do.
    try {
        requester.GetArgument(static_cast<ChatNotificationArgument>(5), "x");
        ADD_FAILURE() << "a kind outside 0 to 4";
    } catch (const Ember::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "argument");
    }
}

TEST_F(ClanChatRowsDataTest, LoadAsksOnceForTheWindowsMissingNamesAndNeverWhileTheGameClientIsBusy) {
    AnswerUsers({R"({"UserInfoResponse":{"UserId":"a","Avatar":"Infantry","Nickname":"Ann"}})"});
    CacheUsers({"a"});
    // CacheUsers has already sent a request of its own, so the checks below count from here and
    // not from zero.
    const size_t before = UserInfoRequests().size();
    const int64_t t = Now();
    PageClanChatRequester requester(Locator());
    // What each row adds to Load(0, 6): "a" is cached, "b" is missing, the kick adds the removed
    // "c" but not "x", the second kick repeats "b", the blank sender is dropped, and "d" is
    // missing. "e" sits at index 6, one past the six rows asked for.
    requester.UpdateData(
        {TextOf("1", "a", t), TextOf("2", "b", t), KickOf("3", "x", "c"), KickOf("3b", "x", "b"),
         TextOf("4", " ", t), TextOf("5", "d", t), TextOf("6", "e", t)},
        Members({}));
    requester.Load(0, 6);
    RunFrames(3);
    auto requests = UserInfoRequests();
    ASSERT_EQ(requests.size(), before + 1);
    EXPECT_EQ(requests.back(), R"({"UserInfo":{"UserIds":["b","c","d"]}})")
        << "no cached id, no blank, no duplicate, nothing past the window";
    // Nothing for a window without missing names, and nothing for an empty list.
    PageClanChatRequester empty(Locator());
    empty.UpdateData({}, Members({}));
    empty.Load(0, 30);
    // Row 0 alone is the text from "a", whose name is cached, so there is nothing to ask for.
    requester.Load(0, 1);
    RunFrames(3);
    EXPECT_EQ(UserInfoRequests().size(), before + 1);
    // While another game request is in flight nothing is sent.
    server_.RouteWhenBodyHas("POST", "/game", R"("MailList")",
                             {.Body = R"({"ResponseCode":200})", .Delay = std::chrono::milliseconds(300)});
    auto busy = Get<Net::GameServerRequestManager>().RequestAsync({Net::NetGetMailList{}});
    RunFrames(1);
    // Without this the count at the end would prove nothing, as the request might not have started
    // or might already be over.
    ASSERT_TRUE(Get<Net::GameServerRequestManager>().IsBusy());
    // Row 6 belongs to "e", which is still missing, so an idle manager would let this window send
    // a request.
    requester.Load(6, 1);
    RunUntilDone(busy);
    // More frames after the mail answer show that the refused request was dropped and not just put
    // off until the manager is free.
    RunFrames(3);
    EXPECT_EQ(UserInfoRequests().size(), before + 1);
}

TEST_F(ClanChatRowsDataTest, ComposeFillsTheFormatByPositionAndRefusesOtherRows) {
    AnswerUsers({R"({"UserInfoResponse":{"UserId":"named","Avatar":"Infantry","Nickname":"Nora"}})"});
    CacheUsers({"named"});
    PageClanChatRequester requester(Locator());
    // "ghost" is never cached, so {1} becomes an empty string and the text keeps its trailing
    // space.
    requester.UpdateData({RevengeSuccessOf("r", "named", "ghost"), TextOf("t", "a", Now())}, Members({}));
    EXPECT_EQ(requester.GetItem(0).ComposeMessage(), "Nora avenged ") << "a missing value fills in empty";
    // Built without a requester, so nothing has filled the arguments. Even "named", which is in
    // the cache, stays empty here.
    ClanChatCompositeDto unresolved(RevengeSuccessOf("r2", "named", "ghost"), nullptr, false);
    EXPECT_EQ(unresolved.ComposeMessage(), " avenged ") << "nothing stored yet";
    try {
        static_cast<void>(requester.GetItem(1).ComposeMessage());
        ADD_FAILURE() << "a text row has no format";
    } catch (const Ember::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Cant compose non-system message");
    }
}

TEST_F(ClanChatRowsDataTest, AgoTextsRoundMinutesHalfToEvenAndShowTwoUnitsPastAnHour) {
    // The letters come in the order days, hours, minutes. Reading them from TimeUtils keeps the
    // expected texts right whatever the letters are.
    const std::string m = TimeUtils::Letters().Get()[2];
    const std::string h = TimeUtils::Letters().Get()[1];
    const std::string d = TimeUtils::Letters().Get()[0];
    const std::string ago = " " + Localization::Get("caption_ago");
    struct Case {
        int64_t Age;
        std::string Text;
    };
    // Ages under a minute, and times in the future, give no text. Halves go to the even minute: 90
    // s is 1.5 and 150 s is 2.5, both shown as 2, while 210 s is 3.5 and 270 s is 4.5, both shown
    // as 4. From the hours on, two units are shown with two digits each, so 9000 s reads as 02
    // hours and 30 minutes.
    const std::vector<Case> cases = {
        {45, ""},
        {59, ""},
        {90, "2" + m + ago},
        {150, "2" + m + ago},
        {210, "4" + m + ago},
        {270, "4" + m + ago},
        {2 * 3600 + 30 * 60, "02" + h + " 30" + m + ago},
        {3 * 86400 + 4 * 3600, "03" + d + " 04" + h + ago},
        {-30, ""},
    };
    for (const auto& c : cases) {
        // Now() is read again for each case. The age stays exact because the fixture's server
        // clock stands still unless a test moves it.
        EXPECT_EQ(ClanChatUtilities::GetAgoString(Now() - c.Age), c.Text) << c.Age << " s old";
    }
}

TEST_F(ClanChatRowsDataTest, YouAndINamesAndTheTypeSearch) {
    ClanChatCompositeDto row(TextOf("t", PlayerId, Now()), nullptr, true);
    Net::NetGetUserInfoResult info;
    info.UserId = PlayerId;
    // The blank nickname is tested on the player's own id on purpose: the default name wins over
    // "You", so the check for a blank name takes precedence over the one for the player.
    info.Nickname = " ";
    row.SetFullData(info);
    EXPECT_EQ(ClanChatUtilities::GetUserNameOrYou(row, PlayerId),
              SecurityHelper::GetObfuscatedPlayerName(PlayerId))
        << "a blank nickname gives the default name, the player's too";
    info.Nickname = "Me";
    row.SetFullData(info);
    EXPECT_EQ(ClanChatUtilities::GetUserNameOrYou(row, PlayerId), Localization::Get("caption_you"));
    EXPECT_EQ(ClanChatUtilities::GetUserNameOrI(row, PlayerId), Localization::Get("caption_i"));
    // With a foreign id both functions fall through to the nickname, so they differ only for the
    // player's own row.
    info.UserId = "other";
    info.Nickname = "Olga";
    row.SetFullData(info);
    EXPECT_EQ(ClanChatUtilities::GetUserNameOrYou(row, PlayerId), "Olga");
    EXPECT_EQ(ClanChatUtilities::GetUserNameOrI(row, PlayerId), "Olga");

    PageClanChatRequester requester(Locator());
    const int64_t t = Now();
    requester.UpdateData(
        {TextOf("1", "a", t), EmojiOf("2", "a", t), TextOf("3", "a", t), EmojiOf("4", "a", t)}, {});
    // The second argument is the step: 1 searches towards the end, -1 towards the start. Texts sit
    // at 0 and 2 and emojis at 1 and 3, so going back from 3 the first text is at 2.
    EXPECT_EQ(requester.GetFirstMessageIndexByType<ClanChatEmojiMessage>(0, 1), 1);
    EXPECT_EQ(requester.GetFirstMessageIndexByType<ClanChatEmojiMessage>(2, 1), 3);
    EXPECT_EQ(requester.GetFirstMessageIndexByType<ClanChatTextMessage>(3, -1), 2);
    EXPECT_EQ(requester.GetFirstMessageIndexByType<ClanChatFormationMessage>(0, 1), -1);
    // Index 4 is one past the last row. A start outside the list gives -1, the same answer as a
    // kind that does not occur.
    EXPECT_EQ(requester.GetFirstMessageIndexByType<ClanChatTextMessage>(4, 1), -1) << "a start past the rows";
    EXPECT_EQ(requester.GetFirstMessageIndexByType<ClanChatTextMessage>(-1, -1), -1)
        << "a start before the rows";
}

}  // namespace
}  // namespace ClanChatTesting
