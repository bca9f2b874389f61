// Editors that act on the lobby around the menu: the roulette editor redraws the roulette
// window's progress line only while that window is on top, and set-and-play switches to the
// battle screen only after the level was set.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ScreenTestViews.h"
#include "ScreensFixture.h"
#include "UiTestViews.h"
#include "client/core/IServerSave.h"
#include "client/core/ServiceLocator.h"
#include "client/core/Task.h"
#include "client/features/roulette/RouletteServiceClient.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/screens/UIScreenController.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"
#include "client/ui/shop/roulette/UIWindowRoulette.h"
#include "client/ui/shop/services/PlayerWalletManagerClient.h"
#include "client/ui/shop/services/TransactionService.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/LevelService.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/resources/Assets.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "records/cheats/CheatCommands.h"
#include "services/economy/IPlayerWalletManager.h"
#include "tools/dev/DevPanelKit.h"
#include "tools/dev/DevSceneTools.h"
#include "tools/dev/FeatureEditors.h"
#include "tools/dev/ProgressEditors.h"

namespace DevTools::Tests {
namespace {

// Saves that never end: nothing here waits for one.
class PendingSave final : public Client::IServerSave {
public:
    // The task comes from one shared source, so repeated calls hand out the same pending save.
    Client::Tasks::Task<void> SaveAllToServerAsync() override { return source_.GetTask(); }

private:
    Client::Tasks::TaskCompletionSource<void> source_;
};

// Puts the developer editors over a working lobby: the base fixture brings up the screens, SetUp
// adds the shop, save and roulette parts, and the helpers below open the roulette window or a menu
// panel when a test asks for it. Tests that open neither pay for neither.
class DevEditorsOverLobbyTest : public ScreenTests::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        meta_->Wrap<Meta::Managers::IPlayerWalletManager>(
            std::function<std::shared_ptr<Meta::Managers::IPlayerWalletManager>()>(
                [] { return std::make_shared<Client::Shop::PlayerWalletManagerClient>(); }));
        meta_->Register<Client::Shop::TransactionService>();
        meta_->Register<Client::IServerSave>(std::make_shared<PendingSave>());
        // Component and asset types are registered before a test instantiates a layout. The tests
        // look up an InputField, a UIButton and a Label on template nodes and dereference the
        // result, so those components have to exist by then.
        Client::RegisterShopAssetTypes();
        Client::RegisterRouletteTypes();
        Platform::RegisterPlatformUiComponentTypes();
        RegisterDevToolTypes();
        // With 8 the command processor lets cheat commands through; DevPanelKitTest shows 0 and 4
        // being refused with an exception. Without this line the SendCheat call in the roulette
        // test would throw.
        auth_->SetFlags(8);
    }
    void TearDown() override {
        // Popups and windows are closed while the engine and the services are still up, and two
        // frames run so that the closing can finish. The base teardown comes last because it takes
        // away what that closing works on.
        Client::UIManager::Instance()->CloseAllPopups();
        Client::UIManager::Instance()->CloseAllActiveWindows();
        RunFrames(2);
        ScreensFixture::TearDown();
    }
    // Makes one roulette run current: the content is unlocked, a schedule entry is stored, and
    // only then is the next run activated. Call it before OpenRoulette.
    void ActivateRoulette() {
        Get<Meta::Managers::ContentManager>().Unlock(*Get<Model::Configs::IConfigManager>().Alias()->ContentRouletteRef());
        Client::Net::NetRouletteScheduleResult entry;
        entry.RouletteConfigId = "roulette_ember";
        entry.RouletteServerId = "run-1";
        entry.Signature = "sig-run-1";
        // The run has to contain the server's present moment. It starts 60 seconds before
        // ServerNow and ends 86400 seconds, one day, after it.
        entry.StartAt = FeatureTesting::ServerNow - 60;
        entry.FinishAt = FeatureTesting::ServerNow + 86400;
        Get<Client::RouletteServiceScheduleClient>().Store(entry);
        Get<Client::RouletteServiceClient>().ActivateNextRoulette();
        RunFrames(1);
    }
    // Returns a plain pointer that does not keep the window alive, or null when the manager has no
    // such window, so callers check it first.
    Client::UIWindowRoulette* OpenRoulette() {
        Client::UIManager::Instance()->ActivateWindow<Client::UIWindowRoulette>(
            std::make_shared<Client::UISetupWindowRoulette>());
        RunFrames(2);
        return Client::UIManager::Instance()->FindWindow<Client::UIWindowRoulette>().get();
    }
    // The developer menu's panel of that name, shown.
    Platform::SceneNode& MenuPanel(const std::string& name) {
        // The menu is instantiated on the first call and reused afterwards, so panels requested in
        // one test share a single menu node.
        if (menu_ == nullptr) {
            auto layout = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("dev/DevkeysMenu"));
            EXPECT_NE(layout, nullptr);
            menu_ = &Engine().Instantiate(*layout);
            RunFrames(1);
        }
        auto& panel = UiTests::NodeAt(*menu_, "Content/Panels/" + name);
        Engine().SetActive(panel, true);
        RunFrames(1);
        return panel;
    }

    // Does not own the node, which the engine created. It is null until MenuPanel is first called.
    Platform::SceneNode* menu_ = nullptr;
};

