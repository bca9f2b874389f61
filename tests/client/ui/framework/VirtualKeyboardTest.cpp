// The on-screen keyboard service over the platform's touch-screen keyboard, the editor keyboard
// over the in-game keyboard view, and the restricted input field.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiFrameworkFixture.h"
#include "battle/world/BusEvents.h"
#include "client/core/BusEavesdropper.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/VirtualKeyboardEvents.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/UIInputFieldRestricted.h"
#include "client/ui/framework/VirtualKeyboardService.h"
#include "platform/Engine.h"
#include "platform/app/DeviceServices.h"
#include "platform/ui/InputField.h"

namespace {

using namespace Client;
using Platform::KeyboardStatus;
using Platform::KeyboardWindow;

// Builds a window with view, dialog and decor view all present, so a case that needs one missing
// clears just that flag afterwards. The four numbers are the screen height, the view height, the
// height still visible and the decor height, in that order; all are plain int32_t, so swapped
// arguments would compile.
KeyboardWindow Window(int32_t screen, int32_t view, int32_t visible, int32_t decor) {
    KeyboardWindow window;
    window.ScreenHeight = screen;
    window.HasView = true;
    window.HasDialog = true;
    window.HasDecorView = true;
    window.ViewHeight = view;
    window.VisibleFrameHeight = visible;
    window.DecorViewHeight = decor;
    return window;
}

// The expected values follow from the part of the view that is hidden, scaled to the screen, plus
// the decor height when the input row is included. For the first case (1920 - 1100) * 1920 / 1920
// = 820, and 820 + 120 = 940.
TEST(VirtualKeyboardHeightTest, TheKeyboardShareOfTheScreenIsMeasuredFromThePlayerWindow) {
    struct Case {
        const char* Name;
        KeyboardWindow Window;
        bool IncludeInput;
        int32_t Expected;
    };
    // The three broken windows keep the numbers of the first case, so a changed result can come
    // from the cleared flag alone. A missing decor view costs its 120 and leaves 820, while a
    // missing view or dialog brings the whole result to 0.
    KeyboardWindow noView = Window(1920, 1920, 1100, 120);
    noView.HasView = false;
    KeyboardWindow noDialog = Window(1920, 1920, 1100, 120);
    noDialog.HasDialog = false;
    KeyboardWindow noDecor = Window(1920, 1920, 1100, 120);
    noDecor.HasDecorView = false;
    // Where view and screen differ, the hidden part is scaled: (1200 - 700) * 2400 / 1200 = 1000.
    // A fraction goes up, not to the nearest: (3 - 2) * 1000 / 3 = 333.3 becomes 334. A view
    // height of 0 cannot be divided by, so it yields 0 even though a decor height of 120 is
    // present.
    const std::vector<Case> cases{
        {"the example", Window(1920, 1920, 1100, 120), true, 940},
        {"without the input row", Window(1920, 1920, 1100, 120), false, 820},
        {"no decor view", noDecor, true, 820},
        {"a view scaled against the screen", Window(2400, 1200, 700, 0), true, 1000},
        {"rounded up", Window(1000, 3, 2, 0), true, 334},
        {"no view", noView, true, 0},
        {"no dialog", noDialog, true, 0},
        {"a view without height", Window(1920, 0, 0, 120), true, 0},
        // 60000 x 60000 passes 2^31; multiplied in 64 bits the result is the whole screen.
        {"a product past 32 bits", Window(60000, 60000, 0, 0), true, 60000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VirtualKeyboardTouchScreen::GetKeyboardHeight(c.Window, c.IncludeInput), c.Expected) << c.Name;
    }
}

// Runs the service against a recording device whose status, text and window the tests set by hand.
// Nothing is published when these are set; the poll notices them as frames run, so each change is
// followed by RunFrames before the events are checked.
class VirtualKeyboardTest : public UiTests::UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        RegisterFrameworkComponentTypes();
        CentralizedTimerService::Instance();
        device_ = std::make_shared<Platform::RecordingDeviceServices>(0);
        // Install hands back the device service it replaces. It is kept so that TearDown can put
        // it back, since the installed one is shared by the whole process.
        previousDevice_ = Platform::DeviceServices::Install(device_);
        // A measurable window is in place before the service is initialized, so a test that sets
        // no window of its own expects 940.
        device_->SetKeyboardWindow(Window(1920, 1920, 1100, 120));
        service_.Initialize(ServiceLocator::Instance());
    }
    void TearDown() override {
        // The timer service is reached through a shared instance and some tests end with the
        // keyboard still showing. Without the kill, that poll could go on into the next test,
        // after this device is gone.
        CentralizedTimerService::Instance()->Kill(VirtualKeyboardTouchScreen::TimerKey, false);
        Platform::DeviceServices::Install(previousDevice_);
        UiFrameworkFixture::TearDown();
    }

    std::shared_ptr<Platform::RecordingDeviceServices> device_;
    std::shared_ptr<Platform::IDeviceServices> previousDevice_;
    VirtualKeyboardService service_;
    // GoogleTest builds a new fixture object for each test, so these lists start empty and the
    // counts below need no reset.
    BusEavesdropperList<EventVirtualKeyboardHeightChanged> heights_;
    BusEavesdropperList<EventVirtualKeyboardDone> done_;
    BusEavesdropperList<EventVirtualKeyboardClosed> closed_;
};

