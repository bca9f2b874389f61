/*
 * Plays scheduled touches through a headless engine and checks the zoom amount the service raises
 * in each frame, as well as its zooming state. SetUp installs settings, engine and input before it
 * initialises the service, then hooks UpdateService into the Tasks step so that RunFrame drives
 * it. TearDown takes the hook off first and restores the rest in reverse order.
 */
#include "client/core/ZoomService.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <boost/json/parse.hpp>

#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/PlatformSettings.h"
#include "platform/input/Input.h"
#include "services/ServiceLocatorCore.h"

namespace Client {
namespace {

using Platform::InputEvent;
using Platform::ScheduledInput;

ScheduledInput Touch(int32_t frame, InputEvent::Kind kind, int32_t finger, float x, float y) {
    ScheduledInput scheduled;
    scheduled.Frame = frame;
    scheduled.Event.EventKind = kind;
    scheduled.Event.FingerId = finger;
    scheduled.Event.Position = {x, y};
    return scheduled;
}

class ZoomServiceTest : public testing::Test {
protected:
    void SetUp() override {
        // At 100 dots per inch, a change of 100 px in finger distance is a zoom of 1.
        previousSettings_ = Platform::PlatformSettings::Install(std::make_shared<Platform::PlatformSettings>(
            Platform::PlatformSettings::FromJson(boost::json::parse(R"({"screenDpi": 100})"))));
        previousEngine_ = Platform::Engine::Install(engine_);
        previousInput_ = Platform::Input::Install(input_);
        zoom_.Initialize(locator_);
        // Stands in for the lobby root's per-frame service loop.
        hook_ = engine_->AddFrameHook(Platform::FrameStep::Tasks, [this] { zoom_.UpdateService(); });
    }
    void TearDown() override {
        hook_.Remove();
        Platform::Input::Install(previousInput_);
        Platform::Engine::Install(previousEngine_);
        Platform::PlatformSettings::Install(previousSettings_);
    }

    std::shared_ptr<Platform::HeadlessEngine> engine_ = std::make_shared<Platform::HeadlessEngine>();
    std::shared_ptr<Platform::Input> input_ = std::make_shared<Platform::Input>();
    std::shared_ptr<const Platform::PlatformSettings> previousSettings_;
    std::shared_ptr<Platform::IEngine> previousEngine_;
    std::shared_ptr<Platform::Input> previousInput_;
    Meta::Core::ServiceLocation::ServiceLocatorCore locator_;
    ZoomService zoom_;
    Platform::HookHandle hook_;
};

TEST_F(ZoomServiceTest, APinchIsRaisedInInchesEveryFrameAndZeroWithoutOne) {
    using K = InputEvent::Kind;
    // Fingers 0 and 1 start the pinch in frame 1, which gives 0 as there is no earlier distance to
    // compare. Frame 2 gives (300 - 200) / 100 = 1 and frame 4 gives -1. From frame 7 on three
    // fingers are down, which does not count as a pinch.
    input_->Schedule({
        Touch(1, K::TouchDown, 0, 100, 500), Touch(1, K::TouchDown, 1, 300, 500),
        Touch(2, K::TouchMove, 0, 50, 500), Touch(2, K::TouchMove, 1, 350, 500),  // 200 px apart to 300
        Touch(4, K::TouchMove, 0, 100, 500), Touch(4, K::TouchMove, 1, 300, 500),  // and back
        Touch(5, K::TouchUp, 1, 300, 500),  // a lifted finger still counts in the frame it lifts
        Touch(7, K::TouchDown, 1, 300, 500), Touch(7, K::TouchDown, 2, 500, 500),
        Touch(8, K::TouchMove, 1, 400, 500),
    });
    struct Frame {
        float zoom;
        bool zooming;
    };
    const std::vector<Frame> expected = {
        {0.0f, true},  {1.0f, true},  {0.0f, true},  {-1.0f, true},
        {0.0f, true},  {0.0f, false}, {0.0f, false}, {0.0f, false},
    };
    std::vector<float> raised;
    auto listener = zoom_.AddOnZoom([&raised](float amount) { raised.push_back(amount); });
    for (size_t frame = 0; frame < expected.size(); ++frame) {
        SCOPED_TRACE(frame + 1);
        engine_->RunFrame(0.02);
        // A frame without any change still raises once, with 0; the check also keeps back() off an
        // empty vector.
        ASSERT_EQ(raised.size(), frame + 1);
        EXPECT_FLOAT_EQ(raised.back(), expected[frame].zoom);
        EXPECT_EQ(zoom_.IsZooming(), expected[frame].zooming);
    }

    // A removed listener hears nothing more; the state still follows the touches.
    listener.Remove();
    input_->Inject(Touch(0, K::TouchUp, 2, 500, 500).Event);
    // Finger 2 still counts in the first frame, making three; the second frame sees just fingers 0
    // and 1 and is a pinch again.
    engine_->RunFrame(0.02);
    engine_->RunFrame(0.02);
    EXPECT_EQ(raised.size(), expected.size());
    EXPECT_TRUE(zoom_.IsZooming());
}

}  // namespace
}  // namespace Client
