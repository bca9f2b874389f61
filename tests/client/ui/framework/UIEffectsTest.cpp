// The UI effects over the effects template, driven on the engine's frames and tween clock.

#include <gtest/gtest.h>

#include <cmath>

#include "SharedControlsFixture.h"
#include "client/ui/framework/CustomScrollRect.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "platform/Engine.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/app/DeviceServices.h"
#include "platform/sdk/AdsService.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace UiTests {
namespace {

using Platform::Vector2;

// Each test gets its own instance of the effects template. A frame is 0.02 s here, so 25 frames
// make 0.5 s; the frame counts below are worked out from that.
class UIEffectsTest : public SharedControlsFixture {
protected:
    void SetUp() override {
        SharedControlsFixture::SetUp();
        controls_ = &Instantiate("Effects");
    }

    // Paths are relative to the template instance.
    Vector2 Anchored(const std::string& path) { return Get<Platform::RectTransform>(*controls_, path)->AnchoredPosition(); }
    float Alpha(const std::string& path) { return Get<Platform::Image>(*controls_, path)->GetColor().a; }
    static void ExpectNear(Vector2 actual, Vector2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    }
};

TEST_F(UIEffectsTest, LoopingMovesStartFromTheirStartStateAtEveryRestartAndWhenDisabled) {
    // No frame has run yet, so the start state is already applied when the template comes up.
    ExpectNear(Anchored("MoveTarget"), {10, 20});
    RunFrames(25);  // 0.5 s: the first phase is done
    ExpectNear(Anchored("MoveTarget"), {110, 20});
    RunFrames(30);  // the 0.1 s wait and the second phase
    // The first phase added 100 to x and the second adds 100 to y: 55 frames are 1.1 s, or 0.5 +
    // 0.1 + 0.5.
    ExpectNear(Anchored("MoveTarget"), {110, 120});

    auto move = Get<Client::UIEffectAnimationMoveTarget>(*controls_, "Move");
    move->Restart();
    // The target is back within the Restart call itself, without waiting for a frame.
    ExpectNear(Anchored("MoveTarget"), {10, 20});
    RunFrames(10);
    // Switched off 0.2 s into the first phase: the target jumps back to its start, and the frames
    // that follow must not move it.
    Engine().SetActive(At(*controls_, "Move"), false);
    ExpectNear(Anchored("MoveTarget"), {10, 20});
    RunFrames(10);
    ExpectNear(Anchored("MoveTarget"), {10, 20});

    RunFrames(10);
    const auto inFrame = Anchored("Frame/FrameTarget");
    // The target has to be away from 0 first, or the check after Restart would prove nothing.
    EXPECT_GT(inFrame.x, 0.0f);
    Get<Client::UIEffectAnimationMoveTargetInFrame>(*controls_, "InFrame")->Restart();
    ExpectNear(Anchored("Frame/FrameTarget"), {0, 0});
    RunFrames(50);
    // One second carries the target across the frame by the width of both, so it ends wholly
    // outside.
    EXPECT_NEAR(Anchored("Frame/FrameTarget").x, 350.0f, 1e-3f) << "frame width + target width";
}

TEST_F(UIEffectsTest, ScaleAndRotationLoops) {
    auto& scale = At(*controls_, "ScaleTarget").GetTransform();
    RunFrames(25);
    EXPECT_NEAR(scale.LocalScale().x, 2.0f, 1e-3f);
    RunFrames(26);  // the wait, then the loop starts over from the start scale
    // After 51 frames, 1.02 s, the scale is far below the 2 it had reached, so the loop jumped
    // back instead of staying at its end.
    EXPECT_LT(scale.LocalScale().x, 1.2f);

    auto& rotation = At(*controls_, "RotateTarget").GetTransform();
    // Through the whole 720 degrees: a quarter of the second reaches 180.
    const auto z = [&] { return std::fmod(rotation.LocalEulerAngles().z + 360.0f, 360.0f); };
    // Turning the effect off and on restarts the turn, so the 51 frames already run do not count
    // in the angles below.
    Engine().SetActive(At(*controls_, "Rotate"), false);
    Engine().SetActive(At(*controls_, "Rotate"), true);
    RunFrames(13);  // 0.26 s of a 1 s turn of 720: 187.2
    EXPECT_NEAR(z(), 187.2f, 0.1f);
    RunFrames(12);  // 0.5 s: 360
    // A full turn can read as just above 0 or just below 360, so the distance to the nearer one is
    // taken: 359.95 counts as 0.05.
    EXPECT_LT(std::min(z(), 360.0f - z()), 0.1f);
    Engine().SetActive(At(*controls_, "Rotate"), false);
    EXPECT_LT(std::min(z(), 360.0f - z()), 1e-3f);
}

TEST_F(UIEffectsTest, TheSpinnerFadesEachDotInTurnAndRestartsEverySecond) {
    auto spinner = Get<Client::UIEffectLoadingAnimation>(*controls_, "Spinner");
    spinner->PlayAnimation();
    RunFrames(1);  // the main sequence starts the dots, which run from the next frame
    // All eight sequences exist from the start; the later dots only wait longer inside theirs.
    EXPECT_EQ(spinner->RunningDotSequences(), 8U);
    EXPECT_FLOAT_EQ(Alpha("Spinner/Dot0"), 0.0f);
    RunFrames(25);  // 0.5 s in: dot 0 at full, dot 4 (0.5 s later) not begun
    EXPECT_NEAR(Alpha("Spinner/Dot0"), 1.0f, 1e-3f);
    // Dot 4 is 0.5 s behind dot 0, which makes 0.125 s per dot. Dot 1 is therefore 0.375 s into
    // its fade, neither dark nor full.
    EXPECT_GT(Alpha("Spinner/Dot1"), 0.0f);
    EXPECT_LT(Alpha("Spinner/Dot1"), 1.0f);
    EXPECT_NEAR(Alpha("Spinner/Dot4"), 0.0f, 1e-3f);
    RunFrames(25);  // 1 s: dot 0 is out and its sequence gone
    EXPECT_NEAR(Alpha("Spinner/Dot0"), 0.0f, 1e-3f);
    RunFrames(10);  // the second cycle has started dot 0 again
    EXPECT_GT(Alpha("Spinner/Dot0"), 0.0f);
    // Cycles overlap: the last dot starts 0.875 s in and runs for a second, so first-cycle
    // sequences are still alive beside those of the second, and the count may exceed eight.
    EXPECT_GE(spinner->RunningDotSequences(), 8U);

    // Hiding has to stop the main sequence as well as the dots; a main sequence left running would
    // start the dots again.
    spinner->SetVisibility(false);
    EXPECT_FALSE(spinner->MainSequence().IsActive());
    EXPECT_EQ(spinner->RunningDotSequences(), 0U);
}

TEST_F(UIEffectsTest, PressScaleShrinksOnlyAnInteractableButtonWhileDown) {
    auto& buttonNode = At(*controls_, "ScaleButton");
    auto& plainNode = At(*controls_, "ScalePlain");
    auto withButton = buttonNode.GetComponent<Client::UIEffectScale>();
    auto plain = plainNode.GetComponent<Client::UIEffectScale>();
    Platform::PointerEventData data;

    // A button that cannot be pressed must not look pressed, so its scale stays at 1.
    buttonNode.GetComponent<Platform::Button>()->SetInteractable(false);
    withButton->OnPointerDown(data);
    EXPECT_FLOAT_EQ(buttonNode.GetTransform().LocalScale().x, 1.0f);
    withButton->OnPointerUp(data);
    buttonNode.GetComponent<Platform::Button>()->SetInteractable(true);
    withButton->OnPointerDown(data);
    // The factor belongs to each component: 0.9 here, 0.8 on the plain node below.
    EXPECT_FLOAT_EQ(buttonNode.GetTransform().LocalScale().x, 0.9f);
    withButton->OnPointerUp(data);
    EXPECT_FLOAT_EQ(buttonNode.GetTransform().LocalScale().x, 1.0f);

    plain->ScaleDown();
    EXPECT_FLOAT_EQ(plainNode.GetTransform().LocalScale().x, 0.8f);
    plain->ScaleUp();
    // A pointer that merely passes over the node must not shrink it; entering counts only together
    // with a press in the same frame.
    plain->OnPointerEnter(data);
    EXPECT_FLOAT_EQ(plainNode.GetTransform().LocalScale().x, 1.0f) << "the button did not go down this frame";
    // With a touch that has just gone down, the same enter call now shrinks the node, and leaving
    // it restores the scale.
    Send(Platform::InputEvent::Kind::TouchDown, {5, 5});
    plain->OnPointerEnter(data);
    EXPECT_FLOAT_EQ(plainNode.GetTransform().LocalScale().x, 0.8f);
    plain->OnPointerExit(data);
    EXPECT_FLOAT_EQ(plainNode.GetTransform().LocalScale().x, 1.0f);
}

TEST_F(UIEffectsTest, EffectTogglesRefreshEveryLookAndAGroupKeepsOneOn) {
    RunFrames(1);
    auto toggle = Get<Client::UIEffectToggle>(*controls_, "EffectToggle");
    // Checks the four looks together, since one change of state has to refresh the colour, the
    // sprite and both child nodes, of which exactly one is active.
    const auto check = [&](bool on) {
        EXPECT_EQ(Get<Platform::Image>(*controls_, "EffectToggle/G")->GetColor(),
                  on ? (Platform::Color{0, 1, 0, 1}) : (Platform::Color{1, 0, 0, 1}));
        EXPECT_EQ(Get<Platform::Image>(*controls_, "EffectToggle/I")->GetSprite()->Name, on ? "ButtonGreen" : "ButtonRed");
        EXPECT_EQ(At(*controls_, "EffectToggle/On").ActiveSelf(), on);
        EXPECT_EQ(At(*controls_, "EffectToggle/Off").ActiveSelf(), !on);
    };
    check(false);
    Platform::PointerEventData data;
    toggle->OnPointerClick(data);
    check(true);

    auto group = Get<Client::UIEffectToggleGroup>(*controls_, "Group");
    // The group can be told the toggle itself or its index. The others are switched off in the
    // same call, with no frame in between.
    group->SetActiveInGroup(*Get<Client::UIEffectToggle>(*controls_, "Group/B"));
    EXPECT_FALSE(At(*controls_, "Group/A/On").ActiveSelf());
    EXPECT_TRUE(At(*controls_, "Group/B/On").ActiveSelf());
    EXPECT_FALSE(At(*controls_, "Group/C/On").ActiveSelf());
    // The index counts from zero, so 2 is C.
    group->SetActiveInGroup(2);
    EXPECT_FALSE(At(*controls_, "Group/B/On").ActiveSelf());
    EXPECT_TRUE(At(*controls_, "Group/C/On").ActiveSelf());
}

TEST_F(UIEffectsTest, ScrollShadesFollowTheCountAndThePosition) {
    auto shadows = Get<Client::UIScrollShadows>(*controls_, "Scroll");
    auto scroll = Get<Client::CustomScrollRect>(*controls_, "Scroll");
    RunFrames(1);
    // Five entries are the most that do not scroll: the list is disabled and both shades are
    // hidden. The sixth turns everything on.
    shadows->SetContent(5);
    EXPECT_FALSE(scroll->Enabled());
    EXPECT_FALSE(At(*controls_, "Scroll/Top").ActiveSelf());
    EXPECT_FALSE(At(*controls_, "Scroll/Bottom").ActiveSelf());
    shadows->SetContent(6);
    EXPECT_TRUE(scroll->Enabled());
    EXPECT_TRUE(At(*controls_, "Scroll/Top").ActiveSelf());
    EXPECT_TRUE(At(*controls_, "Scroll/Bottom").ActiveSelf());
    // A normalized position of 1 is the top of the list and 0 the bottom.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);

    scroll->SetVerticalNormalizedPosition(0.25f);
    RunFrames(1);
    // The position is read back instead of assuming 0.25, because the scroll may adjust it during
    // the frame. At 0.25 the top shade would be at 0.75 and the bottom one at 0.25.
    const float p = scroll->VerticalNormalizedPosition();
    EXPECT_NEAR(Alpha("Scroll/Top"), 1.0f - p, 1e-4f);
    EXPECT_NEAR(Alpha("Scroll/Bottom"), p, 1e-4f);
    // Inverse: the two alphas swap.
    Get<Client::UIScrollShadows>(*controls_, "ScrollInverse")->SetContent(6);
    auto inverse = Get<Client::CustomScrollRect>(*controls_, "ScrollInverse");
    inverse->SetVerticalNormalizedPosition(0.25f);
    RunFrames(1);
    const float q = inverse->VerticalNormalizedPosition();
    EXPECT_NEAR(Alpha("ScrollInverse/Top"), q, 1e-4f);
    EXPECT_NEAR(Alpha("ScrollInverse/Bottom"), 1.0f - q, 1e-4f);
    // At 0.5 both formulas give the same alpha, and a missing swap would go unnoticed.
    EXPECT_GT(std::fabs(q - 0.5f), 0.1f) << "a position where the swap shows";

    shadows->RefreshTop(true);
    EXPECT_TRUE(At(*controls_, "Scroll/Top").ActiveSelf());
    EXPECT_FALSE(At(*controls_, "Scroll/Bottom").ActiveSelf());
}

TEST_F(UIEffectsTest, TheDeveloperPanelScalesToTheDisplayAndStaysInItsLimits) {
    auto drag = Get<Client::Draggable>(*controls_, "Drag");
    EXPECT_FLOAT_EQ(drag->Scale(), 0.75f);
    // The limits apply to the panel's anchored position: x from 5 to 1235 and y from -2355 to -5,
    // with y falling towards the bottom.
    EXPECT_EQ(drag->MinLeftPoint(), (Vector2{5, -2355}));
    EXPECT_EQ(drag->MaxRightPoint(), (Vector2{1235, -5}));

    drag->SetToDefaultPosition();
    Send(Platform::InputEvent::Kind::TouchDown, {100, 100});
    Platform::PointerEventData data;
    data.Position = {100, 100};
    drag->OnBeginDrag(data);
    data.Position = {175, 25};
    drag->OnDrag(data);
    // The pointer moved by (75, -75). Divided by the scale of 0.75 that is (100, -100), added to
    // the default position (5, -5).
    ExpectNear(Anchored("Panel"), {105, -105});

    // Placed outside the limits without a drag: the next frame brings each axis back on its own,
    // -100 to 5 and 50 to -5.
    Get<Platform::RectTransform>(*controls_, "Panel")->SetAnchoredPosition({-100, 50});
    RunFrames(1);
    ExpectNear(Anchored("Panel"), {5, -5});
}

TEST_F(UIEffectsTest, TheGlowIsColourBAtEachPeriodStartAndAAtItsMiddle) {
    const auto glow = [&] { return Get<Platform::Image>(*controls_, "Glow")->GetColor(); };
    // The glow's phase follows the engine's unscaled time, so the steps below hold only if the
    // clock starts at zero.
    ASSERT_NEAR(Engine().Clock().UnscaledTime(), 0.0, 1e-9);
    struct Step {
        int Frames;
        float R, B;  // A is red, B is blue; the period is 2 s
    };
    // The steps add up: 1 s is the middle of the first period, 1.5 s halfway back, 2 s the next
    // start and 3 s the next middle.
    for (const auto& step : {Step{50, 1, 0}, Step{25, 0.5f, 0.5f}, Step{25, 0, 1}, Step{50, 1, 0}}) {
        RunFrames(step.Frames);
        EXPECT_NEAR(glow().r, step.R, 2e-3f) << Engine().Clock().UnscaledTime();
        EXPECT_NEAR(glow().b, step.B, 2e-3f) << Engine().Clock().UnscaledTime();
    }
    // Unscaled: a stopped game clock changes nothing.
    Engine().Clock().SetTimeScale(0.0);
    // Now at 3.5 s of unscaled time, halfway from A back to B; a glow on the scaled clock would
    // have stayed fully red.
    RunFrames(25);
    EXPECT_NEAR(glow().r, 0.5f, 2e-3f);
}

TEST_F(UIEffectsTest, LinksOpenThroughThePlatformAndRefusedOnesWarnNamingTheButton) {
    auto devices = std::make_shared<Platform::RecordingDeviceServices>(300);
    auto previous = Platform::DeviceServices::Install(devices);
    RunFrames(1);  // the buttons add their listeners on their first frame
    At(*controls_, "Link").GetComponent<Platform::Button>()->Press();
    At(*controls_, "BadLink").GetComponent<Platform::Button>()->Press();
    At(*controls_, "EmptyLink").GetComponent<Platform::Button>()->Press();
    // The calls are copied and the previous services put back before the first ASSERT, which
    // leaves the test on failure and would otherwise keep the recorder installed for later tests.
    const auto calls = devices->Calls();
    Platform::DeviceServices::Install(previous);
    ASSERT_EQ(calls.size(), 3U);
    EXPECT_EQ(calls[0], (Platform::DeviceCall{"OpenUrl", {"https://example.invalid/help"}}));
    // A refused link is recorded under its own name instead of being dropped, so the calls keep
    // the order of the presses.
    EXPECT_EQ(calls[1].Name, "OpenUrlRefused");
    EXPECT_EQ(calls[2].Name, "OpenUrlRefused");
    int badWarnings = 0;
    int emptyWarnings = 0;
    for (const auto& line : Logged()) {
        badWarnings += line.find("BadLink") != std::string::npos ? 1 : 0;
        emptyWarnings += line.find("EmptyLink") != std::string::npos ? 1 : 0;
    }
    // Exactly one line for each refused button: the name has to be in the warning, and it must not
    // be logged twice.
    EXPECT_EQ(badWarnings, 1);
    EXPECT_EQ(emptyWarnings, 1);
}

TEST_F(UIEffectsTest, TheTextFitterSizesItsBoxOnceFromTheCaption) {
    RunFrames(1);
    const auto caption = Get<Platform::Label>(*controls_, "Fit/Caption");
    const auto box = Get<Platform::RectTransform>(*controls_, "Fit/Box");
    EXPECT_FLOAT_EQ(box->GetRect().width, caption->PreferredSizeFor("Hello there", 0.0f).x);
    // Only the width comes from the caption; the height stays as it was laid out.
    EXPECT_FLOAT_EQ(box->GetRect().height, 50.0f);
    caption->SetText("A much longer caption than before");
    RunFrames(1);
    // The box still has the width of the first text, though the caption is now longer.
    EXPECT_FLOAT_EQ(box->GetRect().width, caption->PreferredSizeFor("Hello there", 0.0f).x) << "only once";
}

TEST_F(UIEffectsTest, TheSoundAndDebuggerButtonsReachTheirServices) {
    auto sfx = std::make_shared<Client::RecordingSfxPlayer>();
    auto previousSfx = Client::ISfxPlayer::Install(sfx);
    Platform::PointerEventData data;
    Get<Client::UIEffectPlaySound>(*controls_, "Sound")->OnPointerClick(data);
    // Restored before the checks; the local pointer keeps the recorder alive, so its list can
    // still be read.
    Client::ISfxPlayer::Install(previousSfx);
    EXPECT_EQ(sfx->Played, (std::vector<std::string>{"ui_click"}));

    auto ads = std::make_shared<Platform::RecordingAdsService>(engine_, Platform::PlatformSettings{});
    auto previousAds = Platform::AdsService::Install(ads);
    Get<Client::MediationDebugButton>(*controls_, "Debugger")->OnPointerClick(data);
    Platform::AdsService::Install(previousAds);
    ASSERT_EQ(ads->Calls().size(), 1U);
    EXPECT_EQ(ads->Calls()[0].Name, "ShowMediationDebugger");
}

}  // namespace
}  // namespace UiTests

