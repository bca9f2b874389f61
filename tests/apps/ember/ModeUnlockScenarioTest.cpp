// The program's client run against the in-process stand-ins, from a save one campaign battle
// short of the expeditions: the won battle unlocks them and the lobby points to the new mode.
// The lobby's pages do not carry the mode buttons yet, so once the lobby root has started its
// managers the test puts our reminders template in the lobby canvas in place of the empty
// reminders manager the lobby root made, starts it as the lobby root does, and adds two
// stand-in buttons over the lobby: "Fight" sends what the campaign battle's finisher sends on a win,
// "Territory" shows the territory page.

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "ScenarioRun.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceLocator.h"
#include "client/features/reminders/ModesRemindersManagerClient.h"
#include "meta/progression/LevelService.h"
#include "records/progression/ProgressionCommands.h"
#include "support/StandInButton.h"
#include "support/TextFile.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"

namespace Ember {
namespace {

Platform::SceneNode* Child(Platform::SceneNode& node, const std::string& name) {
    for (const auto& child : node.Children()) {
        if (child->Name() == name) return child.get();
    }
    return nullptr;
}

class LobbyStandIns {
public:
    void AfterFrame(int32_t) {
        if (placed_) return;
        auto engine = std::dynamic_pointer_cast<Platform::HeadlessEngine>(Platform::Engine::Current());
        ASSERT_NE(engine, nullptr);
        Platform::SceneNode* canvas = nullptr;
        // The lobby's screen controller keeps its canvas across scene loads.
        for (const auto& roots : {engine->SceneRoots(), engine->SurvivingRoots()}) {
            for (auto* root : roots) {
                if (root->Name() == "LobbyCanvas") canvas = root;
            }
        }
        if (canvas == nullptr) return;
        if (!wiped_) {
            // The lobby root's own manager, without buttons, goes at the end of the next frame.
            if (!Client::ModesRemindersManagerClient::HasInstance()) return;
            Client::ModesRemindersManagerClient::Wipe();
            wiped_ = true;
            return;
        }
        placed_ = true;
        auto resource = engine->LoadResource("UI/ModeReminders/LobbyModeReminders");
        const auto* lobby = dynamic_cast<const Platform::NodeTemplate*>(resource.get());
        ASSERT_NE(lobby, nullptr);
        auto& reminders = engine->Instantiate(*lobby, canvas);
        auto& locator = Client::ServiceLocator::Instance();
        reminders.GetComponent<Client::ModesRemindersManagerClient>()->Initialize(locator);
        Platform::SceneNode* mainPage = Child(reminders, "MainPage");
        Platform::SceneNode* territoryPage = Child(reminders, "TerritoryPage");
        ASSERT_NE(mainPage, nullptr);
        ASSERT_NE(territoryPage, nullptr);
        TestSupport::AddStandInButton(*engine, *canvas, "Fight", -700, [&locator] {
            using namespace Meta::CommandProcessor::Commands::Levels;
            const int32_t level = locator.GetInstance<Meta::Managers::LevelService>()->CurrentLevel();
            Client::ServiceLocatorExtensions::ProcessCommand(locator,
                                                             LevelServiceCreateRewardsCommand(false, true, 40, level));
            Client::ServiceLocatorExtensions::ProcessCommand(locator,
                                                             LevelServiceApplyRewardCommand(false, false, false, true));
        });
        // Not the engine's owner: its nodes hold this.
        Platform::IEngine* pages = engine.get();
        TestSupport::AddStandInButton(*engine, *canvas, "Territory", -850, [pages, mainPage, territoryPage] {
            pages->SetActive(*mainPage, false);
            pages->SetActive(*territoryPage, true);
        });
    }

private:
    bool wiped_ = false;
    bool placed_ = false;
};

std::vector<std::string> JournalCommands(const std::string& printed, const std::string& command) {
    const std::regex line(R"(\[\d+\] journal: \d+ )" + command + R"( ([^\n]*))");
    std::vector<std::string> data;
    for (auto it = std::sregex_iterator(printed.begin(), printed.end(), line); it != std::sregex_iterator(); ++it) {
        data.push_back((*it)[1].str());
    }
    return data;
}

TEST(ModeUnlockScenarioTest, TheWonBattleUnlocksTheExpeditionsAndTheirButtonGetsItsBubble) {
    LobbyStandIns standIns;
    const auto run = Testing::RunScenario("mode_unlock", 400, true, [&standIns](int32_t frame) { standIns.AfterFrame(frame); });
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& ui = run.Ui;
    const std::string& printed = run.Printed;
    EXPECT_NE(printed.find(", game loaded at frame "), std::string::npos) << printed;

    // The saved player keeps the name and the avatar; the lobby starts its arena and clans
    // buttons from their saved groups without saving them again.
    EXPECT_TRUE(JournalCommands(printed, "SetNicknameCommand").empty()) << printed;
    EXPECT_TRUE(JournalCommands(printed, "SetAvatarCommand").empty());
    EXPECT_EQ(JournalCommands(printed, "LevelServiceCreateRewardsCommand"),
              std::vector<std::string>{R"({"IsCancelled":false,"IsPlayerWin":true,"CoinsForKills":40,"CompletedLevel":7})"});
    // Unlocked while the territory page was hidden: the button's bubble and both hand flags;
    // the page's first showing shows the hands and saves the cleared flags.
    EXPECT_EQ(JournalCommands(printed, "SaveModesRemindersCommand"),
              (std::vector<std::string>{
                  R"({"ModeType":4,"List":[{"IsShowBubble":true,"IsShowHand":true},{"IsShowBubble":false,"IsShowHand":true}]})",
                  R"({"ModeType":4,"List":[{"IsShowBubble":true,"IsShowHand":false},{"IsShowBubble":false,"IsShowHand":true}]})",
                  R"({"ModeType":4,"List":[{"IsShowBubble":true,"IsShowHand":false},{"IsShowBubble":false,"IsShowHand":false}]})"}))
        << printed;

    const std::string page = "LobbyCanvas/LobbyModeReminders(Clone)/TerritoryPage/";
    EXPECT_NE(ui.find(page + "ExpeditionsButton/UINewModeBubble(Clone)"), std::string::npos) << ui;
    EXPECT_NE(ui.find(page + "ExpeditionsButton/HandAnchor/UIModeReminderHand(Clone)"), std::string::npos) << ui;
    EXPECT_EQ(ui.find(page + "ExpeditionsBanner/UINewModeBubble(Clone)"), std::string::npos) << ui;
    EXPECT_EQ(ui.find("LobbyModeReminders(Clone)/MainPage"), std::string::npos) << "the territory tab hid it";
}

}  // namespace
}  // namespace Ember
