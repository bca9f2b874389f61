// The server validation panel against a loopback debug battle runner, its refresh over a test
// battle, and the replay panel's state, replay battle and dated file.

#include "tools/dev/BattleValidationPanels.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "BattleToolsFixture.h"
#include "SaveToolsFixture.h"
#include "battle/setup/BattleContext.h"
#include "battle/setup/IHeroCollectionService.h"
#include "battle/navigation/ILocationSkinService.h"
#include "config/battle/CampaignLocationSkinConfig.h"
#include "battle/world/IBattleService.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/battle/service/ReplayService.h"
#include "client/battle/testbattle/TestBattleService.h"
#include "client/core/ServiceLocator.h"
#include "client/persistence/saves/SaveDataProvider.h"
#include "client/ui/framework/GameTimeController.h"
#include "client/ui/framework/UIButtons.h"
#include "config/IConfigManager.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/IEngine.h"
#include "platform/time/Time.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "support/TextFile.h"

namespace DevTools::Tests {
namespace {

using Battle::CharacterGroup;

constexpr const char* Panel = "Content/Panels/ServerValidation";

// Types a battle's outcome into the panel by hand and lets the loopback server answer, so the
// comparison is checked without any battle being run.
class ServerValidationTest : public SaveToolsFixture {
protected:
    void SetUp() override {
        SaveToolsFixture::SetUp();
        menu_ = &OpenMenu(8);
        RunFrames(1);
    }
    // Steps and hash are passed as text so that a test can enter something that is no number. The
    // toggles are set without notifying, so only the values change and no toggle handler runs.
    void Fill(const std::string& steps, bool finished, bool playerWin, const std::string& hash) {
        Field("BattleInfo")->SetText("{\"Mode\":7}");
        Field("UserInput")->SetText("{}");
        Field("StepsCount")->SetText(steps);
        Field("HashCode")->SetText(hash);
        Toggle("IsFinished")->SetStateWithoutNotify(finished);
        Toggle("IsPlayerWin")->SetStateWithoutNotify(playerWin);
    }
    std::shared_ptr<Platform::InputField> Field(const std::string& name) {
        return At(*menu_, std::string(Panel) + "/" + name).GetComponent<Platform::InputField>();
    }
    std::shared_ptr<Client::UIToggle> Toggle(const std::string& name) {
        return At(*menu_, std::string(Panel) + "/" + name).GetComponent<Client::UIToggle>();
    }
    std::string Caption() { return At(*menu_, std::string(Panel) + "/Result").GetComponent<Platform::Label>()->Text(); }
    // Sets what the server replies to the next validation. It has to be called before Validate,
    // because the request goes out during that run.
    void Answer(const std::string& response) {
        server_.Route("POST", "/game", {.Body = Replying(response)});
    }
    // Calls the panel's method directly and runs until its task is done, so the caption and the
    // request log can be read as soon as this returns.
    void Validate() {
        auto task = At(*menu_, Panel).GetComponent<UICheatsServerValidation>()->ValidateBattle();
        RunUntilDone(task);
    }
    // Builds the reply's JSON by hand. Response(80, true, true, -42) gives StepCount 80, both
    // flags true and BattlefieldHash -42; the hash is a signed number, so a minus sign must
    // survive the round trip.
    static std::string Response(int32_t steps, bool finished, bool win, int32_t hash) {
        return "{\"DebugBattleRunnerResponse\":{\"StepCount\":" + std::to_string(steps) + ",\"IsFinished\":" +
               (finished ? "true" : "false") + ",\"IsPlayerWin\":" + (win ? "true" : "false") +
               ",\"BattlefieldHash\":" + std::to_string(hash) + "}}";
    }

