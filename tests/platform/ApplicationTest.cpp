// Application events through the frame, the device's recorded services and its fixed values.

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/app/ApplicationEvents.h"
#include "platform/app/DeviceServices.h"
#include "platform/time/Time.h"
#include "support/HeadlessEngineFixture.h"

namespace PlatformTests {
namespace {

using Platform::ApplicationEvent;
using Platform::ApplicationEventKind;
using Platform::DeviceCall;

// Drives application events and device services through a headless engine and checks what
// listeners and call logs end up holding. The event fixture installs its own ApplicationEvents as
// the current instance for each test and puts the earlier one back afterwards. Events queued with
// Inject or Schedule reach the listeners while RunFrames advances the engine, so those tests queue
// first, run frames, then compare. The DeviceServicesTest cases need no engine: they build a
// recording object and compare its log with the calls made. The last test installs an engine with
// changed settings and reads them back through the static Device and Application calls.
class ApplicationEventsTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        // The base goes first because the next line already asks for Engine().
        HeadlessEngineFixture::SetUp();
        events_ = std::make_shared<Platform::ApplicationEvents>(Engine());
        // Install hands back the instance it replaces, which TearDown needs.
        previous_ = Platform::ApplicationEvents::Install(events_);
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the earlier instance is current again before this test's events
        // are released and the base takes its turn.
        Platform::ApplicationEvents::Install(previous_);
        events_.reset();
        HeadlessEngineFixture::TearDown();
    }
    std::shared_ptr<Platform::ApplicationEvents> events_;
    std::shared_ptr<Platform::ApplicationEvents> previous_;
};

TEST_F(ApplicationEventsTest, InjectedEventsReachEveryListenerInOrderAtTheInputStep) {
    // Each entry reads name, kind as a number, then the flag: "a:0+" is listener a hearing Pause
    // with Flag true.
    std::vector<std::string> heard;
    // Listeners register through Current() while the test injects through events_, so hearing
    // anything also proves that Install made events_ the current instance.
    auto listen = [&](std::string name) {
        return Platform::ApplicationEvents::Current()->AddListener([&heard, name](const ApplicationEvent& e) {
            heard.push_back(name + ":" + std::to_string(static_cast<int>(e.Kind)) + (e.Flag ? "+" : "-"));
        });
    };
    auto first = listen("a");
    auto second = listen("b");
    // The two hooks write into the same list as the listeners, which shows where in the frame the
    // events arrive.
    auto inputHook = Engine().AddFrameHook(Platform::FrameStep::Input, [&] { heard.push_back("input hook"); });
    auto taskHook = Engine().AddFrameHook(Platform::FrameStep::Tasks, [&] { heard.push_back("tasks"); });

    events_->Inject({ApplicationEventKind::Pause, true});
    events_->Inject({ApplicationEventKind::Pause, false});
    EXPECT_TRUE(heard.empty());  // nothing before the frame
    RunFrames(1);
    // Both listeners hear the first event before either hears the second, and all of that comes
    // before the hook on the Input step.
    EXPECT_EQ(heard, (std::vector<std::string>{"a:0+", "b:0+", "a:0-", "b:0-", "input hook", "tasks"}));

    heard.clear();
    second.Remove();
    events_->Inject({ApplicationEventKind::Focus, false});
    // No flag is given here or for Quit, and both arrive with it false, hence the minus signs
    // below.
    events_->Inject({ApplicationEventKind::LowMemory});
    events_->Inject({ApplicationEventKind::Quit});
    // A repeated Quit is dropped: the list below holds a single "a:2-".
    events_->Inject({ApplicationEventKind::Quit});
    // The second frame would show a Quit held over from the first; it adds nothing but the two
    // hooks.
    RunFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:1-", "a:3-", "a:2-", "input hook", "tasks", "input hook", "tasks"}));
    // Counts events, not listener calls: two Pause, one Focus, one LowMemory and one Quit make 5,
    // though two listeners heard each Pause.
    EXPECT_EQ(events_->Delivered().size(), 5u);
}

TEST_F(ApplicationEventsTest, ScheduledEventsWaitForTheirFrame) {
    std::vector<int32_t> frames;
    auto listener = events_->AddListener([&frames](const ApplicationEvent&) {
        frames.push_back(Platform::Time::FrameCount());
    });
    // Queued out of order on purpose: the event for frame 3 goes in before the one for frame 1,
    // and the frame number decides delivery. The fourth frame would reveal a repeat.
    events_->Schedule(3, {ApplicationEventKind::Pause, true});
    events_->Schedule(1, {ApplicationEventKind::Pause, false});
    RunFrames(4);
    EXPECT_EQ(frames, (std::vector<int32_t>{1, 3}));
}

