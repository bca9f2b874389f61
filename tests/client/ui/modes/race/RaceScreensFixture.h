#pragma once
// The lobby screens with the race screens registered, the race clients, the user infos and the
// server reward tables on the loopback game server, whose replies carry what a test scripts.

#include <memory>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "client/core/Task.h"

namespace Client::Boss {
class UserInfoManager;
}
namespace Client::Races {
class RaceLeaderboardServiceClient;
class RaceServiceScheduleClient;
}  // namespace Client::Races
namespace Client::ServerConfigs {
class ServerConfigRewardsRequester;
}

namespace RaceScreenTests {

inline constexpr const char* PlayerId = "u-4242";

class RaceScreensFixture : public ScreenTests::ScreensFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Every later game batch is answered with these response objects.
    void Reply(const std::string& responses);
    // The number of game requests of that name so far.
    size_t Sent(const std::string& name) const;
    // Frames until the task ends, giving the loopback server wall time.
    void Pump(int frames);
    // A registered race of the config: announced for announce seconds from start, a day long.
    void Register(const std::string& raceId, const std::string& configId, int64_t start, int32_t announce = 0);
    // The server's schedule record of the race with its two league reward ids.
    void Schedule(const std::string& raceId, const std::string& localLeague, const std::string& globalLeague);
    void SetServerTime(int64_t now);
    // Marks the race's entrance chest as taken, as its command would, without opening it.
    void TakeChest(const std::string& raceId);
    // The commands the screens asked to process, by name.
    const std::vector<std::string>& Processed() const;

    static std::string Board(const std::string& kind, const std::string& raceId, const std::string& entries);
    static std::string Entry(const std::string& id, int32_t points);
    static std::string UserInfo(const std::string& id, const std::string& avatar, const std::string& nickname);
    // The label's text at the path below the node; "" without one.
    static std::string TextAt(Platform::SceneNode& root, const std::string& path);
    static bool ActiveAt(Platform::SceneNode& root, const std::string& path);
    void TapAt(Platform::SceneNode& root, const std::string& path);
    std::vector<std::string> LogLines() const;

    std::shared_ptr<Client::Races::RaceServiceScheduleClient> schedule_;
    std::shared_ptr<Client::Races::RaceLeaderboardServiceClient> boards_;
    std::shared_ptr<Client::Boss::UserInfoManager> userInfos_;
    std::shared_ptr<Client::ServerConfigs::ServerConfigRewardsRequester> rewards_;

private:
    class ChestTakingProcessor;
    std::shared_ptr<ChestTakingProcessor> processor_;
};

}  // namespace RaceScreenTests
