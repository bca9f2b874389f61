// The stand-in servers of `--stand-in-servers` without any script: every request the client's
// command tables can send gets an answer of a kind the calling service waits for, which the
// client's own reader of that answer takes.

#include <gtest/gtest.h>

#include <httplib.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "standins/StandInServers.h"
#include "client/net/RequestManagers.h"
#include "client/net/ServerSupportedResponses.h"
#include "client/net/requests/ClanRequests.h"

namespace Ember {
namespace {

// What the calling service waits for, by command name; none for a request that has no answer.
const std::map<std::string, std::set<std::string>>& AnswersWaitedFor() {
    // Built once and shared by later calls, so an iterator from one call may be compared with
    // end() from another, as ExpectAnswered does. A set lists the names a reply may hold, not
    // names that must all come: GetOpponents may be answered by PrepareBattleResult alone. An
    // empty set differs from a missing key: the first means no answer is due, the second fails the
    // test.
    static const std::map<std::string, std::set<std::string>> waited{
        // The game server.
        {"BossStartBattle", {"BossStartBattleResponse", "BossBattleLimitError"}},
        {"BossSeasonInfo", {"BossSeasonInfoResponse", "BossSeasonUnavailableResponse"}},
        {"BossProgress", {"BossProgressResponse"}},
        {"GetConfig", {"GetConfigResponse"}},
        {"PromoCodeActivate", {"PromoCodeActivateResponse", "PromoCodeActivateErrorResponse"}},
        {"BossLeaderBoard", {"BossLeaderBoardResponse"}},
        {"UserInfo", {"UserInfoResponse"}},
        {"UserInfoSetAvatar", {"UserInfoSetAvatarResponse"}},
        {"UserInfoSetNickname", {"UserInfoSetNicknameResponse"}},
        {"JournalSynchronize", {"JournalSynchronizeResponse"}},
        {"GetUserData", {"GetUserDataResponse", "GetUserDataFailed"}},
        {"UserRewrite", {"UserRewriteResponse"}},
        {"PrepareBattle", {"PrepareBattleResponse", "PrepareBattleFailedResponse"}},
        {"GetActiveArenaUsers", {"GetActiveArenaUsersResponse"}},
        {"GetFormation", {"GetFormationResponse"}},
        {"MailList", {"MailListResponse"}},
        {"GetLiveEvents", {}},
        {"DebugBattleRunner", {"DebugBattleRunnerResponse"}},
        {"RaceGetGlobalPlace", {"ResponseRaceGlobalPlace", "ResponseRaceNotFound"}},
        {"RaceGetLeaderboardLocal", {"ResponseRaceLeaderboardLocal", "ResponseRaceNotFound"}},
        {"RaceGetLeaderboardGlobal", {"ResponseRaceLeaderboardGlobal", "ResponseRaceNotFound"}},
        // The matchmaking server.
        {"GetNicknames", {"GetNicknamesResult", "GetNicknamesFailed"}},
        {"GetPlayerInfo", {"GetPlayerInfoResult", "GetPlayerInfoFailed"}},
        {"GetLeaderboard", {"GetLeaderboardResult", "GetLeaderBoardFailed"}},
        {"GetOpponentsInfo", {"GetOpponentsInfoResult"}},
        {"GetOpponents", {"GetOpponentsResult", "GetOpponentsFailed", "PrepareBattleResult"}},
        {"GetSeasonInfo", {"GetSeasonInfoResult", "GetSeasonInfoFailed", "SeasonUnavailable"}},
        // The try the fight spent comes with its result.
        {"FinishBattle", {"FinishBattleResult", "FinishBattleFailed", "GetBattleLimitResult"}},
        {"SavePlayerInfo", {"SavePlayerInfoResult", "SavePlayerInfoFailed"}},
        {"GetBattleLimit", {"GetBattleLimitResult", "GetBattleLimitFailed"}},
        {"SaveUserData", {"SaveUserDataResult", "SaveUserDataFailed"}},
        {"GetSeasonLeaderboard", {"GetSeasonLeaderboardResult", "GetSeasonLeaderboardFailed"}},
        {"GetArenaHistory", {"GetArenaHistoryResult", "GetArenaHistoryFailed"}},
        {"GetArenaDefenceAt", {"GetArenaDefenceAtResult"}},
        // The clan server, for a player in no clan.
        {"ClanCreate", {"ClanCreateResponse", "ClanCreateErrorResponse"}},
        {"ClanMyClan", {"ClanMyClanResponse", "ClanNotInClanResponse"}},
        {"ClanMatching", {"ClanMatchingResponse"}},
        {"ClanSearch", {"ClanSearchResponse"}},
        {"ClanInfo", {"ClanInfoResponse", "ClanNotFoundResponse"}},
        {"ClanJoin", {"ClanJoinResponse", "ClanJoinErrorResponse"}},
        {"ClanLeave", {"ClanLeaveResponse", "ClanLeaveErrorResponse"}},
        {"ClanChatMessage", {"ClanChatMessageResponse", "ClanChatMessageErrorResponse"}},
        {"ClanChatEmoji", {"ClanChatEmojiResponse", "ClanChatEmojiErrorResponse"}},
        {"ClanChatHistory", {"ClanChatHistoryResponse", "ClanChatHistoryErrorResponse"}},
        {"ClanChangeInfo", {"ClanChangeInfoResponse", "ClanChangeInfoErrorResponse"}},
        {"ClanChangeRole", {"ClanChangeRoleResponse", "ClanChangeRoleErrorResponse"}},
        {"ClanTransferOwnership", {"ClanTransferOwnershipResponse", "ClanTransferOwnershipErrorResponse"}},
        {"ClanKick", {"ClanKickResponse", "ClanKickErrorResponse"}},
        {"ClanMembers", {"ClanMembersResponse", "ClanMembersErrorResponse"}},
        {"ClanGetChest", {"ClanGetChestResponse", "ClanGetChestErrorResponse"}},
        {"ClanClaimChest", {"ClanClaimChestResponse", "ClanClaimChestErrorResponse"}},
        {"ClanRevenge", {"ClanRevengeResponse", "ClanRevengeErrorResponse"}},
        {"ClanChatRemoveMessages", {"ClanChatRemoveMessagesResponse", "ClanChatRemoveMessagesErrorResponse"}},
        {"ClanChatFormation", {"ClanChatFormationMessageResponse", "ClanChatFormationMessageErrorResponse"}},
        {"MailBossSeasonShare", {"ResponseMailBossSeasonShare"}},
        {"MailArenaSeasonShare", {"ResponseMailArenaSeasonShare"}},
        {"MailRaceSeasonShare", {"ResponseMailRaceSeasonShare"}},
    };
    return waited;
}

// The fields a request names what it asks about with; the others go empty.
boost::json::object FieldsOf(const std::string& command) {
    if (command == "UserInfo") return {{"UserIds", boost::json::array{"u-7"}}};
    if (command == "ClanInfo") return {{"ClanIds", boost::json::array{"clan-7"}}};
    if (command == "GetConfig") return {{"Name", "leagueReward"}};
    // A rfind from position 0 tests for a prefix: RaceGetGlobalPlace gets the race id, while
    // MailRaceSeasonShare, with Race further in, goes out with empty fields.
    if (command.rfind("Race", 0) == 0) return {{"RaceId", "race-7"}};
    return {};
}

class StandInServersTest : public ::testing::Test {
protected:
    // The stand-ins' one address: the handshake's without its path.
    std::string Base() const {
        for (const auto& [name, value] : standIns_.Settings()) {
            if (name == "credentials.HandshakeUrl") return value.substr(0, value.rfind('/'));
        }
        return {};
    }

