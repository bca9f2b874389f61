#pragma once
// One loopback server standing in for the auth, handshake and game API servers of a start-up:
// registration at "/auth/v1/glowfort/register", the handshake at "/handshake", the game API at
// "/game" (an empty user-data reply, every journal confirmed up to its last record, a player in no
// clan, an empty mailbox, a running boss season whose battles get a token and whose finishes in a
// journal are answered with a signed result). The matchmaking and chat addresses point at it too: the chat session opens, and its long poll gets an answer without a
// result, which ends the listening until the client's own deadline (a poll held open would stop
// a lock-step frame). Tests change a route to script another answer.

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include <boost/json.hpp>

#include "standins/LoopbackServer.h"

namespace StandIns {

class StartupStandIns {
public:
    static constexpr const char* HandshakeToken = "hs-token-4411";
    static constexpr const char* GameToken = "game-token-8823";
    static constexpr long long ServerNow = 1'800'000'000;
    static constexpr const char* BossBattleToken = "boss-token-5150";
    static constexpr const char* BossResultSignature = "boss-signature-7731";
    // The flag word and the server time the handshake answers.
    int32_t HandshakeFlags = 0;
    long long HandshakeTime = ServerNow;

    static std::string AuthReply(const std::string& code, const std::string& body) {
        return R"({"headers":{"responseCode":")" + code + R"(","retryAfter":0},"body":)" + body + "}";
    }
    static std::string HandshakeReply(int code, const std::string& extra) {
        return R"({"responseCode":)" + std::to_string(code) + extra + "}";
    }

