// The arena pass bar over the battle passes of the meta tests: the "small" link, 50
// experience a level, ten levels.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/core/AuthFlagsService.h"
#include "client/core/CloudTimeManager.h"
#include "client/features/arena/BattlePassClients.h"
#include "client/features/arena/PvpPlayerManager.h"
#include "client/features/arena/PvpSeasonManager.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/UIShopWindowSetups.h"
#include "client/ui/shop/currency/UICurrencyViewBattlePassExperience.h"
#include "platform/resources/ResourceTypes.h"
#include "meta/progression/BattlePassFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "CurrencyBarFixture.h"
#include "client/ui/framework/LobbyScreens.h"
#include "client/util/Localization.h"

namespace CurrencyBarTests {

// The arena pass window as the arena bar's button finds it by name.
class UIWindowArenaPassStandIn final : public Client::UIWindowBase<Client::UISetupWindowBattlePassArena>,
                                       public Client::IBattlePassWindow {
public:
    ~UIWindowArenaPassStandIn() override;
    // These three calls are empty because the arena tests look only at how the window is opened,
    // not at a refresh.
    void ClearEffects() override {}
    void SetContent(const std::shared_ptr<Client::AbstractUISetup>&) override {}
    void PlayEffects() override {}
    static const Platform::SerializedMembers<UIWindowArenaPassStandIn>& Serialized() {
        static const Platform::SerializedMembers<UIWindowArenaPassStandIn> members{};
        return members;
    }
    // One level for each opening, so comparing the whole list checks the number of openings as
    // well as the level.
    std::vector<int32_t> OpenedAt;

protected:
    // Takes the level from the setup and returns true, so no opening is turned down.
    bool SetContent(Client::UISetupWindowBattlePassArena& setup) override {
        OpenedAt.push_back(setup.Level);
        return true;
    }
};

UIWindowArenaPassStandIn::~UIWindowArenaPassStandIn() = default;

}  // namespace CurrencyBarTests

EMBER_TYPE_NAME(CurrencyBarTests::UIWindowArenaPassStandIn, "Client.UIWindowBattlePassArena")

namespace CurrencyBarTests {
namespace {

// Holds the arena bar on a running pass. ArenaPassButtonTest builds on it and adds the window and
// the services that a click needs.
class PassExperienceBarTest : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        InstallUI();
        // The pass gets its 12 experience before the bar is attached, so the first caption is
        // already "12/50" and no tween from zero is under way when a test begins.
        passes_.ArenaOn("small", 12);
        Attach(passes_.locator, passes_.config.Manager(), "PassBar");
        bar_ = root_->GetComponent<Client::UICurrencyViewBattlePassArenaExperience>();
        RunFrames(1);
    }
    // Takes names relative to Contents, the node under which all the parts read by these tests
    // lie.
    Platform::SceneNode& Part(const std::string& name) { return Find("Contents/" + name); }
    std::string Caption() { return Part("Experience").GetComponent<Platform::Label>()->Text(); }
    float Bar() { return Part("Slider").GetComponent<Platform::Slider>()->Value(); }
    // The amount text is how the tests tell which reward the cell shows.
    std::string RewardAmount() { return Part("Reward/Currency/Amount").GetComponent<Platform::Label>()->Text(); }

    BattlePassTesting::BattlePasses passes_;
    std::shared_ptr<Client::UICurrencyViewBattlePassArenaExperience> bar_;
};

// The slider works in tenths of a point, so 12 to 15 runs from 120 to 150 out of 500. The caption
// shows whole points only, and the bar can therefore move while the caption stands still.
TEST_F(PassExperienceBarTest, ARiseTweensTheScaledValueSoTheBarMovesBetweenWholePoints) {
    EXPECT_EQ(Caption(), "12/50");
    EXPECT_FLOAT_EQ(Bar(), 12.0f / 50.0f);
    // Written straight into the save with no call to the bar; the bar has to notice the rise by
    // itself.
    passes_.ArenaSave().Experience = 15;
    // Both lists start with the present value, so back() is valid from the first pass of the loop.
    std::vector<std::string> captions{Caption()};
    std::vector<float> bars{Bar()};
    for (int i = 0; i < 20; ++i) {
        // One frame at a time, so that the steps in between are seen. A value is stored only when
        // it differs from the last one.
        RunFrames(1);
        if (Caption() != captions.back()) captions.push_back(Caption());
        if (Bar() != bars.back()) bars.push_back(Bar());
    }
    // Each whole point appears once and in order, with none skipped and no step back.
    EXPECT_EQ(captions, (std::vector<std::string>{"12/50", "13/50", "14/50", "15/50"}));
    EXPECT_FLOAT_EQ(bars.back(), 150.0f / 500.0f);
    // More steps than whole points, each a whole tenth of a point.
    EXPECT_GT(bars.size(), captions.size());
    for (const float bar : bars) {
        const float tenths = bar * 500.0f;
        // A bar at 12.3 points reads 0.246, and times 500 that is 123. The small tolerance is for
        // float rounding only.
        EXPECT_NEAR(tenths, std::round(tenths), 1e-3f) << bar;
    }
    // The value is given back in points, 15, and not in the slider's tenths, 150.
    EXPECT_EQ(bar_->CurrentDisplayedValue(), 15);
}

