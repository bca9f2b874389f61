// The chat records read from raw messages, the system messages' formats and arguments, the
// revenge and removal services, and the text clean-up before a post.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "client/core/CloudTimeManager.h"
#include "client/features/clans/chat/ChatHistoryUtilityServices.h"
#include "client/features/clans/chat/ChatValidation.h"
#include "client/features/clans/chat/ClanChatMessages.h"
#include "client/net/ResponseReader.h"
#include "config/battle/FixtureConfigManager.h"
#include "platform/ui/FontAsset.h"

namespace Client {
namespace {

using A = ChatNotificationArgument;

// Builds a record from JSON text through the response reader, so a test controls what is missing
// simply by leaving a key out.
template <class T>
T Read(const std::string& json) {
    return Net::Reader::Read<T>(boost::json::parse(json));
}

TEST(ClanChatRecordsTest, RecordsReadByKeyWithNoneAndZeroForWhatIsMissing) {
    // Message and CreatedAt are left out on purpose: the optional text then reads as no value, not
    // as an empty string, and the time reads as 0.
    const auto text = Read<ClanChatTextMessage>(R"({"Type":"Text","MessageId":"m1","SenderId":"u1"})");
    EXPECT_FALSE(text.Message.has_value());
    EXPECT_EQ(text.MessageCreatedAt(), 0);
    EXPECT_EQ(text.Id(), "m1");
    EXPECT_EQ(text.MessageSenderId(), "u1");
    EXPECT_TRUE(text.AllowRemove());

    // The revenge call's sender is the member asking for it.
    const auto revenge = Read<ClanChatRevengeMessage>(
        R"({"Type":"SystemClanRevenge","MessageId":"r","UserId":"u2","CreatedAt":5,"EnemyId":"e","RevengedBattleId":"b"})");
    // This record takes its sender from the UserId key, where the text message above takes it from
    // SenderId.
    EXPECT_EQ(revenge.MessageSenderId(), "u2");
    EXPECT_EQ(revenge.EnemyId, "e");
    EXPECT_FALSE(revenge.AllowRemove());
}

TEST(ClanChatRecordsTest, SystemMessagesNameTheirIdsAndRefuseOtherArguments) {
    struct Case {
        std::string label;
        std::shared_ptr<IClanChatSystemMessage> message;
        std::string format;
        std::vector<std::pair<A, std::string>> arguments;
    };
    // The fragment has no braces, so each row can wrap it into a full object. UserId and ToUserId
    // differ, which shows which of the two a message names: a kick names "to", a leave names
    // "from".
    const std::string ids =
        R"("Type":"X","ClanId":"c","MessageId":"m","CreatedAt":9,"UserId":"from","ToUserId":"to")";
    // The order of the rows matters, because the checks after the loop pick the create row by
    // index 0 and the revenge success by index 5. Put new rows at the end or adjust those indexes.
    const std::vector<Case> cases{
        {"create",
         std::make_shared<ClanChatSystemCreateMessage>(Read<ClanChatSystemCreateMessage>("{" + ids + "}")),
         "clan_message_create",
         {{A::Username, "from"}, {A::ClanName, "c"}}},
        {"join",
         std::make_shared<ClanChatSystemJoinMessage>(Read<ClanChatSystemJoinMessage>("{" + ids + "}")),
         "clan_message_join",
         {{A::Username, "from"}}},
        {"kick",
         std::make_shared<ClanChatSystemKickMessage>(Read<ClanChatSystemKickMessage>("{" + ids + "}")),
         "clan_message_kick",
         {{A::Username, "to"}}},
        {"leave",
         std::make_shared<ClanChatSystemLeaveMessage>(Read<ClanChatSystemLeaveMessage>("{" + ids + "}")),
         "clan_message_leave",
         {{A::Username, "from"}}},
        {"transfer",
         std::make_shared<ClanChatSystemTransferOwnershipMessage>(
             Read<ClanChatSystemTransferOwnershipMessage>("{" + ids + "}")),
         "clan_message_transfer_ownership",
         {{A::UsernameFrom, "from"}, {A::UsernameTo, "to"}}},
        {"revenge success",
         std::make_shared<ClanChatRevengeSuccessMessage>(Read<ClanChatRevengeSuccessMessage>(
             R"({"Type":"SystemClanRevengeSuccess","UserId":"avenger","ThirdPartyId":"third"})")),
         "clan_message_revenge_success",
         {{A::Username, "avenger"}, {A::UsernameTo, "third"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.message->Provider().Format(), c.format);
        // The row's pairs also fix the order in which the provider must list its arguments. For a
        // transfer that is UsernameFrom and then UsernameTo, so swapping the pairs would fail even
        // with the right ids.
        std::vector<A> order;
        for (const auto& [argument, id] : c.arguments) {
            order.push_back(argument);
            EXPECT_EQ(c.message->Arguments().GetArgument(argument), id);
        }
        EXPECT_EQ(c.message->Provider().Arguments(), order);
        EXPECT_FALSE(c.message->AllowRemove());
        // No row lists Role, so each message has to throw for it and name the argument in the
        // text. Returning any value reaches ADD_FAILURE.
        try {
            c.message->GetArgument(A::Role);
            ADD_FAILURE() << "Role was answered";
        } catch (const Ember::NotImplementedException& e) {
            EXPECT_EQ(e.Message(), "Argument is not supported: Role");
        }
    }
    // The six system kinds say "System" and no sender; the revenge success keeps its type.
    EXPECT_EQ(cases[0].message->MessageType(), "System");
    // The sender is empty although the JSON carries UserId "from": that member shows up only as an
    // argument of the text.
    EXPECT_EQ(cases[0].message->MessageSenderId(), "");
    // The raw Type stays readable here, while MessageType answers "System" for the same record.
    EXPECT_EQ(cases[0].message->SystemType(), "X");
    EXPECT_EQ(cases[5].message->MessageType(), "SystemClanRevengeSuccess");
}

// Role changes need the configs to compare ranks, so this fixture lends a config manager to the
// format provider for the length of each test.
class ClanChatRoleFormatTest : public testing::Test {
protected:
    // The manager is set on the class, not on one message, so it applies to every role change read
    // until it is replaced.
    void SetUp() override { ClanChatSystemMessageFormatProviderRoleChanged::UseConfigManager(configs_); }
    // Without this the static setting would outlast the fixture and still point at configs that
    // are destroyed with it.
    void TearDown() override { ClanChatSystemMessageFormatProviderRoleChanged::UseConfigManager(nullptr); }

    // Both roles are passed by id, and the member concerned is "u" under ToUserId, the id that
    // later answers the Username argument.
    static ClanChatSystemChangeRoleMessage Change(const std::string& from, const std::string& to) {
        return Read<ClanChatSystemChangeRoleMessage>(
            R"({"Type":"SystemChangeRole","ToUserId":"u","OldRoleId":")" + from + R"(","NewRoleId":")" + to +
            R"("})");
    }

    // Must stay declared above configs_, which takes its pointer from this object: members are
    // built in declaration order and destroyed in reverse.
    Model::Configs::Testing::FixtureConfigManager config_{EMBER_SOURCE_DIR "/data/configs"};
    // Made from an empty owner plus a raw pointer, this shared_ptr owns nothing and deletes
    // nothing. It is valid only as long as config_ lives.
    std::shared_ptr<Model::Configs::IConfigManager> configs_{std::shared_ptr<void>(), config_.Manager()};
};

TEST_F(ClanChatRoleFormatTest, TheRankDecidesAndTheProviderFollowsTheLastMessage) {
    // A higher new rank gives the promote text and a lower one the downgrade text. An equal rank,
    // or a role the configs don't know such as "nobody", gives an empty format.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"member", "officer", "clan_message_promote"},
        {"leader", "member", "clan_message_downgrade"},
        {"officer", "officer", ""},
        {"member", "nobody", ""},
    };
    for (const auto& [from, to, format] : cases) {
        // The format is read in the same expression that asks for the provider, before another
        // role change can alter it.
        EXPECT_EQ(Change(from, to).Provider().Format(), format) << from << " -> " << to;
    }
    const auto promote = Change("member", "leader");
    const auto demote = Change("leader", "member");
    // The reference is taken from the promotion, but asking the demotion for its provider switches
    // the shared one, so first now gives the downgrade text. Code that needs a format has to read
    // it before it asks the next message.
    const auto& first = promote.Provider();
    demote.Provider();
    EXPECT_EQ(first.Format(), "clan_message_downgrade") << "one provider for every role change";
    // The arguments come from the message itself, so the promotion still answers its own member
    // and new role after the provider has moved on.
    EXPECT_EQ(promote.GetArgument(A::Username), "u");
    EXPECT_EQ(promote.GetArgument(A::Role), "leader");
}

// Records each call as one line, starting with the kind of the method that was called, so a share
// that fills the wrong kind is seen at once. " me" is added only for the player's own share.
struct ShareElement final : IClanChatElementMail {
    std::vector<std::string> calls;
    void SetContentArena(const ClanChatMailShareSeasonArenaMessage& m, const std::string& name,
                         bool isPlayer) override {
        calls.push_back("arena " + m.LeagueId.value_or("") + " " + name + (isPlayer ? " me" : ""));
    }
    void SetContentBoss(const ClanChatMailShareSeasonBossMessage& m, const std::string& name,
                        bool isPlayer) override {
        calls.push_back("boss " + m.BossId.value_or("") + " " + name + (isPlayer ? " me" : ""));
    }
    void SetContentRace(const ClanChatMailShareSeasonRaceMessage& m, const std::string& name,
                        bool isPlayer) override {
        calls.push_back("race " + std::to_string(m.PlaceGlobal) + " " + name + (isPlayer ? " me" : ""));
    }
};

TEST(ClanChatRecordsTest, SeasonSharesFillTheirOwnKindOfElement) {
    ShareElement element;
    // Each share must call exactly one method and pass the name and flag through: LeagueId "gold"
    // with "Ann" and true becomes "arena gold Ann me".
    Read<ClanChatMailShareSeasonArenaMessage>(R"({"LeagueId":"gold"})").SetupView(element, "Ann", true);
    Read<ClanChatMailShareSeasonBossMessage>(R"({"BossId":"kraken"})").SetupView(element, "Bob", false);
    Read<ClanChatMailShareSeasonRaceMessage>(R"({"PlaceGlobal":3})").SetupView(element, "Cy", false);
    EXPECT_EQ(element.calls, (std::vector<std::string>{"arena gold Ann me", "boss kraken Bob", "race 3 Cy"}));
}

class ChatUtilityServicesTest : public testing::Test {
protected:
    static constexpr int64_t Now = 1'700'000'000;
    // The revenge service holds this same clock, so a later Initialize with another time moves the
    // service's time too, without waiting.
    void SetUp() override { clock_->Initialize(Now); }

