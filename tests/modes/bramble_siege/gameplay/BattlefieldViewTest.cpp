// The level view on a shipped road template and the stand-alone loader, over a headless engine
// with the shipped data.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ShippedViewFixture.h"
#include "base/Exceptions.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "config/battle/BsLocationConfig.h"
#include "modes/bramble_siege/gameplay/BattlefieldLoader.h"
#include "modes/bramble_siege/gameplay/BattlefieldView.h"
#include "modes/bramble_siege/gameplay/CaptureLog.h"
#include "modes/bramble_siege/gameplay/HeadlessLevelRun.h"
#include "modes/bramble_siege/gameplay/LevelSetup.h"
#include "modes/bramble_siege/model/SimpleAI.h"
#include "modes/bramble_siege/model/UniformRandom.h"
#include "modes/bramble_siege/view/TemplateInstance.h"
#include "modes/bramble_siege/view/TowerPlacement.h"
#include "modes/bramble_siege/view/TowersUIController.h"
#include "modes/bramble_siege/view/UIBrambleSiegeSelectionController.h"
#include "modes/bramble_siege/view/UnitPlacement.h"
#include "platform/Engine.h"

namespace BrambleSiege::Testing {
namespace {

using Gameplay::BattlefieldLoader;
using Gameplay::BattlefieldView;

using BattlefieldViewTest = ShippedViewFixture;

// Towers are matched by index: view i must belong to tower i of the battlefield's own list, so
// reordering either list fails here.
TEST_F(BattlefieldViewTest, LoadsTheRoadTemplatesLevelWithItsBotsAndViews) {
    auto view = RoadView("bs_chapter_1_level_1");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->LevelDocument(), "fork");
    EXPECT_EQ(view->AIConfigs(), std::vector<std::string>{"enemy"});
    auto battlefield = view->LoadBattlefield();
    ASSERT_TRUE(battlefield);
    EXPECT_EQ(view->Battlefield(), battlefield);
    ASSERT_EQ(view->TowerViews().size(), battlefield->TowerList().size());
    for (size_t i = 0; i < view->TowerViews().size(); ++i) {
        EXPECT_EQ(view->TowerViews()[i].first, battlefield->TowerList()[i]);
        ASSERT_TRUE(view->TowerViews()[i].second);
        EXPECT_EQ(view->TowerViews()[i].second->Tower(), battlefield->TowerList()[i]);
    }
    // The caller subscribes after loading through the view. The bus is shared, so the test also
    // unsubscribes at its end, through the local pointer that outlives Cleanup.
    battlefield->Subscribe();

    // The enemy's bot sends; every group on the road has a view, and arrivals take theirs away.
    size_t most = 0;
    // 600 frames of 1/30 s make 20 s of battle, checked after the loop with a tolerance because
    // the float sum of the steps is not exact. Comparing counts each frame also catches a view
    // that outlives its unit, which the per-unit lookup alone would miss.
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames(1, 1.0 / 30.0);
        EXPECT_EQ(view->UnitViewCount(), battlefield->Units().size());
        for (const auto& unit : battlefield->Units()) {
            auto placement = view->UnitViewOf(unit.get());
            ASSERT_TRUE(placement);
            EXPECT_FALSE(placement->Node()->IsDestroyed());
        }
        most = std::max(most, battlefield->Units().size());
    }
    // Had no unit been sent, the counts would match at zero and the inner loop would check
    // nothing, so the peak must be above zero.
    EXPECT_GT(most, 0u);
    EXPECT_NEAR(battlefield->TotalTime(), 20.0f, 1e-3f);

    // Cleanup drops the battlefield and every view it made.
    std::vector<Platform::NodeHandle> towers;
    // Handles are taken before Cleanup because TowerViews is empty afterwards, and read one frame
    // later because the nodes go at the end of a frame.
    for (const auto& [tower, placement] : view->TowerViews()) towers.push_back(placement->Node()->Handle());
    view->Cleanup();
    EXPECT_FALSE(view->Battlefield());
    EXPECT_TRUE(view->TowerViews().empty());
    EXPECT_EQ(view->UnitViewCount(), 0u);
    RunFrames(1);
    for (const auto& handle : towers) EXPECT_FALSE(handle.IsAlive());
    battlefield->Unsubscribe();
}

// No Cleanup is called between the loads, so it is the second load that must remove the first
// tower's node. Holding the first battlefield keeps its address in use, so the inequality cannot
// fail through a reused address.
TEST_F(BattlefieldViewTest, LoadingAgainCleansUpFirst) {
    auto view = RoadView("bs_chapter_1_level_2");
    auto first = view->LoadBattlefield();
    const auto firstTower = view->TowerViews().front().second->Node()->Handle();
    auto second = view->LoadBattlefield();
    EXPECT_NE(first, second);
    RunFrames(1);
    EXPECT_FALSE(firstTower.IsAlive());
    EXPECT_EQ(view->TowerViews().size(), second->TowerList().size());
}

