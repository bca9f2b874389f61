/*
 * Scripts a loopback server that answers the client in place of the game, matchmaking and chat
 * servers. The constructor sets the start-up answers and may put a kept player behind loads and
 * journals; the Serve methods then add routes, many of them chosen by a text in the request's
 * body. A fixed body is built once, when its setting is given, while loads, journals, fight
 * finishes and clan chat go to handlers that run per request. State that lasts between requests
 * sits in Servers, which this object owns, and Settings gives the addresses to start the client
 * with.
 */
#include "StandInServers.h"

#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

#include <boost/json/array.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "StandInKeptPlayer.h"
#include "client/core/AuthFlagsService.h"
#include "support/StartupStandIns.h"

namespace Ember {

// Lives on the heap behind one pointer, so its address stays fixed while request handlers hold it.
// They run when a request arrives, after the method that set them up has returned, so what they
// share has to live here and not in locals.
struct StandInServers::Servers {
    // Before the server: it goes after the server stops answering.
    std::unique_ptr<StandInKeptPlayer> Kept;
    TestSupport::StartupStandIns StandIns;
    // The clan chat texts posted so far, and how many of them the chat reads have relayed.
    std::mutex ChatLock;
    std::vector<std::string> ChatPosted;
    // Index of the first text not yet relayed, at most ChatPosted.size() and equal to it when
    // nothing waits.
    size_t ChatRelayed = 0;
};

StandInServers::StandInServers(const std::map<std::string, boost::json::object>& saveFixture, int32_t handshakeFlags,
                               const std::optional<StandInRouletteRun>& rouletteRun,
                               const std::optional<StandInPlayerKeeping>& keeping)
    : servers_(std::make_unique<Servers>()) {
    if (handshakeFlags != 0) servers_->StandIns.ServeHandshakeFlags(handshakeFlags);
    // The run opens at the server's now and lasts Seconds: with 600 it finishes at ServerNow +
    // 600.
    if (rouletteRun) {
        boost::json::object entry;
        entry["RouletteConfigId"] = rouletteRun->RouletteConfigId;
        entry["RouletteServerId"] = rouletteRun->RouletteServerId;
        entry["Signature"] = rouletteRun->Signature;
        entry["StartAt"] = TestSupport::StartupStandIns::ServerNow;
        entry["FinishAt"] = TestSupport::StartupStandIns::ServerNow + rouletteRun->Seconds;
        boost::json::object response;
        response["ResponseRouletteSchedule"] = std::move(entry);
        servers_->StandIns.ServeInEveryReply(response);
    }
    if (keeping) {
        // The kept player takes the fixture itself and answers loads from its own sections, so the
        // fixed user data below is not served as well. It is told to allow cheat records exactly
        // when the handshake flags hold the cheat panel's bit.
        KeepPlayer(*keeping, saveFixture, (handshakeFlags & Client::AuthFlagsService::UserFlagCheatPanel) != 0);
        return;
    }
    if (saveFixture.empty()) return;
    boost::json::object sections;
    for (const auto& [name, section] : saveFixture) sections[name] = section;
    servers_->StandIns.ServeUserData(sections);
}

namespace {

// The members named `name` of every request of a game API body, in order.
std::vector<boost::json::value> RequestsNamed(const std::string& body, std::string_view name) {
    std::vector<boost::json::value> found;
    // The error code keeps a malformed body from throwing: it gives an empty list, as does a body
    // without a "Requests" array.
    boost::system::error_code error;
    const auto parsed = boost::json::parse(body, error);
    const auto* requests = !error && parsed.is_object() ? parsed.as_object().if_contains("Requests") : nullptr;
    if (requests == nullptr || !requests->is_array()) return found;
    for (const auto& request : requests->as_array()) {
        // Requests of other names are passed over: from [{"A":1},{"B":2},{"A":3}] the name "A"
        // gives 1 and 3.
        if (const auto* member = request.is_object() ? request.as_object().if_contains(name) : nullptr) {
            found.push_back(*member);
        }
    }
    return found;
}

}  // namespace

// Puts one kept player behind two kinds of game request: loads read its sections, and journals are
// applied to it. The player is built before the routes whose handlers use it, and a missing log is
// refused before anything is changed.
void StandInServers::KeepPlayer(const StandInPlayerKeeping& keeping,
                                const std::map<std::string, boost::json::object>& saveFixture, bool allowCheats) {
    if (keeping.Log == nullptr) throw std::invalid_argument("A kept stand-in player needs a log");
    using Loopback = TestSupport::LoopbackServer;
    auto* servers = servers_.get();
    servers->Kept = std::make_unique<StandInKeptPlayer>(keeping.Folder, keeping.ConfigsDir, saveFixture, allowCheats,
                                                        *keeping.Log);
    // The server's clock never goes back: a later run starts after the kept player's last record.
    if (servers->Kept->ServerTime() > TestSupport::StartupStandIns::ServerNow) {
        servers->StandIns.ServeHandshakeTime(servers->Kept->ServerTime());
    }
    auto& server = servers->StandIns.Server;
    server.RespondFirstWhenBodyHas("POST", "/game", "\"GetUserData\"", [servers](const Loopback::Request& request) {
        std::vector<std::string> names;
        // One body may hold several loads; their names are gathered for a single answer. A load
        // without a "RequiredData" array is passed over, and so are names that are not texts.
        for (const auto& load : RequestsNamed(request.Body, "GetUserData")) {
            const auto* required = load.is_object() ? load.as_object().if_contains("RequiredData") : nullptr;
            if (required == nullptr || !required->is_array()) continue;
            for (const auto& name : required->as_array()) {
                if (name.is_string()) names.emplace_back(name.as_string());
            }
        }
        return Loopback::Reply{.Body = servers->StandIns.UserDataReply(servers->Kept->Sections(names))};
    });
    // Applied before it is answered, as the game server stores a journal before it answers: it
    // confirms what the kept player applied, and refuses the journal when the player refused a
    // record, so the client never drops a record the player lacks.
    server.RespondFirstWhenBodyHas("POST", "/game", "\"JournalSynchronize\"", [servers](const Loopback::Request& request) {
        StandInKeptPlayer::JournalAnswer answer;
        for (const auto& sync : RequestsNamed(request.Body, "JournalSynchronize")) {
            const auto* journal = sync.is_object() ? sync.as_object().if_contains("Journal") : nullptr;
            if (journal == nullptr || !journal->is_array()) continue;
            // Each journal's answer replaces the one before, so after two accepted journals the
            // second's ProcessedId is confirmed. A refusal ends the loop: the journals behind it
            // are not applied, and the refused one's answer is sent.
            answer = servers->Kept->Apply(journal->as_array());
            if (answer.Refusal) break;
        }
        return servers->StandIns.JournalReply(request.Body, answer.ProcessedId, answer.Refusal);
    });
}

// Defined here because deleting through the unique_ptr needs the complete Servers, which is
// defined above.
StandInServers::~StandInServers() = default;

namespace {

// A member that is present wins even when it is null or of another type, so a caller that needs a
// certain type has to check it. The result is a copy.
boost::json::value MemberOr(const boost::json::object& object, std::string_view name, boost::json::value fallback) {
    const auto* member = object.if_contains(name);
    return member != nullptr ? *member : fallback;
}

// Builds the envelope shared by the game and matchmaking bodies made here: code 200 and the
// answers in their given order, so that one body can answer a batch of requests.
std::string Reply(boost::json::array responses) {
    boost::json::object reply;
    reply["ResponseCode"] = 200;
    reply["Responses"] = std::move(responses);
    return boost::json::serialize(reply);
}

}  // namespace

// Announces one race season and answers requests about its boards, league reward and players.
// Missing settings get defaults, so an empty object still gives a running season with empty
// boards.
void StandInServers::ServeRace(const boost::json::object& race) {
    const auto now = TestSupport::StartupStandIns::ServerNow;
    boost::json::object season;
    season["RaceId"] = MemberOr(race, "RaceId", "race-stand-in");
    season["RaceConfigId"] = MemberOr(race, "RaceConfigId", "race_temple");
    // In seconds: the season began an hour before the server's now and ends a day after it, so it
    // is already running at start-up.
    season["StartAt"] = now - 3600;
    season["FinishAt"] = now + 86400;
    season["AnnounceDuration"] = 0;
    season["GroupIndex"] = MemberOr(race, "GroupIndex", 0);
    season["LocalLeagueRewardId"] = MemberOr(race, "LocalLeagueRewardId", "");
    season["GlobalLeagueRewardId"] = MemberOr(race, "GlobalLeagueRewardId", "");
    const boost::json::object announced{{"ResponseRaceSeason", season}};
    servers_->StandIns.ServeInEveryReply(announced);
    // The first argument ends the answer's name and the second picks the setting: "Local" gives
    // ResponseRaceLeaderboardLocal with the race's "Local" entries. RaceId comes from the season,
    // so a board matches it even when the id is the default one.
    const auto board = [&](const char* kind, const char* member) {
        boost::json::object entries;
        entries["RaceId"] = season["RaceId"];
        entries["Leaderboard"] = MemberOr(race, member, boost::json::array());
        return boost::json::object{{std::string("ResponseRaceLeaderboard") + kind, std::move(entries)}};
    };
    auto& server = servers_->StandIns.Server;
    server.RouteWhenBodyHas("POST", "/game", "\"RaceGetLeaderboardLocal\"",
                            {.Body = Reply({announced, board("Local", "Local")})});
    server.RouteWhenBodyHas("POST", "/game", "\"RaceGetLeaderboardGlobal\"",
                            {.Body = Reply({announced, board("Global", "Global")})});
    boost::json::object config{{"Name", "leagueReward"},
                               {"Config", MemberOr(race, "LeagueReward", boost::json::object())}};
    server.RouteWhenBodyHas("POST", "/game", "\"GetConfig\"",
                            {.Body = Reply({announced, boost::json::object{{"GetConfigResponse", config}}})});
    boost::json::array infos{announced};
    const auto given = MemberOr(race, "UserInfos", boost::json::array());
    if (!given.is_array()) throw std::invalid_argument("Stand-in race setting \"UserInfos\" must be a JSON array");
    // Every info goes into the one reply, whichever player is asked about: two infos give three
    // answers, the announcement first.
    for (const auto& info : given.as_array()) {
        infos.push_back(boost::json::object{{"UserInfoResponse", info}});
    }
    server.RouteWhenBodyHas("POST", "/game", "\"UserInfo\"", {.Body = Reply(std::move(infos))});
}

namespace {

boost::json::array ArrayMember(const boost::json::object& object, std::string_view owner, std::string_view name) {
    const auto value = MemberOr(object, name, boost::json::array());
    if (!value.is_array()) {
        throw std::invalid_argument("Stand-in " + std::string(owner) + " setting \"" + std::string(name) +
                                    "\" must be a JSON array");
    }
    return value.as_array();
}

// Works as ArrayMember does, for objects. Missing and empty look alike in the result, so a caller
// that treats them differently tests contains first.
boost::json::object ObjectMember(const boost::json::object& object, std::string_view owner, std::string_view name) {
    const auto value = MemberOr(object, name, boost::json::object());
    if (!value.is_object()) {
        throw std::invalid_argument("Stand-in " + std::string(owner) + " setting \"" + std::string(name) +
                                    "\" must be a JSON object");
    }
    return value.as_object();
}

}  // namespace

// Sets up matchmaking and fights. The keys are checked before the first route is added, so a
// misspelt setting fails at once instead of leaving its answer out unnoticed.
void StandInServers::ServeArena(const boost::json::object& arena) {
    for (const auto& member : arena) {
        if (member.key() != "Matchmaking" && member.key() != "PrepareBattle" && member.key() != "QuickMatch" &&
            member.key() != "FinishBattle") {
            throw std::invalid_argument("Unknown stand-in arena setting \"" + std::string(member.key()) + "\"");
        }
    }
    const auto responses = ArrayMember(arena, "arena", "Matchmaking");
    for (const auto& response : responses) {
        // The single member names the kind of answer, so {} and an object of two members are both
        // refused.
        if (!response.is_object() || response.as_object().size() != 1) {
            throw std::invalid_argument("Each stand-in matchmaking answer must be an object of one member");
        }
    }
    auto& server = servers_->StandIns.Server;
    if (!responses.empty()) server.Route("POST", "/mm", {.Body = Reply(responses)});
    if (arena.contains("PrepareBattle")) {
        const boost::json::object prepared{{"PrepareBattleResponse", ObjectMember(arena, "arena", "PrepareBattle")}};
        server.RouteWhenBodyHas("POST", "/game", "\"PrepareBattle\"", {.Body = Reply({prepared})});
    }
    if (arena.contains("QuickMatch")) {
        // The first opponents request finds a battle the server prepared instead of a list.
        const boost::json::object quick{{"PrepareBattleResult", ObjectMember(arena, "arena", "QuickMatch")}};
        server.RouteWhenBodyHas("POST", "/mm", "\"GetOpponents\"", {.Body = Reply({quick})}, 1);
    }
    if (arena.contains("FinishBattle")) {
        // A fight's finish is answered with the scripted result of the victory the request claims,
        // beside the batch's other answers.
        const boost::json::object scripted = ObjectMember(arena, "arena", "FinishBattle");
        using Server = TestSupport::LoopbackServer;
        // The handler keeps its own copies of the scripted answers, since the settings are only
        // borrowed for this call and the request comes later.
        server.RespondWhenBodyHas("POST", "/mm", "\"FinishBattle\"", [responses, scripted](const Server::Request& request) {
            // A body that cannot be parsed or that claims nothing counts as a defeat; among
            // several claims the last one holds.
            bool victory = false;
            boost::system::error_code ec;
            const boost::json::value body = boost::json::parse(request.Body, ec);
            const auto* requests = !ec && body.is_object() ? body.as_object().if_contains("Requests") : nullptr;
            if (requests != nullptr && requests->is_array()) {
                for (const auto& item : requests->as_array()) {
                    const auto* finish = item.is_object() ? item.as_object().if_contains("FinishBattle") : nullptr;
                    const auto* claimed = finish != nullptr && finish->is_object()
                                              ? finish->as_object().if_contains("PlayerVictory")
                                              : nullptr;
                    if (claimed != nullptr && claimed->is_bool()) victory = claimed->as_bool();
                }
            }
            boost::json::object result = scripted;
            // Replaces a PlayerVictory given in the script, so the result agrees with the claim.
            result["PlayerVictory"] = victory;
            // Copied for each request, so results do not pile up: two matchmaking answers make a
            // reply of three, with the fight's result last.
            boost::json::array answers = responses;
            answers.push_back(boost::json::object{{"FinishBattleResult", std::move(result)}});
            return Server::Reply{.Body = Reply(std::move(answers))};
        });
    }
}

// Answers requests about the boss season, leaderboard, players and league. Unknown settings are
// refused before a route is added. The leaderboard is answered even without its setting, with an
// empty list, whereas the season, the players and the league get a route only when their settings
// supply something to serve.
void StandInServers::ServeBoss(const boost::json::object& boss) {
    for (const auto& member : boss) {
        if (member.key() != "LeaderBoard" && member.key() != "UserInfos" && member.key() != "BossLeague" &&
            member.key() != "BossId") {
            throw std::invalid_argument("Unknown stand-in boss setting \"" + std::string(member.key()) + "\"");
        }
    }
    const auto now = TestSupport::StartupStandIns::ServerNow;
    boost::json::object board;
    board["LeaderBoard"] = ArrayMember(boss, "boss", "LeaderBoard");
    board["ExpiredAt"] = now + 3600;
    board["CreatedAt"] = now - 600;
    auto& server = servers_->StandIns.Server;
    if (const auto* bossId = boss.if_contains("BossId")) {
        if (!bossId->is_string()) throw std::invalid_argument("Stand-in boss setting \"BossId\" must be a JSON string");
        // The week-long season, with this boss, in place of the default one.
        boost::json::object season{{"BossId", bossId->as_string()}, {"SeasonNumber", 1}, {"StartAt", now - 100'000},
                                   {"FinishAt", now + 604'800}, {"Status", "Running"}};
        server.RouteFirstWhenBodyHas("POST", "/game", "\"BossSeasonInfo\"",
                                     {.Body = Reply({boost::json::object{{"BossSeasonInfoResponse", std::move(season)}}})});
    }
    server.RouteWhenBodyHas("POST", "/game", "\"BossLeaderBoard\"",
                            {.Body = Reply({boost::json::object{{"BossLeaderBoardResponse", std::move(board)}}})});
    boost::json::array infos;
    for (const auto& info : ArrayMember(boss, "boss", "UserInfos")) {
        infos.push_back(boost::json::object{{"UserInfoResponse", info}});
    }
    // An empty list adds no route, so whatever else answers "UserInfo" stays in force.
    if (!infos.empty()) server.RouteWhenBodyHas("POST", "/game", "\"UserInfo\"", {.Body = Reply(std::move(infos))});
    if (!boss.contains("BossLeague")) return;
    boost::json::object config{{"Name", "bossLeague"}, {"Config", ObjectMember(boss, "boss", "BossLeague")}};
    server.RouteWhenBodyHas("POST", "/game", "\"GetConfig\"",
                            {.Body = Reply({boost::json::object{{"GetConfigResponse", std::move(config)}}})});
}

// Builds one mailbox from lists of letters by kind and sees that each letter has an expiry. The
// kinds go into the reply under the names given. The route is set last, so a malformed letter
// throws before the mailbox is changed.
void StandInServers::ServeMail(const boost::json::object& mail) {
    const auto now = TestSupport::StartupStandIns::ServerNow;
    boost::json::object list;
    for (const auto& [kind, letters] : mail) {
        if (!letters.is_array()) {
            throw std::invalid_argument("Stand-in mail setting \"" + std::string(kind) + "\" must be a JSON array");
        }
        boost::json::array dated;
        for (const auto& letter : letters.as_array()) {
            if (!letter.is_object()) throw std::invalid_argument("A stand-in letter must be a JSON object");
            auto copy = letter.as_object();
            const char* expiry = kind == "StandardLetters" || kind == "TournamentLetters" ? "expireAt" : "letterExpireAt";
            // A letter without an expiry lasts 604'800 seconds, seven days, from the server's now.
            // One that names its own keeps it, even if that time has passed.
            if (!copy.contains(expiry)) copy[expiry] = now + 7 * 86400;
            dated.push_back(std::move(copy));
        }
        list[kind] = std::move(dated);
    }
    // In place of the empty mailbox every start-up is answered with.
    servers_->StandIns.Server.RouteFirstWhenBodyHas("POST", "/game", "\"MailList\"",
                                               {.Body = Reply({boost::json::object{{"MailListResponse", list}}})});
}

// Scripts the clan side in one of two states. Without ClanId the player belongs to no clan and
// sees the clans listed in Infos; with it the player is a member, and the clan's info, history,
// members, chest and chat are answered. Matching is answered in both states, Search only when it
// is set.
void StandInServers::ServeClan(const boost::json::object& clan) {
    // A missing part becomes an empty object, so its request still gets an answer of the right
    // name with nothing in it.
    const auto part = [&](const char* member) {
        auto value = MemberOr(clan, member, boost::json::object());
        if (!value.is_object()) {
            throw std::invalid_argument(std::string("Stand-in clan setting \"") + member + "\" must be a JSON object");
        }
        return value.as_object();
    };
    const auto one = [](const char* name, boost::json::object body) {
        return Reply({boost::json::object{{name, std::move(body)}}});
    };
    auto& server = servers_->StandIns.Server;
    server.RouteFirstWhenBodyHas("POST", "/game", "\"ClanMatching\"", {.Body = one("ClanMatchingResponse", part("Matching"))});
    if (clan.contains("Search")) {
        server.RouteFirstWhenBodyHas("POST", "/game", "\"ClanSearch\"", {.Body = one("ClanSearchResponse", part("Search"))});
    }
    if (!clan.contains("ClanId")) {
        // Without a clan of its own the player sees other clans: every info request gets them all.
        const auto infos = MemberOr(clan, "Infos", boost::json::array());
        if (!infos.is_array()) throw std::invalid_argument("Stand-in clan setting \"Infos\" must be a JSON array");
        boost::json::array replies;
        for (const auto& info : infos.as_array()) {
            if (!info.is_object()) throw std::invalid_argument("A stand-in clan info must be a JSON object");
            replies.push_back(boost::json::object{{"ClanInfoResponse", info}});
        }
        if (!replies.empty()) server.RouteFirstWhenBodyHas("POST", "/game", "\"ClanInfo\"", {.Body = Reply(std::move(replies))});
        return;
    }
    const auto& clanId = clan.at("ClanId");
    if (!clanId.is_string() || clanId.as_string().empty()) {
        throw std::invalid_argument("Stand-in clan setting \"ClanId\" must be a text that is not empty");
    }
    auto info = part("Info");
    // An id given inside the part is kept; otherwise the info, like the members below, takes the
    // player's clan id, so the answers agree with "ClanMyClan".
    if (!info.contains("ClanId")) info["ClanId"] = clanId;
    auto members = part("Members");
    if (!members.contains("ClanId")) members["ClanId"] = clanId;
    // Ahead of the start-up's answer for a player in no clan.
    server.RouteFirstWhenBodyHas("POST", "/game", "\"ClanMyClan\"",
                                 {.Body = one("ClanMyClanResponse", boost::json::object{{"ClanId", clanId}})});
    server.RouteFirstWhenBodyHas("POST", "/game", "\"ClanInfo\"", {.Body = one("ClanInfoResponse", std::move(info))});
    server.RouteFirstWhenBodyHas("POST", "/game", "\"ClanChatHistory\"",
                                 {.Body = one("ClanChatHistoryResponse", part("History"))});
    server.RouteFirstWhenBodyHas("POST", "/game", "\"ClanMembers\"", {.Body = one("ClanMembersResponse", std::move(members))});
    server.RouteFirstWhenBodyHas("POST", "/game", "\"ClanGetChest\"", {.Body = one("ClanGetChestResponse", part("Chest"))});
    ServeClanChat(std::string(clanId.as_string()));
}

// Runs a small chat queue: a post appends its text, and a read hands over the texts not yet
// relayed and moves ChatRelayed past them, so each is relayed once. The two handlers share the
// queue, so both take ChatLock before touching it.
void StandInServers::ServeClanChat(const std::string& clanId) {
    using Loopback = TestSupport::LoopbackServer;
    auto* servers = servers_.get();
    auto& server = servers->StandIns.Server;
    // A posted text is accepted, and the next chat read relays it as the chat server does to
    // every member (the stand-in player is "u-100"); the run's requests run in lock step, so a
    // read cannot wait for a post as a real long poll does.
    server.RespondWhenBodyHas("POST", "/game", "\"ClanChatMessage\"", [servers](const Loopback::Request& request) {
        std::string text;
        const auto body = boost::json::parse(request.Body);
        if (const auto* requests = body.is_object() ? body.as_object().if_contains("Requests") : nullptr;
            requests != nullptr && requests->is_array()) {
            for (const auto& item : requests->as_array()) {
                const auto* post = item.is_object() ? item.as_object().if_contains("ClanChatMessage") : nullptr;
                const auto* message = post != nullptr && post->is_object() ? post->as_object().if_contains("Message") : nullptr;
                if (message != nullptr && message->is_string()) text = std::string(message->as_string());
            }
        }
        {
            std::lock_guard lock(servers->ChatLock);
            servers->ChatPosted.push_back(std::move(text));
        }
        return Loopback::Reply{.Body = Reply({boost::json::object{{"ClanChatMessageResponse", boost::json::object()}}})};
    });
    // A shared formation is accepted; the chat relays posted texts only.
    server.RouteFirstWhenBodyHas(
        "POST", "/game", "\"ClanChatFormation\"",
        {.Body = Reply({boost::json::object{{"ClanChatFormationMessageResponse", boost::json::object()}}})});
    server.RespondWhenBodyHas("GET", "/chat/read", "", [servers, clanId](const Loopback::Request&) {
        // Held for the whole read, so a post cannot change the list between the test and the loop.
        std::lock_guard lock(servers->ChatLock);
        // Nothing new: the client reads again at once, so a later post comes back promptly.
        if (servers->ChatRelayed == servers->ChatPosted.size()) return Loopback::Reply{.Body = R"({"Result":"Nothing"})"};
        boost::json::array list;
        // Starts where the last read stopped. With three texts posted and one relayed, this read
        // sends Seq 2 and 3 as posted-2 and posted-3 and leaves ChatRelayed at 3, so the next read
        // finds nothing new.
        for (; servers->ChatRelayed < servers->ChatPosted.size(); ++servers->ChatRelayed) {
            const auto seq = static_cast<int64_t>(servers->ChatRelayed + 1);
            const boost::json::object message{{"Type", "Text"},
                                              {"ClanId", clanId},
                                              {"MessageId", "posted-" + std::to_string(seq)},
                                              {"SenderId", "u-100"},
                                              {"CreatedAt", TestSupport::StartupStandIns::ServerNow},
                                              {"Message", servers->ChatPosted[servers->ChatRelayed]}};
            // Text carries the message as JSON inside a string, so the message is serialized here
            // and once more, escaped, with the whole reply.
            list.push_back(boost::json::object{
                {"Seq", seq}, {"Text", boost::json::serialize(boost::json::object{{"ClanMessage", message}})}});
        }
        return Loopback::Reply{.Body = boost::json::serialize(boost::json::object{{"Result", "Messages"}, {"List", list}})};
    });
}

// Makes matching game requests fail by a dropped connection, with no answer at all. The text is
// searched for between quotes, so it has to be a whole JSON string: "Start" does not match
// "StartLevel".
void StandInServers::RefuseJournalsWith(const std::string& text) {
    // An empty text would search for two quotes side by side, which a body holding an empty JSON
    // string also has.
    if (text.empty()) throw std::invalid_argument("A refused journal needs a text to look for");
    auto& server = servers_->StandIns.Server;
    // A record's "CommandType" is a plain text of the request, not part of an escaped payload.
    server.RouteFirstWhenBodyHas("POST", "/game", "\"" + text + "\"", {.DropConnection = true});
}

void StandInServers::ServePromoCodes(const boost::json::object& codes) {
    auto& server = servers_->StandIns.Server;
    const boost::json::object unknown{{"PromoCodeActivateErrorResponse", boost::json::object{{"ErrorCode", "NoPromoCode"}}}};
    // Has to be added before the codes: each later route goes ahead of the earlier ones, so added
    // last this one would refuse every code.
    server.RouteFirstWhenBodyHas("POST", "/game", "\"PromoCodeActivate\"", {.Body = Reply({unknown})});
    for (const auto& [code, action] : codes) {
        if (!action.is_object()) {
            throw std::invalid_argument("Stand-in promo code \"" + std::string(code) + "\" must grant a JSON object");
        }
        // BonusAction is the action as JSON text, not a nested object. The token is made from the
        // code, so ABC gives promo-ABC.
        const boost::json::object accepted{
            {"PromoCodeActivateResponse",
             boost::json::object{{"Token", "promo-" + std::string(code)}, {"BonusAction", boost::json::serialize(action)}}}};
        // The request carries the code as a JSON text; ahead of the refusal above.
        const auto needle = "\"PromoCode\":" + boost::json::serialize(boost::json::value(code));
        // For the code ABC the searched text is "PromoCode":"ABC", with no space after the colon.
        // The closing quote keeps ABC from matching a request for ABCD.
        server.RouteFirstWhenBodyHas("POST", "/game", needle, {.Body = Reply({accepted})});
    }
}

// Pairs each setting's name with this server's address for it. Only the sign-in and handshake
// addresses are given; the game, matchmaking and chat paths are not listed here.
std::vector<std::pair<std::string, std::string>> StandInServers::Settings() const {
    return {{"credentials.AuthUrl", servers_->StandIns.AuthUrl()},
            {"credentials.HandshakeUrl", servers_->StandIns.HandshakeUrl()}};
}

}  // namespace Ember
