#pragma once
// The loopback stand-ins of the start-up tests, started in-process for `--stand-in-servers`, so
// a start-up can be watched without any server. They live as long as this object.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <boost/json/object.hpp>

namespace Ember {

// One roulette run that the stand-in game server adds to its batch replies, from the server's
// start time for Seconds.
struct StandInRouletteRun {
    std::string RouletteConfigId;
    std::string RouletteServerId;
    std::string Signature;
    int64_t Seconds = 0;
};

// Where the stand-in game server keeps its player between runs (StandInKeptPlayer.h): the
// folder of the player's file, the rules' tables, and where the records it refuses are logged.
struct StandInPlayerKeeping {
    std::filesystem::path Folder;
    std::filesystem::path ConfigsDir;
    std::ostream* Log = nullptr;
};

// Without a script every request the client can send is answered in the form the client reads:
// the game server's, the matchmaking server's and the clan server's (for a player in no clan),
// each request of a batch by its kind. The servers keep what the player's fights leave: the
// arena points, tries and history after a finish (the spent try and the fight pushed with the
// answers), and the boss progress after a journaled boss finish (pushed with its answer). A
// script only changes what an answer holds.
class StandInServers {
public:
    // saveFixture: the player's server-held sections by name, which the game API serves;
    // handshakeFlags: the flag word of the handshake's answer. With keeping, the game API serves
    // the kept player (the save fixture only until it is first stored) and applies every journal
    // it confirms to it; the developer commands only when the flag word grants the developer panel.
    // configsDir: the rules' tables, from which a player whose fixture has no "offers" section
    // gets the shop's bank offers registered, as the game server starts a new player.
    explicit StandInServers(const std::map<std::string, boost::json::object>& saveFixture = {},
                            int32_t handshakeFlags = 0, const std::optional<StandInRouletteRun>& rouletteRun = {},
                            const std::optional<StandInPlayerKeeping>& keeping = {},
                            const std::filesystem::path& configsDir = {});
    ~StandInServers();
    StandInServers(const StandInServers&) = delete;
    StandInServers& operator=(const StandInServers&) = delete;

    // One race the game server announces in every reply, with its boards, its players' infos
    // and the "leagueReward" table (the config request of that name): {"RaceId", "RaceConfigId", "LocalLeagueRewardId",
    // "GlobalLeagueRewardId", "GroupIndex", "Local": [entries], "Global": [entries],
    // "UserInfos": [infos], "LeagueReward": {brackets}}; it runs from an hour before the
    // server's time for a day.
    void ServeRace(const boost::json::object& race);

    // The arena's answers: {"Matchmaking": [responses], "PrepareBattle": {"BattleToken",
    // "Formation"}}. Each matchmaking request is answered with the response of its kind, each an
    // object of one member named by its answer ("GetSeasonInfoResult": {...}), the player's
    // points and tries going from the scripted ones as its fights leave them; the game server
    // answers a fight's prepare request with the prepared battle. "QuickMatch": {"BattleToken",
    // "Formation"} answers the first opponents request with a battle the server prepared.
    // "FinishBattle": {"UserPoints", "UserPointsChange", "BattleEndAt", "Signature"} answers a
    // fight's finish request with that result and the victory the request reports; without it
    // a won fight gives 18 points and a lost one takes 12.
    void ServeArena(const boost::json::object& arena);

    // The boss season's board and what its popups load: {"LeaderBoard": [entries], "UserInfos":
    // [infos], "BossLeague": {ranges} (the config request "bossLeague"), "BossId": the running
    // season's boss}; the board was made ten minutes before the server's time and expires an hour
    // after it, and the player's place is found on it.
    void ServeBoss(const boost::json::object& boss);
    // The player's letters the game server lists: the members of its "MailListResponse"
    // ("ArenaLetters", "BossLetters", "RaceLetters", ...), each letter expiring a week after the
    // server's time unless it says otherwise.
    void ServeMail(const boost::json::object& mail);
    // The clan server's answers, on the game server: {"Matching": the "ClanMatchingResponse"
    // object, and for a player in a clan "ClanId", "Info": the "ClanInfoResponse" object,
    // "History": its "ClanChatHistoryResponse", "Members": its "ClanMembersResponse", "Chest":
    // its "ClanGetChestResponse"}; a missing part answers empty. Without a clan, "Infos": [the
    // "ClanInfoResponse" objects] answer every info request; without them each clan asked about
    // gets an info named by its id.
    void ServeClan(const boost::json::object& clan);
    // The game server drops the connection of every journal save that holds this text (a
    // command's name), as a server out of reach would; other saves are confirmed.
    void RefuseJournalsWith(const std::string& text);
    // The promo codes the game server accepts, each with the bonus action it grants: {"<code>":
    // {action object}}; any other code is refused as unknown ("NoPromoCode").
    void ServePromoCodes(const boost::json::object& codes);

    // Reads one scripted member of the settings' "standIns" ("race", "arena", "boss", "mail",
    // "clan", "promoCodes") as the client reads the answers the stand-ins make of it, each part
    // by its answer's own reader; throws Ember::FormatException naming the first part refused
    // ("arena.Matchmaking[1].GetPlayerInfoResult") and why.
    static void CheckScript(const std::string& member, const boost::json::object& script);

    // The client settings that point a run at the stand-ins.
    std::vector<std::pair<std::string, std::string>> Settings() const;

    // The servers and what they hold of the player (StandInServers.cpp).
    struct Servers;

private:
    void KeepPlayer(const StandInPlayerKeeping& keeping, const std::map<std::string, boost::json::object>& saveFixture,
                    bool allowCheats);
    // The clan chat of the player's clan: posts are accepted and relayed on the next chat read,
    // shared formations accepted.
    void ServeClanChat(const std::string& clanId);
    std::unique_ptr<Servers> servers_;
};

}  // namespace Ember
