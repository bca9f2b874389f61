#pragma once
// A headless engine with the shipped camera settings, the zoom service on the input step, a
// battle service stand-in, fresh input and UI manager, and the shipped camera rig on demand.

#include <memory>
#include <string>

#include "client/battle/camera/MainCameraController.h"
#include "client/battle/support/FakeBattleService.h"
#include "client/config/settings/CameraSettings.h"
#include "client/core/ZoomService.h"
#include "client/core/events/EventGameStateChanged.h"
#include "client/core/events/BusEvents.h"
#include "platform/IEngine.h"
#include "platform/input/Input.h"
#include "support/HeadlessEngineFixture.h"

namespace Client {
class UIManager;
}

namespace Client::Tests {

class CameraFixture : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Instantiates "Battle/CameraRig" and runs one frame, so its parts have started.
    MainCameraController& LoadRig();
    CameraKeyPtr Key(const std::string& name) const;
    void SwitchScreen(ScreenIdentifier screen);
    void SwitchState(GameState state);
    // One touch event for the next frame.
    void Touch(Platform::InputEvent::Kind kind, int32_t finger, float x, float y);
    // The rig's moving transform.
    Platform::Transform& Pivot();
    // Lets a running camera move end.
    void FinishMove() { RunFrames(60); }

    std::shared_ptr<ZoomService> zoom_;
    std::shared_ptr<FakeBattleService> battle_;
    MainCameraController* controller_ = nullptr;

private:
    Platform::HookHandle zoomHook_;
    Platform::SceneNode* rig_ = nullptr;
    std::shared_ptr<Platform::Input> previousInput_;
    std::shared_ptr<UIManager> previousUi_;
};

}  // namespace Client::Tests