TEST(DeviceServicesTest, OnlyWebMailAndStoreAddressesOpen) {
    Platform::RecordingDeviceServices device(600);
    // Besides the plain schemes, the table holds the edges: an upper-case scheme is accepted,
    // while a scheme with nothing after it, an address without a scheme and an empty string are
    // refused.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://example.org/help", true}, {"http://example.org", true},   {"mailto:help@example.org", true},
        {"market://details?id=x", true},    {"HTTPS://EXAMPLE.ORG", true},  {"javascript:alert(1)", false},
        {"file:///x", false},               {"example.org/no-scheme", false}, {"https:", false},
        {"", false},
    };
    std::vector<DeviceCall> expected;
    for (const auto& [url, allowed] : cases) {
        EXPECT_EQ(device.OpenUrl(url), allowed) << url;
        // A refused address is logged too, under its own call name, so the log has one entry per
        // case in table order.
        expected.push_back({allowed ? "OpenUrl" : "OpenUrlRefused", {url}});
    }
    EXPECT_EQ(device.Calls(), expected);
}

TEST(DeviceServicesTest, ClipboardMailAndKeyboardAreRecorded) {
    Platform::RecordingDeviceServices device(480);
    device.SetClipboard("player#42");
    EXPECT_EQ(device.Clipboard(), "player#42");
    device.ComposeMail("help@example.org", "Stuck", "Player 42");
    EXPECT_FALSE(device.KeyboardVisible());
    EXPECT_EQ(device.KeyboardHeight(), 0);
    device.OpenKeyboard("Nick", "default");
    EXPECT_TRUE(device.KeyboardVisible());
    // The height given to the constructor is reported while the keyboard is open; before opening
    // and after closing it is 0.
    EXPECT_EQ(device.KeyboardHeight(), 480);
    device.CloseKeyboard();
    EXPECT_FALSE(device.KeyboardVisible());
    EXPECT_EQ(device.KeyboardHeight(), 0);
    // The log holds the four calls that act on the device. Reading the clipboard or the keyboard's
    // state leaves no entry.
    EXPECT_EQ(device.Calls(), (std::vector<DeviceCall>{{"SetClipboard", {"player#42"}},
                                                       {"ComposeMail", {"help@example.org", "Stuck", "Player 42"}},
                                                       {"OpenKeyboard", {"Nick", "default"}},
                                                       {"CloseKeyboard", {}}}));
}

class DeviceValuesTest : public TestSupport::HeadlessEngineFixture {};

TEST_F(DeviceValuesTest, IdsVersionAndPriorityComeFromTheSettings) {
    // Before the test installs its own settings, the identifier is the one a default-constructed
    // PlatformSettings carries.
    EXPECT_EQ(Platform::Device::DeviceUniqueIdentifier(), Platform::PlatformSettings{}.DeviceId);
    EXPECT_FALSE(Platform::Application::IsEditor());
    Platform::PlatformSettings settings;
    settings.DeviceId = "dev-7";
    settings.ApplicationId = "org.test";
    settings.ApplicationVersion = "2.3.4";
    settings.BackgroundLoadingPriority = "low";
    settings.KeyboardHeight = 333;
    // The fields must be filled in before this call, as the reads below expect the new engine to
    // report them.
    InstallEngine(settings);
    EXPECT_EQ(Platform::Device::DeviceUniqueIdentifier(), "dev-7");
    // The model and the operating system are not among the fields set above; they are fixed
    // strings.
    EXPECT_EQ(Platform::Device::DeviceModel(), "Headless Device");
    EXPECT_EQ(Platform::Device::OperatingSystem(), "Android OS (headless)");
    EXPECT_EQ(Platform::Application::Identifier(), "org.test");
    EXPECT_EQ(Platform::Application::Version(), "2.3.4");
    EXPECT_EQ(Platform::Application::BackgroundLoadingPriority(), "low");
    Platform::Application::SetBackgroundLoadingPriority("high");
    EXPECT_EQ(Platform::Application::BackgroundLoadingPriority(), "high");
    EXPECT_THROW(Platform::Application::SetBackgroundLoadingPriority("urgent"), Ember::ArgumentException);
    // Reset goes back to the priority from the settings, "low", which was replaced at run time by
    // "high".
    Platform::Application::ResetBackgroundLoadingPriority();
    EXPECT_EQ(Platform::Application::BackgroundLoadingPriority(), "low");

    // With nothing installed, Current() still gives a usable object, and its keyboard height comes
    // from the engine's settings: 333.
    const auto previous = Platform::DeviceServices::Install(nullptr);
    auto device = Platform::DeviceServices::Current();
    device->OpenKeyboard("", "number");
    EXPECT_EQ(device->KeyboardHeight(), 333);
    // The fixture has no TearDown of its own, so the test has to put the earlier services back
    // itself.
    Platform::DeviceServices::Install(previous);
}

}  // namespace
}  // namespace PlatformTests