    // Gives the raw JSON object that ConsumeMessage takes, not a read record. The time goes in
    // unquoted, as a number.
    static boost::json::object Call(const std::string& id, const std::string& user, const std::string& battle,
                                    int64_t createdAt) {
        return boost::json::parse(R"({"Type":"SystemClanRevenge","MessageId":")" + id + R"(","UserId":")" +
                                  user + R"(","RevengedBattleId":")" + battle + R"(","CreatedAt":)" +
                                  std::to_string(createdAt) + "}")
            .as_object();
    }
    // CreatedAt is 1, far more than a day before Now, so any success that shows also proves that
    // successes don't expire as calls do.
    static boost::json::object Success(const std::string& id, const std::string& avenger,
                                       const std::string& battle) {
        return boost::json::parse(R"({"Type":"SystemClanRevengeSuccess","MessageId":")" + id +
                                  R"(","UserId":")" + avenger + R"(","RevengedBattleId":")" + battle +
                                  R"(","CreatedAt":1})")
            .as_object();
    }
    // The list starts empty, so the ids are just what the service adds to a history, in the order
    // it adds them.
    std::vector<std::string> Shown() {
        std::vector<std::shared_ptr<const IClanChatMessage>> list;
        revenge_.EnhanceHistory(list);
        std::vector<std::string> ids;
        for (const auto& m : list)
            ids.emplace_back(m->Id());
        return ids;
    }

    std::shared_ptr<CloudTimeManager> clock_ = std::make_shared<CloudTimeManager>();
    // Takes clock_ in its initializer, so it has to stay declared below it.
    ChatRevengeService revenge_{clock_};
};

