/*
 * Answers a game client's HTTP calls on a loopback server: /game for the game server, /mm for
 * matchmaking and /chat/read for clan chat. The constructor registers handlers that cut a batch
 * body into commands and build one reply from the answers; the Serve methods then lay scripted
 * answers over them, so the order of registration decides who answers. The handlers share one
 * Servers object through a raw pointer and take StateLock for the player's state or ChatLock for
 * the chat. With player keeping, sections and journals go through StandInKeptPlayer, and the arena
 * standing is saved in a file beside it. CheckScript stands apart: it only tries a script against
 * the client's readers and changes no server.
 */
#include "standins/StandInServers.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <boost/json/array.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "standins/StandInKeptPlayer.h"
#include "base/Exceptions.h"
#include "base/JsonText.h"
#include "platform/storage/DurableFile.h"
#include "client/core/AuthFlagsService.h"
#include "client/features/boss/BossLeagueConfig.h"
#include "client/features/server_configs/ServerRewardConfigTable.h"
#include "client/net/ServerSupportedResponses.h"
#include "standins/StartupStandIns.h"

namespace Ember {

// The state behind the handlers. They capture a raw pointer to this object, so it must stay at one
// address while the loopback server can call them; StandInServers holds it by unique_ptr and hands
// out that pointer.
struct StandInServers::Servers {
    // Before the server: it goes after the server stops answering.
    std::unique_ptr<StandInKeptPlayer> Kept;
    StandIns::StartupStandIns StandIns;
    // The clan chat texts posted so far, and how many of them the chat reads have relayed.
    std::mutex ChatLock;
    // Entries are appended and not removed: a text's index plus one is the sequence number its
    // chat message gets.
    std::vector<std::string> ChatPosted;
    // Index of the next text to relay, from 0 up to ChatPosted.size(); when both are equal a chat
    // read has nothing new.
    size_t ChatRelayed = 0;

