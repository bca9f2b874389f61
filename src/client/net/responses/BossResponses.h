/*
 * Defines plain structs for the boss fight and battle check replies, each with a static Fields()
 * that ties reply keys to its own members. Reader::Read fills a struct through that tuple, so a
 * member left out of it is never reached that way and keeps its default. Replies that carry no
 * data still get their own struct with an empty tuple, because the type alone tells the caller
 * what happened. The EMBER_TYPE_NAME lines at the end give each struct a dotted text name and must
 * follow any rename by hand.
 */
#pragma once
// The replies of the boss fight and of the developer battle check.
// Read by Reader::Read; see client/net/ResponseReader.h for the rules.

#include <boost/json/object.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/net/ResponseReader.h"

namespace Client::Net {

// "BossSeasonInfoResponse"
struct NetGetBossSeasonInfoResult {
    // The numbers are written out because they are part of the data format; a new state needs a
    // value here and a pair in EnumNames.
    enum class BossSeasonStatus : int32_t {
        Running = 0,
        Calculating = 1,
        Closed = 2,
    };

    // Found by argument-dependent lookup, so generic code can call it without knowing the
    // enclosing struct. The argument is unnamed because only its type matters:
    // EnumNames(BossSeasonStatus::Closed) returns all three pairs, not just the one for Closed.
    friend constexpr auto EnumNames(BossSeasonStatus) {
        return std::array{std::pair{std::string_view("Running"), BossSeasonStatus::Running},
                          std::pair{std::string_view("Calculating"), BossSeasonStatus::Calculating},
                          std::pair{std::string_view("Closed"), BossSeasonStatus::Closed}};
    }

    // Stays nullopt until set, which keeps a missing id distinct from an empty string.
    std::optional<std::string> BossId;
    int32_t SeasonNumber = 0;
    int64_t StartAt = 0;
    int64_t FinishAt = 0;
    // Running is also the default, so this value alone does not prove that a status was read.
    BossSeasonStatus Status = BossSeasonStatus::Running;

    // Holds member pointers, not values, so it needs no instance. Each string is paired with its
    // member by hand; renaming a member must not change the string unless the reply's key changes
    // too.
    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("BossId", &NetGetBossSeasonInfoResult::BossId),
                               Reader::Field("SeasonNumber", &NetGetBossSeasonInfoResult::SeasonNumber),
                               Reader::Field("StartAt", &NetGetBossSeasonInfoResult::StartAt),
                               Reader::Field("FinishAt", &NetGetBossSeasonInfoResult::FinishAt),
                               Reader::Field("Status", &NetGetBossSeasonInfoResult::Status));
    }
};

// "BossSeasonUnavailableResponse"
struct NetGetBossSeasonUnavailableResult {
    static constexpr auto Fields() { return std::tuple<>(); }
};

// "BossStartBattleResponse"
struct NetBossStartBattleResult {
    std::optional<std::string> Token;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Token", &NetBossStartBattleResult::Token));
    }
};

// "BossBattleLimitError"
struct NetBossStartBattleLimitFailed {
    // Has the same empty shape as the unavailable reply but stays a separate type, so code that
    // selects by type can tell the two apart.
    static constexpr auto Fields() { return std::tuple<>(); }
};

// "BossFinishBattleResponse"
struct NetBossFinishBattleResult {
    std::optional<std::string> BossConfigKey;
    // This damage is 32 bits wide while NetGetBossProgressResult::Damage is 64, so copying that
    // one into this would narrow it.
    int32_t Damage = 0;
    int64_t Timestamp = 0;
    std::optional<std::string> Signature;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("BossConfigKey", &NetBossFinishBattleResult::BossConfigKey),
                               Reader::Field("Damage", &NetBossFinishBattleResult::Damage),
                               Reader::Field("Timestamp", &NetBossFinishBattleResult::Timestamp),
                               Reader::Field("Signature", &NetBossFinishBattleResult::Signature));
    }
};

// "BossFinishBattleFailedResponse"
struct NetBossFinishBattleFailed {
    // The code is text here, unlike the integer codes of the chat send errors, and may be nullopt.
    std::optional<std::string> Code;
    std::optional<std::string> Message;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Code", &NetBossFinishBattleFailed::Code),
                               Reader::Field("Message", &NetBossFinishBattleFailed::Message));
    }
};

