/*
 * Drives the startup popups and canvases in a headless engine and checks what a player would see
 * or trigger. A test creates a window, fills it through SetContent or StartProgress, advances time
 * with RunFrames, then reads texts, visibility and callback counters. Outgoing links land in a
 * recording device service and key presses go through a fresh input object, both installed per
 * test by the fixture. The default frame lasts 0.02 s, so frame counts stand for exact times, and
 * timers only move while frames run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/CentralizedTimerService.h"
#include "client/startup/UILoadingCanvas.h"
#include "client/startup/UIPopupBanned.h"
#include "client/startup/UIPopupMessageSeparated.h"
#include "client/startup/UIWindowGDPR.h"
#include "client/util/EMailHelper.h"
#include "platform/ui/Canvas.h"
#include "platform/app/DeviceServices.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Startup {
namespace {

// Only the kind is filled in; the other fields keep their defaults. An injected event needs a
// following RunFrames before its effect can be checked.
Platform::InputEvent BackKey() {
    Platform::InputEvent event;
    event.EventKind = Platform::InputEvent::Kind::BackKey;
    return event;
}

class StartupWindowsTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        // Install hands back the object it replaces. Both are kept so that TearDown can put them
        // back and no recorder or input state leaks into another test.
        previousDevice_ = Platform::DeviceServices::Install(std::make_shared<Platform::RecordingDeviceServices>(0));
        previousInput_ = Platform::Input::Install(std::make_shared<Platform::Input>());
    }
    void TearDown() override {
        // The globals are restored in the reverse order of SetUp, and before the base fixture
        // shuts down.
        Platform::Input::Install(previousInput_);
        Platform::DeviceServices::Install(previousDevice_);
        HeadlessEngineFixture::TearDown();
    }

private:
    std::shared_ptr<Platform::IDeviceServices> previousDevice_;
    std::shared_ptr<Platform::Input> previousInput_;
};

TEST_F(StartupWindowsTest, TheMessagePopupShowsItsContentAndTheDelayedButtonPressesOnBack) {
    auto popup = UIPopupMessageSeparated::Create(nullptr);
    EXPECT_FALSE(popup->IsShown());
    int pressed = 0;
    UIPopupMessageSeparatedContent content;
    content.Caption = "Caption";
    content.Message = "Message";
    content.ButtonCaption = "Reload";
    content.ButtonAction = [&pressed] { ++pressed; };
    content.UseDelay = true;
    content.AdditionalText = "more";
    content.TimerDuration = 5;
    popup->SetContent(content);
    popup->Show();
    EXPECT_EQ(popup->CaptionText(), "Caption");
    EXPECT_EQ(popup->MessageText(), "Message");
    EXPECT_EQ(popup->ButtonText(), "Reload");
    EXPECT_EQ(popup->AdditionalText(), "more");
    EXPECT_EQ(popup->TimerRemaining(), 5);

    // Only the timer's presence is checked here, not the value written to remaining: the delay is
    // registered under its shared id as soon as the popup is shown.
    float remaining = 0.0f;
    EXPECT_TRUE(CentralizedTimerService::Instance()->TryGetRemaining(UIPopupMessageSeparated::ButtonDelayTimerId,
                                                                    remaining));
    // The back key does nothing while the button waits for its 3 s.
    Platform::Input::Current()->Inject(BackKey());
    RunFrames(1);
    EXPECT_EQ(pressed, 0);
    EXPECT_FALSE(popup->IsButtonVisible());
    // Together with the frame above this makes 147 frames, and 147 x 0.02 s = 2.94 s, just short
    // of the 3 s delay.
    RunFrames(146);
    EXPECT_FALSE(popup->IsButtonVisible()) << "2.94 s in";
    // The one-shot timer goes active in the frame after it was set and fires once 3 s of real
    // time have passed.
    RunFrames(6);
    EXPECT_TRUE(popup->IsButtonVisible());
    // 153 frames are 3.06 s. With 5 s set at the start, the remainder is reported as 2 whole
    // seconds.
    EXPECT_EQ(popup->TimerRemaining(), 2);
    // Rewritten on the last 15th frame, at frame 150: 3 s of the 5 gone.
    EXPECT_EQ(popup->TimerText(), "00:00:02");
    Platform::Input::Current()->Inject(BackKey());
    RunFrames(1);
    EXPECT_EQ(pressed, 1);
    // Brings the total to 302 frames, or 6.04 s, past the 5 s duration, so the remainder has to
    // stop at 0 instead of going negative.
    RunFrames(148);
    EXPECT_EQ(popup->TimerRemaining(), 0);

    popup->Hide();
    popup->PressButton();
    EXPECT_EQ(pressed, 1);  // a hidden popup's button does nothing
}

TEST_F(StartupWindowsTest, TheCountdownIsWrittenOnlyOnEveryFifteenthFrameAndStopsAtZero) {
    auto popup = UIPopupMessageSeparated::Create(nullptr);
    struct Case {
        int64_t Duration;
        bool TimerShown;
    };
    // 3661 s is 1 h + 1 min + 1 s, so each field of the text must read 01. A duration of 0 means
    // no timer: the text stays empty and its node inactive. The popup is reused, so the second
    // pass also shows that new content clears the old timer text.
    for (const auto& c : std::vector<Case>{{3661, true}, {0, false}}) {
        UIPopupMessageSeparatedContent content;
        content.Caption = "Wait";
        content.ShowButton = false;
        content.TimerDuration = c.Duration;
        popup->SetContent(content);
        popup->Show();
        EXPECT_EQ(popup->TimerText(), "") << "nothing before a 15th frame";
        while ((Platform::Time::FrameCount() + 1) % 15 != 0) RunFrames(1, 0.0);
        RunFrames(1, 0.0);
        EXPECT_EQ(popup->TimerText(), c.TimerShown ? "01:01:01" : "") << c.Duration;
        // Picks the timer by its position among the popup's children, so reordering the popup's
        // nodes breaks this check.
        auto* timer = popup->Node()->Children()[3].get();
        EXPECT_EQ(timer->ActiveSelf(), c.TimerShown);
    }
    UIPopupMessageSeparatedContent shortOne;
    shortOne.ShowButton = false;
    shortOne.TimerDuration = 1;
    popup->SetContent(shortOne);
    // 60 frames of 0.1 s are 6 s against a 1 s timer. They also span several 15th frames, so the
    // text is rewritten after the countdown has run out.
    RunFrames(60, 0.1);
    EXPECT_EQ(popup->TimerRemaining(), 0);
    EXPECT_EQ(popup->TimerText(), "00:00:00") << "never below zero";
    // Without a button the back key does nothing.
    int pressed = 0;
    UIPopupMessageSeparatedContent noButton("Caption", "Message", "");
    // The action is set all the same, so a press that slipped through would be counted.
    noButton.ButtonAction = [&pressed] { ++pressed; };
    popup->SetContent(noButton);
    Platform::Input::Current()->Inject(BackKey());
    RunFrames(1);
    EXPECT_EQ(pressed, 0);
}

TEST_F(StartupWindowsTest, WithoutACaptionTheButtonSaysOk) {
    auto popup = UIPopupMessageSeparated::Create(nullptr);
    // Default content gives a button that is visible at once, with no delay to wait for. Its label
    // is the localization key in brackets.
    popup->SetContent({});
    EXPECT_EQ(popup->ButtonText(), "[OK_Button_Name]");
    EXPECT_TRUE(popup->IsButtonVisible());
}

TEST_F(StartupWindowsTest, TheBannedPopupMailsSupportWithTheUserAndClosesBySaving) {
    auto popup = UIPopupBanned::Create(nullptr);
    int exits = 0;
    popup->SetSupportAddress([] { return std::string("support@example.com"); });
    popup->SetSaveAndExit([&exits] { ++exits; });
    popup->SetContent("u-3");
    EXPECT_EQ(popup->UserIdText(), "User Id: u-3");
    popup->PressTechSupport();
    auto device = std::dynamic_pointer_cast<Platform::RecordingDeviceServices>(Platform::DeviceServices::Current());
    ASSERT_EQ(device->Calls().size(), 1u);
    // Compares the whole link. Subject and body are escaped separately before they are joined, and
    // the body is built from the user id given to SetContent.
    EXPECT_EQ(device->Calls().front(),
              (Platform::DeviceCall{"OpenUrl", {"mailto:support@example.com?subject=" +
                                                EMailHelper::EscapeURL(EMailHelper::DefaultEmailSubject) +
                                                "&body=" + EMailHelper::EscapeURL(EMailHelper::GetDefaultEmailBody("u-3"))}}));
    popup->PressClose();
    EXPECT_EQ(exits, 1);
}

TEST_F(StartupWindowsTest, TheLoadingScreenCountsAndGoesASecondAfterItIsTold) {
    auto canvas = UILoadingCanvas::Create(nullptr);
    canvas->StartProgress(35);
    canvas->Progress(3);
    EXPECT_EQ(canvas->Value(), 3.0f);
    EXPECT_EQ(canvas->Maximum(), 35.0f);
    // A restart replaces the maximum and sets the value back to 0. With 34 as the new maximum, 17
    // gives exactly 50%.
    canvas->StartProgress(34);
    EXPECT_EQ(canvas->Value(), 0.0f);
    EXPECT_EQ(canvas->ProgressText(), "0%");
    canvas->Progress(17);
    EXPECT_EQ(canvas->ProgressText(), "50%");
    canvas->DestroyLoadingCap();
    // 48 frames are 0.96 s, so the canvas must still exist; the four after them reach 1.04 s.
    RunFrames(48);
    EXPECT_FALSE(canvas->IsDestroyed());
    // The one-shot timer starts with the next update and ends within a frame of the second.
    RunFrames(4);
    EXPECT_TRUE(canvas->IsDestroyed());
}

TEST_F(StartupWindowsTest, TheConsentWindowAnswersOnlyFromAcceptAndOpensSafeLinksOnly) {
    struct Case {
        std::string Url;
        std::string Call;
    };
    const std::vector<Case> cases{{"https://example.com/privacy", "OpenUrl"}, {"javascript:alert(1)", "OpenUrlRefused"}};
    for (const auto& c : cases) {
        // A new recorder for each case keeps the call count at exactly one. The previous one is
        // put back at the end of the pass.
        auto device = std::make_shared<Platform::RecordingDeviceServices>(0);
        const auto previous = Platform::DeviceServices::Install(device);
        int accepted = 0;
        auto window = UIWindowGDPR::Create(nullptr, c.Url);
        window->SetContent(UISetupWindowGDPR([&accepted] { ++accepted; }));
        // Taken before the press, so the growth checked below can only come from handling this
        // link. A refused link is still recorded, under another call name, and also leaves a
        // console line naming the window.
        const size_t console = Engine().ConsoleLines().size();
        window->PressLink();
        ASSERT_EQ(device->Calls().size(), 1U);
        EXPECT_EQ(device->Calls()[0], (Platform::DeviceCall{c.Call, {c.Url}}));
        if (c.Call == "OpenUrlRefused") {
            ASSERT_GT(Engine().ConsoleLines().size(), console);
            EXPECT_NE(Engine().ConsoleLines().back().Text.find("UIWindowGDPR"), std::string::npos);
        }
        EXPECT_EQ(accepted, 0);
        window->PressAccept();
        // The second press comes in the same frame, before the window is gone, and must not give a
        // second answer.
        window->PressAccept();
        RunFrames(1);
        EXPECT_EQ(accepted, 1);
        EXPECT_TRUE(window->IsDestroyed());
        Platform::DeviceServices::Install(previous);
    }
    // Gone without an answer: nothing is given on the player's behalf.
    int accepted = 0;
    auto window = UIWindowGDPR::Create(nullptr, "https://example.com");
    window->SetContent(UISetupWindowGDPR([&accepted] { ++accepted; }));
    // Destroys the node directly, bypassing the accept button.
    Engine().Destroy(*window->Node());
    RunFrames(1);
    EXPECT_EQ(accepted, 0);
}

TEST_F(StartupWindowsTest, TheSeparatedCanvasSortsAboveTheManagedLayers) {
    auto& node = Engine().CreateNode("Separated");
    auto canvas = std::make_shared<Platform::Canvas>();
    Engine().AddComponent(node, canvas);
    // The canvas is already on the node when this component joins it, and its sorting order is
    // changed without a further call or frame.
    Engine().AddComponent(node, std::make_shared<UICanvasOfSeparated>());
    EXPECT_EQ(canvas->SortingOrder(), 2122);
}

}  // namespace
}  // namespace Client::Startup