    // What the game and matchmaking servers hold of the player beyond its sections: its arena
    // standing and fights, its boss fights, and the scripted tables; the answers are made from
    // it under this lock (the loopback server answers on its own threads).
    std::mutex StateLock;
    // The matchmaking answers scripted by kind ("GetPlayerInfoResult": {...}); a kind not given
    // is answered from the defaults.
    std::map<std::string, boost::json::object, std::less<>> Matchmaking;
    // Used up by the first GetOpponents request, which moves it out and resets it; later requests
    // get the opponents list again.
    std::optional<boost::json::object> QuickMatch;
    // Copied for each finished fight, so a scripted UserPoints sets the same total after every
    // one; only PlayerVictory is overwritten with what the request claims.
    std::optional<boost::json::object> FinishBattle;
    // Not used up: each prepare request gets a copy of this battle in place of the default one.
    std::optional<boost::json::object> PrepareBattle;
    // The running total that FinishFight moves. PlayerInfo shows it only once ArenaFights has an
    // entry; until then the scripted info goes out as written.
    int64_t ArenaPoints = 0;
    // FinishFight raises it to ArenaPoints when that is higher and does not lower it after a loss.
    int64_t ArenaMaxPoints = 0;
    // One less for each finished fight and not below 0. A finish sent at 0 is still answered and
    // leaves it at 0.
    int64_t TriesLeft = 5;
    // The arena fights finished on this server, newest first, as the history lists them.
    boost::json::array ArenaFights;
    // Beside a kept player, where its arena standing stays between runs; whether one was read
    // from there (it then holds over the scripted points and tries).
    std::filesystem::path StandingFile;
    // Set by LoadStanding while the constructor runs and read by ServeArena afterwards, so
    // scripted points and tries cannot overwrite a standing that was read from the file.
    bool StandingKept = false;
    // The boss fights the player finished (season, damage), the highest journal record id of a
    // finish counted, and the board the player's place is found on.
    std::vector<std::pair<int64_t, int64_t>> BossFights;
    // Starts at 0 in each run and is not stored. A record without a readable Id counts as 0 and is
    // therefore skipped, since only ids above this value are counted.
    int64_t BossRecordSeen = 0;
    // The entries need no order: BossProgress finds the place by counting those with more Points.
    boost::json::array BossBoard;
    // The server-held tables the game server's config request names ("leagueReward", ...).
    std::map<std::string, boost::json::object, std::less<>> Configs;
    // The race the game server runs, when one is scripted.
    std::optional<boost::json::object> RaceSeason;
    // The clans a player without a clan is shown the infos of, by id.
    std::map<std::string, boost::json::object, std::less<>> ClanInfos;
    // The match token of the fight prepared last (none for a battle the server chose).
    std::string MatchToken;
    // What the game server pushes in its next reply.
    boost::json::array GamePushes;
};

namespace {

using Loopback = StandIns::LoopbackServer;
using Servers = StandInServers::Servers;

// Makes the body of a batch reply. The 200 here is a member of the JSON, so refusals such as an
// error response travel under it too; an empty array gives a well-formed reply without answers.
std::string Reply(boost::json::array responses) {
    boost::json::object reply;
    reply["ResponseCode"] = 200;
    reply["Responses"] = std::move(responses);
    return boost::json::serialize(reply);
}

// The requests of a batch body in order, each its command name and fields; none for a body
// that is not a batch.
std::vector<std::pair<std::string, boost::json::object>> RequestsOf(const std::string& body) {
    // A vector of pairs and not a map, because a batch may name the same command twice and the
    // answers must follow the order of the requests.
    std::vector<std::pair<std::string, boost::json::object>> found;
    boost::system::error_code error;
    // The overload with an error code does not throw, so a broken body ends as an empty list and
    // not as an exception inside a handler.
    const auto parsed = boost::json::parse(body, error);
    const auto* requests = !error && parsed.is_object() ? parsed.as_object().if_contains("Requests") : nullptr;
    if (requests == nullptr || !requests->is_array()) return found;
    for (const auto& request : requests->as_array()) {
        if (!request.is_object()) continue;
        for (const auto& [name, fields] : request.as_object()) {
            // Fields that are not an object become an empty one, so the command still gets its
            // answer: {"Requests":[{"A":{"X":1}},{"B":null}]} gives ("A", {"X":1}) and ("B", {}).
            found.emplace_back(std::string(name), fields.is_object() ? fields.as_object() : boost::json::object());
        }
    }
    return found;
}

int64_t IntOr(const boost::json::object& object, std::string_view name, int64_t fallback) {
    const auto* member = object.if_contains(name);
    // Only a signed 64-bit integer counts. The parser keeps 5.0 as a double and a whole number
    // above the int64 range as unsigned, so both give the fallback, as do a text and null.
    return member != nullptr && member->is_int64() ? member->as_int64() : fallback;
}

// Returns a copy, so the result may outlive the object it came from. A member that is null or not
// a text gives the fallback, the same as a missing one.
std::string TextOr(const boost::json::object& object, std::string_view name, std::string_view fallback = "") {
    const auto* member = object.if_contains(name);
    return member != nullptr && member->is_string() ? std::string(member->as_string()) : std::string(fallback);
}

// Wraps a body as the single-member object that a batch lists, where the member's name tells the
// reader which answer it is.
boost::json::object One(std::string_view name, boost::json::object body) {
    return boost::json::object{{name, std::move(body)}};
}

// The server's time: the handshake's, which a kept player's last record may have moved on.
int64_t Now(const Servers& servers) { return servers.StandIns.HandshakeTime; }

// A battle the stand-in prepares when no script gives one: one lancer squad to fight.
constexpr const char* DefaultBattleToken =
    "eyJhbGciOiJub25lIiwidHlwIjoiSldUIn0.eyJUb2tlblR5cGUiOiJiYXR0bGUiLCJiYXR0bGVJZCI6InN0YW5kLWluLWJhdHRsZSJ9.c2ln";
// A text that holds JSON, not a nested object: serializing the reply escapes it, and the receiver
// has to parse it a second time. The GetFormation answer sends the same text.
constexpr const char* DefaultFormation =
    R"({"Hero":null,"Squads":[{"Id":1,"Name":"lancer_squad","Level":1,"FieldPosition":9}],"Skins":{},"HeroTalents":{},"Modifiers":{}})";

// Hands out a copy of the scripted battle, so it serves any number of prepare requests; a script
// replaces both default members together.
boost::json::object PreparedBattle(const Servers& servers) {
    if (servers.PrepareBattle) return *servers.PrepareBattle;
    return {{"BattleToken", DefaultBattleToken}, {"Formation", DefaultFormation}};
}

// The player's boss progress in the season: its fights' total damage, its place among the
// board's other players, and the tries of the day it spent.
boost::json::object BossProgress(const Servers& servers, int64_t season) {
    // Caps the Attempts shown, not the fights counted: after 7 fights in the season Attempts is 5
    // while Damage still sums all 7.
    constexpr int64_t MaxAttempts = 5;
    int64_t damage = 0;
    int64_t fights = 0;
    for (const auto& [fought, dealt] : servers.BossFights) {
        // Season 0, which is also what a request without a SeasonNumber gives, takes the fights of
        // all seasons together.
        if (season != 0 && fought != season) continue;
        damage += dealt;
        ++fights;
    }
    // Place 0 means no place yet; a player without damage is not ranked, even on an empty board.
    int64_t place = 0;
    if (damage > 0) {
        place = 1;
        for (const auto& entry : servers.BossBoard) {
            const auto* fields = entry.if_object();
            // "u-100" is the player's own id. Its scripted entry is passed over, or the player
            // could be ranked below itself.
            if (fields == nullptr || TextOr(*fields, "UserId") == "u-100") continue;
            // Only a strictly higher score pushes the player down, so a tie goes to the player:
            // with damage 500 against 900, 500 and 300 the place is 2.
            if (IntOr(*fields, "Points", 0) > damage) ++place;
        }
    }
    // The tries come back at the next day's start after the server's time.
    const int64_t now = Now(servers);
    const int64_t day = 86400;
    // Days are counted from ServerNow, not from midnight. With the clock 90000 seconds past it,
    // 90000 / 86400 is 1, so the reset is at ServerNow + 172800, which is 82800 seconds ahead. The
    // max keeps a clock before ServerNow on the first day, and the added 1 puts the reset after
    // the present time even on an exact day boundary.
    const int64_t resetAt = StandIns::StartupStandIns::ServerNow +
                            day * (1 + std::max<int64_t>(0, now - StandIns::StartupStandIns::ServerNow) / day);
    return {{"Damage", damage},
            {"Place", place},
            {"Attempts", std::min(fights, MaxAttempts)},
            {"MaxAttempts", MaxAttempts},
            {"AttemptsResetAt", resetAt}};
}

// The fights of a "bossFightHistory" section.
std::vector<std::pair<int64_t, int64_t>> BossFightsOf(const boost::json::object& section) {
    std::vector<std::pair<int64_t, int64_t>> fights;
    const auto* infos = section.if_contains("BossFightInfos");
    // A section without a list of fights gives an empty result, and the callers then replace
    // BossFights with it.
    if (infos == nullptr || !infos->is_array()) return fights;
    for (const auto& info : infos->as_array()) {
        if (const auto* fields = info.if_object()) {
            // An entry that lacks a number still counts as a fight, with 0 in its place; a fight
            // of season 0 shows up only when progress is asked for all seasons.
            fights.emplace_back(IntOr(*fields, "SeasonNumber", 0), IntOr(*fields, "Damage", 0));
        }
    }
    return fights;
}

// Counts the boss finishes of a confirmed journal (records up to confirmed) that were not
// counted yet; true when there was one.
bool CountBossFinishes(Servers& servers, const std::string& body, int64_t confirmed) {
    // The caller holds StateLock, since this reads and changes BossRecordSeen and BossFights.
    bool finished = false;
    for (const auto& [name, fields] : RequestsOf(body)) {
        const auto* journal = name == "JournalSynchronize" ? fields.if_contains("Journal") : nullptr;
        if (journal == nullptr || !journal->is_array()) continue;
        for (const auto& record : journal->as_array()) {
            const auto* entry = record.if_object();
            // Other commands are passed over before the id check, so they do not move
            // BossRecordSeen.
            if (entry == nullptr || TextOr(*entry, "CommandType") != "BossFinishBattleCommand") continue;
            const int64_t id = IntOr(*entry, "Id", 0);
            // Keeps a journal sent twice from counting twice, and leaves records that are not
            // confirmed for a later journal. With 7 seen and 9 confirmed, 7 is skipped, 8 and 9
            // count, and 10 waits. It relies on ids rising in the journal: a lower id after a
            // higher one is taken as already counted.
            if (id <= servers.BossRecordSeen || id > confirmed) continue;
            // Marked before the command is parsed, so a finish whose data cannot be read is passed
            // over once and not tried again.
            servers.BossRecordSeen = id;
            boost::system::error_code error;
            // CommandData is JSON kept as a text inside the record, so it needs a parse of its
            // own; a record without it fails that parse and is skipped.
            const auto command = boost::json::parse(TextOr(*entry, "CommandData"), error);
            if (error || !command.is_object()) continue;
            servers.BossFights.emplace_back(IntOr(command.as_object(), "SeasonNumber", 0),
                                            IntOr(command.as_object(), "Damage", 0));
            finished = true;
        }
    }
    return finished;
}

// A journal's reply with the player's new boss progress after its finish answer, as the game
// server pushes it with a fight it counted: the season screens show it at once.
Loopback::Reply WithBossProgress(Servers& servers, Loopback::Reply reply, int64_t season) {
    // Works on the finished text of the reply: parse it, insert one answer, serialize it again. A
    // body that has no Responses array goes back as it came.
    boost::system::error_code error;
    auto parsed = boost::json::parse(reply.Body, error);
    auto* responses = !error && parsed.is_object() ? parsed.as_object().if_contains("Responses") : nullptr;
    if (responses == nullptr || !responses->is_array()) return reply;
    auto& list = responses->as_array();
    std::optional<size_t> at;
    for (size_t i = 0; i < list.size(); ++i) {
        // Holds the index after the match, and a later match replaces it, so one progress answer
        // goes behind the last finish answer: found at index 2, the insertion is at 3.
        if (list[i].is_object() && list[i].as_object().contains("BossFinishBattleResponse")) at = i + 1;
    }
    // Without a finish answer to follow, no progress is added, though the fight has been counted
    // by then.
    if (!at) return reply;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(*at), One("BossProgressResponse", BossProgress(servers, season)));
    reply.Body = boost::json::serialize(parsed);
    return reply;
}

// A reply with the pushes the game server holds for the player, which go with it.
Loopback::Reply WithPushes(Servers& servers, Loopback::Reply reply) {
    // The caller holds StateLock, as the queue is shared with the matchmaking handler that fills
    // it. Leaving here spares most replies a second parse.
    if (servers.GamePushes.empty()) return reply;
    boost::system::error_code error;
    auto parsed = boost::json::parse(reply.Body, error);
    auto* responses = !error && parsed.is_object() ? parsed.as_object().if_contains("Responses") : nullptr;
    // The reply goes back unchanged and the queue is kept, so the pushes wait for a reply that can
    // carry them.
    if (responses == nullptr || !responses->is_array()) return reply;
    for (auto& push : servers.GamePushes) responses->as_array().push_back(std::move(push));
    // The entries were moved from just above; clearing the queue makes each push go out once.
    servers.GamePushes.clear();
    reply.Body = boost::json::serialize(parsed);
    return reply;
}

// The season of the last boss finish of a journal body, 0 without one.
int64_t LastBossSeason(const std::string& body) {
    // Reads the whole body without looking at ids or at what was confirmed. A result of 0 makes
    // BossProgress sum over all seasons.
    int64_t season = 0;
    for (const auto& [name, fields] : RequestsOf(body)) {
        const auto* journal = name == "JournalSynchronize" ? fields.if_contains("Journal") : nullptr;
        if (journal == nullptr || !journal->is_array()) continue;
        for (const auto& record : journal->as_array()) {
            const auto* entry = record.if_object();
            if (entry == nullptr || TextOr(*entry, "CommandType") != "BossFinishBattleCommand") continue;
            boost::system::error_code error;
            const auto command = boost::json::parse(TextOr(*entry, "CommandData"), error);
            // A finish without a SeasonNumber keeps the season found before it, because that is
            // passed as the fallback.
            if (!error && command.is_object()) season = IntOr(command.as_object(), "SeasonNumber", season);
        }
    }
    return season;
}

// The matchmaking player's info: the scripted one with the player's standing after its fights.
boost::json::object PlayerInfo(const Servers& servers) {
    const auto scripted = servers.Matchmaking.find("GetPlayerInfoResult");
    boost::json::object info = scripted != servers.Matchmaking.end() ? scripted->second : boost::json::object{{"Points", 0}};
    // Before the first fight the scripted info stands word for word; after it the running totals
    // replace the scripted ones in the copy.
    if (servers.ArenaFights.empty()) return info;
    info["Points"] = servers.ArenaPoints;
    // MaxPoints appears only where the script already has it or there is a maximum above 0, so the
    // plain default info does not gain a member with 0.
    if (info.contains("MaxPoints") || servers.ArenaMaxPoints > 0) info["MaxPoints"] = servers.ArenaMaxPoints;
    return info;
}

// The remaining tries come from TriesLeft even over a script, since the script only gave their
// starting value; the other members stay as scripted.
boost::json::object BattleLimit(const Servers& servers) {
    const auto scripted = servers.Matchmaking.find("GetBattleLimitResult");
    boost::json::object limit = scripted != servers.Matchmaking.end()
                                    ? scripted->second
                                    : boost::json::object{{"RemainingBattles", 5},
                                                          {"MaxBattles", 5},
                                                          {"RefreshAt", Now(servers) + 10800},
                                                          {"BoughtExtraBattles", 0}};
    limit["RemainingBattles"] = servers.TriesLeft;
    return limit;
}

// The opponent of a match token among the offered opponents, empty when none offered it.
boost::json::object OpponentOf(const Servers& servers, const std::string& matchToken) {
    // Looks in the scripted opponents only. The empty object it returns for an unknown or empty
    // token lets FinishFight fill the history line with zeros and empty texts.
    const auto offered = servers.Matchmaking.find("GetOpponentsResult");
    if (offered == servers.Matchmaking.end() || matchToken.empty()) return {};
    const auto* opponents = offered->second.if_contains("Opponents");
    if (opponents == nullptr || !opponents->is_array()) return {};
    for (const auto& opponent : opponents->as_array()) {
        if (opponent.is_object() && TextOr(opponent.as_object(), "MatchToken") == matchToken) return opponent.as_object();
    }
    return {};
}

// The player's arena standing into its file beside the kept player, when there is one.
void StoreStanding(const Servers& servers) {
    // The path is set only by KeepPlayer, so without a kept player nothing is written.
    if (servers.StandingFile.empty()) return;
    const boost::json::object standing{{"Points", servers.ArenaPoints},
                                       {"MaxPoints", servers.ArenaMaxPoints},
                                       {"TriesLeft", servers.TriesLeft},
                                       {"Fights", servers.ArenaFights}};
    std::error_code ec;
    // The error is not looked at here: if the folder cannot be made, the file below does not open
    // and the flush check ends the method.
    std::filesystem::create_directories(servers.StandingFile.parent_path(), ec);
    // Written under a second name and renamed afterwards, so a write that stops halfway leaves the
    // previous arena.json whole. The inner block closes the stream before the rename.
    const auto written = servers.StandingFile.string() + ".new";
    {
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out << boost::json::serialize(standing);
        // Flushing pushes the buffered text out, so a failed open or write shows here, before the
        // old file would be replaced.
        if (!out.flush()) return;
    }
    std::filesystem::rename(written, servers.StandingFile, ec);
}

// The standing a kept player's earlier runs left, if its file is there.
void LoadStanding(Servers& servers) {
    std::error_code ec;
    // No file means a first run: the starting values stay and StandingKept stays false, so a
    // script may still set points and tries.
    if (!std::filesystem::exists(servers.StandingFile, ec)) return;
    const auto text = Platform::Storage::ReadOutsideFile(servers.StandingFile);
    const auto standing = ParseJson(text);
    const auto* fights = standing.is_object() ? standing.as_object().if_contains("Fights") : nullptr;
    // An existing file of the wrong shape stops the start. Going on with an empty standing would
    // let the next finished fight write over it.
    if (fights == nullptr || !fights->is_array()) {
        throw Ember::FormatException("the kept arena standing " + servers.StandingFile.string() +
                                     " must be a JSON object with its \"Fights\"");
    }
    const auto& fields = standing.as_object();
    servers.ArenaPoints = IntOr(fields, "Points", 0);
    // A file without MaxPoints takes the points just read as the maximum.
    servers.ArenaMaxPoints = IntOr(fields, "MaxPoints", servers.ArenaPoints);
    servers.TriesLeft = IntOr(fields, "TriesLeft", servers.TriesLeft);
    servers.ArenaFights = fights->as_array();
    servers.StandingKept = true;
}

// A finished fight: its result, the player's points and tries after it, and its line in the
// history.
boost::json::object FinishFight(Servers& servers, const boost::json::object& request, const std::string& matchToken) {
    // The request's own claim decides the fight. A claim that is missing or is not a boolean
    // counts as a loss.
    const bool victory = [&] {
        const auto* claimed = request.if_contains("PlayerVictory");
        return claimed != nullptr && claimed->is_bool() && claimed->as_bool();
    }();
    boost::json::object result;
    if (servers.FinishBattle) {
        result = *servers.FinishBattle;
    } else {
        const int64_t change = victory ? 18 : -12;
        // Without a script a win gives 18 points and a loss takes 12, and the total stops at 0.
        // From 5 points a loss gives UserPoints 0 while UserPointsChange still says -12.
        result = {{"UserPoints", std::max<int64_t>(0, servers.ArenaPoints + change)},
                  {"UserPointsChange", change},
                  {"BattleEndAt", Now(servers) + 30},
                  {"Signature", "stand-in-arena-signature"}};
    }
    // Written over a scripted result too, so one script serves both wins and losses.
    result["PlayerVictory"] = victory;
    // A scripted result without UserPoints leaves the total where it was.
    servers.ArenaPoints = IntOr(result, "UserPoints", servers.ArenaPoints);
    servers.ArenaMaxPoints = std::max(servers.ArenaMaxPoints, servers.ArenaPoints);
    servers.TriesLeft = std::max<int64_t>(0, servers.TriesLeft - 1);
    const auto opponent = OpponentOf(servers, matchToken);
    boost::json::object fight{{"BattleId", "stand-in-fight-" + std::to_string(servers.ArenaFights.size() + 1)},
                              {"MatchToken", matchToken},
                              {"BattleEndAt", IntOr(result, "BattleEndAt", Now(servers))},
                              {"Power", IntOr(opponent, "Power", 0)},
                              {"Points", IntOr(opponent, "Points", 0)},
                              {"Nickname", TextOr(opponent, "Nickname")},
                              {"Avatar", TextOr(opponent, "Avatar")},
                              {"UserPointsChange", IntOr(result, "UserPointsChange", 0)},
                              {"IsVictory", victory},
                              {"RevengedBattleId", ""},
                              {"RevengeStatus", "Available"},
                              {"IsAttacker", true}};
    // Put at the front because the history is listed newest first and MatchmakingAnswers takes
    // front() as the fight just finished.
    servers.ArenaFights.insert(servers.ArenaFights.begin(), std::move(fight));
    // Last, so that the file holds the new points, the spent try and this fight together.
    StoreStanding(servers);
    return result;
}

// The matchmaking server's answers to one request, by its command name.
boost::json::array MatchmakingAnswers(Servers& servers, const std::string& name, const boost::json::object& fields,
                                      std::string& matchToken) {
    // A script replaces the fallback as a whole and the two are not merged, so a member the script
    // leaves out is missing from the answer. It returns a copy, which callers may change.
    const auto scripted = [&servers](const char* kind, boost::json::object fallback) {
        const auto found = servers.Matchmaking.find(kind);
        return One(kind, found != servers.Matchmaking.end() ? found->second : std::move(fallback));
    };
    // A board answers for the region it was asked for, whatever board the script holds.
    const auto board = [&](const char* kind) {
        auto answer = scripted(kind, {{"Leaders", boost::json::array()}});
        // Written into the copy. Taking the body as an object holds because ServeArena stores only
        // object bodies and the fallback is one.
        answer.at(kind).as_object()["Region"] = TextOr(fields, "Region");
        return answer;
    };
    const int64_t now = Now(servers);
    if (name == "GetSeasonInfo") {
        return {scripted("GetSeasonInfoResult", {{"SeasonKey", "S"}, {"SeasonNumber", 1}, {"EndAt", now + 604'800}})};
    }
    if (name == "GetPlayerInfo") return {One("GetPlayerInfoResult", PlayerInfo(servers))};
    if (name == "GetLeaderboard") return {board("GetLeaderboardResult")};
    if (name == "GetOpponentsInfo") return {scripted("GetOpponentsInfoResult", {{"Opponents", boost::json::array()}})};
    if (name == "GetOpponents") {
        // The server chooses: the first request finds the battle it prepared, if one is scripted.
        if (servers.QuickMatch) {
            // Moved out and then reset, because a moved-from optional still counts as holding a
            // value and would be served again, emptied.
            auto prepared = std::move(*servers.QuickMatch);
            servers.QuickMatch.reset();
            // The chosen battle has no match token. Left in place, the token of an earlier
            // prepared fight would list this battle's finish against that opponent.
            matchToken.clear();
            return {One("PrepareBattleResult", std::move(prepared))};
        }
        return {scripted("GetOpponentsResult", {{"Opponents", boost::json::array()}, {"ExpiredAt", now + 600}})};
    }
    if (name == "FinishBattle") {
        // The spent try comes with the result, as the server answers whichever request's reply
        // carries it; the fight goes into the history the game server pushes next.
        auto result = One("FinishBattleResult", FinishFight(servers, fields, matchToken));
        // Queued, not sent: this reply is the matchmaking server's, and the push goes out with a
        // later /game reply through WithPushes.
        servers.GamePushes.push_back(One("ArenaHistoryUpdateResponse", {{"Data", servers.ArenaFights.front()}}));
        return {std::move(result), One("GetBattleLimitResult", BattleLimit(servers))};
    }
    if (name == "SavePlayerInfo") return {One("SavePlayerInfoResult", {})};
    if (name == "GetBattleLimit") return {One("GetBattleLimitResult", BattleLimit(servers))};
    if (name == "SaveUserData") return {One("SaveUserDataResult", {})};
    if (name == "GetSeasonLeaderboard") return {board("GetSeasonLeaderboardResult")};
    if (name == "GetArenaHistory") {
        auto history = scripted("GetArenaHistoryResult", {{"Battles", boost::json::array()}});
        if (!servers.ArenaFights.empty()) {
            auto& result = history["GetArenaHistoryResult"].as_object();
            // Starts from a copy of this server's fights and appends the scripted battles, so the
            // newest come first and the stored list stays as it is.
            boost::json::array battles = servers.ArenaFights;
            if (const auto* earlier = result.if_contains("Battles"); earlier != nullptr && earlier->is_array()) {
                for (const auto& battle : earlier->as_array()) battles.push_back(battle);
            }
            result["Battles"] = std::move(battles);
        }
        return {std::move(history)};
    }
    if (name == "GetArenaDefenceAt") return {scripted("GetArenaDefenceAtResult", {{"LastDefenceAt", 0}})};
    if (name == "GetNicknames") return {scripted("GetNicknamesResult", {{"Nicknames", boost::json::array()}})};
    // An unknown command adds nothing to the batch; the reply is still well formed, with no entry
    // for it.
    return {};
}

// The clan server's answers for a player in no clan, to the requests no script answers.
boost::json::array ClanAnswers(const Servers& servers, const std::string& name, const boost::json::object& fields) {
    // The names follow no single pattern, so each pair is spelled out: ClanChatFormation is
    // answered by ClanChatFormationMessageErrorResponse, and the mail shares by names that begin
    // with Response. The map is built once, on first use.
    static const std::map<std::string, std::string, std::less<>> refusals{
        {"ClanCreate", "ClanCreateErrorResponse"},
        {"ClanJoin", "ClanJoinErrorResponse"},
        {"ClanLeave", "ClanLeaveErrorResponse"},
        {"ClanChatMessage", "ClanChatMessageErrorResponse"},
        {"ClanChatEmoji", "ClanChatEmojiErrorResponse"},
        {"ClanChatHistory", "ClanChatHistoryErrorResponse"},
        {"ClanChangeInfo", "ClanChangeInfoErrorResponse"},
        {"ClanChangeRole", "ClanChangeRoleErrorResponse"},
        {"ClanTransferOwnership", "ClanTransferOwnershipErrorResponse"},
        {"ClanKick", "ClanKickErrorResponse"},
        {"ClanGetChest", "ClanGetChestErrorResponse"},
        {"ClanClaimChest", "ClanClaimChestErrorResponse"},
        {"ClanRevenge", "ClanRevengeErrorResponse"},
        {"ClanChatRemoveMessages", "ClanChatRemoveMessagesErrorResponse"},
        {"ClanChatFormation", "ClanChatFormationMessageErrorResponse"},
        {"MailBossSeasonShare", "ResponseMailBossSeasonShare"},
        {"MailArenaSeasonShare", "ResponseMailArenaSeasonShare"},
        {"MailRaceSeasonShare", "ResponseMailRaceSeasonShare"},
    };
    // Refused commands are answered with an empty body under the refusal's name; that name alone
    // carries the meaning.
    if (const auto refusal = refusals.find(name); refusal != refusals.end()) return {One(refusal->second, {})};
    if (name == "ClanMyClan") return {One("ClanNotInClanResponse", {})};
    if (name == "ClanMatching") return {One("ClanMatchingResponse", {{"Clans", boost::json::array()}})};
    if (name == "ClanSearch") return {One("ClanSearchResponse", {{"Clans", boost::json::array()}})};
    // Another clan's page lists its members; the stand-in knows none of them.
    if (name == "ClanMembers") {
        return {One("ClanMembersResponse", {{"ClanId", TextOr(fields, "ClanId")}, {"Members", boost::json::array()}})};
    }
    if (name == "ClanInfo") {
        // Every clan asked about: its scripted info, else one named by its id in the first
        // avatar style.
        boost::json::array answers;
        const auto* ids = fields.if_contains("ClanIds");
        if (ids == nullptr || !ids->is_array()) return answers;
        for (const auto& id : ids->as_array()) {
            if (!id.is_string()) continue;
            // The map compares with std::less<>, so a string_view finds the entry without a
            // std::string being built for each id.
            const auto scripted = servers.ClanInfos.find(std::string_view(id.as_string()));
            // One answer for each id, in the order asked. An id named twice is answered twice, and
            // an entry that is not a text is left out.
            answers.push_back(One("ClanInfoResponse",
                                  scripted != servers.ClanInfos.end()
                                      ? scripted->second
                                      : boost::json::object{{"ClanId", id},
                                                            {"Name", id},
                                                            {"Description", ""},
                                                            {"Avatar", 1},
                                                            {"AvatarColor", 1},
                                                            {"HashCode", ""},
                                                            {"RegionId", "region_europe"}}));
        }
        return answers;
    }
    return {};
}

// The game server's answers to one request that no script answers, by its command name.
boost::json::array GameAnswers(Servers& servers, const std::string& name, const boost::json::object& fields) {
    // The callers hold StateLock: the boss fights, boards, tables and race read below can be
    // changed from other threads.
    const int64_t now = Now(servers);
    if (name == "BossProgress")
        return {One("BossProgressResponse", BossProgress(servers, IntOr(fields, "SeasonNumber", 0)))};
    if (name == "BossStartBattle") {
        return {One("BossStartBattleResponse", {{"Token", StandIns::StartupStandIns::BossBattleToken}})};
    }
    if (name == "GetConfig") {
        // A table that is not served is answered under its own name with an empty Config, so the
        // client gets a reply for each table it names.
        const std::string table = TextOr(fields, "Name");
        const auto found = servers.Configs.find(table);
        return {One("GetConfigResponse",
                    {{"Name", table}, {"Config", found != servers.Configs.end() ? found->second : boost::json::object()}})};
    }
    if (name == "PromoCodeActivate") return {One("PromoCodeActivateErrorResponse", {{"ErrorCode", "NoPromoCode"}})};
    if (name == "BossLeaderBoard") {
        return {One("BossLeaderBoardResponse",
                    {{"LeaderBoard", servers.BossBoard}, {"ExpiredAt", now + 3600}, {"CreatedAt", now - 600}})};
    }
    if (name == "UserInfo") {
        boost::json::array answers;
        const auto* ids = fields.if_contains("UserIds");
        // Without a list of ids there is nobody to answer for; otherwise each text id gets an info
        // with the id itself as its nickname.
        if (ids == nullptr || !ids->is_array()) return answers;
        for (const auto& id : ids->as_array()) {
            if (id.is_string())
                answers.push_back(One("UserInfoResponse", {{"UserId", id}, {"Avatar", ""}, {"Nickname", id}}));
        }
        return answers;
    }
    if (name == "UserInfoSetAvatar") return {One("UserInfoSetAvatarResponse", {})};
    if (name == "UserInfoSetNickname") return {One("UserInfoSetNicknameResponse", {})};
    if (name == "UserRewrite") return {One("UserRewriteResponse", {})};
    if (name == "PrepareBattle") return {One("PrepareBattleResponse", PreparedBattle(servers))};
    if (name == "GetActiveArenaUsers") return {One("GetActiveArenaUsersResponse", {{"List", boost::json::array()}})};
    if (name == "GetFormation") {
        // The same default formation stands for whichever user is asked about; only the id is
        // taken from the request.
        return {One("GetFormationResponse", {{"UserId", TextOr(fields, "TargetUserId")}, {"Formation", DefaultFormation}})};
    }
    if (name == "DebugBattleRunner") {
        // Echoes the step count and reports the battle as unfinished whatever was asked.
        return {One("DebugBattleRunnerResponse", {{"StepCount", IntOr(fields, "StepCount", 0)}, {"IsFinished", false}})};
    }
    if (name == "RaceGetGlobalPlace" || name == "RaceGetLeaderboardLocal" || name == "RaceGetLeaderboardGlobal") {
        const std::string raceId = TextOr(fields, "RaceId");
        // Also the answer when no race is scripted, so each race request gets a reply. The id must
        // match the scripted race exactly.
        if (!servers.RaceSeason || TextOr(*servers.RaceSeason, "RaceId") != raceId) {
            return {One("ResponseRaceNotFound", {{"RaceId", raceId}})};
        }
        if (name == "RaceGetGlobalPlace") return {One("ResponseRaceGlobalPlace", {{"RaceId", raceId}, {"Place", 0}})};
        const char* kind =
            name == "RaceGetLeaderboardLocal" ? "ResponseRaceLeaderboardLocal" : "ResponseRaceLeaderboardGlobal";
        return {One(kind, {{"RaceId", raceId}, {"Leaderboard", boost::json::array()}})};
    }
    // Names not known here go on to the clan answers, which give an empty list for what they do
    // not know either.
    return ClanAnswers(servers, name, fields);
}

// The game server's own route: every request of a batch that no script answered gets its
// answer, after the responses every plain reply carries.
void AnswerEveryGameRequest(Servers& servers) {
    auto* held = &servers;
    servers.StandIns.Server.RespondToPath("POST", "/game", [held](const Loopback::Request& request) {
        // Built anew for each request, so the reply starts from what the user-data reply holds at
        // that moment; the answers are then appended to its Responses.
        boost::json::value plain = boost::json::parse(held->StandIns.UserDataReply({}));
        auto& responses = plain.as_object()["Responses"].as_array();
        // Held until the reply is complete: GameAnswers reads the shared state and WithPushes
        // empties the push queue.
        std::lock_guard lock(held->StateLock);
        for (const auto& [name, fields] : RequestsOf(request.Body)) {
            // The user-data reply that this body began as already stands for its answer.
            if (name == "GetUserData") continue;
            for (auto& answer : GameAnswers(*held, name, fields)) responses.push_back(std::move(answer));
        }
        return WithPushes(*held, Loopback::Reply{.Body = boost::json::serialize(plain)});
    });
}

// The matchmaking server: each request of a batch gets its answers, from the scripted ones and
// the player's fights.
void AnswerEveryMatchmakingRequest(Servers& servers) {
    auto* held = &servers;
    servers.StandIns.Server.RespondToPath("POST", "/mm", [held](const Loopback::Request& request) {
        boost::json::array responses;
        // Taken once for the whole batch, so a FinishBattle and a GetPlayerInfo after it in one
        // body see the same state without another request in between.
        std::lock_guard lock(held->StateLock);
        for (const auto& [name, fields] : RequestsOf(request.Body)) {
            // MatchToken goes in by reference, so a quick match can clear it and a finish later in
            // the same batch then sees it empty.
            for (auto& answer : MatchmakingAnswers(*held, name, fields, held->MatchToken)) {
                responses.push_back(std::move(answer));
            }
        }
        return Loopback::Reply{.Body = Reply(std::move(responses))};
    });
    // A fight's preparation on the game server names the opponent its finish is against.
    servers.StandIns.Server.RespondWhenBodyHas(
        "POST", "/game", "\"PrepareBattle\"", [held](const Loopback::Request& request) {
            boost::json::value plain = boost::json::parse(held->StandIns.UserDataReply({}));
            auto& responses = plain.as_object()["Responses"].as_array();
            std::lock_guard lock(held->StateLock);
            for (const auto& [name, fields] : RequestsOf(request.Body)) {
                // Remembered because the finish arrives on another route, /mm, and is looked up by
                // this token. A prepare without a MatchToken stores an empty one, which stands for
                // no known opponent.
                if (name == "PrepareBattle") held->MatchToken = TextOr(fields, "MatchToken");
                if (name == "GetUserData") continue;
                for (auto& answer : GameAnswers(*held, name, fields)) responses.push_back(std::move(answer));
            }
            return Loopback::Reply{.Body = boost::json::serialize(plain)};
        });
}

}  // namespace

namespace {

// The offers of the shop's bank and skin placements, registered at the server's time, as the
// game server starts the "offers" section of a new player: the meta rules register no bank
// offer, so the shop lists only what the server's copy of the section holds. Empty without the
// placement tables.
std::optional<boost::json::object> BankOffers(const std::filesystem::path& configsDir) {
    boost::json::object offers;
    for (const char* table : {"placementOfferBank", "placementOfferBankHeroSkin"}) {
        const auto file = configsDir / "common" / (std::string(table) + ".json");
        std::error_code ec;
        // A missing table is skipped and the other one still counts.
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        const auto rows = ParseJson(Platform::Storage::ReadOutsideFile(file));
        if (!rows.is_object()) continue;
        for (const auto& [key, row] : rows.as_object()) {
            const auto* offer = row.is_object() ? row.as_object().if_contains("Offer") : nullptr;
            if (offer == nullptr || !offer->is_string() || offer->as_string().empty()) continue;
            // Keyed by the offer's name, so two rows that name the same offer leave a single
            // entry.
            offers[offer->as_string()] = boost::json::object{{"ConfigKey", *offer},
                                                             {"RegisteredAt", StandIns::StartupStandIns::ServerNow},
                                                             {"Data", boost::json::object()}};
        }
    }
    // No value, not an empty section: the constructor then leaves "offers" out of what it serves.
    if (offers.empty()) return std::nullopt;
    return boost::json::object{{"Data", std::move(offers)}, {"ExpiredData", boost::json::object()}};
}

}  // namespace

// The order matters here: the settings for every reply come first, then the general handlers, then
// those that look for a command in the body. After that the player is either kept in a folder,
// which returns early, or served from the fixture.
StandInServers::StandInServers(const std::map<std::string, boost::json::object>& fixture, int32_t handshakeFlags,
                               const std::optional<StandInRouletteRun>& rouletteRun,
                               const std::optional<StandInPlayerKeeping>& keeping, const std::filesystem::path& configsDir)
    : servers_(std::make_unique<Servers>()) {
    // A copy, because the caller's fixture is const and the offers may have to be added.
    auto saveFixture = fixture;
    // A fixture with its own "offers" section keeps it; the tables fill in only a missing one.
    if (!configsDir.empty() && !saveFixture.contains("offers")) {
        if (auto offers = BankOffers(configsDir)) saveFixture["offers"] = std::move(*offers);
    }
    if (handshakeFlags != 0) servers_->StandIns.ServeHandshakeFlags(handshakeFlags);
    if (rouletteRun) {
        boost::json::object entry;
        entry["RouletteConfigId"] = rouletteRun->RouletteConfigId;
        entry["RouletteServerId"] = rouletteRun->RouletteServerId;
        entry["Signature"] = rouletteRun->Signature;
        entry["StartAt"] = StandIns::StartupStandIns::ServerNow;
        entry["FinishAt"] = StandIns::StartupStandIns::ServerNow + rouletteRun->Seconds;
        boost::json::object response;
        response["ResponseRouletteSchedule"] = std::move(entry);
        servers_->StandIns.ServeInEveryReply(response);
    }
    // After ServeInEveryReply, which sets the plain /game reply anew and would take this handler's
    // place; for the same reason ServeRace registers it a second time.
    AnswerEveryGameRequest(*servers_);
    AnswerEveryMatchmakingRequest(*servers_);
    auto* servers = servers_.get();
    servers->StandIns.Server.RespondFirstWhenBodyHas(
        "POST", "/game", "\"BossProgress\"", [servers](const Loopback::Request& request) {
            std::lock_guard lock(servers->StateLock);
            // The reply holds the progress answers alone, one for each BossProgress request in the
            // batch, without the responses of the plain reply.
            boost::json::array answers;
            for (const auto& [name, fields] : RequestsOf(request.Body)) {
                if (name == "BossProgress")
                    answers.push_back(
                        One("BossProgressResponse", BossProgress(*servers, IntOr(fields, "SeasonNumber", 0))));
            }
            return Loopback::Reply{.Body = Reply(std::move(answers))};
        });
    if (keeping) {
        // Cheat commands depend on one bit of the handshake flags. The return below it matters:
        // KeepPlayer registers its own journal handler, and the one further down confirms journals
        // without applying them.
        KeepPlayer(*keeping, saveFixture, (handshakeFlags & Client::AuthFlagsService::UserFlagCheatPanel) != 0);
        return;
    }
    if (const auto history = saveFixture.find("bossFightHistory"); history != saveFixture.end()) {
        servers->BossFights = BossFightsOf(history->second);
    }
    // Every journal is confirmed; a boss finish in it is counted and the new progress pushed.
    servers->StandIns.Server.RespondFirstWhenBodyHas(
        "POST", "/game", "\"JournalSynchronize\"", [servers](const Loopback::Request& request) {
            auto reply = servers->StandIns.JournalReply(request.Body);
            std::lock_guard lock(servers->StateLock);
            reply = WithPushes(*servers, std::move(reply));
            // There is no kept player to refuse a record, so INT64_MAX lets each finish through
            // the confirmed limit. Pushes are added before this, so they go out with journals that
            // hold no finish too.
            if (!CountBossFinishes(*servers, request.Body, INT64_MAX)) return reply;
            return WithBossProgress(*servers, std::move(reply), LastBossSeason(request.Body));
        });
    if (saveFixture.empty()) return;
    boost::json::object sections;
    for (const auto& [name, section] : saveFixture) sections[name] = section;
    servers_->StandIns.ServeUserData(sections);
}

namespace {

// The members named `name` of every request of a game API body, in order.
std::vector<boost::json::value> RequestsNamed(const std::string& body, std::string_view name) {
    // Unlike RequestsOf it keeps only the one command and returns its value as it stands, so
    // callers must check that it is an object.
    std::vector<boost::json::value> found;
    boost::system::error_code error;
    const auto parsed = boost::json::parse(body, error);
    const auto* requests = !error && parsed.is_object() ? parsed.as_object().if_contains("Requests") : nullptr;
    if (requests == nullptr || !requests->is_array()) return found;
    for (const auto& request : requests->as_array()) {
        if (const auto* member = request.is_object() ? request.as_object().if_contains(name) : nullptr) {
            found.push_back(*member);
        }
    }
    return found;
}

}  // namespace

void StandInServers::KeepPlayer(const StandInPlayerKeeping& keeping,
                                const std::map<std::string, boost::json::object>& saveFixture, bool allowCheats) {
    // Checked before anything is built, because the pointer is dereferenced for the kept player
    // just below.
    if (keeping.Log == nullptr) throw std::invalid_argument("A kept stand-in player needs a log");
    using Loopback = StandIns::LoopbackServer;
    auto* servers = servers_.get();
    // Created before the handlers that use it are registered, and loaded from its folder or begun
    // from the fixture.
    servers->Kept = std::make_unique<StandInKeptPlayer>(keeping.Folder, keeping.ConfigsDir, saveFixture, allowCheats,
                                                        *keeping.Log);
    // The server's clock never goes back: a later run starts after the kept player's last record.
    if (servers->Kept->ServerTime() > StandIns::StartupStandIns::ServerNow) {
        servers->StandIns.ServeHandshakeTime(servers->Kept->ServerTime());
    }
    auto& server = servers->StandIns.Server;
    server.RespondFirstWhenBodyHas("POST", "/game", "\"GetUserData\"", [servers](const Loopback::Request& request) {
        // Gathers the names from each GetUserData request of the batch into one list, so a single
        // reply carries all the sections. An empty list leads to a reply without kept sections
        // asked for by name.
        std::vector<std::string> names;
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
            answer = servers->Kept->Apply(journal->as_array());
            // The first refusal ends the batch, so later journals are not applied over the gap.
            // Without a refusal the reply carries the answer of the last journal applied, and one
            // without a readable journal is confirmed up to record 0.
            if (answer.Refusal) break;
        }
        auto reply = servers->StandIns.JournalReply(request.Body, answer.ProcessedId, answer.Refusal);
        std::lock_guard lock(servers->StateLock);
        reply = WithPushes(*servers, std::move(reply));
        // A refused journal returns before anything is counted, so BossRecordSeen does not move
        // and its finishes can still count when they are sent again and confirmed.
        if (answer.Refusal || !CountBossFinishes(*servers, request.Body, answer.ProcessedId)) return reply;
        auto kept = servers->Kept->Sections({"bossFightHistory"});
        if (const auto* history = kept.if_contains("bossFightHistory"); history != nullptr && history->is_object()) {
            // The section stored by the rules takes the place of the fights just counted from the
            // body; here the count serves to tell whether there was a new finish. Without the
            // section the counted fights stay.
            servers->BossFights = BossFightsOf(history->as_object());
        }
        return WithBossProgress(*servers, std::move(reply), LastBossSeason(request.Body));
    });
    // Set before LoadStanding, which reads this path; from now on StoreStanding writes to it after
    // each fight.
    servers->StandingFile = keeping.Folder / "arena.json";
    LoadStanding(*servers);
    {
        // The boss fights of earlier runs, so the first progress answer already includes them.
        auto kept = servers->Kept->Sections({"bossFightHistory"});
        if (const auto* history = kept.if_contains("bossFightHistory"); history != nullptr && history->is_object()) {
            servers->BossFights = BossFightsOf(history->as_object());
        }
    }
}

// Defined here, where Servers is a complete type, because the unique_ptr must be able to delete
// it.
StandInServers::~StandInServers() = default;

namespace {

// The fallback stands in only for a missing member. A null or a value of the wrong type is
// returned as it is, which lets the callers refuse it by name.
boost::json::value MemberOr(const boost::json::object& object, std::string_view name, boost::json::value fallback) {
    const auto* member = object.if_contains(name);
    return member != nullptr ? *member : fallback;
}

}  // namespace

namespace {

// Absent means empty, while a value of another type throws with the owner and the setting named.
// The result is a copy.
boost::json::array ArrayMember(const boost::json::object& object, std::string_view owner, std::string_view name) {
    const auto value = MemberOr(object, name, boost::json::array());
    if (!value.is_array()) {
        throw std::invalid_argument("Stand-in " + std::string(owner) + " setting \"" + std::string(name) +
                                    "\" must be a JSON array");
    }
    return value.as_array();
}

boost::json::object ObjectMember(const boost::json::object& object, std::string_view owner, std::string_view name) {
    const auto value = MemberOr(object, name, boost::json::object());
    if (!value.is_object()) {
        throw std::invalid_argument("Stand-in " + std::string(owner) + " setting \"" + std::string(name) +
                                    "\" must be a JSON object");
    }
    return value.as_object();
}

}  // namespace

// Makes one scripted race known in each place a client may ask: announced in every reply, with
// fixed leaderboards, the league reward table, the user infos and the state that GameAnswers
// checks race ids against.
void StandInServers::ServeRace(const boost::json::object& race) {
    const auto now = StandIns::StartupStandIns::ServerNow;
    boost::json::object season;
    season["RaceId"] = MemberOr(race, "RaceId", "race-stand-in");
    season["RaceConfigId"] = MemberOr(race, "RaceConfigId", "race_temple");
    // Already running for an hour and ending a day after the fixed server time, so the race is
    // open from the first request.
    season["StartAt"] = now - 3600;
    season["FinishAt"] = now + 86400;
    season["AnnounceDuration"] = 0;
    season["GroupIndex"] = MemberOr(race, "GroupIndex", 0);
    season["LocalLeagueRewardId"] = MemberOr(race, "LocalLeagueRewardId", "");
    season["GlobalLeagueRewardId"] = MemberOr(race, "GlobalLeagueRewardId", "");
    const boost::json::object announced{{"ResponseRaceSeason", season}};
    servers_->StandIns.ServeInEveryReply(announced);
    const auto board = [&](const char* kind, const char* member) {
        boost::json::object entries;
        // Taken from the announcement and not from the script, so a race without a RaceId has the
        // same default id in both.
        entries["RaceId"] = season["RaceId"];
        entries["Leaderboard"] = MemberOr(race, member, boost::json::array());
        return boost::json::object{{std::string("ResponseRaceLeaderboard") + kind, std::move(entries)}};
    };
    auto& server = servers_->StandIns.Server;
    server.RouteWhenBodyHas("POST", "/game", "\"RaceGetLeaderboardLocal\"",
                            {.Body = Reply({announced, board("Local", "Local")})});
    server.RouteWhenBodyHas("POST", "/game", "\"RaceGetLeaderboardGlobal\"",
                            {.Body = Reply({announced, board("Global", "Global")})});
    {
        // The block ends the lock before the handler is registered again below.
        std::lock_guard lock(servers_->StateLock);
        servers_->Configs["leagueReward"] = ObjectMember(race, "race", "LeagueReward");
        servers_->RaceSeason = season;
    }
    // The announcement replaced the plain reply: the game server's own answers go again.
    AnswerEveryGameRequest(*servers_);
    boost::json::array infos{announced};
    const auto given = MemberOr(race, "UserInfos", boost::json::array());
    if (!given.is_array()) throw std::invalid_argument("Stand-in race setting \"UserInfos\" must be a JSON array");
    for (const auto& info : given.as_array()) {
        infos.push_back(boost::json::object{{"UserInfoResponse", info}});
    }
    // The needle includes both quotes, so a request such as UserInfoSetNickname does not match it.
    // The route is set even without any infos, and then the reply holds the announcement alone.
    server.RouteWhenBodyHas("POST", "/game", "\"UserInfo\"", {.Body = Reply(std::move(infos))});
}


void StandInServers::ServeArena(const boost::json::object& arena) {
    for (const auto& member : arena) {
        // Unknown names are refused, so a misspelt setting is an error and not a silent default.
        if (member.key() != "Matchmaking" && member.key() != "PrepareBattle" && member.key() != "QuickMatch" &&
            member.key() != "FinishBattle") {
            throw std::invalid_argument("Unknown stand-in arena setting \"" + std::string(member.key()) + "\"");
        }
    }
    const auto responses = ArrayMember(arena, "arena", "Matchmaking");
    for (const auto& response : responses) {
        if (!response.is_object() || response.as_object().size() != 1) {
            throw std::invalid_argument("Each stand-in matchmaking answer must be an object of one member");
        }
    }
    std::lock_guard lock(servers_->StateLock);
    for (const auto& response : responses) {
        // The size was checked above, so begin() is the answer's only member, its name the kind
        // and its value the body.
        const auto& [kind, body] = *response.as_object().begin();
        if (!body.is_object()) {
            throw std::invalid_argument("Stand-in matchmaking answer \"" + std::string(kind) + "\" must be a JSON object");
        }
        // A kind given twice keeps the later body.
        servers_->Matchmaking[std::string(kind)] = body.as_object();
    }
    // A kept player's standing holds over the scripted points and tries.
    if (const auto info = servers_->Matchmaking.find("GetPlayerInfoResult");
        !servers_->StandingKept && info != servers_->Matchmaking.end()) {
        servers_->ArenaPoints = IntOr(info->second, "Points", 0);
        // Keeps the maximum from starting below the points when the script gives no MaxPoints or a
        // lower one.
        servers_->ArenaMaxPoints = std::max(servers_->ArenaPoints, IntOr(info->second, "MaxPoints", 0));
    }
    if (const auto limit = servers_->Matchmaking.find("GetBattleLimitResult");
        !servers_->StandingKept && limit != servers_->Matchmaking.end()) {
        servers_->TriesLeft = IntOr(limit->second, "RemainingBattles", servers_->TriesLeft);
    }
    // The game server answers a fight's prepare request with the prepared battle; the first
    // quick-match opponents request finds a battle the server prepared instead of a list; a
    // fight's finish is answered with the scripted result and the victory the request claims.
    if (arena.contains("PrepareBattle")) servers_->PrepareBattle = ObjectMember(arena, "arena", "PrepareBattle");
    // The contains check matters: ObjectMember gives an empty object for a missing member, which
    // would fill the optional and be served as a battle.
    if (arena.contains("QuickMatch")) servers_->QuickMatch = ObjectMember(arena, "arena", "QuickMatch");
    if (arena.contains("FinishBattle")) servers_->FinishBattle = ObjectMember(arena, "arena", "FinishBattle");
}

void StandInServers::ServeBoss(const boost::json::object& boss) {
    for (const auto& member : boss) {
        if (member.key() != "LeaderBoard" && member.key() != "UserInfos" && member.key() != "BossLeague" &&
            member.key() != "BossId") {
            throw std::invalid_argument("Unknown stand-in boss setting \"" + std::string(member.key()) + "\"");
        }
    }
    const auto now = StandIns::StartupStandIns::ServerNow;
    boost::json::object board;
    // A script without a board is served an empty one, and the player's place is then 1 as soon as
    // it has damage.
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
    {
        std::lock_guard lock(servers_->StateLock);
        // Copied before the board is moved into the route below. BossProgress needs its own copy
        // to rank the player, while the route sends the fixed text.
        servers_->BossBoard = board["LeaderBoard"].as_array();
    }
    server.RouteWhenBodyHas("POST", "/game", "\"BossLeaderBoard\"",
                            {.Body = Reply({boost::json::object{{"BossLeaderBoardResponse", std::move(board)}}})});
    boost::json::array infos;
    for (const auto& info : ArrayMember(boss, "boss", "UserInfos")) {
        infos.push_back(boost::json::object{{"UserInfoResponse", info}});
    }
    // Only when infos are given; otherwise the handler already in place answers UserInfo.
    if (!infos.empty()) server.RouteWhenBodyHas("POST", "/game", "\"UserInfo\"", {.Body = Reply(std::move(infos))});
    if (!boss.contains("BossLeague")) return;
    std::lock_guard lock(servers_->StateLock);
    // Found again by the GetConfig answer under this name.
    servers_->Configs["bossLeague"] = ObjectMember(boss, "boss", "BossLeague");
}

void StandInServers::ServeMail(const boost::json::object& mail) {
    const auto now = StandIns::StartupStandIns::ServerNow;
    boost::json::object list;
    // Each member is one kind of letter with its list, and the kinds go back under the names the
    // script used.
    for (const auto& [kind, letters] : mail) {
        if (!letters.is_array()) {
            throw std::invalid_argument("Stand-in mail setting \"" + std::string(kind) + "\" must be a JSON array");
        }
        boost::json::array dated;
        for (const auto& letter : letters.as_array()) {
            if (!letter.is_object()) throw std::invalid_argument("A stand-in letter must be a JSON object");
            auto copy = letter.as_object();
            // The name of the expiry member depends on the kind of letter, so the default below
            // has to be written under the right one.
            const char* expiry = kind == "StandardLetters" || kind == "TournamentLetters" ? "expireAt" : "letterExpireAt";
            // A letter without an expiry lasts 7 days, 604800 seconds, from the fixed server time;
            // one that the script gives is kept.
            if (!copy.contains(expiry)) copy[expiry] = now + 7 * 86400;
            dated.push_back(std::move(copy));
        }
        list[kind] = std::move(dated);
    }
    // In place of the empty mailbox every start-up is answered with.
    servers_->StandIns.Server.RouteFirstWhenBodyHas("POST", "/game", "\"MailList\"",
                                               {.Body = Reply({boost::json::object{{"MailListResponse", list}}})});
}

// Has two outcomes. Without a ClanId the player belongs to no clan and may only see others; with
// one, the clan's own page, history, members, chest and chat are served.
void StandInServers::ServeClan(const boost::json::object& clan) {
    const auto part = [&](const char* member) {
        // A missing part becomes an empty object, so its route still answers, with an empty body.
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
    // Set whether or not it is scripted, while the search below is set only when given and
    // otherwise keeps the empty list from ClanAnswers.
    server.RouteFirstWhenBodyHas("POST", "/game", "\"ClanMatching\"",
                                 {.Body = one("ClanMatchingResponse", part("Matching"))});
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
        // Without infos no route is set, and ClanAnswers goes on answering for each id asked.
        if (!replies.empty())
            server.RouteFirstWhenBodyHas("POST", "/game", "\"ClanInfo\"", {.Body = Reply(std::move(replies))});
        return;
    }
    const auto& clanId = clan.at("ClanId");
    if (!clanId.is_string() || clanId.as_string().empty()) {
        throw std::invalid_argument("Stand-in clan setting \"ClanId\" must be a text that is not empty");
    }
    auto info = part("Info");
    // The id is filled in only where the script left it out, so the info, the member list and the
    // player's clan agree by default.
    if (!info.contains("ClanId")) info["ClanId"] = clanId;
    auto members = part("Members");
    if (!members.contains("ClanId")) members["ClanId"] = clanId;
    // Ahead of the start-up's answer for a player in no clan.
    server.RouteFirstWhenBodyHas("POST", "/game", "\"ClanMyClan\"",
                                 {.Body = one("ClanMyClanResponse", boost::json::object{{"ClanId", clanId}})});
    server.RouteFirstWhenBodyHas("POST", "/game", "\"ClanInfo\"", {.Body = one("ClanInfoResponse", std::move(info))});
    server.RouteFirstWhenBodyHas("POST", "/game", "\"ClanChatHistory\"",
                                 {.Body = one("ClanChatHistoryResponse", part("History"))});
    server.RouteFirstWhenBodyHas("POST", "/game", "\"ClanMembers\"",
                                 {.Body = one("ClanMembersResponse", std::move(members))});
    server.RouteFirstWhenBodyHas("POST", "/game", "\"ClanGetChest\"", {.Body = one("ClanGetChestResponse", part("Chest"))});
    // Reached only with a clan of the player's own, so the chat is not served to a player in no
    // clan.
    ServeClanChat(std::string(clanId.as_string()));
}

void StandInServers::ServeClanChat(const std::string& clanId) {
    using Loopback = StandIns::LoopbackServer;
    auto* servers = servers_.get();
    auto& server = servers->StandIns.Server;
    // A posted text is accepted, and the next chat read relays it as the chat server does to
    // every member (the stand-in player is "u-100"); the run's requests run in lock step, so a
    // read cannot wait for a post as a real long poll does.
    server.RespondWhenBodyHas("POST", "/game", "\"ClanChatMessage\"", [servers](const Loopback::Request& request) {
        // One post is stored for the request: with several messages in a batch the last text wins,
        // and without a readable one an empty text is posted.
        std::string text;
        const auto body = boost::json::parse(request.Body);
        if (const auto* requests = body.is_object() ? body.as_object().if_contains("Requests") : nullptr;
            requests != nullptr && requests->is_array()) {
            for (const auto& item : requests->as_array()) {
                const auto* post = item.is_object() ? item.as_object().if_contains("ClanChatMessage") : nullptr;
                const auto* message =
                    post != nullptr && post->is_object() ? post->as_object().if_contains("Message") : nullptr;
                if (message != nullptr && message->is_string()) text = std::string(message->as_string());
            }
        }
        {
            // Held for the append alone; the parsing above needs no shared state. The chat has its
            // own lock, so it does not wait for game or matchmaking answers.
            std::lock_guard lock(servers->ChatLock);
            servers->ChatPosted.push_back(std::move(text));
        }
        return Loopback::Reply{.Body = Reply({boost::json::object{{"ClanChatMessageResponse", boost::json::object()}}})};
    });
    // A shared formation is accepted; the chat relays posted texts only.
    server.RouteFirstWhenBodyHas(
        "POST", "/game", "\"ClanChatFormation\"",
        {.Body = Reply({boost::json::object{{"ClanChatFormationMessageResponse", boost::json::object()}}})});
    // clanId is captured by copy, because the handler runs after this method has returned and the
    // reference may be gone by then.
    server.RespondWhenBodyHas("GET", "/chat/read", "", [servers, clanId](const Loopback::Request&) {
        std::lock_guard lock(servers->ChatLock);
        // Nothing new: the client reads again at once, so a later post comes back promptly.
        if (servers->ChatRelayed == servers->ChatPosted.size()) return Loopback::Reply{.Body = R"({"Result":"Nothing"})"};
        boost::json::array list;
        // Relays everything pending in one reply and moves the counter along, so each text goes
        // out once. With 3 posted and 1 relayed, the list holds Seq 2 and 3 and the next read has
        // nothing new.
        for (; servers->ChatRelayed < servers->ChatPosted.size(); ++servers->ChatRelayed) {
            // One-based, and also the end of the message id, so both keep rising over the whole
            // run.
            const auto seq = static_cast<int64_t>(servers->ChatRelayed + 1);
            const boost::json::object message{{"Type", "Text"},
                                              {"ClanId", clanId},
                                              {"MessageId", "posted-" + std::to_string(seq)},
                                              {"SenderId", "u-100"},
                                              {"CreatedAt", StandIns::StartupStandIns::ServerNow},
                                              {"Message", servers->ChatPosted[servers->ChatRelayed]}};
            // The message travels as a JSON text inside the entry, so it is serialized here and
            // again with the whole reply.
            list.push_back(boost::json::object{
                {"Seq", seq}, {"Text", boost::json::serialize(boost::json::object{{"ClanMessage", message}})}});
        }
        return Loopback::Reply{.Body = boost::json::serialize(boost::json::object{{"Result", "Messages"}, {"List", list}})};
    });
}

void StandInServers::RefuseJournalsWith(const std::string& text) {
    // An empty text would make the needle a bare pair of quotes, which matches any request with an
    // empty text in it and would drop its connection. The text is not escaped either, so it has to
    // match the request's characters as given.
    if (text.empty()) throw std::invalid_argument("A refused journal needs a text to look for");
    auto& server = servers_->StandIns.Server;
    // A record's "CommandType" is a plain text of the request, not part of an escaped payload.
    server.RouteFirstWhenBodyHas("POST", "/game", "\"" + text + "\"", {.DropConnection = true});
}

void StandInServers::ServePromoCodes(const boost::json::object& codes) {
    auto& server = servers_->StandIns.Server;
    const boost::json::object unknown{{"PromoCodeActivateErrorResponse", boost::json::object{{"ErrorCode", "NoPromoCode"}}}};
    // Registered before the codes, since each later front route goes ahead of it; in the other
    // order this refusal would answer known codes too.
    server.RouteFirstWhenBodyHas("POST", "/game", "\"PromoCodeActivate\"", {.Body = Reply({unknown})});
    for (const auto& [code, action] : codes) {
        if (!action.is_object()) {
            throw std::invalid_argument("Stand-in promo code \"" + std::string(code) + "\" must grant a JSON object");
        }
        // The granted action is sent as a text holding JSON, and the token is derived from the
        // code, so the same code gives the same token each time.
        const boost::json::object accepted{
            {"PromoCodeActivateResponse",
             boost::json::object{{"Token", "promo-" + std::string(code)}, {"BonusAction", boost::json::serialize(action)}}}};
        // The request carries the code as a JSON text; ahead of the refusal above.
        const auto needle = "\"PromoCode\":" + boost::json::serialize(boost::json::value(code));
        server.RouteFirstWhenBodyHas("POST", "/game", needle, {.Body = Reply({accepted})});
    }
}

namespace {

// A part of a script that its answer's reader refuses.
[[noreturn]] void Refuse(const std::string& part, const std::string& why) {
    // ReadAs recognises a refusal by the first words of this message, so the two texts must change
    // together.
    throw Ember::FormatException("Stand-in setting \"" + part + "\" cannot be read: " + why);
}

// The reason of a reader's failure, with the member the record's reader names.
std::string Why(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Ember::Exception& e) {
        std::string why = e.what();
        // Goes down the chain of inner exceptions and joins their texts with colons, outermost
        // first, so the end of the line names the deepest cause.
        if (e.InnerException()) why += ": " + Why(e.InnerException());
        return why;
    } catch (const std::exception& e) {
        return e.what();
    }
}

// Reads value as the client reads the answer of that name.
void ReadAs(const std::string& part, std::string_view answer, const boost::json::value& value) {
    // The reader takes a name and value pair, so the value is wrapped in an object of one member
    // and that member is passed on.
    const boost::json::object member{{answer, value}};
    try {
        // A false result means that no reader goes by this name, which is how a misspelt
        // matchmaking kind is found.
        if (!Client::Net::ServerSupportedResponses::Read(*member.begin()))
            Refuse(part, "no answer is called \"" + std::string(answer) + "\"");
    } catch (const Ember::FormatException& e) {
        // The Refuse call inside the try throws a FormatException as well and lands here. Passing
        // it on keeps the part from being wrapped in the message twice.
        if (std::string_view(e.what()).starts_with("Stand-in setting")) throw;
        Refuse(part, Why(std::current_exception()));
    } catch (const std::exception&) {
        Refuse(part, Why(std::current_exception()));
    }
}

// Gives a pointer into the script, null when the member is absent, so the checks can tell a
// missing setting from a wrong one. It is valid only as long as the script is.
const boost::json::value* Member(const boost::json::object& script, std::string_view name) { return script.if_contains(name); }

// Returns a reference into the given value without copying it, so the value must outlive the
// result; ObjectPart below does the same.
const boost::json::array& ArrayPart(const std::string& part, const boost::json::value& value) {
    if (!value.is_array()) Refuse(part, "must be a JSON array");
    return value.as_array();
}

const boost::json::object& ObjectPart(const std::string& part, const boost::json::value& value) {
    if (!value.is_object()) Refuse(part, "must be a JSON object");
    return value.as_object();
}

void OnlyMembers(const std::string& owner, const boost::json::object& script,
                 std::initializer_list<std::string_view> known) {
    for (const auto& member : script) {
        // A plain search through a short list, spelled out by each caller. The names must match
        // those that the Serve method of the same part reads.
        if (std::find(known.begin(), known.end(), member.key()) == known.end()) {
            throw Ember::FormatException("Unknown stand-in " + owner + " setting \"" + std::string(member.key()) + "\"");
        }
    }
}

// Each item of an array part as the answer of that name.
void EachAs(const std::string& part, const boost::json::value* value, std::string_view answer) {
    // A missing part passes, since the settings are optional. Items are read one by one so that
    // the message can name the index, such as "race.UserInfos[2]".
    if (value == nullptr) return;
    const auto& items = ArrayPart(part, *value);
    for (size_t i = 0; i < items.size(); ++i) ReadAs(part + "[" + std::to_string(i) + "]", answer, items[i]);
}

// A config table through its own reader.
template <class Table>
void TableAs(const std::string& part, const boost::json::value* value) {
    if (value == nullptr) return;
    const auto& table = ObjectPart(part, *value);
    try {
        // The table itself is thrown away; what counts is whether parsing throws.
        static_cast<void>(Table::Parse(table));
    } catch (const std::exception&) {
        Refuse(part, Why(std::current_exception()));
    }
}

// Tries each piece of a race on the reader of the answer that ServeRace will put it in, so a bad
// value is reported by its place in the script before a client meets it.
void CheckRace(const boost::json::object& race) {
    OnlyMembers("race", race, {"RaceId", "RaceConfigId", "LocalLeagueRewardId", "GlobalLeagueRewardId", "GroupIndex",
                               "Local", "Global", "UserInfos", "LeagueReward"});
    // The announcement made of the race's own members, member by member so that the one
    // refused is named.
    for (const char* name : {"RaceId", "RaceConfigId", "LocalLeagueRewardId", "GlobalLeagueRewardId", "GroupIndex"}) {
        if (const auto* value = Member(race, name))
            ReadAs(std::string("race.") + name, "ResponseRaceSeason", boost::json::object{{name, *value}});
    }
    for (const auto& [member, answer] :
         {std::pair{"Local", "ResponseRaceLeaderboardLocal"}, std::pair{"Global", "ResponseRaceLeaderboardGlobal"}}) {
        const auto* board = Member(race, member);
        if (board == nullptr) continue;
        const std::string part = std::string("race.") + member;
        const auto& entries = ArrayPart(part, *board);
        // Each entry is read on a leaderboard of its own; read together, a failure could not be
        // tied to an index.
        for (size_t i = 0; i < entries.size(); ++i) {
            ReadAs(part + "[" + std::to_string(i) + "]", answer,
                   boost::json::object{{"Leaderboard", boost::json::array{entries[i]}}});
        }
    }
    EachAs("race.UserInfos", Member(race, "UserInfos"), "UserInfoResponse");
    TableAs<Client::ServerConfigs::ServerRewardConfigTable>("race.LeagueReward", Member(race, "LeagueReward"));
}

void CheckArena(const boost::json::object& arena) {
    OnlyMembers("arena", arena, {"Matchmaking", "PrepareBattle", "QuickMatch", "FinishBattle"});
    if (const auto* answers = Member(arena, "Matchmaking")) {
        const auto& list = ArrayPart("arena.Matchmaking", *answers);
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string part = "arena.Matchmaking[" + std::to_string(i) + "]";
            // An answer's kind is the name of its only member, so two members, or none, would
            // leave the kind open.
            if (!list[i].is_object() || list[i].as_object().size() != 1) Refuse(part, "must be an object of one member");
            const auto& [kind, body] = *list[i].as_object().begin();
            if (!body.is_object()) Refuse(part + "." + std::string(kind), "must be a JSON object");
            // The kind from the script is itself the answer name to read by, so a kind the client
            // does not know is refused.
            ReadAs(part + "." + std::string(kind), kind, body);
        }
    }
    // The two prepared battles have different readers because they leave by different servers:
    // PrepareBattle goes out on /game as a Response, QuickMatch on /mm as a Result.
    for (const auto& [member, answer] :
         {std::pair{"PrepareBattle", "PrepareBattleResponse"}, std::pair{"QuickMatch", "PrepareBattleResult"},
          std::pair{"FinishBattle", "FinishBattleResult"}}) {
        const auto* value = Member(arena, member);
        if (value == nullptr) continue;
        const std::string part = std::string("arena.") + member;
        ReadAs(part, answer, ObjectPart(part, *value));
    }
}

void CheckBoss(const boost::json::object& boss) {
    OnlyMembers("boss", boss, {"LeaderBoard", "UserInfos", "BossLeague", "BossId"});
    if (const auto* board = Member(boss, "LeaderBoard")) {
        const auto& entries = ArrayPart("boss.LeaderBoard", *board);
        for (size_t i = 0; i < entries.size(); ++i) {
            // The entry sits alone on a board without dates; ServeBoss adds those itself, so they
            // are not part of the script.
            ReadAs("boss.LeaderBoard[" + std::to_string(i) + "]", "BossLeaderBoardResponse",
                   boost::json::object{{"LeaderBoard", boost::json::array{entries[i]}}});
        }
    }
    EachAs("boss.UserInfos", Member(boss, "UserInfos"), "UserInfoResponse");
    TableAs<Client::Boss::BossLeagueConfig>("boss.BossLeague", Member(boss, "BossLeague"));
    // A missing BossId is fine and leaves the default season in place; only a value that is not a
    // text is refused.
    if (const auto* bossId = Member(boss, "BossId"); bossId != nullptr && !bossId->is_string())
        Refuse("boss.BossId", "must be a JSON string");
}

// There is no list of known kinds here: each kind goes to the mail reader as the script names it.
void CheckMail(const boost::json::object& mail) {
    for (const auto& [kind, letters] : mail) {
        const std::string part = "mail." + std::string(kind);
        const auto& list = ArrayPart(part, letters);
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string item = part + "[" + std::to_string(i) + "]";
            ObjectPart(item, list[i]);
            // Reads the letter as the only one of its kind, so a failure names that letter, for
            // example "mail.StandardLetters[0]".
            ReadAs(item, "MailListResponse", boost::json::object{{kind, boost::json::array{list[i]}}});
        }
    }
}

void CheckClan(const boost::json::object& clan) {
    // Infos and ClanId may both be given and are both checked, though ServeClan uses Infos only
    // when there is no ClanId.
    OnlyMembers("clan", clan, {"Matching", "Search", "Infos", "ClanId", "Info", "History", "Members", "Chest"});
    for (const auto& [member, answer] :
         {std::pair{"Matching", "ClanMatchingResponse"}, std::pair{"Search", "ClanSearchResponse"},
          std::pair{"Info", "ClanInfoResponse"}, std::pair{"History", "ClanChatHistoryResponse"},
          std::pair{"Members", "ClanMembersResponse"}, std::pair{"Chest", "ClanGetChestResponse"}}) {
        const auto* value = Member(clan, member);
        if (value == nullptr) continue;
        const std::string part = std::string("clan.") + member;
        ReadAs(part, answer, ObjectPart(part, *value));
    }
    EachAs("clan.Infos", Member(clan, "Infos"), "ClanInfoResponse");
    if (const auto* clanId = Member(clan, "ClanId");
        clanId != nullptr && (!clanId->is_string() || clanId->as_string().empty())) {
        Refuse("clan.ClanId", "must be a text that is not empty");
    }
}

void CheckPromoCodes(const boost::json::object& codes) {
    // Checks only that each code grants an object; what the action holds is not read any further.
    for (const auto& [code, action] : codes) ObjectPart("promoCodes." + std::string(code), action);
}

}  // namespace

// Picks the check by the setting's name and ends at the first fault with a FormatException;
// returning normally means the script passed. It touches no server state, so it can run before any
// Serve method.
void StandInServers::CheckScript(const std::string& member, const boost::json::object& script) {
    if (member == "race") return CheckRace(script);
    if (member == "arena") return CheckArena(script);
    if (member == "boss") return CheckBoss(script);
    if (member == "mail") return CheckMail(script);
    if (member == "clan") return CheckClan(script);
    if (member == "promoCodes") return CheckPromoCodes(script);
    throw Ember::FormatException("Unknown stand-in setting \"" + member + "\"");
}

// The settings, as name and value, that point a client at this loopback server; the other
// addresses are not given here.
std::vector<std::pair<std::string, std::string>> StandInServers::Settings() const {
    return {{"credentials.AuthUrl", servers_->StandIns.AuthUrl()},
            {"credentials.HandshakeUrl", servers_->StandIns.HandshakeUrl()}};
}

}  // namespace Ember
