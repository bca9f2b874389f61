// The program's client run against the in-process stand-ins through the battles the territory's
// modes offer: head hunt's Hard card and the library's first floor set up their battle on the
// location their rows name, and a battle whose location the documents lack shows the set-up
// error and leaves the lobby usable.

#include <gtest/gtest.h>
#include <unistd.h>

#include <boost/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ScenarioRun.h"

namespace Ember::ModeBattleSetupScenarios {
namespace {

namespace fs = std::filesystem;

using Testing::TraceFrame;
using Testing::UiLine;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct Road {
    const char* Scenario;
    const char* Settings;
    // The mode's window, open again after Back.
    const char* Window;
    // What the battle's start reports of its level.
    const char* LevelStart;
};

TEST(ModeBattleSetupScenarioTest, EachModesBattleSetsUpOnItsLocationAndBackLeadsToItsWindow) {
    const Road roads[] = {
        {"head_hunt_hard_battle", "head_hunt", "UIWindowHeadHunt2",
         R"("game_mode":"head_hunt","enemy_power":2200,"formation_number":0,"season_id":-1,"level_type":"hard","level_name":"HHLevel4")"},
        {"library_first_floor", "library_first_floor", "UIWindowLibrary",
         R"("game_mode":"library","enemy_power":0,"formation_number":0,"season_id":2,"level_type":"library_0","level_name":"libraryLevel2")"},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.Scenario);
        const auto run = Testing::RunScenario(road.Scenario, road.Settings, 220);
        ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
        const int32_t loaded = Testing::GameLoadedFrame(run.Printed);
        EXPECT_GT(loaded, 0) << run.Printed;
        EXPECT_LT(loaded, 110) << "the taps are timed after the lobby's load";
        const std::string& printed = run.Printed;
        EXPECT_EQ(TraceFrame(printed, std::string("] ui: open ") + road.Window), 132) << printed;
        EXPECT_FALSE(Has(printed, "cannot be set up")) << printed;
        EXPECT_EQ(TraceFrame(printed, "] ui: open UIPopupException"), -1) << printed;
        // The tap on the mode's battle opens the game screen's set-up of that level.
        EXPECT_EQ(TraceFrame(printed, "] ui: screen Game"), 161) << printed;
        EXPECT_TRUE(Has(printed, std::string("[161] analytics: level_start {\"level_number\":")) &&
                    Has(printed, road.LevelStart))
            << printed;
        // Back on the set-up returns to the mode's window.
        EXPECT_NE(printed.find(std::string("[191] ui: open ") + road.Window), std::string::npos) << printed;
        EXPECT_TRUE(Has(printed, "[191] analytics: level_finish")) << printed;
    }
}

// A copy of the shared battle documents whose "locations" document lacks the Hard card's
// location, served to the run in place of the shipped ones, with the head-hunt save beside it.
class MissingLocationTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("ember-missing-location-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const fs::path data = fs::path(EMBER_SOURCE_DIR) / "data";
        fs::copy(data / "battle" / "Configs", dir_ / "Configs", fs::copy_options::recursive);
        fs::copy(data / "scenarios" / "head_hunt", dir_ / "head_hunt", fs::copy_options::recursive);
        std::ifstream in(dir_ / "Configs" / "locations.json");
        std::stringstream text;
        text << in.rdbuf();
        boost::json::value locations = boost::json::parse(text.str());
        ASSERT_EQ(locations.as_object().erase("location_ash_gorge"), 1u);
        std::ofstream(dir_ / "Configs" / "locations.json", std::ios::trunc) << boost::json::serialize(locations);
        boost::json::object settings;
        settings["platform"] = boost::json::object{
            {"randomSeed", 7}, {"textAssetFolders", boost::json::object{{"Battle/Configs", (dir_ / "Configs").string()}}}};
        settings["saveFixture"] = "head_hunt";
        std::ofstream(dir_ / "head_hunt.settings.json") << boost::json::serialize(settings);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

TEST_F(MissingLocationTest, TheBattleShowsTheSetUpErrorWhoseOkLeadsBackAndTheLobbyStaysUsable) {
    const fs::path settings = dir_ / "head_hunt.settings.json";
    // While the popup is open, before its OK.
    const auto shown = Testing::RunScenarioWithSettingsFile("head_hunt_hard_battle_failed", settings, 180);
    ASSERT_EQ(shown.Status, 0) << shown.Errors << shown.Printed;
    constexpr const char* Popup = "LobbyCanvas/Popups/UIPopupException(Clone)";
    EXPECT_TRUE(Has(UiLine(shown.Ui, std::string(Popup) + "/Caption"), R"(text="The battle could not be prepared")"))
        << shown.Ui;
    EXPECT_TRUE(Has(UiLine(shown.Ui, std::string(Popup) + "/Message"), R"(text="Something went wrong")")) << shown.Ui;
    EXPECT_TRUE(UiLine(shown.Ui, "LobbyCanvas/Screens/LobbyScreens/Game/Settings/Start").empty()) << shown.Ui;

    const auto run = Testing::RunScenarioWithSettingsFile("head_hunt_hard_battle_failed", settings, 260);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& printed = run.Printed;
    // Logged with the battle's keys and the document's own complaint.
    EXPECT_TRUE(Has(printed, "error: The battle of MissionsHard cannot be set up (location 'location_ash_gorge', boss ''): "
                             "KeyNotFoundException: Location 'location_ash_gorge' is not in the \"locations\" document"))
        << printed;
    EXPECT_EQ(TraceFrame(printed, "] ui: open UIPopupException"), 162) << printed;
    EXPECT_EQ(TraceFrame(printed, "] ui: screen Game"), 231) << "no set-up opens for the failed battle: " << printed;
    // OK leads back to the head-hunt window, whose Normal card then sets up its battle.
    EXPECT_NE(printed.find("[191] ui: close UIPopupException"), std::string::npos) << printed;
    EXPECT_NE(printed.find("[191] ui: open UIWindowHeadHunt2"), std::string::npos) << printed;
    EXPECT_TRUE(Has(printed, R"([231] analytics: level_start {"level_number":1,"level_count":0,"game_mode":"head_hunt")"))
        << printed;
    EXPECT_TRUE(Has(printed, R"("level_type":"normal","level_name":"HHLevel1")")) << printed;
    EXPECT_FALSE(UiLine(run.Ui, "LobbyCanvas/Screens/LobbyScreens/Game/Settings/Start").empty()) << run.Ui;
    EXPECT_TRUE(UiLine(run.Ui, Popup).empty()) << run.Ui;
}

}  // namespace
}  // namespace Ember::ModeBattleSetupScenarios