    StartupStandIns() {
        Server.Route("POST", "/auth/v1/glowfort/register",
                     {.Body = AuthReply("authSuccess", std::string(R"({"token":")") + HandshakeToken +
                                                           R"(","accessToken":"","needLink":false})")});
        Server.Route("POST", "/handshake", {.Body = HandshakeReply(200, HandshakeFields())});
        Server.Route("POST", "/game", {.Body = R"({"ResponseCode":200,"Responses":[{"GetUserDataResponse":{"UserData":{}}}]})"});
        Server.RouteWhenBodyHas("POST", "/game", "\"ClanMyClan\"",
                                {.Body = R"({"ResponseCode":200,"Responses":[{"ClanNotInClanResponse":{}}]})"});
        Server.RouteWhenBodyHas("POST", "/game", "\"MailList\"",
                                {.Body = R"({"ResponseCode":200,"Responses":[{"MailListResponse":{}}]})"});
        // A boss season running for a week, with a fresh player's progress in it.
        Server.RouteWhenBodyHas(
            "POST", "/game", "\"BossSeasonInfo\"",
            {.Body = R"({"ResponseCode":200,"Responses":[{"BossSeasonInfoResponse":{"BossId":"ash_golem","SeasonNumber":1,)"
                     R"("StartAt":1799900000,"FinishAt":1800604800,"Status":"Running"}}]})"});
        Server.RouteWhenBodyHas("POST", "/game", "\"BossProgress\"",
                                {.Body = R"({"ResponseCode":200,"Responses":[{"BossProgressResponse":{"Damage":0,"Place":0,)"
                                         R"("Attempts":0,"MaxAttempts":5,"AttemptsResetAt":1800086400}}]})"});
        Server.RouteWhenBodyHas("POST", "/game", "\"BossStartBattle\"",
                                {.Body = std::string(R"({"ResponseCode":200,"Responses":[{"BossStartBattleResponse":{"Token":")") +
                                         BossBattleToken + R"("}}]})"});
        Server.RespondWhenBodyHas("POST", "/game", "\"JournalSynchronize\"",
                                  [this](const LoopbackServer::Request& request) { return JournalReply(request.Body); });
        Server.Route("GET", "/chat/start", {.Body = R"({"Result":"Ok"})"});
        Server.Route("GET", "/chat/read", {.Body = "{}"});
        // Matchmaking: an arena season running for a week and a fresh player's profile in it.
        Server.Route("POST", "/mm",
                     {.Body = R"({"ResponseCode":200,"Responses":[{"GetSeasonInfoResult":{"SeasonKey":"S",)"
                              R"("SeasonNumber":1,"EndAt":1800604800}},{"GetPlayerInfoResult":{"Points":0}}]})"});
    }

    // The fields of a successful handshake: the game token, the API, matchmaking and chat
    // addresses on this server, the user and the server's time.
    std::string HandshakeFields() const {
        return std::string(R"(,"token":")") + GameToken + R"(","userId":"u-100","statUserId":"s-100","apiUrl":")" +
               Server.Url("/game") + R"(","matchmakingUrl":")" + Server.Url("/mm") + R"(","chatControlUrl":")" +
               Server.Url("/chat/") + R"(","currentTimeStamp":)" + std::to_string(HandshakeTime) +
               R"(,"flags":)" + std::to_string(HandshakeFlags) + R"(,"journalCheckSumPhase":3)";
    }

    // The handshake answers with this flag word from now on.
    void ServeHandshakeFlags(int32_t flags) {
        HandshakeFlags = flags;
        Server.Route("POST", "/handshake", {.Body = HandshakeReply(200, HandshakeFields())});
    }

    // The handshake answers with this server time from now on.
    void ServeHandshakeTime(long long now) {
        HandshakeTime = now;
        Server.Route("POST", "/handshake", {.Body = HandshakeReply(200, HandshakeFields())});
    }

    // The player's server-held sections, by section name, as the game API's user-data reply.
    void ServeUserData(const boost::json::object& sections) {
        boost::json::object userData;
        userData["UserData"] = sections;
        boost::json::object response;
        response["GetUserDataResponse"] = std::move(userData);
        boost::json::object reply;
        reply["ResponseCode"] = 200;
        reply["Responses"] = boost::json::array{std::move(response)};
        Server.RouteWhenBodyHas("POST", "/game", "\"GetUserData\"", {.Body = boost::json::serialize(reply)});
    }

    // The game API's plain replies carry this response too, after the user data.
    void ServeInEveryReply(const boost::json::object& response) {
        boost::json::object userData;
        userData["GetUserDataResponse"] = boost::json::object{{"UserData", boost::json::object{}}};
        boost::json::object reply;
        reply["ResponseCode"] = 200;
        reply["Responses"] = boost::json::array{std::move(userData), response};
        {
            std::lock_guard lock(plainLock_);
            plainResponses_ = reply["Responses"].as_array();
        }
        Server.Route("POST", "/game", {.Body = boost::json::serialize(reply)});
    }

    // The plain reply with these sections, by section name, in place of its empty user data.
    std::string UserDataReply(const boost::json::object& sections) {
        boost::json::array responses;
        {
            std::lock_guard lock(plainLock_);
            responses = plainResponses_;
        }
        responses[0] = boost::json::object{{"GetUserDataResponse", boost::json::object{{"UserData", sections}}}};
        boost::json::object reply;
        reply["ResponseCode"] = 200;
        reply["Responses"] = std::move(responses);
        return boost::json::serialize(reply);
    }

    // A journal's reply: the plain reply's responses, a signed result for each boss battle
    // finish in it (its damage, at the server's time), and the confirmation of the highest record
    // id sent, as the game server confirms a journal it has stored. A server that applies the
    // records itself gives the id it confirms (the results then come for those records only),
    // or the error response of the record it refused, which confirms nothing.
    LoopbackServer::Reply JournalReply(const std::string& body, std::optional<int64_t> confirmed = std::nullopt,
                                       const std::optional<boost::json::object>& refusal = std::nullopt) {
        boost::json::array responses;
        {
            std::lock_guard lock(plainLock_);
            responses = plainResponses_;
        }
        int64_t processed = 0;
        boost::system::error_code error;
        const auto request = boost::json::parse(body, error);
        const auto* requests = error ? nullptr : request.as_object().if_contains("Requests");
        if (requests != nullptr && requests->is_array()) {
            for (const auto& entry : requests->as_array()) {
                const auto* sync = entry.is_object() ? entry.as_object().if_contains("JournalSynchronize") : nullptr;
                const auto* journal = sync != nullptr && sync->is_object() ? sync->as_object().if_contains("Journal") : nullptr;
                if (journal == nullptr || !journal->is_array()) continue;
                for (const auto& record : journal->as_array()) {
                    const auto* id = record.is_object() ? record.as_object().if_contains("Id") : nullptr;
                    const bool isId = id != nullptr && id->is_int64();
                    if (isId) processed = std::max(processed, id->as_int64());
                    if (confirmed && (refusal || !isId || id->as_int64() > *confirmed)) continue;
                    if (auto finished = BossFinishReply(record)) responses.push_back(std::move(*finished));
                }
            }
        }
        if (refusal) {
            responses.push_back(*refusal);
        } else {
            responses.push_back(boost::json::object{
                {"JournalSynchronizeResponse", boost::json::object{{"ProcessedId", confirmed.value_or(processed)}}}});
        }
        boost::json::object reply;
        reply["ResponseCode"] = 200;
        reply["Responses"] = std::move(responses);
        return {.Body = boost::json::serialize(reply)};
    }

    // The signed result of a journaled boss battle finish; none for any other record.
    static std::optional<boost::json::object> BossFinishReply(const boost::json::value& record) {
        const auto* fields = record.if_object();
        const auto* type = fields != nullptr ? fields->if_contains("CommandType") : nullptr;
        const auto* data = fields != nullptr ? fields->if_contains("CommandData") : nullptr;
        if (type == nullptr || !type->is_string() || type->as_string() != "BossFinishBattleCommand") return std::nullopt;
        if (data == nullptr || !data->is_string()) return std::nullopt;
        boost::system::error_code error;
        const auto command = boost::json::parse(data->as_string(), error);
        if (error || !command.is_object()) return std::nullopt;
        boost::json::object result;
        result["BossConfigKey"] = command.as_object().contains("BossId") ? command.at("BossId") : boost::json::value("");
        result["Damage"] = command.as_object().contains("Damage") ? command.at("Damage") : boost::json::value(0);
        result["Timestamp"] = ServerNow;
        result["Signature"] = BossResultSignature;
        return boost::json::object{{"BossFinishBattleResponse", std::move(result)}};
    }

    std::string AuthUrl() const { return Server.Url("/auth/"); }
    std::string HandshakeUrl() const { return Server.Url("/handshake"); }

    LoopbackServer Server;

private:
    std::mutex plainLock_;
    boost::json::array plainResponses_{
        boost::json::object{{"GetUserDataResponse", boost::json::object{{"UserData", boost::json::object{}}}}}};
};

}  // namespace StandIns
