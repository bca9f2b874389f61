#pragma once
// The client meta fixture with the race clients on the loopback game server, whose replies
// carry the race answers a test scripts.

#include <exception>
#include <memory>
#include <string>

#include "../support/ClientMetaFixture.h"
#include "client/core/Task.h"
#include "client/features/races/RaceLeaderboardServiceClient.h"

namespace RaceTesting {

class RaceFixture : public FeatureTesting::ClientMetaFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Every later game batch is answered with these responses (a JSON array's items).
    void Reply(const std::string& responses);
    // One game batch answered with these responses, then a few frames: pushes on the bus.
    void Push(const std::string& responses);
    // The number of game requests of that name so far.
    size_t Sent(const std::string& name) const;
    // Frames of real time.
    void Wait(double seconds);
    // Moves the server clock to the Unix second.
    void SetServerTime(int64_t now) { cloud_->Initialize(now); }

    template <typename T>
    void RunUntilDone(const Client::Tasks::Task<T>& task) {
        for (int i = 0; i < 200 && !task.IsCompleted(); ++i) RunFrames(1);
        ASSERT_TRUE(task.IsCompleted());
    }
    template <typename T>
    static std::string FailureText(const Client::Tasks::Task<T>& task) {
        try {
            task.Result();
        } catch (const std::exception& failure) {
            return failure.what();
        }
        return "";
    }
    // A registered race of the config, running for a day from start.
    void Register(const std::string& raceId, const std::string& configId, int64_t start, int32_t announce = 0);

    static std::string Board(const std::string& kind, const std::string& raceId, const std::string& entries);

    std::shared_ptr<Client::Races::RaceLeaderboardServiceClient> boards_;
};

}  // namespace RaceTesting
