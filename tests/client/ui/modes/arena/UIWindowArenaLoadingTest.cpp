// The arena loading window: the roll of quick-match avatars and its rarity colours, the
// cross-fade to the opponent, the timed closings and the back key.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ArenaPopupsFixture.h"
#include "client/config/settings/GachaInfo.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "client/ui/framework/UISlotMachine.h"
#include "client/ui/modes/arena/UIWindowArenaLoading.h"
#include "config/IConfigManager.h"
#include "config/battle/IUnit.h"
#include "config/battle/RarityConfig.h"
#include "config/economy/AvatarConfig.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace ArenaPopupTests {
namespace {

using Client::Arena::UISetupWindowArenaLoading;
using Client::Arena::UIWindowArenaLoading;

// The power and points here return in the reported screen line, as 2500 and 1400, and the name and
// avatar in the window when it opens without the roll.
Client::Net::NetGetOpponentsResult::Opponent Rival() {
    return {std::string("mt-1"), 2500, 1400, std::string("Rival"), std::string("avatar_ember_knight")};
}

// The shadow the rarity of the avatar's unit gives, "common" without one.
Platform::Color ShadowOf(const Model::Configs::AvatarConfig& avatar, Model::Configs::IConfigManager& configs) {
    const Model::Configs::RarityConfig* row = nullptr;
    if (avatar.RequiredUnitIdRef() != nullptr) {
        row = avatar.RequiredUnitIdRef()->RarityIdRef();
    } else {
        // TryGetValue needs a pointer to a non-const row to fill, hence the second variable. It
        // stays null if the table has no "common" row.
        Model::Configs::RarityConfig* common = nullptr;
        configs.RarityTable()->TryGetValue("common", common);
        row = common;
    }
    return Client::RarityInfo::Instance()->GetRarity(row)->ShadowColor;
}

class UIWindowArenaLoadingTest : public ArenaPopupsFixture {
protected:
    // With roulette the window opens on the rolling avatars and hides the opponent; without it the
    // opponent is there from the start. An empty avatar set has to be in the config before this
    // call.
    UIWindowArenaLoading& Open(bool roulette) {
        Client::UIManager::Instance()->ActivateWindow<UIWindowArenaLoading>(
            std::make_shared<UISetupWindowArenaLoading>(Player(), Rival(), roulette));
        RunFrames(2);
        auto* window = Window();
        if (window == nullptr) throw std::runtime_error("the loading window did not open");
        return *window;
    }
    // Null once the window has closed, which is how the tests tell that the closing has ended.
    // Root and the helpers built on it need an open window.
    UIWindowArenaLoading* Window() { return Client::UIManager::Instance()->FindWindow<UIWindowArenaLoading>().get(); }
    Platform::SceneNode& Root() { return *Window()->Node(); }
    float Alpha(const std::string& path) {
        return UiTests::NodeAt(Root(), path).GetComponent<Platform::CanvasGroup>()->Alpha();
    }
    // The cancel button goes away when the first wait of a closing is over, so the timing tests
    // use it as the mark of that moment.
    bool CancelShown() { return ActiveAt(Root(), "Cancel"); }
    bool HidePlaying() { return Root().GetComponent<Platform::ClipPlayer>()->IsPlaying("ArenaLoadingHide"); }
};

TEST_F(UIWindowArenaLoadingTest, TheRollRepeatsTheQuickMatchSetAndReportsTheScreen) {
    auto& window = Open(true);
    // Four avatars in the set: twice over to reach eight.
    const auto roll = window.RouletteAvatars();
    ASSERT_EQ(roll.size(), 8u);
    const std::vector<std::string> order{"avatar_default", "avatar_ember_knight", "avatar_ash_mage", "avatar_footman"};
    // Entry 4 is "avatar_default" again and entry 7 is "avatar_footman", so the set is repeated
    // whole and in its order, not shuffled.
    for (size_t i = 0; i < roll.size(); ++i) EXPECT_EQ(roll[i]->Key(), order[i % 4]) << i;
    // The opponent is known already but must not show during the roll, so the avatar and name stay
    // hidden behind the searching look.
    EXPECT_TRUE(ActiveAt(Root(), "Enemy/Searching"));
    EXPECT_FALSE(ActiveAt(Root(), "Enemy/Avatar"));
    EXPECT_FALSE(ActiveAt(Root(), "Enemy/Name"));
    EXPECT_TRUE(ActiveAt(Root(), "Enemy/Loading"));
    EXPECT_TRUE(CancelShown());
    EXPECT_TRUE(Root().GetComponent<Platform::ClipPlayer>()->IsPlaying("ArenaLoadingShow"));
    EXPECT_EQ(TextAt(Root(), "Player/Power"), "4 321");
    const auto reported = Reported();
    // The report names the opponent's numbers even though the window still hides them.
    EXPECT_NE(std::find(reported.begin(), reported.end(), "arenaQuickMatchScreen opponentPower=2500 opponentPoints=1400"),
              reported.end());
}

TEST_F(UIWindowArenaLoadingTest, AnEmptyQuickMatchSetRefusesTheRoll) {
    // The empty set must be in place before the window is activated, because the roll is built
    // while it opens.
    config_.SetTable("avatarSet", R"({"avatars_quick_match": {"Key": "avatars_quick_match", "avatars": []}})");
    // Activated directly and not through Open, which would throw if the refused window were not
    // there. This test cares about the logged error alone.
    Client::UIManager::Instance()->ActivateWindow<UIWindowArenaLoading>(
        std::make_shared<UISetupWindowArenaLoading>(Player(), Rival(), true));
    RunFrames(2);
    const auto errors = ConsoleErrors();
    // Other lines may be logged as well, so any line with this text is enough.
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
        return line.find("Missing avatars for roulette") != std::string::npos;
    }));
}

