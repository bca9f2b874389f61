// The reward fly-in: icons per reward, the pieces credited as they land, the order of one
// call, the wait buffer, and the bar's and panels' slides around the flight.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CurrencyBarFixture.h"
#include "base/Exceptions.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/currency/UICurrencyViews.h"
#include "platform/ui/RectTransform.h"

namespace CurrencyBarTests {
namespace {

using Client::CurrencyVisibilityEntry;
using Client::PageIdentifier;
using Client::UICurrency;

class CurrencyFlyInTest : public CurrencyBarFixture {
protected:
    // The defaults give one icon per 10 units and at most 3 icons, which the expected pieces and
    // times in most tests rest on. The arena rating's setting is not in the list, so it keeps the
    // animation from the layout.
    UICurrency& Bar(float perIcon = 10.0f, int32_t maxIcons = 3) {
        auto& bar = MakeBar();
        auto animation = Animation(perIcon, maxIcons);
        for (auto* setting : {&bar.SoftCurrencySettings, &bar.HardCurrencySettings, &bar.HuntPointsCurrencySettings,
                              &bar.BattlePassPointsSettings, &bar.BattlePassArenaPointsSettings,
                              &bar.RouletteSpinSettings, &bar.BadgesX2Settings}) {
            setting->Animation = animation;
        }
        return bar;
    }
    // Frames until the reward manager's log has that many lines, at most two seconds.
    void RunUntilLogged(size_t lines) {
        // The frame limit ends the wait even if the lines never come, so a failing flight fails
        // the caller's checks instead of hanging. Asking for more lines than can arrive runs the
        // full 100 frames. Lines from earlier flights count too, so a test that waits twice clears
        // the log in between.
        for (int i = 0; i < 100 && rewards_->Log.size() < lines; ++i) RunFrames(1);
    }
    // An icon's full sequence with the test animation: burst, pause, flight, fade-out.
    static float Sequence(int index) { return 2.0f * 0.1f * static_cast<float>(index) + 0.2f + 0.4f; }
    // Tells whether the view's buy button takes input, which the bar blocks while it slides. The
    // named view needs a Contents/Buy node with a UIButton, as the component is used directly.
    bool BuyClicks(const std::string& name) {
        return BarNode("Bar/" + name + "/Contents/Buy").GetComponent<Client::UIButton>()->ReceiveClicks();
    }
};

// The first three fields are the input, the last two the expected result. Log includes the closing
// "complete" line, so its size is also the number of lines to wait for.
struct PieceCase {
    int32_t Change;
    float PerIcon;
    int32_t MaxIcons;
    int32_t Icons;
    std::vector<std::string> Log;
};

TEST_F(CurrencyFlyInTest, ARewardFliesAsAFewIconsEachCreditingItsShareAndTheRestAtTheEnd) {
    // The pieces and the rest must add up to the change: 47 on 3 icons is 15 + 15 + 16 = 46 with 1
    // left, and 35 on 4 icons is 8 + 8 + 8 + 9 = 33 with 2 left. A change below one icon's worth,
    // 5 of 10, still flies one icon, and a rest of 0 is still completed.
    const std::vector<PieceCase> cases{
        {47, 10, 3, 3, {"piece 15", "piece 15", "piece 16", "complete 1"}},
        {20, 10, 3, 2, {"piece 10", "piece 10", "complete 0"}},
        {5, 10, 3, 1, {"piece 5", "complete 0"}},
        {35, 10, 10, 4, {"piece 8", "piece 8", "piece 8", "piece 9", "complete 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Change);
        auto& bar = Bar(c.PerIcon, c.MaxIcons);
        rewards_->Log.clear();
        sounds_.clear();
        rewards_->AddCurrency(Currency("soft"), c.Change, placement_);
        bar.TryPlayAnimationEvent(placement_, source_);
        EXPECT_EQ(bar.IconsInUse(), c.Icons);
        RunUntilLogged(c.Log.size());
        EXPECT_EQ(rewards_->Log, c.Log);
        EXPECT_EQ(sounds_.size(), static_cast<size_t>(c.Icons));
        EXPECT_EQ(bar.IconsInUse(), 0);
        EXPECT_TRUE(rewards_->Pending.empty());
        // Each case needs a bar with its own icon settings, so the old one is destroyed, its
        // pointer cleared and a frame run before the next is made.
        Engine().Destroy(*bar_);
        bar_ = nullptr;
        RunFrames(1);
    }
}

TEST_F(CurrencyFlyInTest, PiecesLandInTurnAndTheRestIsCreditedWhenTheLongestSequenceEnds) {
    auto& bar = Bar();
    std::vector<float> at;
    float elapsed = 0.0f;
    rewards_->AddCurrency(Currency("soft"), 47, placement_);
    bar.TryPlayAnimationEvent(placement_, source_);
    // Counts the log lines already timed. Several lines may arrive in one frame, and each then
    // gets that frame's time, so the times stay matched to the lines by index.
    size_t seen = 0;
    for (int i = 0; i < 100 && rewards_->Log.size() < 4; ++i) {
        RunFrames(1);
        elapsed += 0.02f;
        for (; seen < rewards_->Log.size(); ++seen) at.push_back(elapsed);
    }
    // Three pieces and the completion. With sequences of 0.6, 0.8 and 1.0 seconds, the pieces are
    // due at 0.5, 0.7 and 0.9 and the rest at 1.0. The tolerance is one frame plus a little for
    // float error.
    ASSERT_EQ(at.size(), 4u);
    // Icon i lands ParticleFadeTime before its sequence ends; the rest comes with the longest.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(at[static_cast<size_t>(i)], Sequence(i) - 0.1f, 0.021f) << i;
    EXPECT_NEAR(at[3], Sequence(2), 0.021f);
}

TEST_F(CurrencyFlyInTest, FrameByFrameTheIconsLeaveTheIconRootAsTheShownAmountRisesByTheirPieces) {
    auto& bar = Bar();
    auto& soft = Currency("soft");
    rewards_->OnPiece = [this, &soft](int32_t amount) { wallet_->Amounts[&soft] += amount; };
    rewards_->AddCurrency(soft, 47, placement_);
    bar.TryPlayAnimationEvent(placement_, source_);
    auto& icons = BarNode("Icons");
    const auto flying = [&icons] {
        // Counts active children only, so an icon node that stays under the root after its flight
        // is not taken for a flying one.
        return std::count_if(icons.Children().begin(), icons.Children().end(),
                             [](const auto& child) { return child->ActiveSelf(); });
    };
    // (icons flying, amount shown) each time either changes.
    std::vector<std::pair<long, std::string>> seen{{flying(), Caption("Soft")}};
    // 60 frames are 1.2 seconds, enough for the longest sequence of 1.0 second and the update
    // after it that shows the last unit.
    for (int i = 0; i < 60; ++i) {
        RunFrames(1);
        const std::pair<long, std::string> now{flying(), Caption("Soft")};
        if (now != seen.back()) seen.push_back(now);
    }
    // An icon lands in the tween step; the counter reads the wallet in the next frame's update.
    EXPECT_EQ(seen, (std::vector<std::pair<long, std::string>>{{3, "8000"},
                                                              {2, "8000"},
                                                              {2, "8015"},
                                                              {1, "8015"},
                                                              {1, "8030"},
                                                              {0, "8030"},
                                                              {0, "8046"},
                                                              {0, "8047"}}));
}

TEST_F(CurrencyFlyInTest, AZeroRewardFliesNothingYetTheBarSlidesInForTheDelay) {
    // The bar is hidden on this page, which makes the slide-in visible to the checks. The frame
    // after Bar() lets it take up the hidden state first.
    lobby_->Page = PageIdentifier::Territory;
    auto& bar = Bar();
    RunFrames(1);
    ASSERT_FALSE(Shown("Soft"));
    rewards_->AddCurrency(Currency("soft"), 0, placement_);
    bar.TryPlayAnimationEvent(placement_, source_);
    EXPECT_EQ(bar.IconsInUse(), 0);
    EXPECT_EQ(bar.PanelSequenceFlag(), 1);
    // With no icon there is no sequence to wait for, so the delay is the bare 1.0 second; a flight
    // adds its longest sequence to that.
    EXPECT_FLOAT_EQ(bar.PanelSequenceDelay(), 1.0f);
    EXPECT_TRUE(Shown("Soft"));
    EXPECT_TRUE(Shown("Hard"));
    EXPECT_FALSE(BuyClicks("Soft"));
    RunFrames(1);
    EXPECT_EQ(rewards_->Log, std::vector<std::string>{"complete 0"});
    // 41 frames have now run, 0.82 seconds, so the delay still holds. The next 15 bring it to 1.12
    // seconds, past the delay, and the 30 after that leave time for the slide-out.
    RunFrames(40);
    EXPECT_EQ(bar.PanelSequenceFlag(), 1);
    RunFrames(15);
    EXPECT_EQ(bar.PanelSequenceFlag(), 0);
    RunFrames(30);
    EXPECT_FALSE(Shown("Soft"));
    EXPECT_TRUE(BuyClicks("Soft"));
    // The slide moves the root, so it has to be back at its resting position once hidden, or the
    // next showing would start displaced.
    EXPECT_EQ(bar.CurrencyRoot()->AnchoredPosition(), (Platform::Vector2{0.0f, -60.0f}));
}

TEST_F(CurrencyFlyInTest, OneCallPlaysCurrenciesPassPointsArenaRatingThenTheWindowsAndThePagesCounters) {
    auto& bar = Bar();
    std::vector<std::string> targets;
    auto page = std::make_shared<PageEmulatedTest>();
    auto& pageNode = Engine().CreateNode("Page");
    Engine().AddComponent(pageNode, std::make_shared<Platform::RectTransform>());
    Engine().AddComponent(pageNode, page);
    page->Log = &targets;
    // One page object fills both slots, so the arena rating and the page's own counters log to the
    // same list.
    lobby_->Pages[static_cast<size_t>(PageIdentifier::Main)] = page;
    lobby_->Pages[static_cast<size_t>(PageIdentifier::Arena)] = page;
    auto window = OpenOverlay<UIWindowEmulatedTest>(false);
    ASSERT_NE(window, nullptr);
    window->Log = &targets;

    // Queued in a different order from the one expected below, so the result shows the bar's order
    // of play and not the order of the list.
    rewards_->AddCurrency(Currency("spins"), 10, placement_);
    rewards_->AddCurrency(Currency("soft"), 10, placement_);
    rewards_->AddPassPoints(10, placement_, "arena_pass");
    rewards_->AddPassPoints(10, placement_);
    rewards_->AddArenaRating(10, placement_);
    rewards_->AddCurrency(Currency("badges"), 10, placement_);
    bar.TryPlayAnimationEvent(placement_, source_);
    // Soft, normal then arena pass points, arena rating, then spins and badges twice.
    EXPECT_EQ(source_.Asked, (std::vector<int>{0, 2, 2, 2, 0, 0, 0, 0}));
    EXPECT_EQ(targets, (std::vector<std::string>{"target battle_pass_points", "target battle_pass_arena_points",
                                                 "page target arena_rating", "target roulette_spins",
                                                 "target badgesX2", "page target roulette_spins",
                                                 "page target badgesX2"}));
    // So many lines never come, so this runs the full two seconds and lets every flight end.
    RunUntilLogged(100);
    // Each reward credited once, though spins and badges flew twice.
    EXPECT_TRUE(rewards_->Pending.empty());
    EXPECT_EQ(std::count(targets.begin(), targets.end(), "landed roulette_spins"), 1);
    EXPECT_EQ(std::count(targets.begin(), targets.end(), "page landed roulette_spins"), 1);
    // The two pass point rewards land without a key, logged as "-", with one icon each for 10
    // points.
    EXPECT_EQ(std::count(targets.begin(), targets.end(), "landed -"), 2);
    // The arena rating flies by the layout's own animation: five a piece.
    EXPECT_EQ(std::count(targets.begin(), targets.end(), "page landed -"), 2);
    Engine().Destroy(pageNode);
}

TEST_F(CurrencyFlyInTest, TheWaitBufferKeepsCallsAndThenPlaysOnlyTheirCurrenciesInOrder) {
    auto& bar = Bar();
    // A second token, so that the buffered calls differ and their order can be seen: hard belongs
    // to this one, soft and the pass points to the other.
    const auto other = std::make_shared<const Meta::Core::PlacementToken>();
    rewards_->AddCurrency(Currency("soft"), 10, placement_);
    auto points = rewards_->AddPassPoints(10, placement_);
    rewards_->AddCurrency(Currency("hard"), 10, other);
    bar.SetWaitBuffer(true);
    bar.TryPlayAnimationEvent(other, source_);
    bar.TryPlayAnimationEvent(placement_, source_);
    EXPECT_EQ(bar.Buffer().size(), 2u);
    EXPECT_EQ(bar.IconsInUse(), 0);
    EXPECT_TRUE(source_.Asked.empty());
    bar.SetWaitBuffer(false);
    EXPECT_TRUE(bar.Buffer().empty());
    // Hard (1) comes before soft (0), as the calls were made. No 2 appears: pass points are left
    // out when the buffer is played, so they are the one reward still pending at the end.
    EXPECT_EQ(source_.Asked, (std::vector<int>{1, 0}));
    RunFrames(80);
    EXPECT_EQ(rewards_->Pending.size(), 1u);
    EXPECT_TRUE(rewards_->IsPending(*points));
}

TEST_F(CurrencyFlyInTest, ArenaRatingOutsideTheArenaPageIsAnErrorAndStaysPending) {
    auto& bar = Bar();
    // No page is put in the lobby's slots here, so the rating has nowhere to fly. The call reports
    // this on the console without throwing, and the reward must not be completed, or it would be
    // credited unseen.
    auto rating = rewards_->AddArenaRating(25, placement_);
    bar.TryPlayAnimationEvent(placement_, source_);
    RunFrames(60);
    EXPECT_TRUE(rewards_->IsPending(*rating));
    const auto lines = ConsoleLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Can't play arena rating here. Only Page.Arena is allowed") != std::string::npos;
    }));
}

TEST_F(CurrencyFlyInTest, ASecondRewardExtendsTheSlideInAndAWindowWithCurrenciesStopsTheSlideOut) {
    lobby_->Page = PageIdentifier::Territory;
    auto& bar = Bar();
    RunFrames(1);
    rewards_->AddCurrency(Currency("soft"), 10, placement_);
    bar.TryPlayAnimationEvent(placement_, source_);
    RunFrames(5);
    ASSERT_TRUE(bar.IsPanelSequencePlaying());
    rewards_->AddCurrency(Currency("soft"), 30, placement_);
    bar.TryPlayAnimationEvent(placement_, source_);
    // The second reward flies 3 icons, so the delay becomes 1.0 + 1.0 = 2.0 seconds. The flag
    // stays at 1 because the running slide is prolonged, not joined by a second one.
    EXPECT_NEAR(bar.PanelSequenceDelay(), 1.0f + Sequence(2), 1e-4f);
    EXPECT_EQ(bar.PanelSequenceFlag(), 1);

    for (int i = 0; i < 200 && bar.PanelSequenceFlag() > 0; ++i) RunFrames(1);
    ASSERT_EQ(bar.PanelSequenceFlag(), 0);
    // Two frames into the slide-out the panel is still moving and its buttons are still blocked,
    // which is the state the window has to interrupt.
    RunFrames(2);
    ASSERT_TRUE(bar.IsPanelSequencePlaying());
    EXPECT_FALSE(BuyClicks("Soft"));
    OpenWindow(Client::CurrencyVisibilitySet{CurrencyVisibilityEntry::Coins});
    RunFrames(2);
    EXPECT_FALSE(bar.IsPanelSequencePlaying());
    // Stopping midway must not leave the bar where the slide had got to, nor its buttons blocked.
    // Hard's button is freed too, though the window asks only for coins.
    EXPECT_EQ(bar.CurrencyRoot()->AnchoredPosition(), (Platform::Vector2{0.0f, -60.0f}));
    EXPECT_TRUE(BuyClicks("Soft"));
    EXPECT_TRUE(BuyClicks("Hard"));
    EXPECT_TRUE(Shown("Soft"));
}

TEST_F(CurrencyFlyInTest, AMedalRewardBesideAShownBarSlidesTheMedalPanelAlone) {
    auto& bar = Bar();
    ASSERT_TRUE(Shown("Soft"));
    ASSERT_FALSE(Shown("HuntMedal"));
    rewards_->AddCurrency(Currency("medal"), 10, placement_);
    bar.TryPlayAnimationEvent(placement_, source_);
    EXPECT_EQ(source_.Asked, std::vector<int>{5});
    // The bar's own slide is not started, as the bar is already in view; only the medal panel
    // comes in and leaves again after its reward is credited.
    EXPECT_EQ(bar.PanelSequenceFlag(), 0);
    EXPECT_TRUE(Shown("HuntMedal"));
    RunUntilLogged(2);
    RunFrames(80);
    EXPECT_FALSE(Shown("HuntMedal"));
}

TEST_F(CurrencyFlyInTest, PassPointsFlyToTheTopOverlaysTargetElseToTheBarsPassView) {
    auto& bar = Bar();
    std::vector<std::string> targets;
    rewards_->AddPassPoints(20, placement_);
    bar.TryPlayAnimationEvent(placement_, source_);
    EXPECT_EQ(bar.IconsInUse(), 2);
    RunUntilLogged(3);
    EXPECT_EQ(rewards_->Log, (std::vector<std::string>{"piece 10", "piece 10", "complete 0"}));

    auto window = OpenOverlay<UIWindowEmulatedTest>(false);
    ASSERT_NE(window, nullptr);
    window->Log = &targets;
    // The first flight left three lines, which would count towards the wait for the second
    // flight's four.
    rewards_->Log.clear();
    rewards_->AddPassPoints(30, placement_);
    bar.TryPlayAnimationEvent(placement_, source_);
    RunUntilLogged(4);
    // The target is asked for once per reward but told of each landing, so 30 points give one
    // "target" line and three "landed" lines.
    EXPECT_EQ(targets, (std::vector<std::string>{"target battle_pass_points", "landed -", "landed -", "landed -"}));
}

TEST_F(CurrencyFlyInTest, EveryLandingIconTellsTheEmulatedTargetAsItsPieceIsCredited) {
    auto& bar = Bar();
    std::vector<std::string> log;
    auto window = OpenOverlay<UIWindowEmulatedTest>(false);
    ASSERT_NE(window, nullptr);
    window->Log = &log;
    rewards_->OnPiece = [&log](int32_t amount) { log.push_back("piece " + std::to_string(amount)); };
    rewards_->AddCurrency(Currency("spins"), 30, placement_);
    bar.TryPlayAnimationEvent(placement_, source_);
    RunUntilLogged(4);
    // One target line and a landing and a piece for each of 3 icons: 1 + 3 * 2 = 7. The rest of 0
    // is expected to add no line.
    ASSERT_EQ(log.size(), 7u);
    EXPECT_EQ(log[0], "target roulette_spins");
    for (size_t i = 1; i < log.size(); i += 2) {
        // The landing and its piece in the same step, in either order.
        std::vector<std::string> pair{log[i], log[i + 1]};
        std::sort(pair.begin(), pair.end());
        EXPECT_EQ(pair, (std::vector<std::string>{"landed roulette_spins", "piece 10"})) << i;
    }
}

TEST_F(CurrencyFlyInTest, APanelViewWithoutARectangleIsRefused) {
    auto& bar = Bar();
    auto& node = Engine().CreateNode("Bare");
    auto view = std::make_shared<Client::UICurrencyViewHuntMedal>();
    // The node gets the view but no RectTransform, which is what a panel slide moves.
    Engine().AddComponent(node, view);
    const Client::DelayedItemSetting setting(std::static_pointer_cast<Client::AbstractUICurrencyView>(view), nullptr,
                                             Animation(10, 3));
    // Caught by hand so that the message can be checked as well as the type; if nothing is thrown,
    // ADD_FAILURE fails the test.
    try {
        bar.AnimatePanel(setting, 1.0f, *setting.Animation);
        ADD_FAILURE() << "no error";
    } catch (const Ember::ArgumentException& error) {
        EXPECT_NE(std::string(error.what()).find("Invalid panel target"), std::string::npos);
    }
    Engine().Destroy(node);
}

TEST_F(CurrencyFlyInTest, TheBarTakesTheFlyInSlotWhileItLivesAndItsFlightsEndWithIt) {
    auto& bar = Bar();
    // The cast gives the address of the interface part of the bar, which may differ from that of
    // the bar itself.
    EXPECT_EQ(Client::ICurrencyFlyIn::Current().get(), static_cast<Client::ICurrencyFlyIn*>(&bar));
    EXPECT_EQ(UICurrency::Instance(), &bar);
    rewards_->AddCurrency(Currency("soft"), 30, placement_);
    bar.TryPlayAnimationEvent(placement_, source_);
    // 0.1 seconds in, well before the first landing at 0.5, so no piece has been credited when the
    // bar goes.
    RunFrames(5);
    Engine().Destroy(*bar_);
    bar_ = nullptr;
    RunFrames(80);
    // The 80 frames outlast the whole flight, so an empty log shows that the destroyed bar's
    // tweens credit nothing later. Instance() is then null, while the fly-in slot still holds an
    // object callers can use.
    EXPECT_TRUE(rewards_->Log.empty());
    EXPECT_EQ(UICurrency::Instance(), nullptr);
    EXPECT_NE(Client::ICurrencyFlyIn::Current().get(), nullptr);
}

}  // namespace
}  // namespace CurrencyBarTests
