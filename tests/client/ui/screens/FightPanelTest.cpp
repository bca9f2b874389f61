// The fight panel, the battle settings bar under the card popups, the tentacle counter without a
// kraken and the hero bar's view.

#include <gtest/gtest.h>

#include "BattleHudFixture.h"
#include "ScreenTestViews.h"
#include "battle/kernel/WarManagerEvents.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIHeroHealthBarView.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/ui/screens/BattleHudButtons.h"
#include "client/ui/screens/UIFightPanel.h"
#include "client/ui/screens/UIPlayerAbility.h"
#include "platform/Resource.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace ScreenTests {
namespace {

using Meta::Modes::BattleMode;

// Adds one ability to the HUD fixture and ties the Flag button to it. The tests then steer the
// panel through the fields of battleService_ and flag_ and read the result from node activity.
class FightPanelTest : public BattleHudFixture {
protected:
    void SetUp() override {
        BattleHudFixture::SetUp();
        // The map holds the address of the member, so a later change such as flag_.Enabled = false
        // reaches the panel without registering the ability again.
        abilities_->Abilities["flag"] = &flag_;
        flag_.AbilityKey = "flag";
        // The button finds its ability by key: these settings carry "flag", the same key flag_ is
        // stored under.
        View<Client::UIPlayerAbility>("Fight/Abilities/Flag")->SetAbility(std::make_shared<TestAbilitySettings>("flag"));
    }
    TestAbility flag_;
};

// Needs all three at once: a running war, at least one player unit and at least one enemy. Each
// failing case breaks exactly one of them; the last has two units on both sides but no war.
TEST_F(FightPanelTest, ThePauseSettingsAndAbilitiesShowOnlyWhileBothSidesFight) {
    struct Case {
        bool War;
        int32_t Players;
        int32_t Enemies;
        bool Fighting;
    };
    for (const Case& c : {Case{true, 1, 1, true}, Case{true, 0, 3, false}, Case{true, 3, 0, false}, Case{false, 2, 2, false}}) {
        // Hidden before the fields change, so that each Show evaluates the panel afresh and
        // nothing carries over from the case before.
        Hide("Fight");
        battleService_->WarRunning = c.War;
        battleService_->Players = c.Players;
        battleService_->Enemies = c.Enemies;
        Show("Fight");
        EXPECT_EQ(Active("Fight/Pause"), c.Fighting) << c.Players << " " << c.Enemies;
        EXPECT_EQ(Active("Fight/InGameSettings"), c.Fighting);
        EXPECT_EQ(Active("Fight/Abilities"), c.Fighting);
    }
}

// Three separate rules: Flag follows its ability's Enabled, Hero needs an active hero in the save,
// and Boss together with the BossMode part needs HonorHunt.
TEST_F(FightPanelTest, TheAbilityButtonsShowByTheirAbilityTheHeroKeyAndTheBossMode) {
    battleService_->WarRunning = true;
    Show("Fight");
    EXPECT_TRUE(Active("Fight/Abilities/Flag"));
    // No active hero in a fresh save.
    EXPECT_FALSE(Active("Fight/Abilities/Hero"));
    EXPECT_FALSE(Active("Fight/Abilities/Boss"));
    EXPECT_FALSE(Active("Fight/BossMode"));
    Hide("Fight");
    // Both changes are made while the panel is hidden and no event is published, so Show alone has
    // to pick them up.
    flag_.Enabled = false;
    battleService_->Mode = BattleMode::HonorHunt;
    Show("Fight");
    EXPECT_FALSE(Active("Fight/Abilities/Flag"));
    EXPECT_TRUE(Active("Fight/Abilities/Boss"));
    // Without a boss unit the boss part shows with no icons.
    EXPECT_TRUE(Active("Fight/BossMode"));
    EXPECT_TRUE(HudAt("Fight/BossMode/Icons").Children().empty());
}

// The panel stays shown throughout, so only the bus events can prompt the changes. No frame runs
// between Publish and the check: the panel must refresh inside the event's handler.
TEST_F(FightPanelTest, AWarStartOrEndRefreshesThePanel) {
    Show("Fight");
    EXPECT_FALSE(Active("Fight/Pause"));
    battleService_->WarRunning = true;
    Client::ServiceBus::Instance().Publish(Battle::EventWarManagerWarStarted());
    EXPECT_TRUE(Active("Fight/Pause"));
    // WarRunning stays true here. Pause goes because the refresh counts no enemies, not because
    // the ended event hides it by itself. The field must change before Publish, since the handler
    // reads the service at once.
    battleService_->Enemies = 0;
    Client::ServiceBus::Instance().Publish(Battle::EventWarManagerWarEnded());
    EXPECT_FALSE(Active("Fight/Pause"));
}

// Show is called, yet the root node must end up inactive, with no boss icons made on the way.
// IsAutoTest is static and must agree with the mode set on the service.
TEST_F(FightPanelTest, AnAutoTestHidesTheWholePanel) {
    for (const BattleMode mode : {BattleMode::AutoTest, BattleMode::AutoTestBoss}) {
        battleService_->Mode = mode;
        Show("Fight");
        EXPECT_FALSE(Active("Fight"));
        EXPECT_TRUE(HudAt("Fight/BossMode/Icons").Children().empty());
        EXPECT_TRUE(Client::UIFightPanel::IsAutoTest());
    }
}

// Runs through three states: no popup, an unrelated popup, then the card popup. Only the last may
// hide Back and Start, and closing it must bring both back.
TEST_F(FightPanelTest, TheSetupBarHidesBackAndStartWhileACardPopupIsOpen) {
    Show("Settings");
    EXPECT_TRUE(Active("Settings/Back"));
    auto ui = Client::UIManager::Instance();
    const Client::OverlayClass* card = Client::UIManager::FindOverlayClass("Client.UIPopupLuckyCard");
    ASSERT_NE(card, nullptr);
    // The stand-in under the card popup's name, in place of the real popup's layout.
    Engine().AddResource("UI/UIPopupLuckyCard", [] {
        // Builds the smallest template that can open: a RectTransform and the popup component.
        // Components are stored as factories, so each instantiated node gets new ones of its own.
        // The template must be registered before the popup is activated.
        auto original = std::make_shared<Platform::NodeTemplate>();
        original->Name = "UIPopupLuckyCard";
        original->Components.emplace_back(
            [] { return std::static_pointer_cast<Platform::Component>(std::make_shared<Platform::RectTransform>()); });
        original->Components.emplace_back(
            [] { return std::static_pointer_cast<Platform::Component>(std::make_shared<UIPopupLuckyCardTest>()); });
        return std::shared_ptr<const Platform::NodeTemplate>(original);
    }());
    // Another popup leaves the buttons alone.
    ui->ActivatePopup<UIPopupTestOther>(std::make_shared<UISetupPopupTestOther>(), Client::ActivationSettings(false));
    RunFrames(1);
    EXPECT_TRUE(Active("Settings/Start"));
    ui->ActivatePopup(*card, std::make_shared<UISetupPopupTestCard>(), Client::ActivationSettings(false));
    RunFrames(1);
    EXPECT_FALSE(Active("Settings/Back"));
    EXPECT_FALSE(Active("Settings/Start"));
    // Closes only the popups that match the card class. The buttons' return thus depends on the
    // card popup alone and not on the list of popups being empty.
    for (const auto& popup : ui->OpenedPopups()) {
        if (card->IsA(*popup)) ui->Deactivate(*popup, true);
    }
    RunFrames(1);
    EXPECT_TRUE(Active("Settings/Back"));
    EXPECT_TRUE(Active("Settings/Start"));
}

// The fixture sets up no kraken, so showing the counter must leave both its view and its tooltip
// off.
TEST_F(FightPanelTest, TheTentacleCounterHidesWithoutAKraken) {
    Show("Tentacle");
    EXPECT_FALSE(Active("Tentacle/View"));
    EXPECT_FALSE(Active("Tentacle/Tooltip"));
}

TEST_F(FightPanelTest, TheHeroBarViewShowsItsValueAndLevelAndFollowsItsWatchedTransform) {
    // A projection with easy numbers: x and z are multiplied by ten and height is dropped, so the
    // world point (3, 0, 4) lands on the screen at (30, 40).
    class FixedCamera final : public Client::IMainCameraSource {
    public:
        Platform::Vector3 AlignForward() const override { return {0.0f, 0.0f, 1.0f}; }
        Platform::Vector2 WorldToScreenPoint(Platform::Vector3 position) const override {
            return {position.x * 10.0f, position.z * 10.0f};
        }
    };
    // The camera source is global. Install returns the one it replaces, which the last line of the
    // test puts back for the tests that follow.
    const auto previous = Client::IMainCameraSource::Install(std::make_shared<FixedCamera>());
    Show("HeroBar");
    auto view = View<Client::UIHeroHealthBarView>("HeroBar");
    view->SetContent(0.25f, "7");
    EXPECT_FLOAT_EQ(HudAt("HeroBar/Slider").GetComponent<Platform::Slider>()->Value(), 0.25f);
    EXPECT_EQ(HudAt("HeroBar/Level").GetComponent<Platform::Label>()->Text(), "7");
    auto rect = Platform::RectTransform::Of(HudAt("HeroBar"));
    const Platform::Vector2 before = rect->AnchoredPosition();
    // With no transform to watch, a frame must leave the bar where the layout put it.
    RunFrames(1);
    EXPECT_EQ(rect->AnchoredPosition(), before);
    auto& watched = Engine().CreateNode("Pivot");
    watched.GetTransform().SetPosition({3.0f, 0.0f, 4.0f});
    // Following happens in the frame update: the bar moves in the next frame, not inside this
    // call.
    view->SetWatchTransform(&watched);
    RunFrames(1);
    // The bar's pivot lands on the watched point's screen point, whatever its parent's placement.
    const Platform::Vector3 placed = HudAt("HeroBar").GetTransform().Position();
    // The expected values are 3 * 10 and 4 * 10; the world z becomes the screen y. The node's
    // world position is compared because the anchored position would depend on the parent.
    EXPECT_NEAR(placed.x, 30.0f, 1e-3f);
    EXPECT_NEAR(placed.y, 40.0f, 1e-3f);
    Engine().Destroy(watched);
    Client::IMainCameraSource::Install(previous);
}

}  // namespace
}  // namespace ScreenTests
