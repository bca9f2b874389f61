/*
 * Runs race tests on the client meta fixture, with a scripted answer on the "/game" route. SetUp
 * makes the meta the parent of the global service locator, then registers and initializes the
 * leaderboard client; TearDown lets both go in reverse. Reply changes the script alone, while Push
 * also sends a batch so that the answer reaches the client.
 */
#include "RaceFixture.h"

#include <algorithm>

#include "client/core/ServiceLocator.h"
#include "client/net/RequestManagers.h"
#include "client/net/requests/GameRequests.h"
#include "platform/time/Time.h"
#include "records/progression/ProgressionCommands.h"

namespace RaceTesting {

void RaceFixture::SetUp() {
    ClientMetaFixture::SetUp();
    Client::ServiceLocator::Instance().SetParent(meta_.get());
    boards_ = std::make_shared<Client::Races::RaceLeaderboardServiceClient>();
    meta_->Register<Client::Races::RaceLeaderboardServiceClient>(boards_);
    boards_->Initialize(Locator());
}

void RaceFixture::TearDown() {
    boards_.reset();
    // The locator holds the raw pointer given in SetUp, so it is cleared before the base tears
    // down.
    Client::ServiceLocator::Instance().SetParent(nullptr);
    ClientMetaFixture::TearDown();
}

void RaceFixture::Reply(const std::string& responses) {
    server_.Route("POST", "/game", {.Body = R"({"ResponseCode":200,"Responses":[)" + responses + "]}"});
}

void RaceFixture::Push(const std::string& responses) {
    Reply(responses);
    // The mail list request is just a carrier: some batch has to go out for the scripted responses
    // to come back.
    auto batch = Get<Client::Net::GameServerRequestManager>().RequestAsync({Client::Net::NetGetMailList{}});
    RunUntilDone(batch);
    RunFrames(2);
    Reply("");
}

size_t RaceFixture::Sent(const std::string& name) const {
    const auto names = RequestNames("/game");
    return static_cast<size_t>(std::count(names.begin(), names.end(), name));
}

void RaceFixture::Wait(double seconds) {
    // The deadline is checked between frames, so the wait can overshoot by part of a frame.
    const double until = Platform::Time::RealtimeSinceStartupAsDouble() + seconds;
    while (Platform::Time::RealtimeSinceStartupAsDouble() < until) RunFrames(1, 1.0);
}

void RaceFixture::Register(const std::string& raceId, const std::string& configId, int64_t start, int32_t announce) {
    Send(Meta::CommandProcessor::Commands::Race::RaceRegisterCommand(raceId, configId, start, start + 86400, announce,
                                                                      0));
}

std::string RaceFixture::Board(const std::string& kind, const std::string& raceId, const std::string& entries) {
    return R"({"ResponseRaceLeaderboard)" + kind + R"(":{"RaceId":")" + raceId + R"(","Leaderboard":[)" + entries +
           "]}}";
}

}  // namespace RaceTesting
