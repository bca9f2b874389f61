// Whole start-ups of the client run against loopback stand-ins: a fresh device into the lobby,
// a second start on the same device, and a dropped handshake recovered through the popup.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ClientRunArguments.h"
#include "ClientRunJob.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/shop/services/TransactionQueue.h"
#include "client/ui/shop/services/TransactionService.h"
#include "client/core/events/BusEvents.h"
#include "client/persistence/journal/JournalContainerSaveData.h"
#include "platform/app/DeviceServices.h"
#include "platform/ui/UiDump.h"
#include "records/core/JournalRecord.h"
#include "platform/time/Time.h"
#include "standins/StartupStandIns.h"

namespace Ember {
namespace {

namespace fs = std::filesystem;

// The frames in which the game counted as loaded.
class GameLoadedListener {
public:
    GameLoadedListener() { Client::ServiceBus::Instance().Subscribe<Client::EventGameLoaded>(this, &GameLoadedListener::On); }
    ~GameLoadedListener() {
        Client::ServiceBus::Instance().Unsubscribe<Client::EventGameLoaded>(this, &GameLoadedListener::On);
    }
    GameLoadedListener(const GameLoadedListener&) = delete;
    GameLoadedListener& operator=(const GameLoadedListener&) = delete;
    void On(Client::EventGameLoaded&) { frames.push_back(Platform::Time::FrameCount()); }
    std::vector<int64_t> frames;
};

class StartupScenarioTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("ember-startup-scenario-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        options.Frames = 400;
        options.Trace = true;
        options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
        options.Settings = dir_ / "standins.settings.json";
        std::ofstream(*options.Settings) << R"({"settings": {"credentials.AuthUrl": ")" << standIns.AuthUrl()
                                         << R"(", "credentials.HandshakeUrl": ")" << standIns.HandshakeUrl()
                                         << R"(", "auth.LocalTokenSalt": "SALT-0042"}})";
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Run(int expectedStatus = 0) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunClientJob(options, out, err), expectedStatus) << err.str() << out.str();
        return out.str();
    }

    static std::string LastLine(const std::string& text) {
        const auto end = text.find_last_not_of('\n');
        const auto start = text.rfind('\n', end);
        const size_t from = start == std::string::npos ? 0 : start + 1;
        return text.substr(from, end - from + 1);
    }

    // The "technical" analytics events of the trace: step name and first-start flag.
    static std::vector<std::pair<std::string, std::string>> TechnicalSteps(const std::string& printed) {
        static const std::regex line(R"re(analytics: technical \{"step_name":"([^"]+)".*"first_start":"(true|false)")re");
        std::vector<std::pair<std::string, std::string>> steps;
        for (auto it = std::sregex_iterator(printed.begin(), printed.end(), line); it != std::sregex_iterator(); ++it) {
            steps.emplace_back((*it)[1].str(), (*it)[2].str());
        }
        return steps;
    }

    static std::string ReadFile(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    StandIns::StartupStandIns standIns;
    fs::path dir_;
    ClientRunOptions options;
};

TEST_F(StartupScenarioTest, AFreshDeviceStartsIntoTheLobbyInTheListsOrder) {
    GameLoadedListener loaded;
    const std::string printed = Run();

    // The list's rows, numbered in order, all on a first start.
    const auto steps = TechnicalSteps(printed);
    ASSERT_EQ(steps.size(), 35u) << printed;
    for (size_t i = 0; i < steps.size(); ++i) {
        const std::string number = (i < 9 ? "0" : "") + std::to_string(i + 1) + "_";
        EXPECT_TRUE(steps[i].first.starts_with(number)) << steps[i].first;
        EXPECT_EQ(steps[i].second, "true") << steps[i].first;
    }
    EXPECT_EQ(steps.front().first, "01_AdMediatorInitLoader");
    EXPECT_EQ(steps.back().first, "35_Disable Loading Cap Loader");
    EXPECT_NE(printed.find("Total loading time: "), std::string::npos);
    // The consent window was accepted on an earlier start and the platform's check does not
    // apply, so the events left the device, with the clan id.
    EXPECT_NE(printed.find("analytics: google_authorization "), std::string::npos) << printed;
    EXPECT_EQ(printed.find("cmp_policy"), std::string::npos);
    EXPECT_NE(printed.find("[ClanInitializationLoader] User clanId = ''"), std::string::npos);
    EXPECT_NE(printed.find(R"("clan_id":"")"), std::string::npos);

    // Published once, a second after the lobby root started (its first request is the default name).
    ASSERT_EQ(loaded.frames.size(), 1u);
    const auto nickname = printed.find("Command: </color>UserInfoSetNickname");
    ASSERT_NE(nickname, std::string::npos);
    static const std::regex request(R"(\[(\d+)\] request: )");
    std::smatch match;
    const std::string afterNickname = printed.substr(nickname);
    ASSERT_TRUE(std::regex_search(afterNickname, match, request));
    const int64_t lobbyFrame = std::stoll(match[1].str());
    EXPECT_GE(loaded.frames[0] - lobbyFrame, 50);
    EXPECT_LE(loaded.frames[0] - lobbyFrame, 52);
    EXPECT_TRUE(LastLine(printed).ends_with(", game loaded at frame " + std::to_string(loaded.frames[0])))
        << LastLine(printed);

    // Registration, then the handshake, then only game API and matchmaking requests (the arena
    // page's season), each with the handshake's token, and the chat session's, with that token in
    // its header.
    const auto requests = standIns.Server.Requests();
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(requests[0].Path, "/auth/v1/glowfort/register");
    EXPECT_EQ(requests[1].Path, "/handshake");
    for (size_t i = 2; i < requests.size(); ++i) {
        if (requests[i].Path.starts_with("/chat/")) {
            bool token = false;
            for (const auto& [name, value] : requests[i].Headers) {
                token = token || (name == "X-HandshakeAuthorization" && value == StandIns::StartupStandIns::GameToken);
            }
            EXPECT_TRUE(token) << requests[i].Path;
            continue;
        }
        EXPECT_TRUE(requests[i].Path == "/game" || requests[i].Path == "/mm") << requests[i].Path;
        EXPECT_NE(requests[i].Body.find(StandIns::StartupStandIns::GameToken), std::string::npos) << requests[i].Body;
    }
}

TEST_F(StartupScenarioTest, ASecondRunOnTheSameDeviceReachesTheLobbyWithoutAskingForConsent) {
    options.PersistentDir = dir_ / "device";
    // The first registration hands out an access token, which the second start signs in with.
    standIns.Server.Route(
        "POST", "/auth/v1/glowfort/register",
        {.Body = StandIns::StartupStandIns::AuthReply(
             "authSuccess", std::string(R"({"token":")") + StandIns::StartupStandIns::HandshakeToken +
                                R"(","accessToken":"at-7731-secret","needLink":false})")});
    const std::string first = Run();
    ASSERT_NE(first.find("analytics: google_authorization"), std::string::npos);
    EXPECT_NE(first.find(R"(analytics: login {"status":"local_token")"), std::string::npos) << first;
    const std::string second = Run();
    EXPECT_NE(second.find(R"(analytics: login {"status":"access_token")"), std::string::npos) << second;
    EXPECT_EQ(first.find("at-7731-secret"), std::string::npos);
    EXPECT_EQ(second.find("at-7731-secret"), std::string::npos);
    EXPECT_NE(LastLine(second).find(", game loaded at frame "), std::string::npos) << LastLine(second);
    const auto steps = TechnicalSteps(second);
    ASSERT_EQ(steps.size(), 35u);
    for (const auto& [name, firstStart] : steps) EXPECT_EQ(firstStart, "false") << name;
    EXPECT_EQ(second.find("gdpr_policy"), std::string::npos);
    EXPECT_EQ(second.find("cmp_policy"), std::string::npos);
    // Both starts finish their list in the same frame: the consent answer is already stored.
    const std::regex finished(R"(loader queue finished at frame (\d+))");
    std::smatch a;
    std::smatch b;
    ASSERT_TRUE(std::regex_search(first, a, finished));
    ASSERT_TRUE(std::regex_search(second, b, finished));
    EXPECT_LE(std::stoi(b[1].str()), std::stoi(a[1].str()));
}

TEST_F(StartupScenarioTest, OnAFreshDeviceStartUpWaitsForTheConsentWindowsAccept) {
    std::ofstream(*options.Settings) << R"({"platform": {"consentWindowAnswered": false}, "settings": {"credentials.AuthUrl": ")"
                                     << standIns.AuthUrl() << R"(", "credentials.HandshakeUrl": ")"
                                     << standIns.HandshakeUrl() << R"(", "auth.LocalTokenSalt": "SALT-0042"}})";
    // Without the accept the list stays at its consent wait, and nothing has left the device.
    options.Frames = 190;
    options.DumpUi = dir_ / "window.txt";
    const std::string waiting = Run(1);
    EXPECT_EQ(LastLine(waiting), "client: 190 frames, loader queue not finished, at loader 'ConsentFlowWaitLoader'");
    EXPECT_EQ(waiting.find("analytics: "), std::string::npos);
    const std::string window = ReadFile(dir_ / "window.txt");
    EXPECT_NE(window.find(R"(GDPRWindow/Safe/Header [Label] rect=40,1480,1000,140 text="We value your privacy")"),
              std::string::npos)
        << window;

    // Terms at frame 200 and Privacy at 220 each open their address through the device and leave
    // the window up; Accept at 240 lets start-up go on, and the window's reports leave the device
    // with the rest.
    options.Frames = 400;
    options.Input = fs::path(EMBER_SOURCE_DIR) / "data/scenarios/consent_window.jsonl";
    std::vector<Platform::DeviceCall> beforeAccept;
    bool shownBeforeAccept = false;
    bool shownAtTheEnd = true;
    options.AfterFrame = [&](int32_t frame) {
        if (frame == 239) {
            beforeAccept = dynamic_cast<Platform::RecordingDeviceServices&>(*Platform::DeviceServices::Current()).Calls();
            shownBeforeAccept = Platform::UiDump::FindByPath("GDPRWindow") != nullptr;
        }
        if (frame == 400) shownAtTheEnd = Platform::UiDump::FindByPath("GDPRWindow") != nullptr;
    };
    const std::string accepted = Run();
    EXPECT_NE(LastLine(accepted).find(", game loaded at frame "), std::string::npos) << LastLine(accepted);
    const std::vector<Platform::DeviceCall> opened = {{"OpenUrl", {"https://tolvane.example/terms"}},
                                                      {"OpenUrl", {"https://tolvane.example/privacy"}}};
    EXPECT_EQ(beforeAccept, opened);
    EXPECT_TRUE(shownBeforeAccept);
    EXPECT_FALSE(shownAtTheEnd);
    EXPECT_NE(accepted.find(R"(analytics: gdpr_policy {"action":"show")"), std::string::npos);
    EXPECT_NE(accepted.find(R"(analytics: gdpr_policy {"action":"accept","time":)"), std::string::npos);
}

