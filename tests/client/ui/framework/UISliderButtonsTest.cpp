// The tab strips and the animated switch over the sliders template.

#include <gtest/gtest.h>

#include "SharedControlsFixture.h"
#include "client/core/Task.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UISliderButtons.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace UiTests {
namespace {

using Platform::Vector2;

// Works on a fresh instance of the template for each test and finds its parts by path below the
// root. Strip1, Strip2 and Strip3 carry three different strip classes, and Switch carries the
// animated toggle.
class UISliderButtonsTest : public SharedControlsFixture {
protected:
    // No frame is run after the template is made, so a test decides for itself what happens before
    // the components start.
    void SetUp() override {
        SharedControlsFixture::SetUp();
        controls_ = &Instantiate("Sliders");
    }
    std::shared_ptr<Platform::RectTransform> Rect(const std::string& path) {
        return Get<Platform::RectTransform>(*controls_, path);
    }
    // The tabs and the switch show their state by fading canvas groups, so the alpha tells which
    // look is visible: 1 is shown, 0 is hidden.
    float GroupAlpha(const std::string& path) { return Get<Platform::CanvasGroup>(*controls_, path)->Alpha(); }
};

using EndOfFrameTest = UiFrameworkFixture;

TEST_F(EndOfFrameTest, AnEndOfFrameWaitResumesAfterTheFramesTweensAndLayoutRebuild) {
    std::vector<std::string> order;
    auto tween = Platform::Tween::DelayedCall(0.0f, [&] { order.push_back("tween"); });
    auto hook = Platform::LayoutRebuilder::AddBeforeRenderHook([&] { order.push_back("layout hook"); });
    // Kept in a named variable because a coroutine lambda reads its captures from the lambda
    // object, which must outlive the suspended body.
    const auto wait = [&]() -> Client::Tasks::Task<void> {
        co_await Client::Tasks::NextFrame();
        order.push_back("next frame");
        co_await Client::Tasks::EndOfFrame();
        order.push_back("end of frame " + std::to_string(Engine().Clock().FrameCount()));
    };
    // Nothing awaits the task, so the call itself has to run the body up to its first wait.
    auto task = wait();
    RunFrames(1);
    // Both waits end within one frame: NextFrame resumes ahead of the tweens, EndOfFrame after the
    // layout hook, and the frame count is still 1.
    EXPECT_EQ(order, (std::vector<std::string>{"next frame", "tween", "layout hook", "end of frame 1"}));
    EXPECT_TRUE(task.IsCompleted());
    // The hook captures the local list by reference and must not be left registered once the test
    // returns.
    hook.Remove();
}

TEST_F(UISliderButtonsTest, TheFirstStripPlacesItselfOverTwoEndsOfFrame) {
    auto highlight = Rect("Strip1/Highlight");
    RunFrames(1);  // starts, then the first end of frame: (264 + 5) x 1
    // A provisional place, replaced one frame later when the tabs' real widths are known. Tab 1 is
    // already the selected one.
    EXPECT_FLOAT_EQ(highlight->AnchoredPosition().x, 269.0f);
    EXPECT_FLOAT_EQ(GroupAlpha("Strip1/E1/Active"), 1.0f);
    EXPECT_FLOAT_EQ(GroupAlpha("Strip1/E0/Active"), 0.0f);
    RunFrames(1);  // measured: 10 + (150 + 5) x 1, width 210
    EXPECT_FLOAT_EQ(highlight->AnchoredPosition().x, 165.0f);
    EXPECT_FLOAT_EQ(highlight->GetRect().width, 210.0f);
    // GetX leaves out the strip's 10 of padding: (150 + 5) x 2 = 310, while the highlight itself
    // comes to rest at 320 for this tab.
    EXPECT_FLOAT_EQ(Get<Client::UISliderButtons>(*controls_, "Strip1")->GetX(2), 310.0f);
}

TEST_F(UISliderButtonsTest, TheFirstStripRaisesAtOnceAlsoForTheSelectedTab) {
    // Two frames finish the strip's own placement, which would otherwise mix with the slide under
    // test.
    RunFrames(2);
    auto strip = Get<Client::UISliderButtons>(*controls_, "Strip1");
    std::vector<int32_t> heard;
    strip->OnSliderButtonClicked.Subscribe([&](int32_t id) { heard.push_back(id); });
    Get<Platform::Button>(*controls_, "Strip1/E2")->Press();
    // Heard before any frame has run, so the event does not wait for the slide.
    EXPECT_EQ(heard, (std::vector<int32_t>{2}));
    EXPECT_EQ(strip->CurrentElementId(), 2);
    // Enough frames for the slide and the fades to finish.
    RunFrames(25);
    EXPECT_FLOAT_EQ(Rect("Strip1/Highlight")->AnchoredPosition().x, 320.0f);
    EXPECT_NEAR(GroupAlpha("Strip1/E2/Active"), 1.0f, 1e-4f);
    EXPECT_NEAR(GroupAlpha("Strip1/E1/Active"), 0.0f, 1e-4f);
    // Tab 2 is already selected, yet the event is raised again; the target strips below ignore
    // such a tap.
    Get<Platform::Button>(*controls_, "Strip1/E2")->Press();
    EXPECT_EQ(heard, (std::vector<int32_t>{2, 2}));
    // A second tap during a slide completes the running one first.
    Get<Platform::Button>(*controls_, "Strip1/E0")->Press();
    RunFrames(1);
    Get<Platform::Button>(*controls_, "Strip1/E1")->Press();
    // One frame into the slide from 320 the highlight is still on its way to tab 0. The press on
    // tab 1 first puts it at that slide's end, 10 + 155 x 0 = 10, and it is read before the new
    // slide moves it.
    EXPECT_FLOAT_EQ(Rect("Strip1/Highlight")->AnchoredPosition().x, 10.0f);
}

TEST_F(UISliderButtonsTest, AnActiveElementIsWiderByItsCoefficient) {
    auto element = Get<Client::UISliderButtonElement>(*controls_, "Strip1/E0");
    element->SetMinWidth(150);
    EXPECT_FLOAT_EQ(element->DefaultWidth(), 150.0f);
    // The coefficient here is 1.4: 150 x 1.4 = 210.
    EXPECT_FLOAT_EQ(element->ActiveWidth(), 210.0f);
    // The style writes the active width into the layout element, so the layout makes room for the
    // wider tab.
    element->SetStyle(true);
    EXPECT_FLOAT_EQ(Get<Platform::LayoutElement>(*controls_, "Strip1/E0")->MinWidth(), 210.0f);
}

TEST_F(UISliderButtonsTest, TargetStripsFollowTheTargetAndIgnoreTheSelectedTab) {
    RunFrames(1);
    auto slider = Rect("Strip2/Slider");
    EXPECT_EQ(slider->AnchoredPosition(), (Vector2{1, 2}));
    EXPECT_FLOAT_EQ(slider->GetRect().width, 190.0f);
    EXPECT_FLOAT_EQ(slider->GetRect().height, 100.0f);

    auto strip2 = Get<Client::UISliderButtons2>(*controls_, "Strip2");
    auto strip3 = Get<Client::UISliderButtons3>(*controls_, "Strip3");
    std::vector<std::string> heard;
    strip2->OnSliderButtonClicked.Subscribe([&](int32_t id) { heard.push_back("2:" + std::to_string(id)); });
    strip3->OnSliderButtonClicked.Subscribe([&](int32_t id) { heard.push_back("3:" + std::to_string(id)); });
    // These tabs are UIButton components and take a normal click, unlike the first strip's plain
    // buttons with Press.
    const auto tap = [&](const std::string& path) { Get<Client::UIButton>(*controls_, path)->PerformNormalClick(); };
    // Tab 0 is the selected one in both strips, so neither tap may be heard.
    tap("Strip2/E0");
    tap("Strip3/E0");
    tap("Strip3/E2");  // disabled
    EXPECT_TRUE(heard.empty());
    tap("Strip2/E1");
    tap("Strip3/E1");
    EXPECT_EQ(heard, (std::vector<std::string>{"2:1", "3:1"}));
    EXPECT_EQ(strip3->CurrentIndex(), 1);
    // The default stays at -1, although the strip began with tab 0 selected, as the ignored tap
    // showed.
    EXPECT_EQ(strip3->DefaultElementId(), -1);
    RunFrames(25);
    // Tab 1 lies at 200 and this strip adds an offset of (1, 2), so x ends at 201 and y does not
    // change.
    EXPECT_FLOAT_EQ(slider->AnchoredPosition().x, 201.0f);
    EXPECT_FLOAT_EQ(slider->AnchoredPosition().y, 2.0f);
    EXPECT_NEAR(GroupAlpha("Strip3/E1/Active"), 1.0f, 1e-4f);
    EXPECT_NEAR(GroupAlpha("Strip3/E1/Inactive"), 0.0f, 1e-4f);
    EXPECT_NEAR(GroupAlpha("Strip3/E0/Active"), 0.0f, 1e-4f);

    // SetIndex places the slider at once: no frame runs before the position is read.
    strip3->SetIndex(0);
    EXPECT_EQ(strip3->CurrentIndex(), 0);
    EXPECT_EQ(Rect("Strip3/Slider")->AnchoredPosition(), (Vector2{0, 0}));
}

// A window that picks its tab while it fills, before the strip's first frame: the start keeps
// that tab rather than its default, so a tap on the default one is taken at once.
TEST_F(UISliderButtonsTest, ATargetStripKeepsATabChosenBeforeItStarts) {
    // Generic over the strip, because the two are separate classes with the same calls.
    const auto check = [&](auto strip, const std::string& name) {
        std::vector<int32_t> heard;
        strip->OnSliderButtonClicked.Subscribe([&](int32_t id) { heard.push_back(id); });
        strip->SetIndex(1);
        RunFrames(1);
        // Strip2 adds its offset of 1 to the tab's 200; Strip3 has none.
        EXPECT_FLOAT_EQ(Rect(name + "/Slider")->AnchoredPosition().x, name == "Strip2" ? 201.0f : 200.0f) << name;
        Get<Client::UIButton>(*controls_, name + "/E0")->PerformNormalClick();
        // One entry proves two things: SetIndex raised no click, and tab 0 did not count as the
        // current tab.
        EXPECT_EQ(heard, (std::vector<int32_t>{0})) << name;
    };
    check(Get<Client::UISliderButtons2>(*controls_, "Strip2"), "Strip2");
    check(Get<Client::UISliderButtons3>(*controls_, "Strip3"), "Strip3");
}

TEST_F(UISliderButtonsTest, TheSwitchAnimatesToTheOppositeStateThenReportsIt) {
    auto toggle = Get<Client::UISliderAnimated>(*controls_, "Switch");
    RunFrames(1);
    toggle->SetState(false, false);
    EXPECT_FALSE(toggle->Sequence().IsActive()) << "the current state restarts nothing";
    std::vector<bool> heard;
    toggle->OnSliderButtonClicked.Subscribe([&](bool on) { heard.push_back(on); });
    Get<Client::UIButton>(*controls_, "Switch/Button")->PerformNormalClick();
    // The event and IsOn change with the click itself, before a single frame of the animation has
    // run.
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    EXPECT_TRUE(toggle->IsOn());
    RunFrames(10);
    // A copy of the running sequence's handle. If SetState replaced the sequence, this handle
    // would go inactive, which asking the toggle again could not show.
    const auto running = toggle->Sequence();
    toggle->SetState(true, true);
    EXPECT_TRUE(running.IsActive()) << "not restarted";
    // Together with the 10 frames before, this takes the animation to its end.
    RunFrames(15);
    EXPECT_EQ(Rect("Switch/Knob")->AnchoredPosition(), (Vector2{50, 0}));
    EXPECT_NEAR(GroupAlpha("Switch/On"), 1.0f, 1e-4f);
    EXPECT_NEAR(GroupAlpha("Switch/Off"), 0.0f, 1e-4f);
    toggle->SetEnabled(false);
    EXPECT_FALSE(toggle->IsEnabled());
}

}  // namespace
}  // namespace UiTests