TEST_F(UIWindowArenaLoadingTest, EachFrameTheRollMovesAndAWrappedSlotTakesItsEntrysColours) {
    auto& window = Open(true);
    auto machine = UiTests::NodeAt(Root(), "Enemy/Roll").GetComponent<Client::UISlotMachine>();
    struct Switch {
        int32_t index;
        int32_t data;
    };
    std::vector<Switch> switches;
    // Collects the slot number and the roll entry it was given at every wrap, to compare with what
    // that slot then shows.
    machine->OnElementSwitched.Subscribe([&](int32_t index, int32_t data) { switches.push_back({index, data}); });
    auto first = Platform::RectTransform::Of(UiTests::NodeAt(Root(), "Enemy/Roll/Viewport/Slot1"));
    const float before = first->AnchoredPosition().x;
    RunFrames(1);
    // The roll moves 100 units a second and a frame lasts 0.02 s, so one frame moves a slot by 2
    // units.
    EXPECT_FLOAT_EQ(first->AnchoredPosition().x - before, 100.0f * 0.02f);
    // Stops at the first frame with a wrap, so that the slots are read before a later wrap could
    // change them. The limit of 200 frames, 400 units of travel, keeps a roll that never wraps
    // from running for ever.
    for (int i = 0; i < 200 && switches.empty(); ++i) RunFrames(1);
    ASSERT_FALSE(switches.empty()) << "the roll never wrapped";
    auto& configs = Get<Model::Configs::IConfigManager>();
    for (const auto& s : switches) {
        // The data value is an index into the eight-entry roll, not into the set of four, and the
        // index value is the number of the slot.
        const auto& avatar = *window.RouletteAvatars()[static_cast<size_t>(s.data)];
        auto shadow = UiTests::NodeAt(Root(), "Enemy/Roll/Viewport/Slot" + std::to_string(s.index) + "/Shadow")
                          .GetComponent<Client::SimpleGradient>();
        EXPECT_EQ(SpriteAt(Root(), "Enemy/Roll/Viewport/Slot" + std::to_string(s.index) + "/Card"), avatar.Key());
        const Platform::Color expected = ShadowOf(avatar, configs);
        EXPECT_EQ(shadow->EndColor(), expected) << avatar.Key();
        // The gradient runs from the same colour at zero alpha to the full shadow, so it fades
        // without changing its hue.
        Platform::Color clear = expected;
        clear.a = 0.0f;
        EXPECT_EQ(shadow->StartColor(), clear) << avatar.Key();
    }
}

TEST_F(UIWindowArenaLoadingTest, AnAvatarWithoutAUnitHasTheCommonColours) {
    Open(true);
    // Slot 0 shows entry 0, "avatar_default", which requires no unit.
    auto& configs = Get<Model::Configs::IConfigManager>();
    Model::Configs::RarityConfig* common = nullptr;
    configs.RarityTable()->TryGetValue("common", common);
    // Read right after opening, before any wrap, so this also covers the colours set when the
    // slots are first filled.
    auto shadow = UiTests::NodeAt(Root(), "Enemy/Roll/Viewport/Slot0/Shadow").GetComponent<Client::SimpleGradient>();
    EXPECT_EQ(shadow->EndColor(), Client::RarityInfo::Instance()->GetRarity(common)->ShadowColor);
}

