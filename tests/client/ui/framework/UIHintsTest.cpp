// The hint views, the keyboard panel's slides and the battle modifiers of a tower floor.

#include <gtest/gtest.h>

#include "SharedControlsFixture.h"
#include "base/Exceptions.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIHintGradient.h"
#include "client/ui/framework/UIHints.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "client/ui/framework/UIVirtualKeyboard.h"
#include "client/util/ColorHelper.h"
#include "config/IConfigManager.h"
#include "config/battle/BattleEffectSetNestedConfig.h"
#include "config/battle/IBattleFieldAbility.h"
#include "config/economy/LibraryLevelCombatConfig.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace UiTests {
namespace {

using Platform::Vector2;

// Checks hint views, the virtual keyboard and the list of battle modifiers through what they show:
// label texts, colours, node parents and positions. Views come from the UI manager or from a named
// layout whose parts are found by path, and are then driven by a call or by running frames. Global
// sources such as the main camera or the battle state are swapped through Install, which returns
// the previous one so that the test can put it back. The keyboard tests extend the same fixture
// with a log of callbacks.
class UIHintsTest : public SharedControlsFixture {
protected:
    // Finds the single component of a type in the engine. A wrong count fails the test but does
    // not stop it: with none the result is null, which a caller has to check, and with several it
    // is the first.
    template <class T>
    std::shared_ptr<T> Only() {
        const auto all = Platform::FindComponentsOfType<T>(Engine());
        EXPECT_EQ(all.size(), 1U);
        return all.empty() ? nullptr : all[0];
    }
};

// About 50 frames make a second here. Counted from the second text, the hint is full after 51
// frames and still full after 99, is fading at 103 because 2 s have passed, and is hidden at 153,
// just over 3 s.
TEST_F(UIHintsTest, ASecondHintTextRestartsTheFadeFromNothing) {
    Manager().ShowHint("first");
    RunFrames(3);
    auto hint = Only<Client::UIHintGradient>();
    ASSERT_TRUE(hint);
    RunFrames(40);
    // The hint has to be well visible first, or the zero that follows would not show that the
    // second text restarted it.
    EXPECT_GT(hint->Alpha(), 0.5f);
    Manager().ShowHint("second");
    // Read without running a frame, so the restart happens inside ShowHint itself.
    EXPECT_FLOAT_EQ(hint->Alpha(), 0.0f);
    EXPECT_EQ(At(*hint->Node(), "Text").GetComponent<Platform::Label>()->Text(), "second");
    RunFrames(51);  // in: 1 s
    EXPECT_NEAR(hint->Alpha(), 1.0f, 1e-4f);
    RunFrames(48);  // staying: 1 s
    EXPECT_NEAR(hint->Alpha(), 1.0f, 1e-4f);
    EXPECT_TRUE(hint->IsVisible());
    RunFrames(4);
    EXPECT_LT(hint->Alpha(), 1.0f) << "fading out after 2 s";
    RunFrames(50);  // out: 1 s, then hidden
    EXPECT_FALSE(hint->IsVisible());
    EXPECT_NEAR(hint->Alpha(), 0.0f, 1e-4f);
}

// SetContent moves the content node under the anchor's node and places it at the offset. When no
// anchor fits, it leaves the node where it was and writes to the log.
TEST_F(UIHintsTest, TheTutorialHintMovesUnderTheFirstMatchingAnchorAtTheOffset) {
    auto& hints = Instantiate("Hints");
    auto tutorial = Get<Client::UIHintTextPortrait>(hints, "Tutorial");
    auto sprite = std::make_shared<Platform::Sprite>();
    sprite->Name = "portrait";
    auto content = Get<Platform::RectTransform>(hints, "Tutorial/Content");
    // Taken before the move, because a change of parent must not alter the local scale.
    const auto scale = content->Node()->GetTransform().LocalScale();
    tutorial->SetContent("Hello", sprite, Client::UIHintText::Anchor::Top, {10, -20});
    EXPECT_EQ(content->Node()->Parent(), &At(hints, "Tutorial/TopA"));
    EXPECT_EQ(content->AnchoredPosition(), (Vector2{10, -20}));
    EXPECT_EQ(content->Node()->GetTransform().LocalScale(), scale);
    EXPECT_EQ(At(*content->Node(), "Text").GetComponent<Platform::Label>()->Text(), "Hello");
    EXPECT_EQ(At(*content->Node(), "Portrait").GetComponent<Platform::Image>()->GetSprite(), sprite);

    // No Middle anchor: logged, and the content stays where it is.
    tutorial->SetContent("Again", sprite, Client::UIHintText::Anchor::Middle, {0, 0});
    EXPECT_EQ(content->Node()->Parent(), &At(hints, "Tutorial/TopA"));
    EXPECT_EQ(content->AnchoredPosition(), (Vector2{10, -20}));
    bool logged = false;
    // The message carries the anchor as a number, which is 1 for Middle.
    for (const auto& line : Logged()) logged = logged || line.find("no anchor 1") != std::string::npos;
    EXPECT_TRUE(logged);
}

// A tower whose faction and position a test sets directly. The hint reads both through the
// interface.
struct FixedTower final : Client::ITower {
    Client::TowerFaction Faction() const override { return faction; }
    Platform::Vector3 Position() const override { return position; }
    Client::TowerFaction faction = Client::TowerFaction::Self;
    Platform::Vector3 position;
};

// Checks three things in turn: the caption and colour of each known faction, the refusal of an
// unknown one, and the place of the hint over a tower.
TEST_F(UIHintsTest, TheTowerHintNamesAndColoursTheFactionAndFollowsTheTower) {
    auto& hints = Instantiate("Hints");
    auto hint = Get<Client::UIBrambleSiegeTowerHint>(hints, "Tower");
    struct Case {
        Client::TowerFaction Faction;
        std::string Caption, Colour;
    };
    for (const auto& c : {Case{Client::TowerFaction::Self, "You", "3284C6"},
                          Case{Client::TowerFaction::Neutral, "Neutral", "676253"},
                          Case{Client::TowerFaction::Enemy, "Enemy", "CC6262"}}) {
        auto tower = std::make_shared<FixedTower>();
        tower->faction = c.Faction;
        // Caption and colours are set within this call; no frame is run before they are read.
        hint->SetContent(tower);
        const auto caption = Get<Platform::Label>(hints, "Tower/Caption");
        EXPECT_EQ(caption->Text(), c.Caption);
        EXPECT_EQ(caption->GetColor(), Client::ColorHelper::FromHEX(c.Colour));
        EXPECT_EQ(Get<Platform::Image>(hints, "Tower/Icon")->GetColor(), Client::ColorHelper::FromHEX(c.Colour));
    }
    auto odd = std::make_shared<FixedTower>();
    // 3 matches none of the factions above. SetContent throws for it and does not fall back to
    // some default look.
    odd->faction = static_cast<Client::TowerFaction>(3);
    EXPECT_THROW(hint->SetContent(odd), Ember::ArgumentOutOfRangeException);

    auto camera = std::make_shared<Client::SettableMainCameraSource>();
    auto previous = Client::IMainCameraSource::Install(camera);
    auto tower = std::make_shared<FixedTower>();
    tower->position = {640, 1060, 5};  // screen (640, 1060) with the camera below
    hint->SetContent(tower);
    // The hint takes its place during a frame, so its position is read after one has run.
    RunFrames(1);
    const auto parent = Platform::RectTransform::Of(*hint->Node()->Parent());
    Vector2 local;
    // Turns the tower's screen point into the space of the hint's parent, which is the space
    // LocalPosition is in.
    ASSERT_TRUE(Platform::RectTransform::ScreenPointToLocalPoint(*parent, {640, 1060}, nullptr, local));
    const auto position = hint->Node()->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(position.x, local.x);
    // The hint sits 40 units above the tower's point, and its z is 0 although the tower's is 5.
    EXPECT_FLOAT_EQ(position.y, local.y + 40);
    EXPECT_FLOAT_EQ(position.z, 0);
    Client::IMainCameraSource::Install(previous);
}

// Starts each test with a keyboard view that exists and has finished its first slide. The tests
// then open it directly with callbacks that write to one list, so both the order and the number of
// calls can be checked.
class KeyboardTest : public UIHintsTest {
protected:
    void SetUp() override {
        UIHintsTest::SetUp();
        Manager().ShowKeyboard("", {}, {}, {});
        RunFrames(3);
        keyboard_ = Only<Client::UIVirtualKeyboard>();
        // Longer than a slide, which ends between 24 and 26 frames, so nothing from this first
        // opening runs on into the test.
        RunFrames(30);
        calls_.clear();
    }
    void Open(const std::string& text) {
        // Each callback adds its own word and value. The height is cut to a whole number, so 300.0
        // is logged as "show 300".
        keyboard_->Open(
            text, [this](float height) { calls_.push_back("show " + std::to_string(static_cast<int>(height))); },
            [this](const std::string& t) { calls_.push_back("done " + t); },
            [this](const std::string& t) { calls_.push_back("close " + t); });
    }
    // The panel's resting heights are -1000 when it is down and 1000 when it is up.
    float PanelY() { return Get<Platform::RectTransform>(*keyboard_->Node(), "Panel")->AnchoredPosition().y; }