TEST_F(ChatUtilityServicesTest, OnlyEachMembersLatestOpenCallShowsAndSuccessesAlwaysShow) {
    // Ann calls twice, for b1 and then b2, and only the later call, r2, is shown. Bob's call is
    // unaffected, since the limit is per member. The true result says the service handles this
    // message type.
    EXPECT_TRUE(revenge_.ConsumeMessage("SystemClanRevenge", Call("r1", "ann", "b1", Now - 10)));
    EXPECT_TRUE(revenge_.ConsumeMessage("SystemClanRevenge", Call("r2", "ann", "b2", Now - 5)));
    EXPECT_TRUE(revenge_.ConsumeMessage("SystemClanRevenge", Call("r3", "bob", "b3", Now - 5)));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"r2", "r3"}));
    EXPECT_TRUE(revenge_.AnyUserHelpRequests("ann"));
    // Bob's call is avenged; a success for an unknown battle shows as well.
    revenge_.ConsumeMessage("SystemClanRevengeSuccess", Success("s1", "cy", "b3"));
    revenge_.ConsumeMessage("SystemClanRevengeSuccess", Success("s2", "cy", "unknown"));
    // The success for b3 hides r3, found by its battle and not by its sender, who is "cy". Open
    // calls come first and successes after them.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"r2", "s1", "s2"}));
    EXPECT_FALSE(revenge_.AnyUserHelpRequests("bob"));
    // A new call of Bob's does not unmark his avenged one, and only its own battle's call.
    revenge_.ConsumeMessage("SystemClanRevenge", Call("r4", "bob", "b4", Now));
    // r4 is open because b4 isn't avenged, while r3 stays hidden. r4 stands before s1 although it
    // arrived later, as calls precede successes.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"r2", "r4", "s1", "s2"}));
    // A type the service doesn't handle is declined with false, even though the object itself
    // holds a revenge call.
    EXPECT_FALSE(revenge_.ConsumeMessage("Text", Call("x", "ann", "b", Now)));
}