TEST_F(StartupScenarioTest, ADroppedHandshakeShowsTheNetworkPopupWhoseButtonRestartsTheList) {
    standIns.Server.RouteInTurn("POST", "/handshake",
                                {{.DropConnection = true},
                                 {.Body = StandIns::StartupStandIns::HandshakeReply(200, standIns.HandshakeFields())}});
    options.Input = fs::path(EMBER_SOURCE_DIR) / "data/scenarios/handshake_retry.jsonl";
    // Before the click: the popup with its button, shown after its delay, over the loading screen.
    options.Frames = 175;
    options.DumpUi = dir_ / "before.txt";
    const std::string before = Run(1);
    EXPECT_EQ(LastLine(before),
              "client: 175 frames, loader queue halted at loader 'HandshakeLoader' with caption_network_error");
    EXPECT_NE(before.find("] ui: open UIPopupMessageSeparated caption_network_error"), std::string::npos);
    const std::string beforeDump = ReadFile(dir_ / "before.txt");
    EXPECT_NE(beforeDump.find(R"(Canvas/UIPopupMessageSeparated/Caption [Label] rect=140,910,800,100 text="Network error")"),
              std::string::npos)
        << beforeDump;
    EXPECT_NE(beforeDump.find("Canvas/UIPopupMessageSeparated/Button/Caption [Label] rect=390,910,300,100 text=Reload"),
              std::string::npos)
        << beforeDump;
    EXPECT_NE(beforeDump.find("Canvas/UILoadingCanvas"), std::string::npos);
    EXPECT_EQ(beforeDump.find("LobbyCanvas"), std::string::npos);

    // A fresh stand-in for the whole run, which drops the first handshake again.
    standIns.Server.RouteInTurn("POST", "/handshake",
                                {{.DropConnection = true},
                                 {.Body = StandIns::StartupStandIns::HandshakeReply(200, standIns.HandshakeFields())}});
    options.Frames = 400;
    options.DumpUi = dir_ / "after.txt";
    const std::string after = Run();
    EXPECT_NE(LastLine(after).find(", game loaded at frame "), std::string::npos) << LastLine(after);
    // The list was built again and started from its first row.
    size_t starts = 0;
    for (size_t at = after.find("Loader 'AdMediatorInitLoader' started"); at != std::string::npos;
         at = after.find("Loader 'AdMediatorInitLoader' started", at + 1)) {
        ++starts;
    }
    EXPECT_EQ(starts, 2u);
    EXPECT_NE(after.find("HandshakeLoader succeed"), std::string::npos);
    const std::string afterDump = ReadFile(dir_ / "after.txt");
    EXPECT_NE(afterDump.find("LobbyCanvas"), std::string::npos) << afterDump;
    EXPECT_EQ(afterDump.find("UIPopupMessageSeparated/Button"), std::string::npos) << afterDump;
    EXPECT_EQ(afterDump.find("UILoadingCanvas"), std::string::npos) << afterDump;
}