    // The names of the responses a batch of the one request gets, less the plain reply's user data.
    std::vector<std::string> Answer(const std::string& path, const std::string& command) {
        httplib::Client client(Base());
        // Every request travels as a batch of one, an object whose single key is the command's
        // name, such as {"BossProgress":{}} inside the Requests array.
        const boost::json::object batch{
            {"AuthToken", "game-token"},
            {"Requests", boost::json::array{boost::json::object{{command, FieldsOf(command)}}}}};
        const auto reply = client.Post(path, boost::json::serialize(batch), "application/json");
        // Not an ASSERT, since those need a void function and this one returns the names. The
        // early return keeps the missing reply from being dereferenced.
        EXPECT_TRUE(reply) << command;
        if (!reply) return {};
        EXPECT_EQ(reply->status, 200) << command;
        std::vector<std::string> names;
        // Kept in a named variable because the loop below walks references into it. A body that is
        // not JSON throws here and fails the test.
        const auto body = boost::json::parse(reply->body);
        for (const auto& response : body.at("Responses").as_array()) {
            for (const auto& member : response.as_object()) {
                // User data that comes along with another command's reply is left out of both the
                // names and the reader check. So GetLiveEvents, answered with user data alone,
                // counts as unanswered, which is what its empty set asks for. For GetUserData it
                // is the answer itself and stays.
                if (command != "GetUserData" && member.key() == "GetUserDataResponse") continue;
                names.emplace_back(member.key());
                // The client's own reader of that answer takes it.
                EXPECT_NO_THROW(EXPECT_TRUE(Client::Net::ServerSupportedResponses::Read(member)) << member.key())
                    << command << ": " << boost::json::serialize(member.value());
            }
        }
        return names;
    }