// Only a rise is tweened. From 12 down to 5 a single frame is enough, and the bar reads 5 / 50 =
// 0.1.
TEST_F(PassExperienceBarTest, ADropShowsAtOnceAndAnInactivePassShowsAnEmptyBar) {
    passes_.ArenaSave().Experience = 5;
    RunFrames(1);
    EXPECT_EQ(Caption(), "5/50");
    EXPECT_FLOAT_EQ(Bar(), 0.1f);
    passes_.Arena().Reset();
    RunFrames(1);
    // -1 marks a pass that is not active, while 0 would be a pass without experience. The next
    // threshold is 0 then, so the bar must be set to 0 without dividing by it.
    EXPECT_EQ(bar_->GetAmount(), -1);
    EXPECT_EQ(bar_->GetNext(0), 0);
    EXPECT_FLOAT_EQ(Bar(), 0.0f);
}

TEST_F(PassExperienceBarTest, ForcingTheBarGivesItsNodeItsOwnDrawingOrderAboveWindows) {
    // The canvas is there as soon as the call returns; no frame is run before it is checked.
    bar_->SetIsForceVisible(true);
    const auto canvas = root_->GetComponent<Platform::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // Without its own sorting the canvas would follow its parent's, and the order of 999 would
    // have no effect.
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 999);
    bar_->SetIsForceVisible(false);
    // A frame is run between the call and the check that the canvas is gone.
    RunFrames(1);
    // The component itself must be removed, not merely have its sorting switched off.
    EXPECT_EQ(root_->GetComponent<Platform::Canvas>(), nullptr);
}

TEST_F(PassExperienceBarTest, TheGlowShowsWhileRewardsWait) {
    auto& arena = passes_.Arena();
    // Makes sure something is waiting at the start; otherwise the loop below would do nothing and
    // the hidden glow would prove little.
    ASSERT_GT(arena.CountEligibleRewards(), 0);
    EXPECT_TRUE(Part("Glow").ActiveSelf());
    // The query fills both variables and gives false when nothing is left. Each reward found is
    // marked as gathered at once, so the next call moves on and the loop ends.
    int32_t level = 0;
    bool isGold = false;
    while (arena.GetFirstEligibleRewardLevel(level, isGold)) arena.MarkRewardGathered(level, isGold);
    // Refreshes the rewards directly, so the glow can be checked without running a frame.
    bar_->UpdateBattlePassRewards();
    EXPECT_FALSE(Part("Glow").ActiveSelf());
}

// Puts the season bar under a lobby whose page and screen a test can set. No UI is installed here;
// the test that opens a window does that itself.
class SeasonPassBarTest : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        // The lobby is shared by the whole program, so the one before is kept for TearDown. It is
        // installed before the bar is attached, so the bar's first frame already sees it.
        previousLobby_ = Client::ILobbyScreens::Install(lobby_);
        Attach(passes_.locator, passes_.config.Manager(), "SeasonPassBar");
        bar_ = root_->GetComponent<Client::UICurrencyViewBattlePassExperience>();
        RunFrames(1);
    }
    // Puts the former lobby back before the base cleans up; otherwise later tests would still see
    // this one's page and screen.
    void TearDown() override {
        Client::ILobbyScreens::Install(previousLobby_);
        LayoutFixture::TearDown();
    }

    BattlePassTesting::BattlePasses passes_;
    std::shared_ptr<Client::FixedLobbyScreens> lobby_ = std::make_shared<Client::FixedLobbyScreens>();
    std::shared_ptr<Client::ILobbyScreens> previousLobby_;
    std::shared_ptr<Client::UICurrencyViewBattlePassExperience> bar_;
};