    Platform::SceneNode* menu_ = nullptr;
};

TEST_F(ServerValidationTest, TheServersOutcomeIsComparedLineByLine) {
    struct Case {
        const char* name;
        std::string steps;
        bool finished, win;
        std::string hash;
        std::string response;
        std::string caption;
    };
    // In a caption the typed value stands left of "!=" and the server's value right. With several
    // differences the hash comes before the step count, as in "hash and step": 7!=8, then 80!=81.
    // In "finished on the server only" the winner differs as well, yet the expected caption names
    // IsFinished alone; the winner is reported in the case where both sides are finished.
    const std::vector<Case> cases{
        {"the same", "80", true, true, "-42", Response(80, true, true, -42), "Validation - ok"},
        {"another step", "80", true, true, "-42", Response(95, true, true, -42),
         "Failed: <color=\"red\">StepCount 80!=95</color> \n"},
        {"finished on the server only", "80", false, false, "7", Response(80, true, true, 7),
         "Failed: <color=\"red\">IsFinished False!=True</color> \n"},
        {"the winner", "80", true, true, "7", Response(80, true, false, 7),
         "Failed: <color=\"red\">IsPlayerWin True!=False</color> \n"},
        {"hash and step", "80", false, false, "7", Response(81, false, false, 8),
         "Failed: <color=\"red\">BattlefieldHash 7!=8</color> \n <color=\"red\">StepCount 80!=81</color> \n"},
        {"no response", "80", false, false, "7", "", "Failed - No server response"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(c.steps, c.finished, c.win, c.hash);
        Answer(c.response);
        Validate();
        EXPECT_EQ(Caption(), c.caption);
    }
    // One request per case, including the one that gets no response. The two JSON fields travel as
    // plain strings, while the step count, typed as text, arrives as the number 80.
    const auto sent = Sent("DebugBattleRunner");
    ASSERT_EQ(sent.size(), cases.size());
    EXPECT_EQ(sent[0].at("BattleInfo").as_string(), "{\"Mode\":7}");
    EXPECT_EQ(sent[0].at("UserInput").as_string(), "{}");
    EXPECT_EQ(sent[0].at("StepCount").as_int64(), 80);
}

TEST_F(ServerValidationTest, ARequestErrorAndAStepThatIsNoNumberEndTheRunInTheLog) {
    // The three runs share one menu, so the caption and the count of sent requests carry over from
    // one to the next. The first run sets the caption that the other two must leave unchanged.
    Fill("80", false, false, "7");
    server_.Route("POST", "/game", {.Status = 500, .Body = "down"});
    Validate();
    EXPECT_EQ(Caption(), "Failed - Server request exception");

    // The step count is parsed before the request is made, so "eighty" ends the run early and the
    // count stays at the one request of the first run.
    Fill("eighty", false, false, "7");
    Answer(Response(80, false, false, 7));
    Validate();
    EXPECT_EQ(Caption(), "Failed - Server request exception") << "the caption keeps its text";
    EXPECT_EQ(Sent("DebugBattleRunner").size(), 1u) << "nothing sent";
    EXPECT_GE(LinesContaining("Input string was not in a correct format."), 1u);

    // Here the step count is good, so a second request goes out and is answered by the route set
    // above. Parsing "seven" fails only afterwards, which is why the count rises to 2 while the
    // caption stays.
    Fill("80", false, false, "seven");
    Validate();
    EXPECT_EQ(Caption(), "Failed - Server request exception") << "the hash is read at the comparison";
    EXPECT_EQ(Sent("DebugBattleRunner").size(), 2u);
}

// What the start-up registers for replays: no collection bonus, the campaign's first skin.
struct NoCollection final : Battle::IHeroCollectionService {
    Meta::Army::HeroCollectionBonusStruct GetBonusAll() override { return {}; }
};
struct FirstSkin final : Battle::ILocationSkinService {
    explicit FirstSkin(Model::Configs::IConfigManager& configs)
        : skin(configs.CampaignLocationSkinTable()->Item("skin_ember_valley")) {}
    const Model::Configs::CampaignLocationSkinConfig* GetSelectedCampaignSkin() override { return skin; }
    const Model::Configs::ResourceBundleTemplateConfig* GetMissionsSkin() override { return nullptr; }
    const Model::Configs::ResourceBundleTemplateConfig* GetMissionsSkinHard() override { return nullptr; }
    const Model::Configs::ResourceBundleTemplateConfig* GetArenaSkin() override { return nullptr; }
    const Model::Configs::ResourceBundleTemplateConfig* GetHonorHuntSkin(const std::string&) override { return nullptr; }
    const Model::Configs::ResourceBundleTemplateConfig* GetLibrarySkin() override { return nullptr; }
    // A raw pointer to the config table's row; this struct does not own or delete it.
    const Model::Configs::CampaignLocationSkinConfig* skin;
};

// Runs the validation and replay panels against a real test battle, so the expected texts are
// taken from the battle's own step, hash and context.
class BattleStateToolsTest : public BattleToolsFixture {
protected:
    void SetUp() override {
        BattleToolsFixture::SetUp();
        auto& locator = Client::ServiceLocator::Instance();
        // Registration comes before any army is given or battle shown. The replay service captures
        // armies as they are created, so one subscribed later would miss them and the replay state
        // would have nothing to show.
        locator.Register<Battle::IHeroCollectionService>(std::make_shared<NoCollection>());
        locator.Register<Battle::ILocationSkinService>(std::make_shared<FirstSkin>(*config_.Manager()));
        Client::ServiceLocator::Instance().Register<Client::ReplayService>();
        // The start-up's second phase, which subscribes it to the armies' creation.
        Client::ServiceLocator::Instance().GetInstance<Client::ReplayService>()->InitializeSystem();
    }
    std::shared_ptr<Platform::InputField> Field(const std::string& path) {
        return At(path).GetComponent<Platform::InputField>();
    }
    std::string Text(const std::string& path) { return At(path).GetComponent<Platform::Label>()->Text(); }
    // Returns the console texts from the given index on. Passing the line count taken before an
    // action leaves just what was logged since.
    std::vector<std::string> Logged(size_t from) {
        std::vector<std::string> lines;
        const auto all = Engine().ConsoleLines();
        for (size_t i = from; i < all.size(); ++i) lines.push_back(all[i].Text);
        return lines;
    }
};

TEST_F(BattleStateToolsTest, ShowingPausesRefreshesAndLogsTheBattleInFieldOrder) {
    GivePlayerArmy();
    Show("TestBattle");
    Select("raider");
    service_->Spawn(WorldPoint(CharacterGroup::Enemy, 0.0f, 4.0f), CharacterGroup::Enemy);
    StartWar();
    Steps(3);
    // The test battle panel is closed before the console is measured, so whatever its closing logs
    // is not counted as output of the validation panel.
    Show("TestBattle", false);

    const size_t from = Engine().ConsoleLines().size();
    Show("ServerValidation");
    EXPECT_EQ(Platform::Time::TimeScale(), 0.0f) << "paused while open";
    const std::string base = "ServerValidation/";
    // The order is the rule under test: battle info, user input, step, finished, player win, hash.
    // The fourth entry is "False" because the battle is still going on after three steps.
    const std::vector<std::string> expected{Field(base + "BattleInfo")->Text(), Field(base + "UserInput")->Text(),
                                            std::to_string(CurrentStep()), "False",
                                            battle_->WinnerGroup() == CharacterGroup::Player ? "True" : "False",
                                            std::to_string(Hash())};
    std::vector<std::string> logged;
    // Keeps just the lines equal to one of the expected values, so unrelated log output does no
    // harm. Order and repetition still count: a value logged twice or out of turn makes the lists
    // differ.
    for (const auto& line : Logged(from)) {
        if (std::find(expected.begin(), expected.end(), line) != expected.end()) logged.push_back(line);
    }
    EXPECT_EQ(logged, expected);
    EXPECT_NE(Field(base + "BattleInfo")->Text().find("\"Mode\""), std::string::npos);
    EXPECT_EQ(Field(base + "StepsCount")->Text(), std::to_string(CurrentStep()));
    EXPECT_EQ(Field(base + "HashCode")->Text(), std::to_string(Hash()));
    EXPECT_FALSE(At(base + "IsFinished").GetComponent<Client::UIToggle>()->IsOn());

    // Hiding the panel has to undo the pause, or the time scale would stay at zero for whatever
    // runs next.
    Show("ServerValidation", false);
    EXPECT_EQ(Platform::Time::TimeScale(), 1.0f);
}

TEST_F(BattleStateToolsTest, TheReplayPanelShowsStartsAndSavesTheLastBattlesState) {
    auto replay = At("Replay").GetComponent<UICheatsEditorReplay>();
    // std::tm counts years from 1900 and months from 0, so 124 and 11 must come out as 2024 and 12
    // in the file name.
    std::tm at{};
    at.tm_year = 2024 - 1900;
    at.tm_mon = 11;
    at.tm_mday = 31;
    at.tm_hour = 23;
    at.tm_min = 59;
    at.tm_sec = 58;
    EXPECT_EQ(UICheatsEditorReplay::StateFileName(at), "2024_12_31_23_59_58.json");

    GivePlayerArmy();
    // Showing the test battle panel once is enough to create the armies that the replay service
    // captures; no war is started here.
    Show("TestBattle");
    Show("TestBattle", false);
    Show("Replay");
    Click("Replay/Load");
    const std::string state = Field("Replay/State")->Text();
    ASSERT_NE(state, "null") << "the test battle's armies were captured";

    // Unreadable text starts nothing.
    Field("Replay/State")->SetText("{not json");
    Click("Replay/Start");
    EXPECT_NE(battle_->Context()->Mode, Meta::Modes::BattleMode::Replay);

    // The captured text goes back into the field that the unreadable text had overwritten, so the
    // same button now starts a replay.
    Field("Replay/State")->SetText(state);
    Click("Replay/Start");
    ASSERT_NE(battle_->Context(), nullptr);
    EXPECT_EQ(battle_->Context()->Mode, Meta::Modes::BattleMode::Replay);
    EXPECT_EQ(battle_->Context()->BattleToken, "replayToken");

    Click("Replay/Save");
    const std::filesystem::path path = Text("Replay/Path");
    EXPECT_EQ(path.parent_path(), Client::SaveDataProvider::SaveDataPath() / "BattleStates");
    // The name carries the moment of saving, which the test cannot know, so only its length is
    // compared: 24 characters, as in the sample name.
    EXPECT_EQ(path.filename().string().size(), std::string("2024_12_31_23_59_58.json").size());
    EXPECT_EQ(TestSupport::ReadTextFile(path), Field("Replay/State")->Text());
}

}  // namespace
}  // namespace DevTools::Tests