    std::shared_ptr<Client::UIVirtualKeyboard> keyboard_;
    std::vector<std::string> calls_;
};

// Open puts the panel at the bottom at once and then slides it up. The height is reported when the
// slide ends: not yet after 24 frames, but by 26. Close runs the slide backwards and reports the
// text at its end.
TEST_F(KeyboardTest, OpenSlidesUpThenReportsTheHeight) {
    Open("abc");
    EXPECT_FLOAT_EQ(PanelY(), -1000.0f);
    RunFrames(24);
    EXPECT_TRUE(calls_.empty());
    RunFrames(2);
    EXPECT_FLOAT_EQ(PanelY(), 1000.0f);
    EXPECT_EQ(calls_, (std::vector<std::string>{"show 300"}));
    keyboard_->Close();
    RunFrames(26);
    EXPECT_FLOAT_EQ(PanelY(), -1000.0f);
    EXPECT_EQ(calls_.back(), "close abc");
    EXPECT_FALSE(keyboard_->IsVisible());
}

// A closing callback is due at the end of the downward slide. Opening again 10 frames into it
// cancels that callback, so neither "done abc" nor "close abc" is ever logged.
TEST_F(KeyboardTest, OpeningDuringACloseSwallowsThatClose) {
    Open("abc");
    RunFrames(26);
    keyboard_->CloseDone();
    RunFrames(10);
    Open("again");
    RunFrames(30);
    EXPECT_EQ(calls_, (std::vector<std::string>{"show 300", "show 300"}));
    EXPECT_TRUE(keyboard_->IsVisible());

    keyboard_->Close();
    RunFrames(5);
    // Interrupts the slide that Close began 5 frames earlier. The view is hidden at once, and the
    // extra 30 frames show that the pending callback does not come later.
    Manager().CloseKeyboard();
    EXPECT_FALSE(keyboard_->IsVisible());
    RunFrames(30);
    EXPECT_EQ(calls_.size(), 2U) << "closed by the manager: no callback";
}

// The container reads the battle source when it is refreshed, so each step changes the source and
// then calls RefreshContent. The contents are shown for a tower battle, even when its floor has no
// effects to list.
TEST_F(UIHintsTest, TheModifiersListShowsATowerFloorsEffectsOnly) {
    auto battle = std::make_shared<Client::SettableBattleStateSource>();
    auto previous = Client::IBattleStateSource::Install(battle);
    auto sprites = std::make_shared<Client::SettableBundleSprites>();
    auto previousSprites = Client::IBundleSprites::Install(sprites);
    auto& node = Instantiate("Modifiers");
    auto container = node.GetComponent<Client::UIBattleModifiersContainer>();
    EXPECT_FALSE(At(node, "Contents").ActiveSelf()) << "no battle";

    auto* levels = Configs().LibraryLevelCombatTable();
    battle->Mode = Meta::Modes::BattleMode::Campaign;
    // This floor does have effects, as shown further down, so it is the campaign mode alone that
    // keeps the contents hidden.
    battle->Level = levels->Item("library_floor_1");
    container->RefreshContent();
    EXPECT_FALSE(At(node, "Contents").ActiveSelf()) << "not a tower battle";

    battle->Mode = Meta::Modes::BattleMode::Library;
    battle->Level = levels->Item("library_floor_2");
    container->RefreshContent();
    EXPECT_TRUE(At(node, "Contents").ActiveSelf());
    // An empty list differs from hidden contents: the node above is active here.
    EXPECT_TRUE(container->ActiveElements().empty()) << "a floor without an effect set";

    battle->Level = levels->Item("library_floor_1");
    container->RefreshContent();
    const auto elements = container->ActiveElements();
    ASSERT_EQ(elements.size(), 2U);
    const auto* glow = Configs().BattleEffectSetNestedTable()->Item("libraryEmberFloor_glow");
    // The number in the caption is read from the config, so the test still holds when the table's
    // value changes.
    const auto values = glow->AbilityIdRef()->GetBattlefieldAbilityValues();
    // Guards the access to the first value below.
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(At(*elements[0]->Node(), "Caption").GetComponent<Platform::Label>()->Text(),
              "Glow " + std::to_string(values[0]));
    EXPECT_EQ(At(*elements[1]->Node(), "Caption").GetComponent<Platform::Label>()->Text(), "Fog");
    const Platform::Color ember{1.0f, 128.0f / 255.0f, 0.0f, 1.0f};
    EXPECT_EQ(elements[0]->GradientFrom(), ember);
    // The gradient keeps its colour and fades to alpha 0.
    EXPECT_EQ(elements[0]->GradientTo(), (Platform::Color{ember.r, ember.g, ember.b, 0.0f}));
    EXPECT_EQ(At(*elements[0]->Node(), "Left").GetComponent<Platform::Image>()->GetColor(), (Platform::Color{1, 1, 1, 1}));
    // The first element's left part is plain white, while the second's has the ember colour with
    // which the first one's gradient starts.
    EXPECT_EQ(At(*elements[1]->Node(), "Left").GetComponent<Platform::Image>()->GetColor(), ember);
    EXPECT_EQ(At(*elements[0]->Node(), "Icon").GetComponent<Platform::Image>()->GetSprite()->Name,
              "icon_battlefield_emberGlow");

    // A refresh with the same floor has to give 2 elements again, not add 2 more to make 4.
    container->RefreshContent();
    EXPECT_EQ(container->ActiveElements().size(), 2U) << "the pool is reused";
    // Both sources are global, so the earlier ones are put back for the tests that follow.
    Client::IBattleStateSource::Install(previous);
    Client::IBundleSprites::Install(previousSprites);
}

}  // namespace
}  // namespace UiTests
