// The test battle's hit log in a client run: the granted menu opens the test battle panel, a
// tap switches the log on, and after a hundred frames of war the dump holds its rows.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ClientRunArguments.h"
#include "ClientRunJob.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/world/Battlefield.h"
#include "battle/world/Unit.h"
#include "client/battle/testbattle/TestBattleService.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/GameStateController.h"
#include "client/util/F64Convert.h"
#include "config/IConfigManager.h"
#include "config/battle/IUnit.h"
#include "support/TextFile.h"

namespace Ember {
namespace {

// The war starts at frame 345 and the run ends at 345 + 100 = 445, so changing the length of the
// fight moves only the end of the run.
constexpr int32_t WarFrame = 345;
constexpr int32_t Frames = WarFrame + 100;

// What the battle settings screen's start does, which the headless layout has no screen for:
// a raider beside each unit of the player's formation, then the Battle state.
void StartWarWithRaiders() {
    auto& locator = Client::ServiceLocator::Instance();
    auto sandbox = locator.GetInstance<Client::TestBattleService>();
    auto battlefield = locator.GetInstance<Battle::BattlefieldService>()->CurrentBattlefield();
    // A failed ASSERT leaves only this helper, not the test: the client run goes on without a war,
    // with the failure already recorded.
    ASSERT_NE(battlefield, nullptr);
    const auto& raider = *locator.GetInstance<Model::Configs::IConfigManager>()->UnitTable()->Item("raider");
    // The unit and its level stats are chosen once here, since the Spawn calls below pass only a
    // place and a group.
    sandbox->SelectDrawUnit(&raider, raider.LevelStats().Item(1));
    // Places are gathered first so that no Spawn runs while battlefield->Units is being walked.
    std::vector<Platform::Vector3> places;
    for (const Battle::Unit* unit : battlefield->Units) {
        if (unit->Group == Battle::CharacterGroup::Player) places.push_back(Client::F64Convert::ToEngine(unit->Position));
    }
    ASSERT_FALSE(places.empty());
    // The offset is one unit along z: a player unit at (3, 0, 5) gets its raider at (3, 0, 6). The
    // state switch follows only when every raider has been placed.
    for (const auto& place : places) sandbox->Spawn(place + Platform::Vector3{0.0f, 0.0f, 1.0f}, Battle::CharacterGroup::Enemy);
    Client::GameStateController::Instance().SwitchState(Client::GameState::Battle);
}

// Returns each line that contains the part anywhere, in text order and without its newline. Empty
// text gives an empty list.
std::vector<std::string> Lines(const std::string& text, const std::string& part) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.find(part) != std::string::npos) lines.push_back(line);
    }
    return lines;
}

TEST(TestBattleDamageLogScenarioTest, AHundredFramesOfWarLeaveNumberedRowsInTheDump) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time from writing to one dump.
    const fs::path dump = fs::temp_directory_path() / ("ember-damage-log-" + std::to_string(::getpid()) + ".txt");
    ClientRunOptions options;
    options.Frames = Frames;
    options.StandInServers = true;
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    options.Settings = std::string(EMBER_SOURCE_DIR "/data/scenarios/test_battle.settings.json");
    options.Input = std::string(EMBER_SOURCE_DIR "/data/scenarios/test_battle_damage_log.jsonl");
    options.DumpUi = dump;
    options.AfterFrame = [](int32_t frame) {
        // Equality, not >=, so the raiders are spawned once.
        if (frame == WarFrame) StartWarWithRaiders();
    };
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunClientJob(options, out, err), 0) << err.str() << out.str();
    const std::string ui = TestSupport::ReadTextFile(dump);
    fs::remove(dump);

    const std::string log = "DevkeysMenu(Clone)/Content/Panels/TestBattle/DamageLogs";
    EXPECT_EQ(Lines(ui, log + "/Logs/On [Label]").size(), 1u) << ui;
    // The " [Image]" ending matches the row node itself and leaves out its children, such as
    // Amount and Damager, whose paths go on after the row's name.
    const auto rows = Lines(ui, log + "/Rows/TestBattleDamageLogRow(Clone) [Image]");
    // The colour check below compares neighbours, so fewer than two rows would prove nothing.
    ASSERT_GE(rows.size(), 2u) << ui;
    EXPECT_LE(rows.size(), 15u);
    // Rows alternate their background by number, oldest first.
    std::vector<std::string> colours;
    // The compared text runs from "color=" to the end of the line, so any field dumped after the
    // colour counts too.
    for (const auto& row : rows) colours.push_back(row.substr(row.find("color=")));
    for (size_t i = 1; i < colours.size(); ++i) EXPECT_NE(colours[i], colours[i - 1]) << i;
    if (colours.size() > 2) {
        // With neighbours already different, this pins the pattern to A, B, A; two rows have no
        // third to compare.
        EXPECT_EQ(colours[0], colours[2]);
    }
    const auto amounts = Lines(ui, "/TestBattleDamageLogRow(Clone)/Amount [Label]");
    // One amount label per row.
    EXPECT_EQ(amounts.size(), rows.size());
    const auto damagers = Lines(ui, "/TestBattleDamageLogRow(Clone)/Damager [Label] ");
    ASSERT_FALSE(damagers.empty());
    EXPECT_NE(damagers.front().find("text="), std::string::npos);
}

}  // namespace
}  // namespace Ember