namespace UiTests {
namespace {

TEST_F(UIEffectsTest, TheLegacyAnimationPlaysAfterItsDelayThenWaitsAndRepeats) {
    auto player = Get<Platform::ClipPlayer>(*controls_, "PlayAnim");
    // The clip must not start by itself, or the delay added by the effect would have no meaning.
    EXPECT_FALSE(player->PlayAutomatically());
    EXPECT_FALSE(player->IsPlaying());
    // 24 frames are 0.48 s and 26 are 0.52 s, which places the start of the clip at the end of a
    // 0.5 s delay.
    RunFrames(24);
    EXPECT_FALSE(player->IsPlaying());
    RunFrames(2);
    EXPECT_TRUE(player->IsPlaying());
    RunFrames(100);  // the 1.5 s clip has ended; the 3 s wait runs
    EXPECT_FALSE(player->IsPlaying());
    // Frame 202 is 4.04 s. The wait counts from the start of the clip: 0.5 + 3 = 3.5 s, and with
    // the next delay the clip starts again at 4.0 s. Counted from the clip's end, it would not
    // start before 5.5 s.
    RunFrames(76);  // the next loop: its delay, then the clip again
    EXPECT_TRUE(player->IsPlaying());
    Engine().SetActive(At(*controls_, "PlayAnim"), false);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(UIEffectsTest, TheConstantsAssetGivesThePixelSprite) {
    const auto pixel = Client::UIConstants::Instance()->Pixel();
    ASSERT_TRUE(pixel);
    EXPECT_EQ(pixel->Name, "Pixel");
}

TEST_F(UIEffectsTest, TheBillboardTakesTheCameraTargetsForward) {
    auto camera = std::make_shared<Client::SettableMainCameraSource>();
    camera->Forward = {1, 0, 0};
    auto previous = Client::IMainCameraSource::Install(camera);
    RunFrames(1);
    // Read before the previous camera source is put back, so that no later update can change the
    // value.
    const auto forward = At(*controls_, "Billboard").GetTransform().Forward();
    Client::IMainCameraSource::Install(previous);
    // The billboard copies the camera's own direction, +x here, and does not turn to face the
    // camera's position.
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
}

TEST_F(UIEffectsTest, PlacingTheSpinnerPutsDotIAtITimesTheAngleStep) {
    auto spinner = Get<Client::UIEffectLoadingAnimation>(*controls_, "Placed");
    spinner->Place();
    ASSERT_EQ(spinner->Images().size(), 4U);
    // Four dots make steps of 90 degrees on a circle of radius 10 around (1, 2), going clockwise
    // from the right: right, below, left, above.
    const Vector2 expected[] = {{11, 2}, {1, -8}, {-9, 2}, {1, 12}};
    for (size_t i = 0; i < 4; ++i) {
        // The spinner holds its images weakly; the scene nodes own them, so each has to be locked
        // before use.
        auto image = spinner->Images()[i].lock();
        ASSERT_TRUE(image);
        const auto at = Platform::RectTransform::Of(*image->Node())->AnchoredPosition();
        EXPECT_NEAR(at.x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(at.y, expected[i].y, 1e-4f) << i;
    }
    spinner->Remove();
    EXPECT_TRUE(spinner->Images().empty());
    // The child nodes have to be gone without a frame being run, so that placing the dots again
    // does not find the old ones.
    EXPECT_TRUE(At(*controls_, "Placed").Children().empty()) << "at once, not at the frame's end";
}

}  // namespace
}  // namespace UiTests