TEST_F(StartupScenarioTest, ARunningPurchaseShowsTheLobbysInputBlockerUntilItEnds) {
    // No offer window is built yet: at frame 150, in the lobby, the test queues a purchase that
    // takes two seconds of real time.
    options.AfterFrame = [](int32_t frame) {
        if (frame != 150) return;
        auto transactions = Client::ServiceLocator::Instance().GetInstance<Client::Shop::TransactionService>();
        transactions->AddTransaction(std::make_shared<Client::Shop::DebugTransaction>());
    };
    struct Case {
        int32_t frames;
        bool shown;
    };
    for (const Case& c : {Case{149, false}, Case{160, true}, Case{245, true}, Case{260, false}}) {
        SCOPED_TRACE(c.frames);
        options.Frames = c.frames;
        options.DumpUi = dir_ / "ui.txt";
        const std::string printed = Run();
        EXPECT_NE(LastLine(printed).find(", game loaded at frame "), std::string::npos) << LastLine(printed);
        const std::string dump = ReadFile(dir_ / "ui.txt");
        EXPECT_NE(dump.find("LobbyCanvas/TransactionHandler ["), std::string::npos) << dump;
        EXPECT_EQ(dump.find("LobbyCanvas/TransactionHandler/Blocker [Image]") != std::string::npos, c.shown) << dump;
    }
}

