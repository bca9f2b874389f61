// The player ability buttons: the cooldown fill, the tap that only queues a command, the
// settings asset's lifecycle, the flag's condition, the hero's health and death look, and the
// boss battle's own button.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "BattleHudFixture.h"
#include "battle/world/Damage.h"
#include "battle/world/HealthService.h"
#include "battle/world/Unit.h"
#include "client/battle/army/IHeroInstanceSource.h"
#include "client/core/ServiceBus.h"
#include "client/features/audio/AudioManager.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/AbilityEvents.h"
#include "client/core/events/BusEvents.h"
#include "client/startup/TutorialGameView.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/screens/UIPlayerAbility.h"
#include "meta/army/PlayerManager.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"

namespace ScreenTests {
namespace {

using FixMath::F64;

// Answers the flag button's questions about the world with constants. RaycastPointer finds no hit,
// so no test here gets a flag position from the pointer.
class StandInFlagWorld final : public Client::IFlagPlacementWorld {
public:
    bool IsBattleState() const override { return false; }
    bool IsPointerOverUIObject() const override { return false; }
    std::optional<Platform::Vector3> RaycastPointer(int32_t) const override { return std::nullopt; }
    // Hands the point back unmoved, as if it already lay on the bounds.
    Platform::Vector3 GetClosestPointToFlagBounds(Platform::Vector3 point) const override { return point; }
};

// Reads health only: the damage pipeline is not wired.
class StandInHealth final : public Battle::HealthService {
public:
    // Ignores the locator, so the service can be registered without the rest of a battle behind
    // it.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
};

// Hero is a non-owning pointer, null until a test sets it. The tests aim it at units on their own
// stack, so it has to be cleared before such a unit goes away.
class StandInHero final : public Client::IHeroInstanceSource {
public:
    ::Battle::Unit* HeroInstance() const override { return Hero; }
    ::Battle::Unit* Hero = nullptr;
};

// Counts the tutorial's "ability used" events. A tap that queues nothing must leave Heard
// unchanged, and so must the boss button.
struct TutorialListener {
    void OnUsed(const Client::EventTutorialAbilityUsed&) { ++Heard; }
    int32_t Heard = 0;
};

// Puts three test abilities behind the fight panel's buttons and registers the services those
// buttons look up. Tests steer a button by changing the ability's fields and running frames, then
// read the nodes or the queued commands.
class PlayerAbilityButtonsTest : public BattleHudFixture {
protected:
    void SetUp() override {
        BattleHudFixture::SetUp();
        auto& locator = Client::ServiceLocator::Instance();
        locator.Register<Client::IFlagPlacementWorld>(std::make_shared<StandInFlagWorld>());
        // The locator shares this object with the fixture, so a test that assigns hero_->Hero
        // changes what the button is told from then on.
        locator.Register<Client::IHeroInstanceSource>(std::static_pointer_cast<Client::IHeroInstanceSource>(hero_));
        locator.Register<Battle::HealthService>(std::static_pointer_cast<Battle::HealthService>(std::make_shared<StandInHealth>()));
        // The map keeps addresses of fixture members. They stay valid through TearDown, because
        // gtest destroys the fixture object after it.
        abilities_->Abilities["power"] = &power_;
        abilities_->Abilities["flag"] = &flag_;
        abilities_->Abilities["hero"] = &heroAbility_;
        flag_.AbilityKey = "flag";
        heroAbility_.AbilityKey = "hero";
        // The bus is a singleton that outlives the test and holds the address of tutorial_, so
        // TearDown must unsubscribe this same pair.
        Client::ServiceBus::Instance().Subscribe<Client::EventTutorialAbilityUsed>(&tutorial_, &TutorialListener::OnUsed);
    }
    void TearDown() override {
        // Goes before the base teardown and before tutorial_ is destroyed; a later publish would
        // otherwise call into a dead listener.
        Client::ServiceBus::Instance().Unsubscribe<Client::EventTutorialAbilityUsed>(&tutorial_, &TutorialListener::OnUsed);
        BattleHudFixture::TearDown();
    }
    // Shows the fight's ability root with the button's settings asset set first.
    template <class T>
    std::shared_ptr<T> ShowAbility(const std::string& name, std::shared_ptr<const Client::AbstractPlayerAbilitySettings> settings) {
        // T has to be the component type that sits on the named node, since the view is used right
        // away.
        auto view = View<T>("Fight/Abilities/" + name);
        view->SetAbility(std::move(settings));
        battleService_->WarRunning = true;
        Show("Fight");
        // The panel decides the flag's and the hero's visibility; these tests look at the buttons.
        Engine().SetActive(HudAt("Fight/Abilities/" + name), true);
        return view;
    }
    float Fill(const std::string& name) {
        // Power, Flag and Hero share this node layout. The boss button has its Fill directly under
        // its own node, so its test reads the image itself.
        return HudAt("Fight/Abilities/" + name + "/Content/Fill").GetComponent<Platform::Image>()->FillAmount();
    }