TEST_F(UIWindowArenaLoadingTest, TheOpponentFadesInOverTheCrossFadeOrReplacesTheRollAtOnce) {
    {
        auto& window = Open(true);
        window.SetEnemyContentAnimated("avatar_ember_knight", "Rival", 25000);
        EXPECT_EQ(TextAt(Root(), "Enemy/Name"), "Rival");
        EXPECT_EQ(TextAt(Root(), "Enemy/PowerNode/Power"), "25 000");
        EXPECT_FALSE(ActiveAt(Root(), "Enemy/Searching"));
        EXPECT_FALSE(ActiveAt(Root(), "Enemy/Roll"));
        // No frame has run since the call: the texts change at once, while the avatar starts from
        // fully clear.
        EXPECT_EQ(Alpha("Enemy/Avatar"), 0.0f);
        RunFrames(12);  // 0.24 s
        EXPECT_GT(Alpha("Enemy/Avatar"), 0.0f);
        EXPECT_LT(Alpha("Enemy/Avatar"), 1.0f);
        // 26 frames in all, 0.52 s. Together with the check at 0.24 s this places the end of the
        // default cross-fade between the two moments.
        RunFrames(14);
        EXPECT_EQ(Alpha("Enemy/Avatar"), 1.0f);
        EXPECT_EQ(Alpha("Enemy/Roll"), 0.0f);
        // The first window has to be gone before Open is used again, so that the second part
        // starts with a fresh roll and the default fade.
        window.CloseImmediately();
        RunFrames(2);
    }
    auto& window = Open(true);
    window.SetCrossFadeTime(0.0f);
    window.SetEnemyContentAnimated("avatar_ember_knight", "Rival", 25000);
    // With a zero fade time the end values must stand without a single frame having run.
    EXPECT_EQ(Alpha("Enemy/Avatar"), 1.0f);
    EXPECT_EQ(Alpha("Enemy/Roll"), 0.0f);
}

TEST_F(UIWindowArenaLoadingTest, CloseWaitsPlaysTheHideClipThenCloses) {
    auto& window = Open(false);
    EXPECT_TRUE(ActiveAt(Root(), "Enemy/Avatar"));
    EXPECT_EQ(TextAt(Root(), "Enemy/Name"), "Rival");
    window.Close();
    RunFrames(45);  // 0.9 s
    EXPECT_TRUE(CancelShown());
    // 55 frames, 1.1 s in all. The button was still there at 0.9 s, so the first wait lasts about
    // one second, and the hide clip starts when it ends.
    RunFrames(10);
    EXPECT_FALSE(CancelShown());
    EXPECT_TRUE(HidePlaying());
    RunFrames(90);  // 2.9 s
    ASSERT_NE(Window(), nullptr);
    // The window is still open at 2.9 s and gone at 3.1 s, so about two seconds pass between the
    // start of the clip and the close.
    RunFrames(10);
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(UIWindowArenaLoadingTest, ASecondCloseStartsTheClosingOver) {
    auto& window = Open(false);
    window.Close();
    RunFrames(40);  // 0.8 s
    window.Close();
    RunFrames(40);  // 0.8 s after the second
    // 1.6 s have passed since the first call, whose wait would have ended by now. The button is
    // still there, so the second call started the wait again.
    EXPECT_TRUE(CancelShown());
    RunFrames(15);
    EXPECT_FALSE(CancelShown());
    // 160 frames, 3.2 s after the second call, which is enough for the whole closing.
    RunFrames(105);
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(UIWindowArenaLoadingTest, WithoutDelaySkipsTheFirstWaitAndImmediatelyClosesInTheFrame) {
    {
        auto& window = Open(false);
        window.CloseWithoutDelay();
        RunFrames(1);
        // The button is gone after one frame instead of after a second, so just the part with the
        // hide clip is left.
        EXPECT_FALSE(CancelShown());
        RunFrames(95);
        ASSERT_NE(Window(), nullptr);
        // Open at 96 frames, 1.92 s, and closed at 106 frames, 2.12 s: the same two seconds that
        // follow the wait in a normal close.
        RunFrames(10);
        EXPECT_EQ(Window(), nullptr);
    }
    auto& window = Open(false);
    window.CloseImmediately();
    // Checked without running a frame, as the window must be gone when the call returns.
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(UIWindowArenaLoadingTest, BackCancelsDuringTheRollAndNotDuringTheClosing) {
    auto& window = Open(true);
    PressBack();
    RunFrames(1);
    EXPECT_EQ(flow_->Calls, (std::vector<std::string>{"CancelCurrentMatchmaking"}));
    // The count goes from one to two, so the button reaches the same cancel as the back key, and
    // the first cancel did not close the window by itself.
    TapAt(Root(), "Cancel");
    EXPECT_EQ(flow_->Calls.size(), 2u) << "the cancel button cancels too";
    window.CloseWithoutDelay();
    RunFrames(2);
    // Once the closing has begun the back key must not reach the matchmaking again, so the count
    // stays at two.
    PressBack();
    RunFrames(1);
    EXPECT_EQ(flow_->Calls.size(), 2u);
}

}  // namespace
}  // namespace ArenaPopupTests
