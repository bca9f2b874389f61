/*
 * Builds the race services on top of the lobby screens and gives tests short helpers to script the
 * server, drive races and read the screens. SetUp puts the clients into the meta locator and a
 * command processor of its own into the client locator; TearDown undoes this before the base
 * fixture goes. Board, Entry and UserInfo write JSON pieces, Reply wraps them in the envelope the
 * loopback server sends, and Pump gives that server time to answer. Commands from the screens pass
 * through the processor, which notes their names for Processed.
 */
#include "RaceScreensFixture.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "UiTestViews.h"
#include "client/core/ServiceLocator.h"
#include "client/features/boss/UserInfoManager.h"
#include "client/features/races/RaceLeaderboardServiceClient.h"
#include "client/features/races/RaceServiceClient.h"
#include "client/features/server_configs/ServerConfigRewardsRequester.h"
#include "client/net/responses/RaceResponses.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/modes/race/UIWindowRace.h"
#include "platform/HeadlessEngine.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "client/core/IClientCommandProcessor.h"
#include "records/progression/RaceSaveData.h"
#include "records/progression/ProgressionCommands.h"

namespace RaceScreenTests {

// Opening the entrance chest through the meta leaves a reference cycle behind in this
// fixture; the screens only need the chest marked as taken. Every other command goes on.
class RaceScreensFixture::ChestTakingProcessor final : public Client::IClientCommandProcessor {
public:
    ChestTakingProcessor(std::shared_ptr<Client::IClientCommandProcessor> inner, RaceScreensFixture& owner)
        : inner_(std::move(inner)), owner_(owner) {}
    // Notes the name before choosing a path, so chest commands and forwarded ones both show up in
    // Processed. A chest command stops here and never reaches the inner processor; its only effect
    // is the flag set in the save data.
    void ProcessInvocation(Client::ICommandInvocation& command) override {
        Names.emplace_back(command.ShortName());
        if (command.CommandType() != typeid(Meta::CommandProcessor::Commands::Race::RaceReceiveChestCommand)) {
            inner_->ProcessInvocation(command);
            return;
        }
        const auto json = command.WriteJson();
        for (auto& race : owner_.Section<Meta::Managers::SaveData::Race::RaceSaveData>().Races) {
            // The id is searched for with its quotes, so "R1" does not match inside "R10". Races
            // without an id are skipped before the id is read.
            if (race.RaceId && json.find("\"" + *race.RaceId + "\"") != std::string::npos) race.IsChestReceived = true;
        }
    }
    std::vector<std::string> Names;

private:
    std::shared_ptr<Client::IClientCommandProcessor> inner_;
    // A plain reference, so the fixture must outlive every command sent through this processor.
    // TearDown wipes the client locator while the fixture still exists.
    RaceScreensFixture& owner_;
};

// The base set-up comes first because the locators and the meta's own processor must exist before
// anything is added to them. Each client that is initialized has been registered beforehand.
void RaceScreensFixture::SetUp() {
    ScreensFixture::SetUp();
    Client::Race::RegisterRaceTypes();
    schedule_ = std::make_shared<Client::Races::RaceServiceScheduleClient>();
    meta_->Register<Client::Races::RaceServiceScheduleClient>(schedule_);
    boards_ = std::make_shared<Client::Races::RaceLeaderboardServiceClient>();
    meta_->Register<Client::Races::RaceLeaderboardServiceClient>(boards_);
    boards_->Initialize(Locator());
    userInfos_ = std::make_shared<Client::Boss::UserInfoManager>();
    meta_->Register<Client::Boss::UserInfoManager>(userInfos_);
    userInfos_->Initialize(Locator());
    rewards_ = std::make_shared<Client::ServerConfigs::ServerConfigRewardsRequester>();
    meta_->Register<Client::ServerConfigs::ServerConfigRewardsRequester>(rewards_);
    rewards_->Initialize(Locator());
    // Gives the game route an empty but valid answer, so a request made before a test scripts its
    // own reply still gets a well-formed batch.
    Reply("");
    // Over the meta's own: the client locator answers first.
    processor_ = std::make_shared<ChestTakingProcessor>(meta_->GetInstance<Client::IClientCommandProcessor>(), *this);
    Client::ServiceLocator::Instance().Register<Client::IClientCommandProcessor>(processor_);
}

// Screens are closed while their services still work, with a frame afterwards for the closing to
// run. Only then are the clients torn down and the client locator wiped, and the base fixture goes
// last. Processed reads through processor_, so it must not be called once this has begun.
void RaceScreensFixture::TearDown() {
    RunFrames(2);
    Client::UIManager::Instance()->CloseAllPopups();
    Client::UIManager::Instance()->CloseAllActiveWindows();
    RunFrames(1);
    processor_.reset();
    rewards_->TearDown();
    userInfos_->TearDown();
    Client::ServiceLocator::Instance().Wipe();
    ScreensFixture::TearDown();
}

// Takes response objects already joined with commas, such as two UserInfo results with "," between
// them. An empty string gives an empty Responses array, which is still valid JSON.
void RaceScreensFixture::Reply(const std::string& responses) {
    server_.Route("POST", "/game", {.Body = R"({"ResponseCode":200,"Responses":[)" + responses + "]}"});
}

size_t RaceScreensFixture::Sent(const std::string& name) const {
    const auto names = RequestNames("/game");
    return static_cast<size_t>(std::count(names.begin(), names.end(), name));
}

// Each frame is followed by a 2 ms sleep, because the server answers in real time and frames alone
// could all pass before a reply arrives. Pump(10) therefore takes at least 20 ms.
void RaceScreensFixture::Pump(int frames) {
    for (int i = 0; i < frames; ++i) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// The end is start plus 86400 seconds, so a race started 100 seconds ago has 86300 left.
void RaceScreensFixture::Register(const std::string& raceId, const std::string& configId, int64_t start,
                                  int32_t announce) {
    Send(Meta::CommandProcessor::Commands::Race::RaceRegisterCommand(raceId, configId, start, start + 86400, announce,
                                                                      0));
}

// Hands the record straight to the schedule client, with no request to the server. The config is
// fixed to "race_temple" whatever the race id, so use it for races registered with that config.
void RaceScreensFixture::Schedule(const std::string& raceId, const std::string& localLeague,
                                  const std::string& globalLeague) {
    Client::Net::NetRaceSeasonResponse record;
    record.RaceId = raceId;
    record.RaceConfigId = "race_temple";
    record.LocalLeagueRewardId = localLeague;
    record.GlobalLeagueRewardId = globalLeague;
    schedule_->OnNetRouletteScheduleResult(record);
}

// Goes through the client locator like a screen's own command, so it meets the processor set up
// above and its name joins Processed. The race must be registered first, or no saved race matches
// and nothing is marked.
void RaceScreensFixture::TakeChest(const std::string& raceId) {
    Client::ServiceLocatorExtensions::ProcessCommand(Client::ServiceLocator::Instance(),
                                                     Meta::CommandProcessor::Commands::Race::RaceReceiveChestCommand(raceId));
}

const std::vector<std::string>& RaceScreensFixture::Processed() const { return processor_->Names; }

void RaceScreensFixture::SetServerTime(int64_t now) { cloud_->Initialize(now); }

// The kind completes the key: "Local" gives ResponseRaceLeaderboardLocal. Values go in unescaped,
// here and in the two helpers below, so ids and names must not hold quotes or backslashes.
std::string RaceScreensFixture::Board(const std::string& kind, const std::string& raceId, const std::string& entries) {
    return R"({"ResponseRaceLeaderboard)" + kind + R"(":{"RaceId":")" + raceId + R"(","Leaderboard":[)" + entries +
           "]}}";
}

std::string RaceScreensFixture::Entry(const std::string& id, int32_t points) {
    return R"({"UserId":")" + id + R"(","Points":)" + std::to_string(points) + "}";
}

std::string RaceScreensFixture::UserInfo(const std::string& id, const std::string& avatar,
                                         const std::string& nickname) {
    return R"({"UserInfoResponse":{"UserId":")" + id + R"(","Avatar":")" + avatar + R"(","Nickname":")" + nickname +
           R"("}})";
}

std::string RaceScreensFixture::TextAt(Platform::SceneNode& root, const std::string& path) {
    auto label = UiTests::NodeAt(root, path).GetComponent<Platform::Label>();
    return label ? label->Text() : std::string();
}

// Looks at the whole chain of parents: a node that is switched on under a hidden parent counts as
// inactive.
bool RaceScreensFixture::ActiveAt(Platform::SceneNode& root, const std::string& path) {
    return UiTests::NodeAt(root, path).ActiveInHierarchy();
}

void RaceScreensFixture::TapAt(Platform::SceneNode& root, const std::string& path) {
    // Corners 0 and 2 lie diagonally, so their average is the centre. Corners at (10, 20) and (30,
    // 60) give a tap at (20, 40).
    const auto corners = Platform::RectTransform::Of(UiTests::NodeAt(root, path))->GetWorldCorners();
    Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
}

std::vector<std::string> RaceScreensFixture::LogLines() const {
    std::vector<std::string> out;
    // The cast is needed because Engine() is called from a const method; the lines are only read,
    // and the result is a copy that later logging does not change.
    for (const auto& line : const_cast<RaceScreensFixture*>(this)->Engine().ConsoleLines()) out.push_back(line.Text);
    return out;
}

}  // namespace RaceScreenTests
