/*
 * Maps request types to the command names the servers know and packs requests into a JSON array.
 * Each of the two managers has its own table, and the packing functions work with whichever one
 * they are given. ToRequestsArray passes every request to ToRequestMember, which looks up its type
 * and wraps its JSON under the command name. Requests whose type is not in the table are left out.
 */
#include "client/net/RequestManagers.h"

#include <typeinfo>

#include "client/net/requests/GameRequests.h"
#include "client/net/requests/MatchmakingRequests.h"

namespace Client::Net {

// Builds a new table at each call. A name need not resemble its type, as with
// NetSyncJournalRequest and "JournalSynchronize", so it cannot be derived from the type.
CommandTable GameServerRequestManager::GameCommands() {
    CommandTable commands;
    commands.Add(typeid(NetBossStartBattle), "BossStartBattle");
    commands.Add(typeid(NetGetBossSeasonInfo), "BossSeasonInfo");
    commands.Add(typeid(NetGetBossProgress), "BossProgress");
    commands.Add(typeid(NetGetConfig), "GetConfig");
    commands.Add(typeid(NetPromoCodeActivate), "PromoCodeActivate");
    commands.Add(typeid(NetGetBossLeaderBoard), "BossLeaderBoard");
    commands.Add(typeid(NetGetUserInfo), "UserInfo");
    commands.Add(typeid(NetSetUserAvatar), "UserInfoSetAvatar");
    commands.Add(typeid(NetSetUserNickname), "UserInfoSetNickname");
    commands.Add(typeid(NetSyncJournalRequest), "JournalSynchronize");
    commands.Add(typeid(NetGetUserData), "GetUserData");
    commands.Add(typeid(NetUserRewriteRequest), "UserRewrite");
    commands.Add(typeid(NetPrepareBattle), "PrepareBattle");
    commands.Add(typeid(NetGetActiveArenaUsersRequest), "GetActiveArenaUsers");
    commands.Add(typeid(NetGetFormationRequest), "GetFormation");
    commands.Add(typeid(NetGetMailList), "MailList");
    commands.Add(typeid(NetGetLiveEvents), "GetLiveEvents");
    commands.Add(typeid(NetDebugBattleRunner), "DebugBattleRunner");
    commands.Add(typeid(NetRaceGetGlobalPlace), "RaceGetGlobalPlace");
    commands.Add(typeid(NetRaceGetLeaderboardLocal), "RaceGetLeaderboardLocal");
    commands.Add(typeid(NetRaceGetLeaderboardGlobal), "RaceGetLeaderboardGlobal");
    return commands;
}

// Shares no request type with GameCommands, so a request packed with the other manager's table is
// dropped.
CommandTable ServerRequestManager::PvpCommands() {
    CommandTable commands;
    commands.Add(typeid(NetGetNicknames), "GetNicknames");
    commands.Add(typeid(NetGetPlayerInfo), "GetPlayerInfo");
    commands.Add(typeid(NetGetLeaderboard), "GetLeaderboard");
    commands.Add(typeid(NetGetOpponentsInfo), "GetOpponentsInfo");
    commands.Add(typeid(NetGetOpponents), "GetOpponents");
    commands.Add(typeid(NetGetSeasonInfo), "GetSeasonInfo");
    commands.Add(typeid(NetFinishBattle), "FinishBattle");
    commands.Add(typeid(NetSavePlayerInfo), "SavePlayerInfo");
    commands.Add(typeid(NetGetBattleLimit), "GetBattleLimit");
    commands.Add(typeid(NetSaveUserData), "SaveUserData");
    commands.Add(typeid(NetGetSeasonLeaderboard), "GetSeasonLeaderboard");
    commands.Add(typeid(NetGetArenaHistory), "GetArenaHistory");
    commands.Add(typeid(NetGetArenaDefenceAt), "GetArenaDefenceAt");
    return commands;
}

std::optional<boost::json::object> ToRequestMember(const NetRequest& request, const CommandTable& commands) {
    // Tested first so that Item is asked only for a type the table holds.
    if (!commands.ContainsKey(request.Type())) {
        return std::nullopt;
    }
    boost::json::object member;
    // The object has this one key, so a NetGetNicknames request becomes {"GetNicknames": its
    // JSON}.
    member[commands.Item(request.Type())] = request.Json();
    return member;
}

boost::json::array ToRequestsArray(const std::vector<NetRequest>& requests, const CommandTable& commands,
                                   const std::function<void(const NetRequest&)>& onDropped) {
    boost::json::array array;
    // Order is kept, and two requests of one command stay separate elements. Positions can shift:
    // if the second of three is dropped, the third lands at index 1.
    for (const auto& request : requests) {
        if (auto member = ToRequestMember(request, commands)) {
            array.push_back(std::move(*member));
        } else if (onDropped) {
            // Reached only when a callback is set, since calling an empty std::function would
            // throw; without one the request is skipped silently.
            onDropped(request);
        }
    }
    return array;
}

}  // namespace Client::Net