TEST_F(ChatUtilityServicesTest, ACallExpiresOnceItIsMoreThanADayOld) {
    // One call is 86401 seconds old and the other exactly 86400. Only an age above 86400 expires,
    // so the first is past its time when it is read.
    revenge_.ConsumeMessage("SystemClanRevenge", Call("old", "ann", "b1", Now - 86401));
    revenge_.ConsumeMessage("SystemClanRevenge", Call("day", "bob", "b2", Now - 86400));
    EXPECT_EQ(Shown(), std::vector<std::string>{"day"}) << "read already expired; exactly a day is open";
    // Nothing has changed since the calls were read: "old" expired on arrival and "day" is still
    // open, so there is no change to report.
    EXPECT_FALSE(revenge_.Update());
    // One second on, the call "day" is 86401 seconds old, and the next Update has to expire it and
    // report that.
    clock_->Initialize(Now + 1);
    EXPECT_TRUE(revenge_.Update());
    EXPECT_FALSE(revenge_.Update()) << "only a change reports";
    EXPECT_TRUE(Shown().empty());
    revenge_.ClearHistory();
    EXPECT_FALSE(revenge_.AnyUserHelpRequests("bob"));
}

TEST(ChatRemoveMessageServiceTest, ARemovalHidesTheMembersRemovableMessagesBeforeItsTime) {
    ChatRemoveMessageService removal;
    EXPECT_TRUE(removal.ConsumeMessage(
        "RemoveMessages",
        boost::json::parse(R"({"Type":"RemoveMessages","UserIdMessagesToRemove":"u","CreatedAt":100})")
            .as_object()));
    const auto text = [](const std::string& sender, int64_t at) {
        return Read<ClanChatTextMessage>(R"({"SenderId":")" + sender + R"(","CreatedAt":)" +
                                         std::to_string(at) + "}");
    };
    // The removal's time is 100 and the comparison is strict: a message from 99 is hidden, while
    // one from 100 stays.
    EXPECT_TRUE(removal.IsBanned(text("u", 99)));
    EXPECT_FALSE(removal.IsBanned(text("u", 100)));
    EXPECT_FALSE(removal.IsBanned(text("v", 1)));
    // User and time both match here, yet the message stays, because a revenge call doesn't allow
    // removal. The mail share below does allow it and is hidden.
    EXPECT_FALSE(removal.IsBanned(Read<ClanChatRevengeMessage>(R"({"UserId":"u","CreatedAt":1})")));
    EXPECT_TRUE(
        removal.IsBanned(Read<ClanChatMailShareSeasonRaceMessage>(R"({"SenderId":"u","CreatedAt":1})")));
    removal.ClearHistory();
    EXPECT_TRUE(removal.IsBanned(text("u", 99))) << "removals outlive a cleared history";
}