// The conditions are changed one after another on the same bar: the page, the list of allowed
// pages, the screen, and last the switch that overrides them.
TEST_F(SeasonPassBarTest, TheSeasonBarShowsOnTheMainPageOfTheMenuWhileItsPassRuns) {
    passes_.Regular().ActivateFirstTime();
    RunFrames(1);
    ASSERT_TRUE(passes_.Regular().IsActive());
    EXPECT_TRUE(Find("Contents").ActiveSelf());
    lobby_->Page = Client::PageIdentifier::Heroes;
    RunFrames(1);
    EXPECT_FALSE(Find("Contents").ActiveSelf());
    // The new list takes the place of the default, which let the bar show on Main but not on
    // Heroes.
    bar_->SetPageIdentifiers({Client::PageIdentifier::Main, Client::PageIdentifier::Heroes});
    RunFrames(1);
    EXPECT_TRUE(Find("Contents").ActiveSelf());
    // The page is still an allowed one, so it is the screen alone that hides the bar here.
    lobby_->Screen = Client::ScreenIdentifier::Game;
    RunFrames(1);
    EXPECT_FALSE(Find("Contents").ActiveSelf());
    // Wins over the screen rule: the bar shows although the game screen is still up.
    bar_->SetAlwaysVisible(true);
    RunFrames(1);
    EXPECT_TRUE(Find("Contents").ActiveSelf());
}

TEST_F(SeasonPassBarTest, AZeroScaleIsRefusedAndTheSeasonCaptionNamesTheTimeLeft) {
    // The layout's zero scale has been replaced by 1. A scale of 0 would make the slider's range
    // empty.
    EXPECT_EQ(bar_->SliderResolutionScale(), 1);
    const auto& lines = Engine().ConsoleLines();
    // Looks through all the console lines, since others may have been written before or after the
    // message.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& line) {
        return line.Text.find("_sliderResolutionScale must not be 0") != std::string::npos;
    }));
    const std::string caption = Find("Contents/SeasonEnds").GetComponent<Platform::Label>()->Text();
    // rfind with position 0 can match only at the start, so this is a test for a prefix. The time
    // left that follows is not compared, because it depends on the clock.
    EXPECT_EQ(caption.rfind(Client::Localization::Get("caption_battlepass_season_ends") + " ", 0), 0u) << caption;
}