TEST_F(DevEditorsOverLobbyTest, TheRouletteEditorRedrawsTheProgressLineOnlyOfARouletteWindowOnTop) {
    ActivateRoulette();
    auto* window = OpenRoulette();
    ASSERT_NE(window, nullptr);
    // The label is looked up once and read through the whole test, which works because the same
    // roulette window stays alive beneath the library window.
    auto& amount = *UiTests::NodeAt(*window->Node(), "RewardsLine/Amount").GetComponent<Platform::Label>();
    const std::string before = amount.Text();
    UICheatsEditorRoulette editor;

    // Another window on top: the roulette's line keeps what it showed.
    DevPanelKit::SendCheat(Meta::CommandProcessor::Commands::Cheats::Roulette::CheatsRouletteResetSpinsCountCommand(7));
    // The spin count in the state is already 7 when the other window covers the roulette.
    // Unchanged text therefore comes from the check of the top window and not from a lack of new
    // data.
    Client::UIManager::Instance()->ActivateWindow<ScreenTests::UIWindowLibrary>(
        std::make_shared<ScreenTests::UISetupWindowLibrary>());
    RunFrames(1);
    editor.RefreshProgressLineOfWindowRoulette();
    EXPECT_EQ(amount.Text(), before);

    // On top again, it is drawn with the new spins.
    Client::UIManager::Instance()->FindWindow<ScreenTests::UIWindowLibrary>()->Close();
    RunFrames(2);
    // The same window instance has to be on top again; a newly opened one would have drawn its
    // line by itself and would prove nothing about the editor.
    ASSERT_EQ(Client::UIManager::Instance()->GetActiveWindow().get(), window);
    editor.RefreshProgressLineOfWindowRoulette();
    EXPECT_NE(amount.Text(), before);
    // Searching backwards from position 0 is a prefix test: "7/50" gives 0, while "1/7" gives npos
    // and fails.
    EXPECT_EQ(amount.Text().rfind("7", 0), 0u) << amount.Text();
}

TEST_F(DevEditorsOverLobbyTest, SetAndPlaySwitchesToTheBattleScreenOnlyAfterTheLevelWasSet) {
    auto& panel = MenuPanel("Campaign");
    auto& field = *UiTests::NodeAt(panel, "Level").GetComponent<Platform::InputField>();
    auto& play = *UiTests::NodeAt(panel, "SetAndPlay").GetComponent<Client::UIButton>();
    const auto menuScreen = Controller().CurrentScreen();
    // If the lobby already stood on the battle screen, the last expectation would hold without any
    // switch.
    ASSERT_NE(menuScreen, Client::ScreenIdentifier::Game);
    const int32_t level = Get<Meta::Managers::LevelService>().CurrentLevel();
    // The first text is a well-formed number but no valid level, the second is no number at all.
    // Both must leave the level and the screen as they were.
    for (const char* bad : {"-2", "five"}) {
        field.SetText(bad);
        play.PerformNormalClick();
        RunFrames(2);
        EXPECT_EQ(Controller().CurrentScreen(), menuScreen) << bad;
        EXPECT_EQ(Get<Meta::Managers::LevelService>().CurrentLevel(), level) << bad;
    }
    // The same field and button are used again, which also shows that the refused inputs did not
    // leave the panel stuck.
    field.SetText("3");
    play.PerformNormalClick();
    RunFrames(2);
    EXPECT_EQ(Get<Meta::Managers::LevelService>().CurrentLevel(), 3);
    EXPECT_EQ(Controller().CurrentScreen(), Client::ScreenIdentifier::Game);
}

}  // namespace
}  // namespace DevTools::Tests