// Flattens the events to plain floats, so that one comparison checks number, order and values
// together.
std::vector<float> Heights(const BusEavesdropperList<EventVirtualKeyboardHeightChanged>& events) {
    std::vector<float> heights;
    for (const auto& event : events.Result()) heights.push_back(event.Height());
    return heights;
}

TEST_F(VirtualKeyboardTest, TheServiceAlwaysPicksTheTouchScreenKeyboard) {
    EXPECT_NE(dynamic_cast<VirtualKeyboardTouchScreen*>(service_.CurrentKeyboard()), nullptr);
}

// The cache holds just the last height, not every height seen. Going 940, 1040 and back to 940
// therefore gives three events, while frames with an unchanged window give none.
TEST_F(VirtualKeyboardTest, OneHeightEventIsPublishedPerDistinctHeightWhileTheKeyboardShows) {
    service_.Open("hello");
    // Open was given the text alone, so the second recorded argument is the one filled in when the
    // caller names no keyboard type.
    EXPECT_EQ(device_->Calls().back(), (Platform::DeviceCall{"OpenKeyboard", {"hello", "default"}}));
    RunFrames(3);
    EXPECT_EQ(Heights(heights_), std::vector<float>{940.0f}) << "the first visible poll always publishes";
    // A hundred pixels less stay visible: 1920 - 1000 = 920, plus 120 gives 1040.
    device_->SetKeyboardWindow(Window(1920, 1920, 1000, 120));
    RunFrames(3);
    device_->SetKeyboardWindow(Window(1920, 1920, 1100, 120));
    RunFrames(2);
    EXPECT_EQ(Heights(heights_), (std::vector<float>{940.0f, 1040.0f, 940.0f}));
    EXPECT_TRUE(done_.Result().empty());
    EXPECT_TRUE(closed_.Result().empty());
}

TEST_F(VirtualKeyboardTest, DoneEndsTheOpeningSoALaterCancelPublishesNothing) {
    service_.Open("");
    RunFrames(1);
    device_->SetKeyboardText("typed");
    device_->SetKeyboardState(KeyboardStatus::Done);
    RunFrames(1);
    // The status changes after the poll has already reported Done. Had the poll gone on, these
    // three frames would have brought a closed event as well.
    device_->SetKeyboardState(KeyboardStatus::Canceled);
    RunFrames(3);
    ASSERT_EQ(done_.Result().size(), 1U);
    EXPECT_EQ(done_.Result()[0].Text(), "typed");
    EXPECT_TRUE(closed_.Result().empty());
}

// Close hides the keyboard, but the event waits for the device to report that it has ended. Both
// statuses take the same path, so one loop covers them, and each pass counts from the number of
// events it started with.
TEST_F(VirtualKeyboardTest, AfterCloseTheClosedEventComesOnceTheKeyboardIsCancelledOrOutOfFocus) {
    for (const auto status : {KeyboardStatus::Canceled, KeyboardStatus::LostFocus}) {
        const size_t before = closed_.Result().size();
        // In the second pass the device still held Canceled from the first. The check after Close
        // passes only if opening replaces that status; otherwise the closed event would come too
        // early.
        service_.Open("draft");
        RunFrames(1);
        service_.Close();
        EXPECT_FALSE(device_->KeyboardActive());
        RunFrames(2);
        EXPECT_EQ(closed_.Result().size(), before) << "Close alone does not end the poll";
        // The text changes after Close, so finding "draft!" in the event shows that it is read
        // when the poll ends, not when Close is called.
        device_->SetKeyboardText("draft!");
        device_->SetKeyboardState(status);
        RunFrames(3);
        ASSERT_EQ(closed_.Result().size(), before + 1);
        EXPECT_EQ(closed_.Result().back().Text(), "draft!");
    }
    EXPECT_TRUE(done_.Result().empty());
}

TEST_F(VirtualKeyboardTest, ANewOpeningStartsWithFreshFlagsAndMeasuresAgain) {
    // A new timer entry first ticks on the update after the one it was added in.
    service_.Open("");
    // Two frames are needed here for at least one poll to see the keyboard showing and publish its
    // height before Done ends the opening. With one frame the height list would come out short.
    RunFrames(2);
    device_->SetKeyboardState(KeyboardStatus::Done);
    RunFrames(1);
    service_.Open("again");
    RunFrames(2);
    device_->SetKeyboardState(KeyboardStatus::Done);
    RunFrames(1);
    EXPECT_EQ(done_.Result().size(), 2U);
    // The window is the same in both openings, so the second 940 appears only because the
    // remembered height was dropped in between.
    EXPECT_EQ(Heights(heights_), (std::vector<float>{940.0f, 940.0f})) << "the cache starts again at -1";
}