TEST_F(BattlefieldViewTest, ADocumentThatDoesNotReadLeavesNoBattlefield) {
    auto view = RoadView("bs_chapter_1_level_1");
    struct BadCase {
        const char* name;
        std::string level;
        std::vector<std::string> bots;
    };
    // The last two cases keep the level "fork", which loads in the first test, so the throw there
    // comes from the bot name. One view serves all four cases, so a failed load must leave it
    // usable for the next SetLevel.
    const BadCase cases[] = {
        {"a missing level", "no_such_level", {}},
        {"a level outside the data", "../levels/fork", {}},
        {"a missing bot", "fork", {"no_such_bot"}},
        {"a bot path", "fork", {"/etc/passwd"}},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        view->SetLevel(c.level, c.bots);
        EXPECT_THROW(view->LoadBattlefield(), Ember::Exception);
        EXPECT_FALSE(view->Battlefield());
        EXPECT_TRUE(view->TowerViews().empty());
    }
}

TEST_F(BattlefieldViewTest, TheLoaderSubscribesAndOnlyTheViewSteps) {
    auto& node = Instantiate("BrambleSiege/Tests/LevelLoader");
    auto loader = node.GetComponent<BattlefieldLoader>();
    auto view = node.GetComponent<BattlefieldView>();
    ASSERT_TRUE(loader);
    // The battlefield exists straight after instantiation, without a LoadBattlefield call from the
    // test.
    auto battlefield = loader->Battlefield();
    ASSERT_TRUE(battlefield);
    EXPECT_EQ(view->Battlefield(), battlefield);
    EXPECT_EQ(view->TowerViews().size(), battlefield->TowerList().size());

    // One frame of dt advances the battle by exactly dt.
    RunFrames(1, 0.05);
    // If the loader stepped the battle as well as the view, one frame would already give 0.1 s
    // here instead of 0.05 s.
    EXPECT_FLOAT_EQ(battlefield->TotalTime(), 0.05f);
    RunFrames(1, 0.05);
    EXPECT_FLOAT_EQ(battlefield->TotalTime(), 0.1f);

    // Subscribed: the bots' captures are recorded.
    while (battlefield->CaptureHistory().empty() && battlefield->TotalTime() < 120.0f) RunFrames(1, 0.05);
    EXPECT_FALSE(battlefield->CaptureHistory().empty());

    // Destroyed: off the bus, and nothing steps the battle any more.
    Engine().DestroyImmediate(node);
    // Both values are taken after the destruction, so only the frames and the event below could
    // change them. The local pointer still holds the battlefield, so a leftover subscription would
    // show as an extra upgrade entry.
    const float time = battlefield->TotalTime();
    const size_t upgrades = battlefield->UpgradeHistory().size();
    RunFrames(3, 0.05);
    EXPECT_EQ(battlefield->TotalTime(), time);
    Gameplay::Data::EventBrambleSiegeTowerUpgradeCompleted completed(battlefield->TowerList()[0]);
    Client::ServiceBus::Instance().Publish(completed);
    EXPECT_EQ(battlefield->UpgradeHistory().size(), upgrades);
}

// The views, labels and touch input attached: the same captures and result as the headless run.
TEST_F(BattlefieldViewTest, ViewsLeaveTheBattleAsItIs) {
    for (const char* key : {"bs_chapter_1_level_1", "bs_chapter_1_level_2"}) {
        SCOPED_TRACE(key);
        Gameplay::HeadlessLevelOptions options;
        options.LocationKey = key;
        options.Seed = 11;
        const Gameplay::HeadlessLevelResult headless = Gameplay::HeadlessLevelRun::Run(*configs_, options);

        auto& hud = Instantiate("BrambleSiege/TowersHud");
        auto labels = hud.Children().front()->GetComponent<TowersUIController>();
        auto input = InstantiateWith<UIBrambleSiegeSelectionController>("BrambleSiege/SelectionController");
        auto view = RoadView(key);
        // Seeding comes after the headless run and directly before loading, so earlier draws from
        // the shared generator cannot shift the ones this battle makes.
        Gameplay::Data::SharedUniformRandom().Seed(options.Seed);
        auto battlefield = view->LoadBattlefield();
        // The test adds the player's bot and the location's time limit itself, and both must be in
        // place before the first frame for the two runs to match.
        battlefield->AddSystem(std::make_unique<Gameplay::AI::SimpleAI>(Gameplay::LevelSetup::ReadBot("player"),
                                                                        *battlefield));
        battlefield->SetTimer(static_cast<float>(Location(key).BattleDurationInSec()));
        battlefield->Subscribe();
        labels->SetBattlefield(battlefield.get());
        input->SetBattlefield(battlefield.get());
        Gameplay::CaptureLog log(*battlefield);
        int frames = 0;
        while (battlefield->BattleState() == Gameplay::Data::BattlefieldState::Battle && frames < 600 * 30) {
            // The step is the headless run's own float Dt, and widening it to double loses
            // nothing. That is why the total times can be compared for exact equality below.
            RunFrames(1, static_cast<double>(options.Dt));
            ++frames;
        }
        EXPECT_EQ(log.Lines(), headless.Captures);
        EXPECT_EQ(battlefield->BattleState(), headless.State);
        EXPECT_EQ(battlefield->TotalTime(), headless.Time);
        view->Cleanup();
        // The next pass uses the same bus, so this battlefield must leave it first. The labels
        // were given a raw pointer, which is cleared before the battlefield goes out of scope.
        battlefield->Unsubscribe();
        labels->SetBattlefield(nullptr);
        RunFrames(1);  // the views go at the end of the frame, while their battlefield still lives
    }
}

}  // namespace
}  // namespace BrambleSiege::Testing
