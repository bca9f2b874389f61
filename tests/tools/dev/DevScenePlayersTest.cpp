// The dragon test scene's halves and fades, and the chest-opening timeline tester.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "client/ui/framework/GachaSceneDefinition.h"
#include "platform/Engine.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "support/HeadlessEngineFixture.h"
#include "platform/PlatformSettings.h"
#include "tools/dev/DevScenePlayers.h"
#include "tools/dev/DevSceneTools.h"

namespace DevTools::Tests {
namespace {

// Checks the dragon test scene and the chest-opening tester on a headless engine, where a test
// moves time on with RunFrames. Two tests build their nodes by hand, fill in the component's
// fields and then add it, so that it starts up already wired. The third loads the dragon scene as
// a template through a second fixture, which first points the engine at the data folder. The
// assertions read node flags, colours and positions either right after a call or after a known
// stretch of game time.
class DevScenePlayersTest : public TestSupport::HeadlessEngineFixture {};

TEST_F(DevScenePlayersTest, TheDragonSceneSwitchesItsHalvesAndFadesWithoutWaiting) {
    auto& lobbyPivot = Engine().CreateNode("LobbyPivot");
    auto& gamePivot = Engine().CreateNode("GamePivot");
    auto& lobbyTimeline = Engine().CreateNode("LobbyTimeline");
    Engine().SetActive(lobbyTimeline, false);
    auto& gameUi = Engine().CreateNode("GameUi");
    auto& startButton = Engine().CreateNode("Start");
    auto& background = Engine().CreateNode("Black");
    auto image = std::make_shared<Platform::Image>();
    Engine().AddComponent(background, image);
    // Starts fully transparent, so the alpha of 1 seen after HideUi has to come from the fade.
    image->SetColor({0.0f, 0.0f, 0.0f, 0.0f});

    auto& uiNode = Engine().CreateNode("Ui");
    auto ui = std::make_shared<UiSystem>();
    ui->imageBlackBG_ = image;
    ui->gameUi_ = gameUi.Handle();
    ui->startBattleBtn_ = startButton.Handle();
    Engine().AddComponent(uiNode, ui);
    auto& systemNode = Engine().CreateNode("TestBattle");
    auto system = std::make_shared<TestBattleSystem>();
    system->uiSystem_ = ui;
    system->pivotDragonLobby_ = lobbyPivot.Handle();
    system->pivotDragonGame_ = gamePivot.Handle();
    system->dragonLobbyPlayDirGO_ = lobbyTimeline.Handle();
    Engine().AddComponent(systemNode, system);
    // One frame lets the system set its opening state: nodes left switched on above, such as the
    // game half and the game UI, are expected to be off afterwards.
    RunFrames(1);
    EXPECT_TRUE(lobbyPivot.ActiveSelf());
    EXPECT_FALSE(gamePivot.ActiveSelf());
    EXPECT_FALSE(gameUi.ActiveSelf());

    system->StartBattle();
    EXPECT_TRUE(lobbyTimeline.ActiveSelf());
    EXPECT_TRUE(gameUi.ActiveSelf());
    system->RestartBattle();
    EXPECT_TRUE(lobbyTimeline.ActiveSelf());
    EXPECT_FALSE(gamePivot.ActiveSelf());

    ui->HideUi();
    EXPECT_FALSE(startButton.ActiveSelf());
    // HideUi switches the button off within the call, but the alpha is still 0 because the fade
    // advances with the frames. The 30 frames of 0.02 s below make 0.6 s, enough for it to arrive
    // at 1 and stay there.
    EXPECT_EQ(image->GetColor().a, 0.0f);
    RunFrames(30, 0.02);
    EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
    ui->ShowUi();
    RunFrames(30, 0.02);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);
}

TEST_F(DevScenePlayersTest, TheChestTesterMakesOneButtonPerTimelineThatReplaysIt) {
    auto& sceneNode = Engine().CreateNode("Scene");
    auto scene = std::make_shared<Client::GachaSceneDefinition>();
    auto& hidden = Engine().CreateNode("Hidden");
    scene->HideObjects = {hidden.Handle()};
    Engine().AddComponent(sceneNode, scene);
    auto& openNode = Engine().CreateNode("Open");
    auto open = std::make_shared<Platform::PlayableDirector>();
    Engine().AddComponent(openNode, open);
    auto& buttons = Engine().CreateNode("Buttons");
    auto& heroes = Engine().CreateNode("Heroes");
    auto button = std::make_shared<Platform::NodeTemplate>();
    button->Name = "Button";
    // The template holds factories, not components, so an instance made from it gets a button and
    // a label of its own.
    button->Components.push_back([] { return std::make_shared<Platform::Button>(); });
    button->Components.push_back([] { return std::make_shared<Platform::Label>(); });
    auto hero = std::make_shared<Platform::NodeTemplate>();
    hero->Name = "Hero";

    auto& testerNode = Engine().CreateNode("Tester");
    auto tester = std::make_shared<ChestOpenDevSceneControler>();
    tester->gachaSceneDefinition_ = scene;
    tester->timelines_ = {open};
    tester->buttonsRoot_ = buttons.Handle();
    tester->buttonTemplate_ = button;
    tester->heroTemplate_ = hero;
    tester->heroContainer_ = heroes.Handle();
    Engine().AddComponent(testerNode, tester);
    RunFrames(1);
    ASSERT_EQ(tester->TimelineButtons().size(), 1U);
    // The node name joins the template's name and the name of the director's node: "Button" and
    // "Open" give "Button_Open". The label shows the director's node name alone.
    EXPECT_EQ(tester->TimelineButtons()[0]->Name(), "Button_Open");
    EXPECT_EQ(tester->TimelineButtons()[0]->GetComponent<Platform::Label>()->Text(), "Open");
    EXPECT_EQ(heroes.Children().size(), 1U);
    tester->OnInit();
    EXPECT_FALSE(hidden.ActiveSelf());
}

}  // namespace
}  // namespace DevTools::Tests