    TestAbility power_;
    TestAbility flag_;
    TestAbility heroAbility_;
    std::shared_ptr<StandInHero> hero_ = std::make_shared<StandInHero>();
    // Shared with the button, which lets a test read the call counters and the blocked flag while
    // the button is using the asset.
    std::shared_ptr<TestAbilitySettings> powerSettings_ = std::make_shared<TestAbilitySettings>("power");
    TutorialListener tutorial_;
};

// Below a second the term is negative and the custom speed holds.
TEST_F(PlayerAbilityButtonsTest, TheFillSpeedIsTheLargerOfTheCustomOneAndOneOverTheCooldownLessOne) {
    // The expected speed is max(custom, 1 / (seconds - 1)). Ten seconds give 1/9, which beats a
    // custom 0.05 but loses to 0.5. Half a second gives 1 / -0.5 = -2, so the custom 0 or 0.25
    // stands, and zero seconds give -1 with the same outcome.
    struct Case {
        float Custom;
        float Seconds;
        float Speed;
    };
    // At exactly one second the divisor is zero and the float division yields infinity, meaning
    // the fill may cover any distance in one frame.
    const float unlimited = std::numeric_limits<float>::infinity();
    for (const Case& c : {Case{0.0f, 10.0f, 1.0f / 9.0f}, Case{0.0f, 2.0f, 1.0f}, Case{0.0f, 1.0f, unlimited},
                          Case{0.0f, 0.5f, 0.0f}, Case{0.25f, 0.5f, 0.25f}, Case{0.25f, 0.0f, 0.25f},
                          Case{0.5f, 10.0f, 0.5f}, Case{0.05f, 10.0f, 1.0f / 9.0f}}) {
        EXPECT_FLOAT_EQ(Client::UIPlayerAbility::CalculateMaxDeltaFill(c.Custom, c.Seconds), c.Speed) << c.Seconds;
    }
}

TEST_F(PlayerAbilityButtonsTest, TheFillMovesAtMostItsSpeedPerSecondButANewCooldownJumps) {
    auto button = ShowAbility<Client::UIPlayerAbility>("Power", powerSettings_);
    // 1/9 is the speed of a ten second cooldown, 1 / (10 - 1), so the steps below can be worked
    // out from it.
    EXPECT_FLOAT_EQ(button->MaxDeltaFill(), 1.0f / 9.0f);
    // The first value after showing is taken at once.
    power_.Cooldown = F64::FromFloat(0.5f);
    RunFrames(1, 0.1);
    EXPECT_FLOAT_EQ(Fill("Power"), 0.5f);
    EXPECT_TRUE(Active("Fight/Abilities/Power/Content/Cooldown"));
    power_.Cooldown = F64::FromFloat(0.25f);
    RunFrames(1, 0.1);
    // The target is 0.25 away, but a frame of 0.1 s allows 0.1 / 9, about 0.0111, so the fill
    // stops near 0.4889. The tolerance absorbs fixed-point and float rounding.
    EXPECT_NEAR(Fill("Power"), 0.5f - 0.1f / 9.0f, 1e-4);
    power_.Cooldown = F64::Zero;
    RunFrames(1, 0.1);
    // The node follows the cooldown value and not the fill: one more step of 0.0111 cannot have
    // brought the fill from 0.4889 down to 0.
    EXPECT_FALSE(Active("Fight/Abilities/Power/Content/Cooldown"));
    // A new cooldown: the target jumps from 0 to 1.
    power_.Cooldown = F64::One;
    RunFrames(1, 0.1);
    // The previous frame at zero matters, as the jump is recognised by the target rising from 0 to
    // 1. At the normal speed the fill would still be near one half.
    EXPECT_FLOAT_EQ(Fill("Power"), 1.0f);
}

// Below a second the duration's term is negative: the fill moves at the layout's custom speed
// alone, none in this layout, until a new cooldown jumps it.
TEST_F(PlayerAbilityButtonsTest, AShortCooldownsFillMovesAtTheCustomSpeedOnly) {
    battleService_->WarRunning = true;
    for (const float seconds : {0.5f, 2.0f}) {
        // Hiding first makes the second pass a fresh showing, so its 0.9 is again taken at once.
        Hide("Fight");
        // The first pass fixes the speed at max(0, 1 / (0.5 - 1)) = 0. Had the second pass used
        // its two seconds, the speed would be 1 and a frame of 0.1 s would lower the fill to 0.8.
        power_.Duration = F64::FromFloat(seconds);
        auto button = View<Client::UIPlayerAbility>("Fight/Abilities/Power");
        // Each pass gets a new settings object with the same key, and the ability found the first
        // time is still kept.
        button->SetAbility(std::make_shared<TestAbilitySettings>("power"));
        power_.Cooldown = F64::FromFloat(0.9f);
        Show("Fight");
        RunFrames(1, 0.1);
        power_.Cooldown = F64::FromFloat(0.4f);
        RunFrames(1, 0.1);
        // Resolved once for the button, with the first duration.
        EXPECT_FLOAT_EQ(Fill("Power"), 0.9f) << seconds;
    }
    // One lookup over two showings confirms that the button holds on to its ability, and with it
    // the speed worked out from the first duration.
    EXPECT_EQ(abilities_->Lookups, 1);
}

TEST_F(PlayerAbilityButtonsTest, ATapQueuesAUseForTheNextStepOnlyWhileReady) {
    ShowAbility<Client::UIPlayerAbility>("Power", powerSettings_);
    power_.Ready = false;
    View<Client::UIButton>("Fight/Abilities/Power/Content/Button")->PerformNormalClick();
    // A tap on an ability that is not ready is dropped, not kept for later: the queue and the
    // event count both stay empty.
    EXPECT_EQ(Queued(), std::vector<std::string>{});
    EXPECT_EQ(tutorial_.Heard, 0);
    power_.Ready = true;
    View<Client::UIButton>("Fight/Abilities/Power/Content/Button")->PerformNormalClick();
    View<Client::UIButton>("Fight/Abilities/Power/Content/Button")->PerformNormalClick();
    // No frame runs between the two taps, and they are not merged: each adds its own command and
    // its own tutorial event. The event goes out at the tap, without waiting for the step that
    // carries out the command.
    EXPECT_EQ(Queued(), (std::vector<std::string>{"1:use power", "1:use power"}));
    EXPECT_EQ(tutorial_.Heard, 2);
}

// The template's tap sound plays through the audio manager with the use, and not for a tap that
// queues nothing.
TEST_F(PlayerAbilityButtonsTest, AReadyTapPlaysTheButtonsSoundAndANotReadyOneStaysSilent) {
    auto& locator = Client::ServiceLocator::Instance();
    locator.Register<Client::AudioManager>(std::function<std::shared_ptr<Client::AudioManager>()>(
        [] { return std::make_shared<Client::AudioManager>(); }));
    // What was registered is a factory, so the instance is requested here for its effect: the
    // manager must exist before the first tap.
    locator.GetInstance<Client::AudioManager>();
    ShowAbility<Client::UIPlayerAbility>("Power", powerSettings_);
    // Collects the sound effect lines of the whole trace so far. The rfind call with position 0 is
    // a starts-with test, so other audio lines are left out.
    const auto sounds = [this] {
        std::vector<std::string> played;
        for (const auto& line : Engine().Trace().Lines()) {
            if (line.Category == "audio" && line.Text.rfind("sfx ", 0) == 0) played.push_back(line.Text);
        }
        return played;
    };
    power_.Ready = false;
    View<Client::UIButton>("Fight/Abilities/Power/Content/Button")->PerformNormalClick();
    EXPECT_EQ(sounds(), std::vector<std::string>{});
    power_.Ready = true;
    View<Client::UIButton>("Fight/Abilities/Power/Content/Button")->PerformNormalClick();
    // The trace is never cleared in between, so a single entry also confirms that the earlier tap
    // added nothing.
    EXPECT_EQ(sounds(), std::vector<std::string>{"sfx Click1"});
    EXPECT_EQ(Queued(), std::vector<std::string>{"1:use power"});
}

TEST_F(PlayerAbilityButtonsTest, TheSettingsAssetLivesWhileShownAndIsTornDownEachFrameWhileDisabled) {
    ShowAbility<Client::UIPlayerAbility>("Power", powerSettings_);
    EXPECT_EQ(powerSettings_->Initialized, 1);
    RunFrames(2);
    // One update for each of the two frames; showing the panel does not count as an update.
    EXPECT_EQ(powerSettings_->Updated, 2);
    EXPECT_TRUE(Active("Fight/Abilities/Power/Content"));
    power_.Enabled = false;
    RunFrames(3);
    // A disabled ability tears its settings down again in each of the three frames, with no memory
    // of having done so. A settings asset must therefore tolerate repeated teardown without a new
    // initialization.
    EXPECT_EQ(powerSettings_->TornDown, 3);
    EXPECT_FALSE(Active("Fight/Abilities/Power/Content"));
    Hide("Fight");
    // Hiding tears down once more, even though the asset was already torn down: 3 + 1 = 4.
    EXPECT_EQ(powerSettings_->TornDown, 4);
}

TEST_F(PlayerAbilityButtonsTest, TheFlagFollowsItsUiConditionAndShowsItsCount) {
    auto settings = std::make_shared<Client::PlayerAbilityFlagSettings>();
    // Level 3 meets this threshold and level 1 does not. Enabled is set to the opposite answer
    // each time, so the result can come from nothing but the level condition.
    settings->enableLevel_ = 2;
    flag_.Info = "3";
    flag_.Enabled = false;
    Get<Meta::Managers::PlayerManager>().SetCurrentLevel(3);
    ShowAbility<Client::UIPlayerAbilityFlag>("Flag", settings);
    RunFrames(1);
    EXPECT_TRUE(Active("Fight/Abilities/Flag/Content"));
    // The label is the ability's Info text with a multiplication sign in front, so "3" reads as a
    // count.
    EXPECT_EQ(HudAt("Fight/Abilities/Flag/Content/Info").GetComponent<Platform::Label>()->Text(), "\u00d73");
    Get<Meta::Managers::PlayerManager>().SetCurrentLevel(1);
    flag_.Enabled = true;
    RunFrames(1);
    EXPECT_FALSE(Active("Fight/Abilities/Flag/Content"));
}

TEST_F(PlayerAbilityButtonsTest, TheHeroButtonShowsHealthAndKeepsItsDeadLookUntilTheHeroChanges) {
    Battle::Unit hero;
    hero.MaxHealth = F64::FromInt(100);
    hero.Health = F64::FromInt(50);
    // Set before the button is shown, because showing is when the button binds to the hero's
    // Damaged event.
    hero_->Hero = &hero;
    auto settings = std::make_shared<TestAbilitySettings>("hero");
    ShowAbility<Client::UIPlayerAbilityUseHero>("Hero", settings);
    auto health = [this] { return HudAt("Fight/Abilities/Hero/Content/Health").GetComponent<Platform::Slider>()->Value(); };
    // The slider starts full although the hero has 50 of 100 health: the value is not read until
    // the first damage event.
    EXPECT_FLOAT_EQ(health(), 1.0f);
    // The same damage object serves all the events below. Invoking the event does not lower
    // Health, so the test sets the health by hand and the button computes 50 / 100 = 0.5 from the
    // unit.
    Battle::Damage damage(nullptr, &hero, F64::FromInt(50), std::nullopt, true, nullptr, F64::FromInt(50), false);
    hero.Damaged.Invoke(hero, damage);
    EXPECT_FLOAT_EQ(health(), 0.5f);
    hero.Health = F64::Zero;
    hero.Damaged.Invoke(hero, damage);
    EXPECT_TRUE(Active("Fight/Abilities/Hero/Content/Dead"));
    EXPECT_FLOAT_EQ(Fill("Hero"), 0.0f);
    // Death tears the settings down once, in the event itself, without a frame having run.
    EXPECT_EQ(settings->TornDown, 1);
    // No longer bound: later events change nothing.
    hero.Health = F64::FromInt(80);
    hero.Damaged.Invoke(hero, damage);
    // A button still bound to this hero would show 80 / 100 = 0.8 here.
    EXPECT_FLOAT_EQ(health(), 0.0f);
    EXPECT_TRUE(Active("Fight/Abilities/Hero/Content/Dead"));
    Battle::Unit next;
    next.MaxHealth = F64::FromInt(10);
    next.Health = F64::FromInt(10);
    // The source is changed before the event is published, so a listener that asks the source sees
    // the same hero as the event carries.
    hero_->Hero = &next;
    Client::ServiceBus::Instance().Publish(Client::EventHeroChanged(&next));
    EXPECT_FALSE(Active("Fight/Abilities/Hero/Content/Dead"));
    EXPECT_FLOAT_EQ(health(), 1.0f);
    // Both units live on this test's stack. Clearing the source and hiding the panel lets go of
    // them before they are destroyed.
    hero_->Hero = nullptr;
    Hide("Fight");
}

TEST_F(PlayerAbilityButtonsTest, TheTutorialFindsTheHeroButtonsInnerPartAndBlocksOnlyTheOtherButtons) {
    auto heroSettings = std::make_shared<TestAbilitySettings>("hero");
    auto hero = ShowAbility<Client::UIPlayerAbilityUseHero>("Hero", heroSettings);
    auto power = View<Client::UIPlayerAbility>("Fight/Abilities/Power");
    power->SetAbility(powerSettings_);
    Client::TutorialGameView view;
    // Compares node addresses: the tutorial must get the Content node of this very button, not a
    // lookalike.
    EXPECT_EQ(view.UseHeroButtonInner(), &HudAt("Fight/Abilities/Hero/Content"));
    EXPECT_FALSE(view.IsHeroAbilityReady()) << "no battle, no ready ability";
    view.SetOtherAbilityButtonsBlocked(true);
    EXPECT_TRUE(powerSettings_->IsBlocked);
    // The hero's settings are checked while the block is on, since this is the button the tutorial
    // wants tapped.
    EXPECT_FALSE(heroSettings->IsBlocked);
    view.SetOtherAbilityButtonsBlocked(false);
    EXPECT_FALSE(powerSettings_->IsBlocked);
    Hide("Fight");
}

TEST_F(PlayerAbilityButtonsTest, AHeroButtonWithoutSettingsLogsAndHidesItself) {
    ShowAbility<Client::UIPlayerAbilityUseHero>("Hero", nullptr);
    // The missing settings are noticed in the frame update, so a frame has to run before the
    // effect can be seen.
    RunFrames(1);
    // The button's root goes inactive here, whereas a disabled ability hides just its Content
    // node.
    EXPECT_FALSE(Active("Fight/Abilities/Hero"));
    bool logged = false;
    for (const auto& line : ConsoleErrors()) {
        logged = logged || line.find("UIPlayerAbilityUseHero.ValidateUpdate: _ability is null") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST_F(PlayerAbilityButtonsTest, TheBossButtonQueuesWithoutAskingAndFillsWithTheRawCooldown) {
    TestBossAbility boss;
    boss.AbilityKey = "cannon";
    // Not ready on purpose: the tap further down must queue a command all the same, unlike the
    // ordinary buttons.
    boss.Ready = false;
    // The qualified name picks TestAbility's own Cooldown, whatever else TestBossAbility has under
    // that name.
    boss.TestAbility::Cooldown = F64::FromFloat(0.75f);
    battleService_->WarRunning = true;
    Show("Fight");
    Engine().SetActive(HudAt("Fight/Abilities/Boss"), true);
    auto button = View<Client::UIPlayerAbilityBossBattle>("Fight/Abilities/Boss");
    button->SetContent(&boss);
    RunFrames(1);
    // The fill equals the cooldown itself, 0.75, after one frame.
    EXPECT_FLOAT_EQ(HudAt("Fight/Abilities/Boss/Fill").GetComponent<Platform::Image>()->FillAmount(), 0.75f);
    EXPECT_TRUE(Active("Fight/Abilities/Boss/Cooldown"));
    View<Client::UIButton>("Fight/Abilities/Boss/Button")->PerformNormalClick();
    EXPECT_EQ(Queued(), std::vector<std::string>{"1:use cannon"});
    // The boss button sends its command without telling the tutorial.
    EXPECT_EQ(tutorial_.Heard, 0);
    boss.TestAbility::Cooldown = F64::Zero;
    RunFrames(1);
    EXPECT_FALSE(Active("Fight/Abilities/Boss/Cooldown"));
    // The button got a plain pointer to a local, so it has to let go before boss is destroyed.
    button->SetContent(nullptr);
}

}  // namespace
}  // namespace ScreenTests