// The order the rows check: an eligible premium reward, then an eligible free one, then the next
// level's reward, premium if the pass is upgraded and free if not. 250 or 20 in the cell tells
// which track was chosen.
TEST_F(PassExperienceBarTest, TheRewardCellShowsTheFirstEligibleRewardElseTheNextLevelsOnTheOwnedTrack) {
    // Free levels give 250 gold, premium ones 20 gems.
    auto& arena = passes_.Arena();
    const int32_t level = arena.GetCurrentLevel();
    // With no level reached the loop below would gather nothing, and the gathered rows would be
    // the same as the waiting ones.
    ASSERT_GE(level, 1);
    // The three flags describe the pass before the refresh, and shown is the amount the cell must
    // read after it.
    struct Case {
        const char* name;
        bool upgraded;
        bool freeGathered;
        bool premiumGathered;
        const char* shown;
    };
    const std::vector<Case> cases{
        {"free waiting", false, false, false, "250"},
        {"premium waiting comes first", true, false, false, "20"},
        {"free waiting beats the premium of the next level", true, false, true, "250"},
        {"all gathered, upgraded: the next premium", true, true, true, "20"},
        {"all gathered: the next free", false, true, false, "250"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows work on one save, so the marks of the row before are wiped from both tracks
        // first.
        passes_.ArenaSave().GatheredRewardsFree.clear();
        passes_.ArenaSave().GatheredRewardsPremium.clear();
        arena.SetIsUpgraded(c.upgraded);
        // Goes up to and including the current level. The level after it stays ungathered, and its
        // reward is what the cell falls back to.
        for (int32_t l = 1; l <= level; ++l) {
            if (c.freeGathered) arena.MarkRewardGathered(l, false);
            if (c.premiumGathered) arena.MarkRewardGathered(l, true);
        }
        // Start from the other look, so a cell that kept its content would show.
        Part("Reward/Currency/Amount").GetComponent<Platform::Label>()->SetText("-");
        // Called directly, so the cell is filled again without waiting for a frame.
        bar_->UpdateBattlePassRewards();
        EXPECT_EQ(RewardAmount(), c.shown);
    }
}

// The arena bar over the arena pass client, which tells why the pass is unavailable.
class ArenaPassButtonTest : public PassExperienceBarTest {
protected:
    void SetUp() override {
        // The bar is built before the services below are registered, so a click has to look them
        // up at that time.
        PassExperienceBarTest::SetUp();
        Platform::ResourceTypes::Register<UIWindowArenaPassStandIn>();
        Client::UIManager::RegisterOverlayClass<UIWindowArenaPassStandIn>();
        // The template is made on the spot by the called lambda. It holds a factory, so the window
        // component is created through it and not shared with the test.
        Engine().AddResource("UI/UIWindowBattlePassArena", [] {
            auto original = std::make_shared<Platform::NodeTemplate>();
            original->Name = "UIWindowBattlePassArena";
            original->Components.emplace_back([] {
                return std::static_pointer_cast<Platform::Component>(std::make_shared<UIWindowArenaPassStandIn>());
            });
            return std::shared_ptr<const Platform::NodeTemplate>(original);
        }());
        auto& locator = passes_.locator;
        auto clock = std::make_shared<Client::CloudTimeManager>();
        // One hour into the first season, so the pass client sees a season that is running.
        clock->Initialize(BattlePassTesting::kSeason1 + 3600);
        locator.Register<Client::CloudTimeManager>(clock);
        locator.Register<Client::AuthFlagsService>(std::make_shared<Client::AuthFlagsService>());
        auto seasons = std::make_shared<Client::Arena::PvpSeasonManager>(nullptr);
        // The same season manager goes to the locator and to the player manager, so both work from
        // one season state.
        locator.Register<Client::Arena::PvpSeasonManager>(seasons);
        locator.Register<Client::Arena::PvpPlayerManager>(std::make_shared<Client::Arena::PvpPlayerManager>(nullptr, seasons));
        locator.Register<Client::Arena::BattlePassArenaServiceClient>();
    }
    // Three frames follow each click, enough for a window to open before the test looks for it.
    void Click() {
        Part("Button").GetComponent<Client::UIButton>()->PerformNormalClick();
        RunFrames(3);
    }
    // Gives null while no such window is open, which the second half of the test relies on.
    std::shared_ptr<UIWindowArenaPassStandIn> Window() {
        return Client::UIManager::Instance()->FindWindow<UIWindowArenaPassStandIn>();
    }
};

// Clicks the same button twice, first with a running pass and then after a reset. Each half checks
// the window and the hint together, since just one of them may appear.
TEST_F(ArenaPassButtonTest, TheArenaWindowOpensOnlyWhileThePassRunsElseTheClientsHintShows) {
    Click();
    ASSERT_NE(Window(), nullptr);
    int32_t level = -1;
    bool isGold = false;
    // Asks the pass for the first eligible level, which is where the window must have opened. The
    // -1 above is only a start value that the call overwrites.
    ASSERT_TRUE(passes_.Arena().GetFirstEligibleRewardLevel(level, isGold));
    EXPECT_EQ(Window()->OpenedAt, std::vector<int32_t>{level});
    EXPECT_EQ(HintText(), "");
    // The first window must be gone, or the search after the second click would find it and the
    // null check would fail.
    Client::UIManager::Instance()->CloseAllActiveWindows();
    RunFrames(2);

    passes_.Arena().Reset();
    Click();
    EXPECT_EQ(Window(), nullptr);
    std::string why;
    // The client is asked the same question directly and fills in the reason. The hint must be
    // this very text, not one the bar has made up.
    ASSERT_FALSE(passes_.locator.GetInstance<Client::Arena::BattlePassArenaServiceClient>()->IsAvailable(why));
    EXPECT_EQ(why, Client::Localization::Get("lock_battlepass_arena_is_not_active"));
    EXPECT_EQ(HintText(), why);
}

// The page and the pass stay right all the time, so any change comes from the window or from the
// override.
TEST_F(SeasonPassBarTest, TheSeasonBarHidesAsSoonAsAnyWindowOpensUnlessAlwaysVisible) {
    // Needed here because this fixture's set-up does not install the UI that opens windows.
    InstallUI();
    passes_.Regular().ActivateFirstTime();
    RunFrames(1);
    ASSERT_TRUE(Find("Contents").ActiveSelf());
    Client::UIManager::Instance()->ActivateWindow<UIWindowCurrencyTest>(
        std::make_shared<UISetupCurrencyTest>(Client::CurrencyVisibilitySet{Client::CurrencyVisibilityEntry::Coins}),
        Client::ActivationSettings(false));
    RunFrames(3);
    // Confirms that the window is really up, so the hidden bar in the next line has the right
    // cause.
    ASSERT_TRUE(Client::UIManager::Instance()->IsAnyWindowVisible());
    EXPECT_FALSE(Find("Contents").ActiveSelf());
    bar_->SetAlwaysVisible(true);
    RunFrames(1);
    EXPECT_TRUE(Find("Contents").ActiveSelf());
    // The override must be off again before the window closes; left on, it would keep the bar
    // visible and the last check could not fail.
    bar_->SetAlwaysVisible(false);
    Client::UIManager::Instance()->CloseAllActiveWindows();
    RunFrames(3);
    EXPECT_TRUE(Find("Contents").ActiveSelf());
}

}  // namespace
}  // namespace CurrencyBarTests