TEST_F(StartupScenarioTest, TheInProcessStandInsServeTheSaveFixtureAndTheTraceShowsTheJournal) {
    options.StandInServers = true;
    // An empty save: the lobby start names the player and gives the default avatar.
    const std::string fresh = Run();
    static const std::regex journal(R"(\[\d+\] journal: \d+ (\w+) )");
    std::vector<std::string> commands;
    for (auto it = std::sregex_iterator(fresh.begin(), fresh.end(), journal); it != std::sregex_iterator(); ++it) {
        commands.push_back((*it)[1].str());
    }
    EXPECT_NE(std::find(commands.begin(), commands.end(), "SetNicknameCommand"), commands.end()) << fresh;
    EXPECT_NE(std::find(commands.begin(), commands.end(), "SetAvatarCommand"), commands.end());
    EXPECT_NE(fresh.find("Command: </color>UserInfoSetNickname"), std::string::npos);
    EXPECT_NE(fresh.find("Command: </color>UserInfoSetAvatar"), std::string::npos);

    // A player who has a name and an avatar in the fixture keeps them.
    fs::create_directories(dir_ / "named");
    std::ofstream(dir_ / "named" / "arena.json") << R"({"Nickname":"Wanderer","AvatarId":"Infantry"})";
    std::ofstream(*options.Settings) << R"({"saveFixture": "named"})";
    const std::string named = Run();
    EXPECT_NE(LastLine(named).find(", game loaded at frame "), std::string::npos) << LastLine(named);
    EXPECT_EQ(named.find("SetNicknameCommand"), std::string::npos) << named;
    EXPECT_EQ(named.find("UserInfoSetNickname"), std::string::npos);
    EXPECT_NE(named.find("Wanderer"), std::string::npos);
}