// "BossProgressResponse"
struct NetGetBossProgressResult {
    int64_t Damage = 0;
    int32_t Place = 0;
    int32_t Attempts = 0;
    // Nothing here ties Attempts to MaxAttempts; both start at 0, so a default result shows 0 of
    // 0.
    int32_t MaxAttempts = 0;
    int64_t AttemptsResetAt = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Damage", &NetGetBossProgressResult::Damage),
                               Reader::Field("Place", &NetGetBossProgressResult::Place),
                               Reader::Field("Attempts", &NetGetBossProgressResult::Attempts),
                               Reader::Field("MaxAttempts", &NetGetBossProgressResult::MaxAttempts),
                               Reader::Field("AttemptsResetAt", &NetGetBossProgressResult::AttemptsResetAt));
    }
};

// "BossLeaderBoardResponse"
struct NetGetBossLeaderBoardResult {
    // Has its own Fields() because it is the element type of LeaderBoard, and its own type name
    // below, where a dot joins it to the outer struct.
    struct BossLeaderBoardEntry {
        std::optional<std::string> UserId;
        int64_t Points = 0;
        // Kept as one string; this struct does not break it into parts.
        std::optional<std::string> HeroData;

        static constexpr auto Fields() {
            return std::make_tuple(Reader::Field("UserId", &BossLeaderBoardEntry::UserId),
                                   Reader::Field("Points", &BossLeaderBoardEntry::Points),
                                   Reader::Field("HeroData", &BossLeaderBoardEntry::HeroData));
        }
    };

    // Test for nullopt before looping: no list and an empty list are different states.
    std::optional<std::vector<BossLeaderBoardEntry>> LeaderBoard;
    int64_t ExpiredAt = 0;
    int64_t CreatedAt = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("LeaderBoard", &NetGetBossLeaderBoardResult::LeaderBoard),
                               Reader::Field("ExpiredAt", &NetGetBossLeaderBoardResult::ExpiredAt),
                               Reader::Field("CreatedAt", &NetGetBossLeaderBoardResult::CreatedAt));
    }
};

// "DebugBattleRunnerResponse"
struct NetDebugBattleRunnerResponse {
    int32_t StepCount = 0;
    bool IsFinished = false;
    // False is also the default, so it means a loss only together with IsFinished being true.
    bool IsPlayerWin = false;
    // Signed, so a hash may be negative: the bit pattern 0xFFFFFFFF reads as -1. Compare it with
    // another value of the same 32-bit signed type.
    int32_t BattlefieldHash = 0;

    static constexpr auto Fields() {
        return std::make_tuple(
            Reader::Field("StepCount", &NetDebugBattleRunnerResponse::StepCount),
            Reader::Field("IsFinished", &NetDebugBattleRunnerResponse::IsFinished),
            Reader::Field("IsPlayerWin", &NetDebugBattleRunnerResponse::IsPlayerWin),
            Reader::Field("BattlefieldHash", &NetDebugBattleRunnerResponse::BattlefieldHash));
    }
};

}  // namespace Client::Net

EMBER_TYPE_NAME(Client::Net::NetGetBossSeasonInfoResult, "Client.Net.NetGetBossSeasonInfoResult")
EMBER_TYPE_NAME(Client::Net::NetGetBossSeasonUnavailableResult,
                "Client.Net.NetGetBossSeasonUnavailableResult")
EMBER_TYPE_NAME(Client::Net::NetBossStartBattleResult, "Client.Net.NetBossStartBattleResult")
EMBER_TYPE_NAME(Client::Net::NetBossStartBattleLimitFailed, "Client.Net.NetBossStartBattleLimitFailed")
EMBER_TYPE_NAME(Client::Net::NetBossFinishBattleResult, "Client.Net.NetBossFinishBattleResult")
EMBER_TYPE_NAME(Client::Net::NetBossFinishBattleFailed, "Client.Net.NetBossFinishBattleFailed")
EMBER_TYPE_NAME(Client::Net::NetGetBossProgressResult, "Client.Net.NetGetBossProgressResult")
EMBER_TYPE_NAME(Client::Net::NetGetBossLeaderBoardResult, "Client.Net.NetGetBossLeaderBoardResult")
EMBER_TYPE_NAME(Client::Net::NetGetBossLeaderBoardResult::BossLeaderBoardEntry,
                "Client.Net.NetGetBossLeaderBoardResult.BossLeaderBoardEntry")
EMBER_TYPE_NAME(Client::Net::NetDebugBattleRunnerResponse, "Client.Net.NetDebugBattleRunnerResponse")