TEST(ChatValidationTest, TrimsCollapsesRepeatsAndDropsWhatTheFontLacks) {
    auto font = std::make_shared<Platform::FontAsset>();
    // Letters, whitespace, and the two halves of U+1F600 (written as their own code points).
    font->SetCharacters("abcdefghijklmnopqrstuvwxyz \t\r\n\xC2\xA0\xED\xA0\xBD\xED\xB8\x80");
    const ChatValidation validation(font);
    // This counts as whitespace: it is trimmed at the ends, and a run of it shrinks to one of
    // itself, not to a plain space.
    const std::string nbsp = "\xC2\xA0";
    // Only repeats of the same whitespace character collapse: three line feeds become one, but
    // alternating \r\n pairs and a space before a tab stay. Unknown characters are dropped after
    // that, so "go", an unlisted character and "go" keep both spaces, and a leading space can
    // remain.
    const std::vector<std::pair<std::string, std::string>> cases{
        {nbsp + nbsp + "hi" + nbsp + nbsp + nbsp + "there" + nbsp, "hi" + nbsp + "there"},
        {"a\r\n\r\nb", "a\r\n\r\nb"},
        {"a\n\n\nb", "a\nb"},
        {"a \tb", "a \tb"},
        {"a\t\tb", "a\tb"},
        {"go \xE2\x9C\xA6 go", "go  go"},
        {"\xE2\x9C\xA6 go", " go"},
        {"\xE2\x9C\xA6\xE2\x9C\xA6", ""},
        {"x\xF0\x9F\x98\x80", "x\xF0\x9F\x98\x80"},
        {"x\xF0\x9F\x98\x81", "x"},
    };
    // The last two rows show that an emoji needs both halves in the font: U+1F600 has them and
    // stays, while U+1F601 shares only the first half and is dropped whole.
    for (const auto& [typed, sent] : cases)
        EXPECT_EQ(validation.Validate(typed), sent) << typed;
}

}  // namespace
}  // namespace Client
