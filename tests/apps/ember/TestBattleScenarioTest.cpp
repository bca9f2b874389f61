// The test battle panel in a client run: the granted menu opens it, gallery mode and the health
// bars are switched on by taps, and a bar stands over each unit of the player's own formation;
// a gallery card and two battlefield taps place two enemies, and the war starts with them; a
// formation saved in one run is applied in the next over the same persistent folder; the unit
// parade stands every displayed troop at level 10 with its two buttons.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "ClientRunArguments.h"
#include "ClientRunJob.h"
#include "ScenarioRun.h"
#include "battle/world/Unit.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/battle/testbattle/TestBattleService.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/GameStateController.h"
#include "config/IConfigManager.h"
#include "config/battle/IUnitStats.h"
#include "config/battle/TroopsConfig.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/physics/Collider.h"
#include "support/TextFile.h"

namespace Ember {
namespace {

// The headless location has no ground collider for the taps' rays to hit.
void AddGround() {
    auto& engine = *Platform::Engine::Current();
    auto& ground = engine.CreateNode("TestGround");
    auto box = std::make_shared<Platform::BoxCollider>();
    box->SetCenter({0.0f, -0.1f, 0.0f});
    box->SetSize({1000.0f, 0.2f, 1000.0f});
    engine.AddComponent(ground, box);
}

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

TEST(TestBattleScenarioTest, ThePanelSetsUpATestBattleWithABarOverEachOwnUnit) {
    const auto run = Testing::RunScenario("test_battle", 420, false);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& ui = run.Ui;

    const std::string panel = "DevkeysMenu(Clone)/Content/Panels/TestBattle";
    EXPECT_NE(ui.find(panel + "/Hp/On [Label]"), std::string::npos) << ui;
    EXPECT_NE(ui.find(panel + "/Gallery [Image]"), std::string::npos) << "gallery mode is on";
    EXPECT_NE(ui.find(panel + "/BattlefieldClick [Image]"), std::string::npos);
    // The saved formation: a lancer and an assassin, one unit each.
    EXPECT_EQ(Count(ui, panel + "/HpBars/TestBattleHpBarPlayer(Clone) []"), 2u) << ui;
    EXPECT_EQ(Count(ui, panel + "/HpBars/TestBattleHpBarEnemy(Clone) []"), 0u);
    EXPECT_EQ(ui.find("LobbyScreens/Menu/Pages/Main "), std::string::npos) << "the lobby's page gave way";
}

// Taps: the gallery's first card (frame 380), draw mode on (400), two battlefield taps (420, 440).
TEST(TestBattleScenarioTest, TwoBattlefieldTapsPlaceTwoEnemiesThatTheWarStartsWith) {
    constexpr int32_t GroundFrame = 410;
    constexpr int32_t WarFrame = 460;
    constexpr int32_t Frames = 520;
    bool warRunning = false;
    int32_t enemies = -1;
    const auto run = Testing::RunScenario("test_battle_place_enemies", "test_battle", Frames, false, [&](int32_t frame) {
        if (frame == GroundFrame) AddGround();
        // What the battle settings screen's start does, which the headless lobby has no screen for.
        if (frame == WarFrame) Client::GameStateController::Instance().SwitchState(Client::GameState::Battle);
        if (frame == Frames) {
            auto battle = Client::ServiceLocator::Instance().GetInstance<Client::BattleServiceClient>();
            warRunning = battle->IsWarRunning();
            enemies = battle->EnemyUnitsCount();
        }
    });
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& ui = run.Ui;
    const std::string panel = "DevkeysMenu(Clone)/Content/Panels/TestBattle";
    EXPECT_NE(ui.find(panel + "/DrawMode/On [Label]"), std::string::npos) << ui;
    EXPECT_TRUE(warRunning);
    EXPECT_EQ(enemies, 2);
    // The armies rebuilt at the war's start: a bar over the two placed enemies and the own formation.
    EXPECT_EQ(Count(ui, panel + "/HpBars/TestBattleHpBarEnemy(Clone) []"), 2u) << ui;
    EXPECT_EQ(Count(ui, panel + "/HpBars/TestBattleHpBarPlayer(Clone) []"), 2u);
    EXPECT_EQ(ui.find("LobbyScreens/Menu/Pages/Main "), std::string::npos) << "the lobby's page gave way";
}

struct FormationRun {
    int Status = 0;
    std::string Output;
    std::string Ui;
};

// One run of the test battle's settings over a persistent folder that outlives it.
FormationRun RunOver(const std::filesystem::path& persistent, const std::string& input, int32_t frames,
            std::function<void(int32_t)> afterFrame = {}) {
    namespace fs = std::filesystem;
    const fs::path dump = fs::temp_directory_path() / ("ember-" + input + "-" + std::to_string(::getpid()) + ".txt");
    ClientRunOptions options;
    options.Frames = frames;
    options.StandInServers = true;
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    options.PersistentDir = persistent;
    options.Settings = std::string(EMBER_SOURCE_DIR "/data/scenarios/test_battle.settings.json");
    options.Input = std::string(EMBER_SOURCE_DIR "/data/scenarios/") + input + ".jsonl";
    options.DumpUi = dump;
    options.AfterFrame = std::move(afterFrame);
    std::ostringstream out;
    std::ostringstream err;
    FormationRun run;
    run.Status = RunClientJob(options, out, err);
    run.Output = err.str() + out.str();
    if (fs::exists(dump)) run.Ui = TestSupport::ReadTextFile(dump);
    fs::remove(dump);
    return run;
}

// The first run places an enemy, saves the formation "Duo" with the health bars on and leaves;
// the second opens the formation window and taps its row.
TEST(TestBattleScenarioTest, AFormationSavedInOneRunIsAppliedInTheNext) {
    namespace fs = std::filesystem;
    const fs::path persistent = fs::temp_directory_path() / ("ember-formations-" + std::to_string(::getpid()));
    fs::remove_all(persistent);
    fs::create_directories(persistent);
    const auto saved = RunOver(persistent, "test_battle_formation_save", 560, [](int32_t frame) {
        if (frame == 410) AddGround();
    });
    ASSERT_EQ(saved.Status, 0) << saved.Output;
    EXPECT_EQ(saved.Ui.find("Content/Panels/TestBattle "), std::string::npos) << "the panel was left";

    const auto applied = RunOver(persistent, "test_battle_formation_apply", 400);
    fs::remove_all(persistent);
    ASSERT_EQ(applied.Status, 0) << applied.Output;
    const std::string& ui = applied.Ui;
    const std::string panel = "DevkeysMenu(Clone)/Content/Panels/TestBattle";
    EXPECT_NE(ui.find(panel + "/FormationWindow/Rows/TestBattleFormationRow(Clone)/Button/Caption [Label]"), std::string::npos)
        << ui;
    EXPECT_NE(ui.find("text=Duo"), std::string::npos) << "the stored text came back";
    EXPECT_NE(ui.find("Формация применена!"), std::string::npos);
    // The stored switch shows the bars; the snapshot's one enemy stands again.
    EXPECT_EQ(Count(ui, panel + "/HpBars/TestBattleHpBarEnemy(Clone) []"), 1u);
}

// The menu (frame 300), then the parade's toggle (320): one squad of every displayed troop, each
// at level 10 from the shipped rows, and the run and idle buttons in that order.
TEST(TestBattleScenarioTest, TheParadeStandsEveryDisplayedTroopAtLevelTenWithItsTwoButtons) {
    constexpr int32_t Frames = 400;
    size_t displayed = 0;
    size_t squads = 0;
    size_t atTen = 0;
    const auto run = Testing::RunScenario("test_battle_parade", "test_battle", Frames, false, [&](int32_t frame) {
        if (frame != Frames) return;
        auto& locator = Client::ServiceLocator::Instance();
        for (auto&& [key, troop] : *locator.GetInstance<Model::Configs::IConfigManager>()->TroopsTable())
            displayed += troop->IsDisplayed() ? 1 : 0;
        const auto& spawned = locator.GetInstance<Client::TestBattleService>()->Spawned();
        if (!spawned.ContainsKey(Battle::CharacterGroup::Player)) return;
        const Battle::Unit* previous = nullptr;
        for (const Battle::Unit* unit : spawned.Item(Battle::CharacterGroup::Player)) {
            if (previous == nullptr || previous->Config != unit->Config) {
                ++squads;
                atTen += unit->Stats->Level() == 10 ? 1 : 0;
            }
            previous = unit;
        }
    });
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& ui = run.Ui;
    const std::string buttons = "DevkeysMenu(Clone)/Content/Panels/AllUnitsBattle/Buttons/";
    const size_t runAt = ui.find("text=\"All units run\"");
    const size_t idleAt = ui.find("text=\"All units idle\"");
    ASSERT_NE(runAt, std::string::npos) << ui;
    ASSERT_NE(idleAt, std::string::npos);
    EXPECT_LT(runAt, idleAt) << "run first";
    EXPECT_NE(ui.find(buttons), std::string::npos);
    EXPECT_GT(displayed, 0u);
    EXPECT_EQ(squads, displayed) << "every displayed troop stands, none stopped for a missing level";
    EXPECT_EQ(atTen, squads);
}

}  // namespace
}  // namespace Ember