// The journal the previous run left on the device: two records the server has not confirmed.
void WriteLeftJournal(const fs::path& persistent) {
    Client::JournalContainerSaveData section;
    for (const int64_t id : {1, 2}) {
        section.Journal.push_back(std::make_shared<const Meta::Journal::JournalRecordExtended>(
            id, StandIns::StartupStandIns::ServerNow - 100, 7000 + static_cast<int32_t>(id), "LeftCommand", "{}"));
    }
    fs::create_directories(persistent / "Saves");
    std::ofstream(persistent / "Saves" / "journalSaveData.json", std::ios::binary)
        << Client::JournalContainerSaveData::WriteFile(section);
}

TEST_F(StartupScenarioTest, TheJournalLeftFromTheLastRunGoesToTheServerBeforeTheSaveIsLoaded) {
    struct Case {
        const char* name;
        const char* reply;
        bool refused;
    };
    for (const Case& c : {Case{"accepted", R"({"JournalSynchronizeResponse":{"ProcessedId":2}})", false},
                          Case{"refused", R"({"JournalDesyncResponse":{"LogId":"L1","ExpectedHash":3,"Hash":4}})", true}}) {
        SCOPED_TRACE(c.name);
        StandIns::StartupStandIns server;
        std::ofstream(*options.Settings) << R"({"settings": {"credentials.AuthUrl": ")" << server.AuthUrl()
                                         << R"(", "credentials.HandshakeUrl": ")" << server.HandshakeUrl()
                                         << R"(", "auth.LocalTokenSalt": "SALT-0042"}})";
        // Before the stand-in's own journal answer.
        server.Server.RouteFirstWhenBodyHas("POST", "/game", "LeftCommand",
                                            {.Body = std::string(R"({"ResponseCode":200,"Responses":[)") + c.reply + "]}"}, 1);
        options.PersistentDir = dir_ / (std::string("device-") + (c.refused ? "refused" : "accepted"));
        WriteLeftJournal(*options.PersistentDir);
        const std::string printed = Run();
        EXPECT_NE(LastLine(printed).find(", game loaded at frame "), std::string::npos) << LastLine(printed);

        // The left records reach the game API before anything of the save's loading.
        const auto requests = server.Server.Requests();
        const auto journal = std::find_if(requests.begin(), requests.end(), [](const auto& request) {
            return request.Body.find("LeftCommand") != std::string::npos;
        });
        const auto load = std::find_if(requests.begin(), requests.end(), [](const auto& request) {
            return request.Body.find("GetUserData") != std::string::npos;
        });
        ASSERT_NE(journal, requests.end());
        ASSERT_NE(load, requests.end());
        EXPECT_LT(journal - requests.begin(), load - requests.begin());
        EXPECT_EQ(journal->Body.find("StateHash"), std::string::npos) << journal->Body;
        EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                                [](const auto& request) { return request.Body.find("LeftCommand") != std::string::npos; }),
                  1);
        EXPECT_EQ(printed.find("The server refused the journal left from the last run") != std::string::npos, c.refused);
        // Either way the left records are gone from the device.
        EXPECT_EQ(ReadFile(*options.PersistentDir / "Saves" / "journalSaveData.json").find("LeftCommand"),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace Ember
