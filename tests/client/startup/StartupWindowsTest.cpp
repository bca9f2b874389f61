#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/startup/UILoadingCanvas.h"
#include "client/startup/UIPopupBanned.h"
#include "client/startup/UIPopupMessageSeparated.h"
#include "platform/app/DeviceServices.h"
#include "platform/input/Input.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Startup {
namespace {

Platform::InputEvent BackKey() {
    Platform::InputEvent event;
    event.EventKind = Platform::InputEvent::Kind::BackKey;
    return event;
}

class StartupWindowsTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        previousDevice_ = Platform::DeviceServices::Install(std::make_shared<Platform::RecordingDeviceServices>(0));
        previousInput_ = Platform::Input::Install(std::make_shared<Platform::Input>());
    }
    void TearDown() override {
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

    // The back key does nothing while the button waits for its 3 s.
    Platform::Input::Current()->Inject(BackKey());
    RunFrames(1);
    EXPECT_EQ(pressed, 0);
    EXPECT_FALSE(popup->IsButtonVisible());
    RunFrames(150);
    EXPECT_TRUE(popup->IsButtonVisible());
    EXPECT_EQ(popup->TimerRemaining(), 2);
    EXPECT_EQ(popup->TimerText(), "2");
    Platform::Input::Current()->Inject(BackKey());
    RunFrames(1);
    EXPECT_EQ(pressed, 1);
    RunFrames(150);
    EXPECT_EQ(popup->TimerRemaining(), 0);

    popup->Hide();
    popup->PressButton();
    EXPECT_EQ(pressed, 1);  // a hidden popup's button does nothing
}

TEST_F(StartupWindowsTest, WithoutACaptionTheButtonSaysOk) {
    auto popup = UIPopupMessageSeparated::Create(nullptr);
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
    EXPECT_EQ(device->Calls().front(),
              (Platform::DeviceCall{"ComposeMail", {"support@example.com", UIPopupBanned::SupportSubject, "User Id: u-3"}}));
    popup->PressClose();
    EXPECT_EQ(exits, 1);
}

TEST_F(StartupWindowsTest, TheLoadingScreenCountsAndGoesASecondAfterItIsTold) {
    auto canvas = UILoadingCanvas::Create(nullptr);
    canvas->StartProgress(35);
    canvas->Progress(3);
    EXPECT_EQ(canvas->Value(), 3.0f);
    EXPECT_EQ(canvas->Maximum(), 35.0f);
    canvas->StartProgress(34);
    EXPECT_EQ(canvas->Value(), 0.0f);
    canvas->DestroyLoadingCap();
    RunFrames(49);
    EXPECT_FALSE(canvas->IsDestroyed());
    RunFrames(2);
    EXPECT_TRUE(canvas->IsDestroyed());
}

}  // namespace
}  // namespace Client::Startup