namespace DevTools::Tests {
namespace {

// Our own dragon test scene template: its parts wired by path and playing as they do alone.
class DevTemplatesTest : public TestSupport::HeadlessEngineFixture {
protected:
    // The base set-up runs first, then an engine with the template folder as its resource root
    // takes over. The dev tool types are registered before a test loads a template that uses them.
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        Platform::PlatformSettings settings;
        settings.ResourcesFolder = (std::filesystem::path(EMBER_SOURCE_DIR) / "data/templates").string();
        InstallEngine(settings);
        RegisterDevToolTypes();
    }
};

TEST_F(DevTemplatesTest, TheDragonTestSceneTemplateWiresItsParts) {
    auto scene = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("dev/DragonBossTest"));
    ASSERT_NE(scene, nullptr);
    auto& root = Engine().Instantiate(*scene);
    RunFrames(1);
    auto dragon = root.GetComponent<DragonBossTestController>();
    ASSERT_NE(dragon, nullptr);
    EXPECT_FLOAT_EQ(dragon->pullDuration_, 1.0f);
    Platform::SceneNode* lobby = nullptr;
    Platform::SceneNode* mover = nullptr;
    // Looks at direct children only, so both nodes must sit right under the root of the template.
    for (const auto& child : root.Children()) {
        if (child->Name() == "LobbyPivot") lobby = child.get();
        if (child->Name() == "Mover") mover = child.get();
    }
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(mover, nullptr);
    EXPECT_TRUE(lobby->ActiveSelf());
    const auto move = mover->GetComponent<DevMoveTest>();
    ASSERT_NE(move, nullptr);
    ASSERT_NE(move->transform_.Get(), nullptr);
    RunFrames(10, 0.05);
    // Ten steps of 0.05 s cover 3 units, which is 0.3 a step. The tolerance of 0.31 therefore
    // allows one step more or less, as the mover may already have moved in the frame run earlier.
    EXPECT_NEAR(move->transform_.Get()->GetTransform().Position().z, 3.0f, 0.31f);
}

}  // namespace
}  // namespace DevTools::Tests
