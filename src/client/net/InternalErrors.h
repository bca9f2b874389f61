#pragma once
// The client-side logic errors found while handling a reply; the value gives the last two
// digits of the public code "c5NN".

#include <cstdint>

namespace Client {

enum class InternalErrors : int32_t {
    BOSS_CANT_FINISH_BATTLE = 0,
    BOSS_CANT_GET_LEADERBOARD = 1,
    BOSS_SEASON_CONFIG_UNAVAILABLE = 2,
    BOSS_SEASON_SAVE_UNAVAILABLE = 3,
    BOSS_SEASON_HISTORY_UNAVAILABLE = 4,
    BOSS_SEASON_UNAVAILABLE = 5,
    BOSS_SEASON_PROGRESS_UNAVAILABLE = 6,
    BOSS_CANT_START_BATTLE = 7,
    CLAN_CREATE = 8,
    CLAN_MYCLAN = 9,
    CLAN_MEMBERS = 10,
    CLAN_LEAVE = 11,
    CLAN_JOIN = 12,
    CLAN_KICK = 13,
    CLAN_TRANSFER_OWNERSHIP = 14,
    CLAN_CHANGE_ROLE = 15,
    CLAN_CHANGE_INFO = 16,
    CLAN_CHAT_MESSAGE = 17,
    CLAN_CHAT_EMOJI = 18,
    CLAN_CHAT_STARTUP = 19,
    CLAN_CHAT_LISTENING = 20,
    CLAN_CHAT_HISTORY = 21,
    CLAN_MATCHING = 22,
    CLAN_SEARCH = 23,
    CLAN_GET_CHEST = 24,
    CLAN_CHAT_FORMATION = 25,
    CLAN_CHAT_MAIL = 26,
    SERVER_REWARD_CONFIG_UNAVAILABLE = 27,
};

}  // namespace Client
