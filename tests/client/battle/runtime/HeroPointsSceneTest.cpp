/*
 * Runs hero points, hero dragging and the army cell markers in a headless battle scene over a
 * small grid and an empty save. HeroPointsSceneTest registers the grid, the meta layer and the
 * points manager, and turns world points into pointer input. CellVisualizerTest adds the cell
 * markers with their highlight and merge effects, and CellVisualizerLabelsTest adds the level
 * labels shown with the inventory. Tests act through pointer events, bus events and the saved
 * data, then read node states and the commands recorded by commands_. Each fixture's SetUp builds
 * on the one before, and TearDown undoes it in reverse.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "../views/ViewsFixture.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/setup/CellManager.h"
#include "battle/setup/IMetaCellManager.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/BattleEvents.h"
#include "client/battle/runtime/CellVisualizer.h"
#include "client/battle/runtime/HealthBarManager.h"
#include "client/battle/runtime/HeroDragController.h"
#include "client/battle/runtime/HeroPointsManager.h"
#include "client/battle/views/UnitView.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/ui/framework/ClickHelper.h"
#include "meta/army/HeroesManager.h"
#include "meta/composition/Dependencies.h"
#include "meta/core/DummyBusPublisher.h"
#include "platform/input/Input.h"
#include "meta/army/EventSquadGained.h"
#include "meta/army/PlayerSquadsManager.h"
#include "meta/army/SquadEvents.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/army/HeroData.h"
#include "records/army/PlayerSquadsSaveData.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/EventGameStateChanged.h"
#include "client/ui/framework/SquadDragServices.h"
#include "client/ui/framework/UIManager.h"
#include "client/persistence/sections/SettingsData.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/UIArmyCell.h"
#include "meta/army/MergeService.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Label.h"
#include "platform/Engine.h"
#include "platform/physics/Collider.h"
#include "support/CoreCanvasStandIn.h"

namespace Client::Tests {

namespace {

// A grid five cells wide and four deep, from column 1.
class StandInGrid final : public Battle::IMetaCellManager {
public:
    // Derived from the current size, so availability and size cannot disagree when one of them is
    // changed.
    bool IsCellAvailable(int32_t cell) override {
        const auto cells = GetCurrentBattlefieldSize().CellIndices();
        return std::find(cells.begin(), cells.end(), cell) != cells.end();
    }
    Meta::Managers::BattlefieldSize GetCurrentBattlefieldSize() override { return {{1, 0}, {5, 4}}; }
    Meta::Managers::BattlefieldSize GetMaxBattlefieldSize() override { return {{0, 0}, {7, 7}}; }
};

// A point: a 3 m square tap target, the point and, for the player's, the hero drag.
std::shared_ptr<Platform::NodeTemplate> PointTemplate(const std::string& name, bool drag) {
    auto point = std::make_shared<Platform::NodeTemplate>();
    point->Name = name;
    // A template holds factories, not components, so each point made from it gets a box of its
    // own.
    point->Components.emplace_back([] {
        auto box = std::make_shared<Platform::BoxCollider>();
        box->SetSize({3.0f, 0.2f, 3.0f});
        // Cast to the base so that the lambda returns a component pointer.
        return std::static_pointer_cast<Platform::Component>(box);
    });
    point->Components.emplace_back([] { return std::make_shared<Gameplay::HeroPoint>(); });
    // Enemy points lack the drag component, which is why EnsurePoints() has to test for it.
    if (drag) point->Components.emplace_back([] { return std::make_shared<HeroDragController>(); });
    return point;
}

}  // namespace

class HeroPointsSceneTest : public ViewsFixture {
protected:
    void SetUp() override {
        ViewsFixture::SetUp();
        auto& locator = ServiceLocator::Instance();
        // Registered ahead of the points manager, because the points are placed around this grid's
        // middle.
        locator.Register<Battle::IMetaCellManager>(std::make_shared<StandInGrid>());
        auto settings = std::make_shared<Gameplay::HeroPointsSettings>();
        settings->heroPointTemplate_ = PointTemplate("PlayerPoint", true);
        settings->enemyPointTemplate_ = PointTemplate("EnemyPoint", false);
        // The player's state: the meta layer over an empty save.
        AddMetaLayer(commands_);
        previousRay_ = BattleCameraRay::Install(std::make_shared<TopDownRay>());
        previousUi_ = UIManager::Install(std::make_shared<UIManager>());
        // The tests have no screens of their own, so taps are told that the game screen is
        // current.
        ClickHelper::SetCurrentScreenSource([] { return ScreenIdentifier::Game; });
        points_ = std::make_shared<Gameplay::HeroPointsManager>(settings);
        locator.Register<Gameplay::HeroPointsManager>(points_);
        // Resolved here with the result unused, so that the manager is up before the location
        // loads.
        locator.GetInstance<Gameplay::HeroPointsManager>();
        locator.GetInstance<Battle::LocationWrap>()->LoadLocationData("location_ember_valley");
    }
    void TearDown() override {
        // The source is static and would otherwise carry over into tests that come after this one.
        ClickHelper::SetCurrentScreenSource(nullptr);
        points_.reset();
        ViewsFixture::TearDown();
        UIManager::Install(previousUi_);
        BattleCameraRay::Install(previousRay_);
    }

    // Points and their taps: the tap targets, as a template would name them.
    void EnsurePoints() {
        // One call makes the points of both sides, so the loop below can go through the two.
        points_->EnsureHeroPoints(false);
        for (const bool enemy : {false, true}) {
            for (const auto& point : points_->Points(enemy)) {
                auto box = point->Node()->GetComponent<Platform::BoxCollider>();
                // The point and its drag share one box, so a press on it reaches both, and it is
                // they who decide between a tap and a drag.
                point->collider_ = box;
                if (auto drag = point->Node()->GetComponent<HeroDragController>()) drag->collider_ = box;
            }
        }
        // Shown at the end, so that the tests can tap the points straight away.
        points_->SetShowPoints(true);
    }

    Meta::Managers::HeroesManager& Heroes() const {
        return *ServiceLocator::Instance().GetInstance<Meta::Managers::HeroesManager>();
    }
    // The pointer over a world point, as the top-down camera sees it.
    void Pointer(Platform::InputEvent::Kind kind, Platform::Vector3 world) {
        Platform::InputEvent event;
        event.EventKind = kind;
        // 100 pixels stand for one world unit and height is dropped: a point at x = 2, z = -3 lies
        // at (200, -300).
        event.Position = {world.x * 100.0f, world.z * 100.0f};
        Platform::Input::Current()->Inject(event);
        // One frame per event, so a press is handled before the release or the move that follows
        // it.
        RunFrames(1);
    }
    std::shared_ptr<RecordingCommands> commands_ = std::make_shared<RecordingCommands>();
    std::shared_ptr<IBattleCameraRay> previousRay_;
    std::shared_ptr<UIManager> previousUi_;

    // Goes through GetHeroPoint, so on a filled side a stray index gives the first point's
    // position instead of failing.
    Platform::Vector3 At(int32_t index, bool isEnemy) const {
        return points_->GetHeroPoint(index, isEnemy).Node()->GetTransform().Position();
    }

    std::shared_ptr<Gameplay::HeroPointsManager> points_;
};

TEST_F(HeroPointsSceneTest, ThreePointsASideArePlacedAroundTheGridsMiddle) {
    points_->EnsureHeroPoints(false);
    ASSERT_EQ(points_->Points(false).size(), 3u);
    ASSERT_EQ(points_->Points(true).size(), 3u);
    const Platform::Vector3 right = At(0, false);
    const Platform::Vector3 back = At(1, false);
    const Platform::Vector3 left = At(2, false);
    // The player's grid is 5 wide: 5 × 0.5 × 3 + 2 = 9.5 to each side, 19 between the two. Its 4
    // rows put the back point 4 × 1.5 + 2 = 8 behind.
    EXPECT_FLOAT_EQ(right.x - left.x, 19.0f);
    EXPECT_FLOAT_EQ(right.z, left.z);
    EXPECT_FLOAT_EQ((right.x + left.x) / 2.0f, back.x);
    EXPECT_FLOAT_EQ(right.z - back.z, 8.0f);
    // The enemy's 7 × 7: 12.5 each way, mirrored.
    EXPECT_FLOAT_EQ(At(2, true).x - At(0, true).x, 25.0f);
    // The enemy's back point lies at the greater z, while the player's lies at the smaller.
    EXPECT_FLOAT_EQ(At(1, true).z - At(0, true).z, 12.5f);
    // A second call makes no more points.
    points_->EnsureHeroPoints(true);
    // The points are made once: callers may ask for them again without ending up with doubles.
    EXPECT_EQ(points_->Points(false).size(), 3u);
}

TEST_F(HeroPointsSceneTest, AStrayIndexLogsAndGivesTheFirstPoint) {
    points_->EnsureHeroPoints(false);
    // Addresses are compared, so it must be the very same point and not one that merely stands in
    // the same place. A side without points throws instead.
    EXPECT_EQ(&points_->GetHeroPoint(7, false), &points_->GetHeroPoint(0, false));
    bool logged = false;
    for (const auto& line : engine_->ConsoleLines()) {
        // The wording is matched in full, with the side written as False, so a change to the
        // message breaks this test.
        logged = logged || line.Text == "Hero point with index 7, isEnemy = False does not exist. Used default";
    }
    EXPECT_TRUE(logged);
    EXPECT_EQ(points_->GetPointIndex(points_->GetHeroPoint(1, false)), 1);
    // The index is looked up among the player's points, so an enemy point gives -1 although it is
    // the second of its own side.
    EXPECT_EQ(points_->GetPointIndex(points_->GetHeroPoint(1, true)), -1);
}

TEST_F(HeroPointsSceneTest, TheActivePointClampsTheSavedIndex) {
    points_->EnsureHeroPoints(false);
    // With three points the valid range is 0 to 2: a saved 5 becomes 2 and a saved -1 becomes 0.
    // Saved data can therefore hold any number without breaking the lookup.
    Heroes().Data().ActivePointIndex = 5;
    EXPECT_EQ(&points_->ActivePoint(), &points_->GetHeroPoint(2, false));
    Heroes().Data().ActivePointIndex = -1;
    EXPECT_EQ(&points_->ActivePoint(), &points_->GetHeroPoint(0, false));
}

TEST_F(HeroPointsSceneTest, ATapNeedsThePressAndTheReleaseOnTheSamePoint) {
    EnsurePoints();
    // The press lands on point 0 and the release on point 2. Neither point saw both, so no command
    // goes out.
    Pointer(Platform::InputEvent::Kind::PointerDown, At(0, false));
    Pointer(Platform::InputEvent::Kind::PointerUp, At(2, false));
    EXPECT_TRUE(commands_->Sent.empty());
    // No hero set: the command runs, then the heroes popup would open.
    Pointer(Platform::InputEvent::Kind::PointerDown, At(2, false));
    Pointer(Platform::InputEvent::Kind::PointerUp, At(2, false));
    // Comparing the whole list also shows that the tap sent a single command.
    EXPECT_EQ(commands_->Sent, (std::vector<std::string>{R"(HeroesSetPointCommand {"PointIndex":2})"}));
}

// A tap moves the set hero to the tapped point and stops there; on the hero's own point, or with
// no hero set, the heroes popup follows the move (unregistered here, so it only warns).
TEST_F(HeroPointsSceneTest, ATapOpensTheHeroesPopupUnlessItMovesTheSetHeroToAnotherPoint) {
    // The popup field says whether the warning about the unregistered popup is expected, as that
    // warning is the sign that opening was tried.
    struct Case {
        const char* name;
        std::optional<std::string> hero;
        int32_t tapped;
        bool popup;
    };
    const std::vector<Case> cases = {
        {"no hero set", std::nullopt, 2, true},
        {"the hero's own point", "ember_knight", 0, true},
        {"another point", "ember_knight", 2, false},
    };
    EnsurePoints();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one scene, so the commands are cleared before each of them.
        commands_->Sent.clear();
        // The console keeps the lines of earlier cases. Searching from this count on stops an old
        // warning from passing for a new one.
        const size_t before = engine_->ConsoleLines().size();
        // Put back to 0 each round, so that index 0 is the hero's own point and index 2 is another
        // one in every case.
        Heroes().Data().ActivePointIndex = 0;
        Heroes().Data().HeroId = c.hero;
        const Platform::Vector3 at = At(c.tapped, false);
        Pointer(Platform::InputEvent::Kind::PointerDown, at);
        Pointer(Platform::InputEvent::Kind::PointerUp, at);
        // The command goes out in all three cases, even for the point the hero already holds; what
        // differs is the popup.
        EXPECT_EQ(commands_->Sent, (std::vector<std::string>{"HeroesSetPointCommand {\"PointIndex\":" +
                                                             std::to_string(c.tapped) + "}"}));
        bool warned = false;
        const auto lines = engine_->ConsoleLines();
        for (size_t i = before; i < lines.size(); ++i) warned = warned || lines[i].Text == "UIPopupAvailableHeroes is not registered";
        EXPECT_EQ(warned, c.popup);
    }
}

TEST_F(HeroPointsSceneTest, DraggingThePlacedHeroToAnotherPointMovesIt) {
    EnsurePoints();
    auto& hero = AddUnit("ember_knight");
    UnitView& view = ViewOf(hero);
    // Tells the points manager which unit is the placed hero, which the drag needs in order to
    // move its view.
    points_->SetHeroInstance(&hero);
    const Platform::Vector3 from = At(0, false);
    const Platform::Vector3 to = At(2, false);
    // A short move is no drag, and the point's own tap still counts.
    Pointer(Platform::InputEvent::Kind::PointerDown, from);
    // 0.3 world units are 30 pixels here: too short for a drag, and still inside the 3 m box, so
    // the release counts as a tap on point 0.
    Pointer(Platform::InputEvent::Kind::PointerMove, {from.x + 0.3f, from.y, from.z});
    Pointer(Platform::InputEvent::Kind::PointerUp, {from.x + 0.3f, from.y, from.z});
    EXPECT_EQ(commands_->Sent, (std::vector<std::string>{R"(HeroesSetPointCommand {"PointIndex":0})"}));
    // Cleared so that the drop's command can be checked alone below.
    commands_->Sent.clear();
    // A long move drags; dropping on point 2 moves the hero there, and no tap is left.
    Pointer(Platform::InputEvent::Kind::PointerDown, from);
    // Point 2 lies 19 units from point 0, far enough for a single move to start the drag.
    Pointer(Platform::InputEvent::Kind::PointerMove, to);
    // The controller in charge is the one on the point where the press began, not the one under
    // the pointer.
    auto drag = points_->GetHeroPoint(0, false).Node()->GetComponent<HeroDragController>();
    ASSERT_NE(drag, nullptr);
    EXPECT_TRUE(drag->IsDragging());
    // Repeating the move gives the view ten more frames to reach the pointer; the check then
    // allows half a unit.
    for (int i = 0; i < 10; ++i) Pointer(Platform::InputEvent::Kind::PointerMove, to);
    EXPECT_NEAR(view.Node()->GetTransform().Position().x, to.x, 0.5f);
    Pointer(Platform::InputEvent::Kind::PointerUp, to);
    EXPECT_FALSE(drag->IsDragging());
    // A single entry: the drop sends the move to point 2 and does not count as a tap as well.
    EXPECT_EQ(commands_->Sent, (std::vector<std::string>{R"(HeroesSetPointCommand {"PointIndex":2})"}));
    // Bound again: the view is back at the model's place.
    const Platform::Vector3 model{hero.Position.X().Float(), hero.Position.Y().Float(), hero.Position.Z().Float()};
    // The drop only sent a command and the unit's position did not follow the pointer, so the view
    // returns to the place the model holds.
    EXPECT_NEAR(view.Node()->GetTransform().Position().x, model.x, 1e-3f);
}

TEST_F(HeroPointsSceneTest, TheInventoryAndTheGameStateShowAndHideThePointsAndTheBars) {
    // Needed before the health bar manager is made, because its bars hang on this canvas.
    TestSupport::MakeCoreCanvas(Engine());
    auto& locator = ServiceLocator::Instance();
    auto settings = std::make_shared<HealthBarSettings>();
    auto bar = std::make_shared<Platform::NodeTemplate>();
    bar->Name = "Bar";
    bar->Components.emplace_back([] { return std::make_shared<UIHeroHealthBar>(); });
    settings->healthBarTemplates_.Set(Battle::CharacterGroup::Player, bar);
    locator.Register<HealthBarManager>(std::make_shared<HealthBarManager>(settings));
    locator.Register<HeroPointsVisibilityController>();
    // Resolved for its effect alone: from here on the controller answers the bus events below.
    locator.GetInstance<HeroPointsVisibilityController>();
    points_->EnsureHeroPoints(false);
    auto& hero = AddUnit("ember_knight");
    ViewOf(hero);
    const auto heroBar = locator.GetInstance<HealthBarManager>()->GetBar(hero);
    ASSERT_NE(heroBar, nullptr);
    const auto shown = [this](int32_t i) { return points_->GetHeroPoint(i, false).Node()->ActiveSelf(); };
    auto& bus = ServiceBus::Instance();

    // Shown by hand before the event, so that a hidden point afterwards can only be the event's
    // doing.
    points_->SetShowPoints(true);
    bus.Publish(EventInventoryVisibility(true));
    EXPECT_FALSE(shown(0));
    // The same event hides the bars, so the controller covers points and bars together.
    EXPECT_FALSE(heroBar->Node()->ActiveSelf());
    // The bars come back when the inventory closes.
    locator.GetInstance<HealthBarManager>()->SetVisibility(true);

    points_->SetShowPoints(true);
    // Entering set-up leaves both points and bars visible.
    bus.Publish(EventGameStateChanged(GameState::BattleSetup));
    EXPECT_TRUE(shown(1));
    EXPECT_TRUE(heroBar->Node()->ActiveSelf());
    for (const GameState state : {GameState::Menu, GameState::AfterBattle}) {
        // Points and bars are shown again for each state, or the second round would pass on what
        // the first had hidden.
        points_->SetShowPoints(true);
        locator.GetInstance<HealthBarManager>()->SetVisibility(true);
        bus.Publish(EventGameStateChanged(state));
        EXPECT_FALSE(shown(2));
        EXPECT_FALSE(heroBar->Node()->ActiveSelf());
    }
    // Bars were hidden by AfterBattle just before, so this event itself must bring them back for
    // the battle.
    bus.Publish(EventGameStateChanged(GameState::Battle));
    EXPECT_TRUE(heroBar->Node()->ActiveSelf());
}

}  // namespace Client::Tests

namespace Client::Tests {

namespace {

std::shared_ptr<Platform::NodeTemplate> CellTemplate() {
    auto cell = std::make_shared<Platform::NodeTemplate>();
    cell->Name = "Cell";
    Platform::NodeTemplate free;
    free.Name = "Free";
    Platform::NodeTemplate blocked;
    blocked.Name = "Blocked";
    // The order matters: the fixture takes child 0 as the free look and child 1 as the blocked
    // one.
    cell->Children = {free, blocked};
    cell->Components.emplace_back([] { return std::make_shared<ArmyCellView>(); });
    return cell;
}

std::shared_ptr<Platform::NodeTemplate> EffectTemplate(const std::string& name) {
    auto effect = std::make_shared<Platform::NodeTemplate>();
    // The name is what tells a burst from a highlight when a test searches the scene for effects.
    effect->Name = name;
    effect->Components.emplace_back([] { return std::make_shared<CellEffect>(); });
    return effect;
}

}  // namespace

// Adds the cell markers and their effects to the hero point scene. Place() fills the battlefield
// through the save, Shown() tells whether a marker is visible, and Blocked() which of its two
// looks is on.
class CellVisualizerTest : public HeroPointsSceneTest {
protected:
    void SetUp() override {
        HeroPointsSceneTest::SetUp();
        auto settings = std::make_shared<CellVisualizerSettings>();
        settings->cellViewTemplate_ = CellTemplate();
        settings->upgradeVfxTemplate_ = EffectTemplate("Highlight");
        settings->mergeVfxTemplate_ = EffectTemplate("Burst");
        visualizer_ = std::make_shared<CellVisualizer>(settings);
        ServiceLocator::Instance().Register<CellVisualizer>(visualizer_);
        // The cell views are reached right after this call, so the visualizer has to be resolved
        // before the loop.
        ServiceLocator::Instance().GetInstance<CellVisualizer>();
        for (int32_t i = 0; i < CellVisualizer::CellsCount; ++i) {
            auto& view = visualizer_->CellView(i);
            // The template has no links to its own children, so they are set here by position for
            // all the cells. Swapped, they would turn the answer of Blocked() round.
            view.objectActive_ = view.Node()->Children()[0]->Handle();
            view.objectInactive_ = view.Node()->Children()[1]->Handle();
        }
    }
    void TearDown() override {
        visualizer_.reset();
        HeroPointsSceneTest::TearDown();
    }
    // The player's battlefield squads, as the save holds them; the run-time squads back.
    std::vector<std::shared_ptr<Meta::Army::SquadData>> Place(std::vector<Meta::Army::SquadData> stored) {
        auto saves = ServiceLocator::Instance().GetInstance<Meta::Managers::SaveData::ISaveDataProvider>();
        // Replaces the whole stored list, and does so before the squads manager is asked, as its
        // run-time squads come from this data. A second call in one test would not add to the
        // first.
        saves->GetRequired<Meta::Managers::SaveData::PlayerSquadsSaveData>().StoredBattlefieldSquads = std::move(stored);
        return ServiceLocator::Instance().GetInstance<Meta::Managers::PlayerSquadsManager>()->BattlefieldSquads();
    }
    bool Shown(int32_t cell) const { return visualizer_->CellView(cell).Node()->ActiveSelf(); }
    bool Blocked(int32_t cell) const { return visualizer_->CellView(cell).objectInactive_.Get()->ActiveSelf(); }

    std::shared_ptr<CellVisualizer> visualizer_;
};

TEST_F(CellVisualizerTest, AfterSetUpCellsOutsideTheGridLookBlockedAndTheMarkersHideForTheWar) {
    // Markers start hidden and wait for the set-up event.
    EXPECT_FALSE(Shown(0));
    ServiceBus::Instance().Publish(Battle::EventBattleSetup(nullptr));
    EXPECT_TRUE(Shown(0));
    // The grid holds columns 1 to 5 of rows 0 to 3.
    EXPECT_TRUE(Blocked(0));
    // Cells are numbered in rows of 7, so index = row × 7 + column. Cell 0 is column 0 and cell 6
    // is column 6, both outside columns 1 to 5. Cell 29 = 4 × 7 + 1 has a valid column but lies in
    // row 4, one row too deep.
    EXPECT_FALSE(Blocked(1));
    EXPECT_TRUE(Blocked(6));
    EXPECT_TRUE(Blocked(29));
    ServiceBus::Instance().Publish(Battle::EventWarManagerWarStarted{});
    EXPECT_FALSE(Shown(1));
    ServiceBus::Instance().Publish(Battle::EventBattleSetup(nullptr));
    // After a war the markers return once set-up is announced again and the game state says so
    // too.
    ServiceBus::Instance().Publish(EventGameStateChanged(GameState::BattleSetup));
    EXPECT_TRUE(Shown(1));
    ServiceBus::Instance().Publish(EventGameStateChanged(GameState::Menu));
    EXPECT_FALSE(Shown(1));
    // The cosmetic grid is all free.
    visualizer_->SetupArmyCellViewsCosmetic(nullptr, true);
    // Cell 0 was blocked under the real grid, so it is the one that shows the difference.
    EXPECT_FALSE(Blocked(0));
}

TEST_F(CellVisualizerTest, DraggingASquadHighlightsTheOthersItCouldMergeWithButNotItself) {
    // Squad 1 is dragged. Squad 2 shares its name and level and is the one match; squad 3 has
    // level 1 and squad 4 is an archer, so neither lights up.
    const auto squads = Place({{1, "footman_squad", 2, 10}, {2, "footman_squad", 2, 12}, {3, "footman_squad", 1, 14}, {4, "archer_squad", 2, 16}});
    ASSERT_EQ(squads.size(), 4u);
    // A copy of the run-time squad. The highlight must still leave out the squad in cell 10 that
    // it was copied from.
    const Meta::Army::SquadData dragged = *squads.front();
    ServiceBus::Instance().Publish(EventArmyDrag(true, dragged, DragSource::Battlefield));
    ASSERT_EQ(visualizer_->UpgradeEffects().size(), 1u);
    // Kept past the end of the drag, because the visualizer's own list is empty by then.
    const auto highlight = visualizer_->UpgradeEffects().front();
    const FixMath::F64Vec3 cell12 = ServiceLocator::Instance().GetInstance<Gameplay::Army::CellManager>()->GetCellCenterPosition(
        Battle::CharacterGroup::Player, 12);
    EXPECT_FLOAT_EQ(highlight->Node()->GetTransform().Position().x, cell12.X().Float());
    ServiceBus::Instance().Publish(EventArmyDrag(false, dragged, DragSource::Battlefield));
    EXPECT_TRUE(visualizer_->UpgradeEffects().empty());
    // Leaving the list is not enough: the effect's node must be switched off as well, or the
    // highlight would stay in the scene.
    EXPECT_FALSE(highlight->Node()->ActiveSelf());
}

TEST_F(CellVisualizerTest, TheUpgradeBurstReturnsThreeSecondsOfRealTimeAfterItStarted) {
    const auto squads = Place({{5, "footman_squad", 3, 20}});
    ASSERT_EQ(squads.size(), 1u);
    const auto target = squads.front();
    ServiceBus::Instance().Publish(
        Meta::Managers::EventSquadUpgraded(target, std::make_shared<Meta::Army::SquadData>(6, "footman_squad", 2, 21), false));
    // The burst is searched for in the scene by component, since the test holds no pointer to it.
    const auto bursts = Platform::FindComponentsOfType<CellEffect>(Engine());
    std::shared_ptr<CellEffect> burst;
    for (const auto& effect : bursts) {
        // Matched by the start of the name, so an addition behind it does no harm, and only among
        // active nodes, so a waiting instance is not picked.
        if (effect->Node()->ActiveSelf() && effect->Node()->Name().rfind("Burst", 0) == 0) burst = effect;
    }
    ASSERT_NE(burst, nullptr);
    // The burst lies slightly above the ground plane.
    EXPECT_FLOAT_EQ(burst->Node()->GetTransform().Position().y, 0.1f);
    // Leaving set-up changes nothing; the second of the return is real time.
    ServiceBus::Instance().Publish(EventGameStateChanged(GameState::Menu));
    RunFrames(140);  // 2.8 s
    EXPECT_TRUE(burst->Node()->ActiveSelf());
    // 140 + 20 frames of 0.02 s are 3.2 s, just past the three seconds; at 2.8 s the burst was
    // still there.
    RunFrames(20);
    EXPECT_FALSE(burst->Node()->ActiveSelf());
}

TEST_F(CellVisualizerTest, AMergeFliesTheMergeServicesRewardsFromThePointer) {
    // Stands in for the currency bar and keeps each call, so that the test can read placement and
    // source afterwards.
    auto flights = std::make_shared<RecordingCurrencyFlyIn>();
    const auto previous = ICurrencyFlyIn::Install(flights);
    // Taken from the merge service itself, so the test follows whatever placement the service
    // holds.
    const auto placement = ServiceLocator::Instance().GetInstance<Meta::Managers::MergeService>()->Placement();
    const auto mergeAt = [this](Platform::Vector2 pointer) {
        Platform::InputEvent move;
        move.EventKind = Platform::InputEvent::Kind::PointerMove;
        move.Position = pointer;
        Platform::Input::Current()->Inject(move);
        // The move must be handled before the merge is announced, since the flight starts from
        // where the pointer is at that moment.
        RunFrames(1);
        ServiceBus::Instance().Publish(Meta::Managers::EventMergeSuccess::Instance());
    };
    mergeAt({320.0f, 410.0f});
    ASSERT_EQ(flights->Calls.size(), 1u);
    EXPECT_EQ(flights->Calls[0].Placement, placement);
    const IDelayedRewardEmitSource& source = *flights->Calls[0].EmitSource;
    // Every kind of reward starts at the pointer.
    for (const Platform::Vector2 start :
         {source.GetEmitSoftPosition(), source.GetEmitHardPosition(), source.GetEmitBattlePassPointsPosition(),
          source.GetEmitTroopChestPosition(), source.GetEmitHeroChestPosition(), source.GetEmitHuntMedalPosition(),
          source.GetEmitTalentCurrencyPosition()}) {
        EXPECT_EQ(start, (Platform::Vector2{320.0f, 410.0f}));
    }
    // A source the bar still keeps from the first merge stays readable after the next one.
    mergeAt({50.0f, 60.0f});
    ASSERT_EQ(flights->Calls.size(), 2u);
    EXPECT_EQ(flights->Calls[1].EmitSource->GetEmitSoftPosition(), (Platform::Vector2{50.0f, 60.0f}));
    // The first source now gives the second pointer's position: it follows the latest merge and
    // does not keep a snapshot of its own.
    EXPECT_EQ(flights->Calls[0].EmitSource->GetEmitHardPosition(), (Platform::Vector2{50.0f, 60.0f}));
    ICurrencyFlyIn::Install(previous);
}

TEST_F(CellVisualizerTest, ASquadGainedOutsideSetUpOrBattlePlaysNoEffect) {
    const auto components = [this] {
        // The filter accepts every component, so anything an effect would add to the scene shows
        // in the count.
        return Engine().FindComponents([](const Platform::Component&) { return true; }).size();
    };
    // Counted after the fixture's setup, so the scene's own parts cancel out.
    const auto before = components();
    // The test has published no game state, so neither set-up nor battle is on when these squads
    // arrive.
    ServiceBus::Instance().Publish(Meta::Managers::EventSquadGained(std::make_shared<Meta::Army::SquadData>(7, "footman_squad", 1, 1), 1));
    ServiceBus::Instance().Publish(Meta::Managers::EventSquadGained(std::make_shared<Meta::Army::SquadData>(8, "footman_squad", 1, 0), 0));
    EXPECT_EQ(components(), before);
}

}  // namespace Client::Tests

namespace Client::Tests {

// Adds what the level labels depend on: the widget type, the settings with the inventory eye, and
// an inventory panel the tests can show and hide.
class CellVisualizerLabelsTest : public CellVisualizerTest {
protected:
    void SetUp() override {
        CellVisualizerTest::SetUp();
        // Types are registered before any label is asked for, since the label template is loaded
        // as a resource.
        Platform::ResourceTypes::Register<UIArmyCell>();
        RegisterSettingsAssetTypes();
        ServiceLocator::Instance().Register<UIArmyCellManager>(cells_);
        // Adding a section is done on the in-memory provider, so the registered interface is cast
        // to it.
        auto saves = std::dynamic_pointer_cast<Meta::Managers::SaveData::InMemorySaveDataProvider>(
            ServiceLocator::Instance().GetInstance<Meta::Managers::SaveData::ISaveDataProvider>());
        saves->Add(std::make_unique<SettingsData>());
        // The save owns the section after the move above; this pointer looks into it, so a test
        // that changes the eye changes what the visualizer reads.
        settings_ = saves->Get<SettingsData>();
        previousPanel_ = InventoryPanelSlot::Install(panel_);
    }
    void TearDown() override {
        InventoryPanelSlot::Install(previousPanel_);
        CellVisualizerTest::TearDown();
    }
    void Inventory(bool visible) {
        // The panel's state changes before the event, so a listener that asks the panel gets the
        // new answer.
        panel_->SetVisible(visible);
        ServiceBus::Instance().Publish(EventInventoryVisibility(visible));
    }
    std::vector<std::string> Levels() const {
        std::vector<std::string> levels;
        for (const auto& label : visualizer_->CellUIs()) {
            // The level text is the second child of the widget. The result keeps the order of
            // CellUIs(), and is empty when no labels are up.
            levels.push_back(label->Node()->Children()[1]->GetComponent<Platform::Label>()->Text());
        }
        return levels;
    }

    std::shared_ptr<UIArmyCellManager> cells_ = std::make_shared<UIArmyCellManager>();
    std::shared_ptr<RecordingInventoryPanel> panel_ = std::make_shared<RecordingInventoryPanel>();
    std::shared_ptr<IInventoryPanelState> previousPanel_;
    SettingsData* settings_ = nullptr;
};

TEST_F(CellVisualizerLabelsTest, LabelsFloatOverTheSquadsWhileTheInventoryShowsWithItsEyeOpen) {
    Place({{1, "footman_squad", 2, 10}, {2, "archer_squad", 3, 12}});
    // The eye is not touched before this line, so the labels also show that it is open in fresh
    // settings.
    Inventory(true);
    EXPECT_EQ(Levels(), (std::vector<std::string>{"2", "3"}));
    const auto centre = ServiceLocator::Instance().GetInstance<Gameplay::Army::CellManager>()->GetCellCenterPosition(
        Battle::CharacterGroup::Player, 12);
    ASSERT_TRUE(visualizer_->CellUIs()[1]->WatchPosition().has_value());
    // Label 1 belongs to the archers in cell 12, so it has to watch that cell's centre.
    EXPECT_FLOAT_EQ(visualizer_->CellUIs()[1]->WatchPosition()->x, centre.X().Float());

    // The eye closes them and opens them again; a drag hides them until it ends.
    settings_->IsInventoryEye = false;
    // The setting is changed first and then announced, as a click on the eye button would have to
    // do for both to agree.
    ServiceBus::Instance().Publish(EventButtonInventoryEyeClicked(false));
    EXPECT_TRUE(Levels().empty());
    settings_->IsInventoryEye = true;
    ServiceBus::Instance().Publish(EventButtonInventoryEyeClicked(true));
    EXPECT_EQ(Levels().size(), 2u);
    const Meta::Army::SquadData dragged{1, "footman", 2, 10};
    ServiceBus::Instance().Publish(EventArmyDrag(true, dragged, DragSource::Battlefield));
    // Both labels go, not just that of the dragged squad.
    EXPECT_TRUE(Levels().empty());
    ServiceBus::Instance().Publish(EventArmyDrag(false, dragged, DragSource::Battlefield));
    EXPECT_EQ(Levels().size(), 2u);
    Inventory(false);
    EXPECT_TRUE(Levels().empty());
    // The labels came up three times, for the inventory, the eye and the end of the drag, yet the
    // template was loaded once.
    EXPECT_EQ(cells_->TemplateLoads(), 1);
}

TEST_F(CellVisualizerLabelsTest, ASquadMatchingNoTroopIsSkippedWithAnError) {
    // The meta refuses to load a name no troop stores, so the run-time squad is renamed instead.
    const auto squads = Place({{1, "footman_squad", 2, 10}, {2, "wolf_squad", 4, 11}, {3, "archer_squad", 3, 12}});
    ASSERT_EQ(squads.size(), 3u);
    // The list holds shared pointers to the run-time squads, so the new name is seen by the
    // visualizer too.
    squads[1]->Name = "ghost";
    Inventory(true);
    // Level 4 is missing and its neighbours are there: one bad squad does not stop those after it.
    EXPECT_EQ(Levels(), (std::vector<std::string>{"2", "3"}));
    std::vector<std::string> errors;
    for (const auto& line : engine_->ConsoleLines()) {
        // Other kinds of console lines are left out, so the comparison below demands exactly one
        // error and no second one.
        if (line.Kind == Platform::HeadlessEngine::ConsoleKind::Error) errors.push_back(line.Text);
    }
    EXPECT_EQ(errors, (std::vector<std::string>{"Could not visualize UI of a squad 'ghost'"}));
}

TEST_F(CellVisualizerLabelsTest, AChangedBattlefieldShowsItsWidgetsAgain) {
    Place({{1, "footman_squad", 2, 10}});
    Inventory(true);
    EXPECT_EQ(Levels(), (std::vector<std::string>{"2"}));
    ServiceLocator::Instance().GetInstance<Meta::Managers::PlayerSquadsManager>()->AddToBattlefield(
        std::make_shared<Meta::Army::SquadData>(2, "archer", 3, 12), 12, false);
    // The event is what brings the labels up to date here, with the inventory open all the while.
    ServiceBus::Instance().Publish(Meta::Managers::EventSquadsChangedBattlefield::Instance());
    EXPECT_EQ(Levels(), (std::vector<std::string>{"2", "3"}));
    // The second showing reuses the template already loaded.
    EXPECT_EQ(cells_->TemplateLoads(), 1);
}

TEST_F(CellVisualizerLabelsTest, NoLabelsWithTheEyeClosed) {
    Place({{1, "footman_squad", 2, 10}});
    // Closed before the inventory opens, so no label may appear at all, unlike the test where the
    // eye closes later.
    settings_->IsInventoryEye = false;
    Inventory(true);
    EXPECT_TRUE(Levels().empty());
}

}  // namespace Client::Tests