TEST_F(VirtualKeyboardTest, AnUnexpectedStatusEndsThePollThroughTheTimerFailure) {
    BusEavesdropperList<BusEvents::EventTimerFailed> failures;
    service_.Open("");
    // The cast makes a status the poll has no case for. The failure is reported under the timer's
    // key, and the entry is not run again: four frames give one failure, and the later Done goes
    // unnoticed.
    device_->SetKeyboardState(static_cast<KeyboardStatus>(7));
    RunFrames(2);
    device_->SetKeyboardState(KeyboardStatus::Done);
    RunFrames(2);
    ASSERT_EQ(failures.Result().size(), 1U);
    EXPECT_EQ(failures.Result()[0].Key, VirtualKeyboardTouchScreen::TimerKey);
    EXPECT_TRUE(done_.Result().empty());
    EXPECT_TRUE(closed_.Result().empty());
}

TEST_F(VirtualKeyboardTest, TheEditorKeyboardRaisesThePanelHeightInScreenPixels) {
    VirtualKeyboardEngineEditor editor;
    std::vector<float> heights;
    std::vector<std::string> texts;
    editor.HeightChanged.Subscribe([&](float h) { heights.push_back(h); });
    editor.Done.Subscribe([&](const std::string& t) { texts.push_back("done " + t); });
    editor.Closed.Subscribe([&](const std::string& t) { texts.push_back("closed " + t); });
    // The panel reports its height in the units of the scaled core node. At a scale of 0.5 the
    // expected height is 300 / 0.5 = 600. The scale has to be set before CallFullOpened, which
    // raises the event at once.
    Core().Node()->GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
    editor.CallFullOpened(300.0f);
    editor.CallDone("a");
    editor.CallClosed("b");
    EXPECT_EQ(heights, std::vector<float>{600.0f});
    EXPECT_EQ(texts, (std::vector<std::string>{"done a", "closed b"}));
}

// Puts the plain field and its restricted wrapper on one node. Tests type into the field and
// listen on the wrapper, so they also check that events pass from one to the other.
class InputFieldTest : public UiTests::UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        auto& node = Engine().CreateNode("Field");
        field_ = std::make_shared<Platform::InputField>();
        Engine().AddComponent(node, field_);
        restricted_ = std::make_shared<UIInputFieldRestricted>();
        // The wrapper gets its field before it joins the node, so whatever it does on being added
        // already finds the field.
        restricted_->SetInputField(field_);
        Engine().AddComponent(node, restricted_);
        restricted_->OnValueChanged.Subscribe([this](const std::string& text) { changes_.push_back(text); });
        restricted_->OnEndEdit.Subscribe([this](const std::string& text) { ends_.push_back(text); });
    }

    std::shared_ptr<Platform::InputField> field_;
    std::shared_ptr<UIInputFieldRestricted> restricted_;
    std::vector<std::string> changes_;
    std::vector<std::string> ends_;
};

TEST_F(InputFieldTest, ALimitOfZeroTakesAnyLengthAndAPositiveOneCutsTheText) {
    const std::string longText(300, 'a');
    struct Case {
        int32_t Limit;
        size_t Kept;
    };
    for (const auto& c : std::vector<Case>{{0, 300}, {15, 15}}) {
        // Empties the field first, so that the 300 characters left by the previous case are not
        // there when the new limit is set.
        restricted_->SetText("");
        restricted_->SetCharacterLimit(c.Limit);
        EXPECT_EQ(restricted_->CharacterLimit(), c.Limit);
        restricted_->SetText(longText);
        EXPECT_EQ(restricted_->Text().size(), c.Kept) << c.Limit;
    }
    // Listeners get the text as cut to 15 characters, not the 300 that were passed in.
    EXPECT_EQ(changes_.back(), std::string(15, 'a'));
}

TEST_F(InputFieldTest, EndOfEditingIsRaisedOncePerEditWithTheFinalText) {
    field_->ActivateInputField();
    field_->OnTextInput("Bo");
    field_->OnTextInput("b");
    // Submitting ends the edit, and the deactivation that follows must not report it a second
    // time.
    field_->OnSubmit();
    field_->DeactivateInputField();
    EXPECT_EQ(ends_, std::vector<std::string>{"Bob"});
    field_->ActivateInputField();
    field_->OnTextInput("!");
    // This edit is left without a submit, so here the deactivation itself has to raise the event.
    // The text carries over between edits, which makes the result "Bob!".
    field_->DeactivateInputField();
    EXPECT_EQ(ends_, (std::vector<std::string>{"Bob", "Bob!"}));
    // Caret and selection anchor both land on 0, so no text stays selected after the move.
    restricted_->MoveTextStart(false);
    EXPECT_EQ(field_->CaretPosition(), 0);
    EXPECT_EQ(field_->SelectionAnchor(), 0);
    restricted_->SetInteractable(false);
    EXPECT_FALSE(restricted_->Interactable());
}

}  // namespace
