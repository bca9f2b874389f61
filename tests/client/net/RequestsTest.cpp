// The request records as the batch carries them, and the command tables of the game and
// matchmaking clients.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "base/Exceptions.h"
#include "client/net/RequestManagers.h"
#include "client/net/requests/GameRequests.h"
#include "client/net/requests/MatchmakingRequests.h"
#include "client/net/requests/NetRequest.h"
#include "records/core/JournalIndexSaveData.h"
#include "records/core/JournalRecord.h"

namespace Client::Net {
namespace {

using Meta::Journal::JournalRecord;
using Meta::Journal::JournalRecordExtended;
using Meta::Managers::SaveData::JournalIndexSaveData;

// One request with the command and the JSON it must travel as. Json is the inner object only; the
// test adds the command around it.
struct RequestRow {
    const char* Command;
    NetRequest Request;
    const char* Json;  // the record's object
    bool Game;         // which table lists it
};

// The rows of each table must stand in the order of that table, because the first test rebuilds
// the expected order from them. A new command therefore goes in its place and not at the end. The
// empty race row shows that a missing string is written as null while its missing group index is
// left out.
std::vector<RequestRow> RequestTable() {
    return {
        {"BossStartBattle", NetBossStartBattle{4}, R"({"SeasonNumber":4})", true},
        {"BossSeasonInfo", NetGetBossSeasonInfo{}, R"({})", true},
        {"BossProgress", NetGetBossProgress{5}, R"({"SeasonNumber":5})", true},
        {"GetConfig", NetGetConfig{"boss"}, R"({"Name":"boss"})", true},
        {"PromoCodeActivate", NetPromoCodeActivate{"CODE"}, R"({"PromoCode":"CODE"})", true},
        {"BossLeaderBoard", NetGetBossLeaderBoard{true}, R"({"WithUserInfo":true})", true},
        {"UserInfo", NetGetUserInfo{{"a", "b"}}, R"({"UserIds":["a","b"]})", true},
        {"UserInfoSetAvatar", NetSetUserAvatar{"av3"}, R"({"Avatar":"av3"})", true},
        {"UserInfoSetNickname", NetSetUserNickname{"Ann"}, R"({"Nickname":"Ann"})", true},
        {"GetUserData", NetGetUserData{{"heroes", "vip"}}, R"({"RequiredData":["heroes","vip"]})", true},
        {"PrepareBattle", NetPrepareBattle{"m-1"}, R"({"MatchToken":"m-1"})", true},
        {"GetActiveArenaUsers", NetGetActiveArenaUsersRequest{}, R"({})", true},
        {"GetFormation", NetGetFormationRequest{"u9"}, R"({"TargetUserId":"u9"})", true},
        {"MailList", NetGetMailList{}, R"({})", true},
        {"GetLiveEvents", NetGetLiveEvents{}, R"({})", true},
        {"DebugBattleRunner", NetDebugBattleRunner{"{}", "[]", 300},
         R"({"BattleInfo":"{}","UserInput":"[]","StepCount":300})", true},
        {"RaceGetGlobalPlace", NetRaceGetGlobalPlace{"r1"}, R"({"RaceId":"r1"})", true},
        {"RaceGetLeaderboardLocal", NetRaceGetLeaderboardLocal{"r1", 2}, R"({"RaceId":"r1","GroupIndex":2})",
         true},
        {"RaceGetLeaderboardGlobal", NetRaceGetLeaderboardGlobal{}, R"({"RaceId":null})", true},
        {"GetNicknames", NetGetNicknames{20, "eu"}, R"({"Offset":20,"Region":"eu"})", false},
        {"GetPlayerInfo", NetGetPlayerInfo{}, R"({})", false},
        {"GetLeaderboard", NetGetLeaderboard{"eu"}, R"({"Region":"eu"})", false},
        {"GetOpponentsInfo", NetGetOpponentsInfo{{"x"}}, R"({"UserIds":["x"]})", false},
        {"GetOpponents", NetGetOpponents{true}, R"({"QuickMatch":true})", false},
        {"GetSeasonInfo", NetGetSeasonInfo{}, R"({})", false},
        {"FinishBattle", NetFinishBattle{"bt", false, 2},
         R"({"BattleToken":"bt","PlayerVictory":false,"RetryCount":2})", false},
        {"SavePlayerInfo", NetSavePlayerInfo{std::nullopt, "eu", "av", std::nullopt, 0, 77},
         R"({"Nickname":null,"Region":"eu","Avatar":"av","Formation":null,"Power":0,"FormationHash":77})",
         false},
        {"GetBattleLimit", NetGetBattleLimit{}, R"({})", false},
        {"GetSeasonLeaderboard", NetGetSeasonLeaderboard{"eu", 11, 0, 1000},
         R"({"Region":"eu","SeasonId":11,"Offset":0,"Limit":1000})", false},
        {"GetArenaHistory", NetGetArenaHistory{}, R"({})", false},
        {"GetArenaDefenceAt", NetGetArenaDefenceAt{}, R"({})", false},
    };
}

// Sends each row through ToRequestMember twice, with its own table and with the other one. The
// first must give the exact text, the second nothing, so a record can never slip into the wrong
// client's batch.
TEST(RequestsTest, EachRecordTravelsUnderItsCommandAsItsDeclaredFields) {
    const CommandTable game = GameServerRequestManager::GameCommands();
    const CommandTable matchmaking = ServerRequestManager::PvpCommands();
    std::vector<std::string> gameOrder;
    std::vector<std::string> matchmakingOrder;
    for (const auto& row : RequestTable()) {
        SCOPED_TRACE(row.Command);
        (row.Game ? gameOrder : matchmakingOrder).push_back(row.Command);
        // The Game flag picks the table that must know the record; the other one serves for the
        // counter-check.
        const CommandTable& own = row.Game ? game : matchmaking;
        const CommandTable& other = row.Game ? matchmaking : game;
        const auto member = ToRequestMember(row.Request, own);
        // Ends the test on a missing member, since it is dereferenced next.
        ASSERT_TRUE(member.has_value());
        // Member order counts: compare the text.
        EXPECT_EQ(boost::json::serialize(*member),
                  std::string(R"({")") + row.Command + R"(":)" + row.Json + "}");
        // A record unknown to a table gives an empty result and not an exception, which lets the
        // array builder skip it.
        EXPECT_FALSE(ToRequestMember(row.Request, other).has_value());
    }
    // The rows are in table order, with the three records built from other things in their places.
    gameOrder.insert(gameOrder.begin() + 9, "JournalSynchronize");
    // The order of the inserts matters, since the first moves everything after it by one.
    // JournalSynchronize takes place 9 and pushes GetUserData to 10, so UserRewrite lands at 11,
    // between GetUserData and PrepareBattle.
    gameOrder.insert(gameOrder.begin() + 11, "UserRewrite");
    // Counted in the matchmaking list alone: SaveUserData comes after GetBattleLimit at 8 and
    // before GetSeasonLeaderboard.
    matchmakingOrder.insert(matchmakingOrder.begin() + 9, "SaveUserData");
    // Collects the names as the table is walked, so the comparison covers the order of the entries
    // as well as their presence.
    const auto names = [](const CommandTable& table) {
        std::vector<std::string> list;
        for (const auto& [type, name] : table) {
            list.push_back(name);
        }
        return list;
    };
    EXPECT_EQ(names(game), gameOrder);
    EXPECT_EQ(names(matchmaking), matchmakingOrder);
}

// The counts are the rows above plus the records built from other data: 19 and 2 for the game, 12
// and 1 for matchmaking. Adding a command means changing them too.
TEST(RequestsTest, CommandTablesListTheirRecordsInOrderAndAreNewAtEveryRead) {
    auto game = GameServerRequestManager::GameCommands();
    const auto matchmaking = ServerRequestManager::PvpCommands();
    EXPECT_EQ(game.Count(), 21);
    EXPECT_EQ(matchmaking.Count(), 13);
    EXPECT_EQ(game.Item(typeid(NetSyncJournalRequest)), "JournalSynchronize");
    EXPECT_EQ(game.Item(typeid(NetUserRewriteRequest)), "UserRewrite");
    EXPECT_EQ(matchmaking.Item(typeid(NetSaveUserData)), "SaveUserData");
    // Clearing this copy must not touch the next one, so each call has to build a new table rather
    // than hand out a shared one.
    game.Clear();
    EXPECT_EQ(GameServerRequestManager::GameCommands().Count(), 21);
}

// The middle record belongs to matchmaking. It is left out and reported to the callback, while the
// two around it keep their order.
TEST(RequestsTest, TheRequestsArrayKeepsOrderAndDropsRecordsOfTheOtherTable) {
    std::vector<std::string> dropped;
    const auto array =
        ToRequestsArray({NetGetConfig{"x"}, NetGetPlayerInfo{}, NetGetUserInfo{{"a", "b"}}},
                        GameServerRequestManager::GameCommands(),
                        [&](const NetRequest& request) { dropped.push_back(request.TypeName()); });
    EXPECT_EQ(boost::json::serialize(array),
              R"([{"GetConfig":{"Name":"x"}},{"UserInfo":{"UserIds":["a","b"]}}])");
    EXPECT_EQ(dropped, std::vector<std::string>{"Client.Net.NetGetPlayerInfo"});

    // Without a callback the foreign record is dropped silently, and the result is an empty array
    // rather than an error.
    const auto matchmaking =
        ToRequestsArray({NetPrepareBattle{"t"}}, ServerRequestManager::PvpCommands());
    EXPECT_TRUE(matchmaking.empty());
}

// The journal holds pointers to a base record, yet the extended one must be written with its own
// StateHash. The field goes last in the JSON although the constructor takes it third, before the
// command's name.
TEST(RequestsTest, JournalRecordsAreWrittenByTheirKind) {
    NetSyncJournalRequest request;
    request.Journal.push_back(std::make_shared<JournalRecord>(1, 100, "BuyCommand", R"({"Id":3})"));
    request.Journal.push_back(std::make_shared<JournalRecordExtended>(2, 101, -5, "SellCommand", "{}"));
    // CommandData is text that happens to hold JSON. It travels as an escaped string and is not
    // unfolded into an object.
    EXPECT_EQ(
        boost::json::serialize(*ToRequestMember(request, GameServerRequestManager::GameCommands())),
        R"({"JournalSynchronize":{"Journal":[)"
        R"({"Id":1,"Timestamp":100,"CommandType":"BuyCommand","CommandData":"{\"Id\":3}"},)"
        R"({"Id":2,"Timestamp":101,"CommandType":"SellCommand","CommandData":"{}","StateHash":-5}]}})");
}

// A section type that names no savable path.
class UndescribedSection : public Meta::Managers::SaveData::AbstractSaveData {
public:
    // Never written out, because Serialize does nothing; the section exists only to be skipped.
    int32_t Value = 0;
    void Serialize(Meta::Managers::SaveData::IEncoder&) const override {}
};

// The same two sections go into both requests. The one without a path is left out quietly, and the
// other is placed under journalIndex.
TEST(RequestsTest, UserDataHoldsTheDescribedSectionsAsTheirFileForms) {
    JournalIndexSaveData index;
    index.Index = 12;
    index.Timestamp = 34;
    UndescribedSection undescribed;

    const NetSaveUserData save({index, undescribed});
    // One of the two sections remains, so an undescribed section is no error in itself.
    ASSERT_EQ(save.UserData.Count(), 1);
    EXPECT_EQ(boost::json::serialize(
                  ToRequestMember(save, ServerRequestManager::PvpCommands())->at("SaveUserData")),
              R"({"UserData":{"journalIndex":{"Index":12,"Timestamp":34}}})");

    const NetUserRewriteRequest rewrite({index, undescribed});
    ASSERT_TRUE(rewrite.UserData.has_value());
    // The rewrite request carries the user data as JSON text, where the save request carries it as
    // an object.
    EXPECT_EQ(*rewrite.UserData, R"({"journalIndex":{"Index":12,"Timestamp":34}})");
    // Parsing that text must give the same content as the save request, so the two forms cannot
    // drift apart.
    EXPECT_EQ(boost::json::parse(*rewrite.UserData), Meta::Records::Json::ToJson(save.UserData));
}

TEST(RequestsTest, UserDataRefusesSectionsItCannotPlace) {
    JournalIndexSaveData first;
    JournalIndexSaveData second;
    // Two sections of one type would claim the same path, and the second would overwrite the
    // first, so the request refuses them.
    EXPECT_THROW(NetSaveUserData({first, second}), Ember::ArgumentException);
    // Through the base reference the static type no longer tells which section this is, so its
    // path cannot be found. That throws, unlike a section whose known type simply has no path.
    const Meta::Managers::SaveData::AbstractSaveData& throughBase = first;
    EXPECT_THROW(NetSaveUserData({SaveSectionForm(throughBase)}), Ember::ArgumentException);
    // With its registered type a section held through its base is placed.
    const auto type = Meta::Managers::SaveData::SaveDataType::Of<JournalIndexSaveData>();
    // Giving the registered type along with the reference restores what the static type lost, and
    // the section is counted again.
    EXPECT_EQ(NetSaveUserData({SaveSectionForm(throughBase, type)}).UserData.Count(), 1);
}

}  // namespace
}  // namespace Client::Net