    // Being void, this may use ASSERT; a failure ends the check of this one command, and the
    // caller's loop goes on to the next.
    void ExpectAnswered(const std::string& path, const std::string& command) {
        const auto waited = AnswersWaitedFor().find(command);
        // A command added to a client table needs an entry in AnswersWaitedFor too, or it fails
        // here before anything is sent.
        ASSERT_NE(waited, AnswersWaitedFor().end()) << "a request the table of this test lacks: " << command;
        const auto names = Answer(path, command);
        if (waited->second.empty()) {
            EXPECT_TRUE(names.empty()) << command;
            return;
        }
        // Without this check a reply with no responses would pass, as the loop below would have
        // nothing to compare.
        ASSERT_FALSE(names.empty()) << "no answer to " << command;
        // One unexpected name is enough to fail, even when an expected one stands beside it.
        for (const auto& name : names) EXPECT_TRUE(waited->second.contains(name)) << command << " answered " << name;
    }

    // Built before each test body and destroyed after it, so nothing a command changed in this
    // object reaches the next test.
    StandInServers standIns_;
};

TEST_F(StandInServersTest, EveryGameRequestGetsAnAnswerItsCallerWaitsFor) {
    // The commands are taken from the client's own table, so a new one is covered without touching
    // this loop. The type is unused here.
    for (const auto& [type, command] : Client::Net::GameServerRequestManager::GameCommands()) {
        ExpectAnswered("/game", command);
    }
}

TEST_F(StandInServersTest, EveryMatchmakingRequestGetsAnAnswerItsCallerWaitsFor) {
    // Matchmaking commands go to a path of their own; the check is the same as for the game
    // server.
    for (const auto& [type, command] : Client::Net::ServerRequestManager::PvpCommands()) {
        ExpectAnswered("/mm", command);
    }
}

TEST_F(StandInServersTest, EveryClanRequestOfAPlayerInNoClanGetsAnAnswerItsCallerWaitsFor) {
    // Clan commands are posted to the game path as well, though they come from a separate table.
    // Error answers such as ClanNotInClanResponse count as proper ones where the table lists them.
    for (const auto& [type, command] : Client::Net::ClanCommands()) {
        ExpectAnswered("/game", command);
    }
}

TEST_F(StandInServersTest, TheChatSessionOpensAndItsReadIsAnswered) {
    // One client makes both calls, the start before the read.
    httplib::Client client(Base());
    const auto started = client.Get("/chat/start");
    // Fatal, because the result is dereferenced right after and holds no response when the request
    // failed.
    ASSERT_TRUE(started);
    EXPECT_EQ(started->status, 200);
    // The start is compared byte for byte, so spacing counts too; of the read the status alone is
    // checked.
    EXPECT_EQ(started->body, R"({"Result":"Ok"})");
    const auto read = client.Get("/chat/read");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->status, 200);
}

}  // namespace
}  // namespace Ember
